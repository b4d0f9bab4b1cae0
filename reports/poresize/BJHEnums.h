#pragma once
// The enumerations of the BJH and Dollimore-Heal report options.

#include <cstdint>

// The quantity of a tabular-page column; 0 leaves the position empty.
enum BJHColumnEnum : std::uint16_t {
    BJHNoColumn = 0,
    BJHAverageDiameter = 1,
    BJHIncrementalVolume = 2,
    BJHCumulativeVolumeColumn = 3,
    BJHDifferentialVolumeColumn = 4,     // dV/dD
    BJHLogDifferentialVolumeColumn = 5,  // dV/dlog(D)
    BJHIncrementalArea = 6,
    BJHCumulativeAreaColumn = 7,
    BJHDifferentialAreaColumn = 8,       // dA/dD
    BJHLogDifferentialAreaColumn = 9,    // dA/dlog(D)
    BJHRelativePressure = 10,            // at the interval boundaries
    BJHDiameterRange = 11,
    BJHColumnCount = 12
};

// The six graph pages, by index.
enum BJHPlotEnum : std::uint32_t { BJHPlot1 = 0, BJHPlotCount = 6 };
inline constexpr int kBJHGraphCount = 6;

// The eight report switches: the tabular page, the six graph pages, the summary switch.
enum BJHReportEnum : std::uint16_t {
    BJHTabularPage = 0,
    BJHFirstGraphPage = 1,
    BJHSummarySwitch = 7,
    BJHReportCount = 8
};

// The intervals of the tabular page and the graphs.
enum BJHTabularReportEnum : std::uint16_t { BJHFixedIntervals = 0, BJHCalculatedIntervals = 1 };

// Where the cumulative sums start.
enum ECumPlotDataEnum : std::uint16_t { CumulativeFromLargest = 0, CumulativeFromSmallest = 1 };
