/*
 * Turns measured pressures of one gas into Po of another by way of the bath temperature. The base
 * class holds and interpolates the raw readings; TemperatureAtReading and PoAtTemperature then
 * convert its answer at each call, so the gases or fits must outlive the model. A failed first
 * step gives 0 K, which the second step turns into a Po of 0.
 */
#include "isotherm/models/PoFromPsat.h"

#include <utility>

#include "isotherm/models/PoLookups.h"

CPoFromPsat::CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times,
                         const CGasCompressibilityBase* psatGas, const CGasCompressibilityBase* poGas,
                         double ambientTemperature)
    : CPoFromPsat(std::move(readings), std::move(times), 0.0, psatGas, poGas, ambientTemperature)
{
    // The qualified call takes the mean of the raw readings. This class's own GetPo answers the
    // analysis gas's Po, which is the wrong pressure for the Psat gas's relation. The delegated
    // constructor has already set the relation pointers used here.
    SetAnalysisTemperature(TemperatureAtReading(CMeasuredPo::GetPo()));
}

CPoFromPsat::CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, const CPsatVsT* psatFit,
                         const CPsatVsT* poFit, double ambientTemperature)
    : CPoFromPsat(std::move(readings), std::move(times), 0.0, psatFit, poFit, ambientTemperature)
{
    SetAnalysisTemperature(TemperatureAtReading(CMeasuredPo::GetPo()));
}

CPoFromPsat::CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, double analysisTemperature,
                         const CGasCompressibilityBase* psatGas, const CGasCompressibilityBase* poGas,
                         double ambientTemperature)
    : CMeasuredPo(std::move(readings), std::move(times), analysisTemperature, ambientTemperature),
      m_temperatureGas(psatGas),
      m_poGas(poGas)
{
}

CPoFromPsat::CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, double analysisTemperature,
                         const CPsatVsT* psatFit, const CPsatVsT* poFit, double ambientTemperature)
    : CMeasuredPo(std::move(readings), std::move(times), analysisTemperature, ambientTemperature),
      m_temperatureFit(psatFit),
      m_poFit(poFit)
{
}

double CPoFromPsat::GetPoAtTime(std::uint32_t elapsedMs) const
{
    return PoAtTemperature(GetTemperatureAtTime(elapsedMs));
}

double CPoFromPsat::GetPo() const
{
    // The readings are averaged before the conversion. As the relations are not linear, this
    // generally differs from the mean of the converted values.
    return PoAtTemperature(TemperatureAtReading(CMeasuredPo::GetPo()));
}

double CPoFromPsat::GetTemperatureAtTime(std::uint32_t elapsedMs) const
{
    // Interpolation between readings happens in the Psat gas's pressure, not in temperature.
    return TemperatureAtReading(CMeasuredPo::GetPoAtTime(elapsedMs));
}

double CPoFromPsat::TemperatureAtReading(double psat) const
{
    if (m_temperatureFit != nullptr)
        return NPoLookup::TemperatureAtPsat(*m_temperatureFit, psat);
    if (m_temperatureGas != nullptr)
        return NPoLookup::TemperatureAtPsat(*m_temperatureGas, psat);
    return 0.0;
}

double CPoFromPsat::PoAtTemperature(double temperature) const
{
    if (m_poFit != nullptr)
        return NPoLookup::PsatAtTemperature(*m_poFit, temperature);
    if (m_poGas != nullptr)
        return NPoLookup::PsatAtTemperature(*m_poGas, temperature);
    return 0.0;
}
