#pragma once
// CAdjustedPo: measured Po readings moved as a whole so that they agree with the
// one Po measured over the sample: every reading is shifted by the reference Po
// less the readings' Po at the reference time. A computed analysis temperature
// comes from the mean of the shifted readings.

#include <cstdint>
#include <vector>

#include "isotherm/models/PoMeasured.h"

class CAdjustedPo : public CMeasuredPo {
public:
    CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                std::uint32_t referenceMs, double analysisTemperature, double ambientTemperature);
    CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                std::uint32_t referenceMs, const CGasCompressibilityBase& gas, double ambientTemperature);
    CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                std::uint32_t referenceMs, const CPsatVsT& fit, double ambientTemperature);

private:
    CAdjustedPo(std::vector<double> readings, std::vector<std::uint32_t> times, double referencePo,
                std::uint32_t referenceMs, double ambientTemperature);
};
