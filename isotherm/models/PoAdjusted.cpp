/*
 * Shifts a run's Po readings to meet one reference Po, then settles the analysis temperature. The
 * private constructor does the shift, and each public one delegates to it first, so the lookups in
 * their bodies see the mean of the readings already moved. The times stay as they were.
 */
#include "isotherm/models/PoAdjusted.h"

#include <utility>

#include "isotherm/models/PoLookups.h"

// The offset is worked out from the readings as taken, before any of them moves. If they give 760
// at referenceMs and referencePo is 763, every reading rises by 3 and GetPoAtTime(referenceMs)
// then answers 763.
CAdjustedPo::CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                         std::uint32_t referenceMs, double ambientTemperature)
    : CMeasuredPo(std::move(readings), std::move(times), ambientTemperature)
{
    // Without readings there is nothing to move (and Po stays 0 at every time).
    if (!GetReadings().empty())
        ShiftReadings(referencePo - GetPoAtTime(referenceMs));
}

CAdjustedPo::CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                         std::uint32_t referenceMs, double analysisTemperature, double ambientTemperature)
    : CAdjustedPo(std::move(readings), std::move(times), referencePo, referenceMs, ambientTemperature)
{
    SetAnalysisTemperature(analysisTemperature);
}

CAdjustedPo::CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                         std::uint32_t referenceMs, const CGasCompressibilityBase& gas, double ambientTemperature)
    : CAdjustedPo(std::move(readings), std::move(times), referencePo, referenceMs, ambientTemperature)
{
    // Without readings GetPo is 0, and the lookup then answers a temperature of 0.
    SetAnalysisTemperature(NPoLookup::TemperatureAtPsat(gas, GetPo()));
}

CAdjustedPo::CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                         std::uint32_t referenceMs, const CPsatVsT& fit, double ambientTemperature)
    : CAdjustedPo(std::move(readings), std::move(times), referencePo, referenceMs, ambientTemperature)
{
    SetAnalysisTemperature(NPoLookup::TemperatureAtPsat(fit, GetPo()));
}
