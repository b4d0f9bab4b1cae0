#pragma once
// CPoFromPsat: Po calculated from the measured saturation pressures of a second gas
// (the Psat gas) in the same bath: a reading gives the bath temperature through the
// Psat gas's relation, and the analysis gas's relation gives Po at that temperature.
// Each relation is a Psat-versus-temperature fit or a gas property table; the model
// refers to them without owning them. A fit is used before a gas table.

#include <cstdint>
#include <vector>

#include "isotherm/models/PoMeasured.h"

class CPoFromPsat : public CMeasuredPo {
public:
    // The analysis temperature from the Psat gas at the mean reading.
    CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, const CGasCompressibilityBase* psatGas,
                const CGasCompressibilityBase* poGas, double ambientTemperature);
    CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, const CPsatVsT* psatFit,
                const CPsatVsT* poFit, double ambientTemperature);
    // The analysis temperature as given.
    CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, double analysisTemperature,
                const CGasCompressibilityBase* psatGas, const CGasCompressibilityBase* poGas,
                double ambientTemperature);
    CPoFromPsat(std::vector<double> readings, std::vector<std::uint32_t> times, double analysisTemperature,
                const CPsatVsT* psatFit, const CPsatVsT* poFit, double ambientTemperature);

    // Po of the analysis gas at the bath temperature of the reading at the time
    // (GetPo: of the mean reading); 0 where a relation is missing or refuses.
    double GetPoAtTime(std::uint32_t elapsedMs) const override;
    double GetPo() const override;
    // The bath temperature at which the Psat gas has its reading at the time; 0
    // where the relation is missing or refuses.
    double GetTemperatureAtTime(std::uint32_t elapsedMs) const;

private:
    double TemperatureAtReading(double psat) const;
    double PoAtTemperature(double temperature) const;

    const CPsatVsT* m_temperatureFit = nullptr;
    const CPsatVsT* m_poFit = nullptr;
    const CGasCompressibilityBase* m_temperatureGas = nullptr;
    const CGasCompressibilityBase* m_poGas = nullptr;
};
