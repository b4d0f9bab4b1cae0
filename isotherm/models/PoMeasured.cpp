/*
 * Keeps Po readings with their times and answers Po by interpolation at a time or as the mean. The
 * protected constructor trims and stores the readings, and the public ones delegate to it before
 * they set the analysis temperature. Derived models reuse the same path, shifting the readings or
 * converting what the lookups return.
 */
#include "isotherm/models/PoMeasured.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "isotherm/models/PoLookups.h"

namespace {

constexpr std::uint32_t kMsPerMinute = 60000;

double WholeMinutes(std::uint32_t ms)
{
    // Integer division drops the seconds: 119999 ms is minute 1.
    return static_cast<double>(ms / kMsPerMinute);
}

}  // namespace

CMeasuredPo::CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, double ambientTemperature)
    : CPoAndT(ambientTemperature, 0.0), m_readings(std::move(readings)), m_times(std::move(times))
{
    // Both vectors are cut to the shorter length, so one index is valid in both; GetPoAtTime
    // relies on this.
    const std::size_t count = std::min(m_readings.size(), m_times.size());
    m_readings.resize(count);
    m_times.resize(count);
    m_timesInOrder = std::is_sorted(m_times.begin(), m_times.end());
}

CMeasuredPo::CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, double analysisTemperature,
                         double ambientTemperature)
    : CMeasuredPo(std::move(readings), std::move(times), ambientTemperature)
{
    SetAnalysisTemperature(analysisTemperature);
}

CMeasuredPo::CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times,
                         const CGasCompressibilityBase& gas, double ambientTemperature)
    : CMeasuredPo(std::move(readings), std::move(times), ambientTemperature)
{
    // GetPo called from a constructor runs this class's version, the plain mean, even when a
    // derived object is being built.
    SetAnalysisTemperature(NPoLookup::TemperatureAtPsat(gas, GetPo()));
}

CMeasuredPo::CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, const CPsatVsT& fit,
                         double ambientTemperature)
    : CMeasuredPo(std::move(readings), std::move(times), ambientTemperature)
{
    SetAnalysisTemperature(NPoLookup::TemperatureAtPsat(fit, GetPo()));
}

double CMeasuredPo::GetPoAtTime(std::uint32_t elapsedMs) const
{
    if (m_readings.empty())
        return 0.0;
    if (elapsedMs < m_times.front())
        return m_readings.front();
    // The first later reading. A run of a reading per point asks this for every
    // point, so readings in time order (as taken) are searched by halves.
    std::size_t i = 1;
    // Both searches leave i at 1 or more, with the time at i - 1 not after elapsedMs and the time
    // at i, if there is one, after it. The linear scan keeps this true for times out of order,
    // where a binary search could not be used.
    if (m_timesInOrder) {
        i = static_cast<std::size_t>(std::upper_bound(m_times.begin() + 1, m_times.end(), elapsedMs) -
                                     m_times.begin());
    } else {
        while (i < m_times.size() && m_times[i] <= elapsedMs)
            ++i;
    }
    if (i == m_times.size())
        return m_readings.back();
    const double before = WholeMinutes(m_times[i - 1]);
    const double after = WholeMinutes(m_times[i]);
    // Two readings in the same minute would make the divisor below 0.
    if (before == after)
        return m_readings[i - 1];
    // With 760 at 0 ms and 762 at 120000 ms, a time of 90000 ms counts as minute 1 and gives 762 +
    // (1 - 2) x 2 / 2 = 761.
    return m_readings[i] + (WholeMinutes(elapsedMs) - after) * (m_readings[i] - m_readings[i - 1]) / (after - before);
}

double CMeasuredPo::GetPo() const
{
    if (m_readings.empty())
        return 0.0;
    return std::accumulate(m_readings.begin(), m_readings.end(), 0.0) / static_cast<double>(m_readings.size());
}

// The mean moves by the same offset, but an analysis temperature already set does not follow, so
// shift first and look up afterwards.
void CMeasuredPo::ShiftReadings(double offset)
{
    for (double& reading : m_readings)
        reading += offset;
}
