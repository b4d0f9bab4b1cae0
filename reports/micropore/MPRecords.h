#pragma once
// The input and the result of the MP calculation of one data set (the sample or an
// overlay), kept by the report type between runs.

#include <cstdint>
#include <vector>

#include "core/data/DynamicTable.h"
#include "storage/reflection/VXPoint.h"

struct SMPInput {
    // 1 when the points hold at least two.
    std::uint16_t valid = 0;
    // Liquid volume per gas volume at STP of the adsorptive.
    double densityConversion = 0.0;
    // Relative pressure (x) against quantity adsorbed (y, cm³/g STP), in isotherm order.
    TDynamicTableBase<CVXPoint, 0> points;
};

struct SMPResult {
    // A result of boundary count n holds n + 1 entries in each array, all 0; n = 0
    // marks a record without a result.
    explicit SMPResult(std::uint16_t boundaries);

    std::uint16_t valid = 0;
    std::uint16_t boundaryCount = 0;
    // Per interval (the first interval index 0).
    std::vector<double> incrementalArea;         // m²/g
    std::vector<double> cumulativeArea;          // m²/g
    std::vector<double> areaDistribution;        // m²/g per Å
    std::vector<double> incrementalVolume;       // cm³/g
    std::vector<double> cumulativeVolume;        // cm³/g
    std::vector<double> volumeDistribution;      // cm³/g per Å
    std::vector<double> upperBoundary;           // Å
    std::vector<double> hydraulicRadius;         // Å
    std::uint16_t intervalCount = 0;
    double firstSlopeArea = 0.0;       // m²/g
    double totalArea = 0.0;            // m²/g
    double totalVolume = 0.0;          // cm³/g
    double largestBoundary = 0.0;      // Å
    double smallestBoundary = 0.0;     // Å
    double averageHydraulicRadius = 0.0;  // Å
    std::uint16_t allocationFailed = 0;
};
