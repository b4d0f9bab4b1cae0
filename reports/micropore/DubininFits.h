#pragma once
// The inputs and results of the two Dubinin fits of one data set (the sample or one
// overlay): the points handed to the fits and the Radushkevich and Astakhov lines with
// the Astakhov micropore distribution computed from them.

#include <cstdint>
#include <vector>

#include "core/data/DynamicTable.h"
#include "storage/reflection/VXPoint.h"

struct SDubininInput {
    std::uint8_t hasPoints = 0;  // at least 2 points
    double densityConversion = 0.0;
    double crossSectionalArea = 0.0;  // nm2
    double temperature = 0.0;         // K
    double affinityCoefficient = 0.0;
    double radushkevichRange[2] = {0.0, 0.0};
    double astakhovRange[2] = {0.0, 0.0};
    TDynamicTableBase<CVXPoint, 0> points;          // (relative pressure, quantity adsorbed)
    TDynamicTableBase<CVXPoint, 0> pressurePoints;  // (absolute pressure, quantity adsorbed)
};

struct SDubininResult {
    // Every per-point array holds count + 1 entries, zeroed.
    explicit SDubininResult(std::uint16_t pointCount);

    std::uint16_t count = 0;
    std::vector<double> daWidth;
    std::vector<double> daDifferential;
    std::vector<double> daX;
    std::vector<std::uint16_t> daUsed;
    std::uint16_t daCount = 0;
    double daEnergy = 0.0;
    double daSlope = 0.0;
    double daSlopeError = 0.0;
    double daIntercept = 0.0;
    double daInterceptError = 0.0;
    double daCorrelation = 0.0;
    double daCapacity = 0.0;
    double daVolume = 0.0;
    double daVolumeError = 0.0;
    double daModeWidth = 0.0;
    double daPeakDifferential = 0.0;
    double daMeanWidth = 0.0;
    double daSurfaceArea = 0.0;
    double daExponent = 0.0;
    std::vector<double> drX;
    std::vector<std::uint16_t> drUsed;
    std::uint16_t drCount = 0;
    double drCapacity = 0.0;
    double drVolume = 0.0;
    double drVolumeError = 0.0;
    double drSurfaceArea = 0.0;
    double drEnergy = 0.0;
    double drSlope = 0.0;
    double drSlopeError = 0.0;
    double drIntercept = 0.0;
    double drInterceptError = 0.0;
    double drCorrelation = 0.0;
    std::vector<double> logQuantity;
    std::uint8_t allocationFailed = 0;
};

namespace NDubinin {

// log10(v) for v > 0, else the constant 1e-9 (not its logarithm).
double SafeLog(double value);
// (log10(1/x))^p through SafeLog.
double Transformed(double relativePressure, double exponent);

}  // namespace NDubinin
