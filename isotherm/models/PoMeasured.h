#pragma once
// CMeasuredPo: a run whose Po was measured; Po at a point's time is interpolated
// between the readings, in whole minutes, and the mean reading stands for the run.
// The analysis temperature is entered, or found where the analysis gas saturates at
// the mean reading.

#include <cstdint>
#include <vector>

#include "isotherm/models/PoAndT.h"

class CGasCompressibilityBase;
class CPsatVsT;

class CMeasuredPo : public CPoAndT {
public:
    // Po values (mmHg) and their elapsed times (ms), one time per reading, in the
    // order taken. A reading without a time (or a time without a reading) is dropped.
    CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, double analysisTemperature,
                double ambientTemperature);
    // Saturation or sublimation temperature of the gas at the mean reading; 0 when it refuses.
    CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, const CGasCompressibilityBase& gas,
                double ambientTemperature);
    CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, const CPsatVsT& fit,
                double ambientTemperature);

    // The reading at the time: before the first reading the first, after the last
    // the last, between two readings the straight line through them at the time's
    // whole minute; readings within one minute answer the earlier. 0 without readings.
    double GetPoAtTime(std::uint32_t elapsedMs) const override;
    // The mean reading; 0 without readings.
    double GetPo() const override;

    const std::vector<double>& GetReadings() const { return m_readings; }
    const std::vector<std::uint32_t>& GetTimes() const { return m_times; }

protected:
    // The readings alone; the analysis temperature is left for the derived model.
    CMeasuredPo(std::vector<double> readings, std::vector<std::uint32_t> times, double ambientTemperature);

    void ShiftReadings(double offset);

private:
    std::vector<double> m_readings;
    std::vector<std::uint32_t> m_times;
    bool m_timesInOrder = true;  // no reading's time before the one before it
};
