#pragma once
// The enumerations of the MP micropore report's options: its report items, its four
// graphs, what a graph plots or shows beside the sample (one numbering for both), and
// its table columns; with their texts as the change record shows them (string 3433 for
// a value outside the enumeration).

#include <cstdint>

class CStr;

// The report items: the table, the four graphs, the summary entries.
enum MPReportEnum : std::int32_t {
    MPTable = 0,
    MPFirstGraph = 1,  // items 1 to 4 are graphs 0 to 3
    MPSummaryItem = 5,
    MPReportCount = 6,
};

// The four graphs, by the quantity each shows by default.
enum MPPlotEnum : std::int32_t {
    MPCumulativeVolumePlot = 0,
    MPVolumeDistributionPlot = 1,
    MPCumulativeAreaPlot = 2,
    MPAreaDistributionPlot = 3,
    MPPlotCount = 4,
};

// A graph's overlay choice and its plot kind: 0 and 1 are overlays only, 2 to 5 both,
// 6 an overlay that as a plot kind draws like 2.
enum MPOverlayEnum : std::int32_t {
    MPOverlayNone = 0,
    MPOverlaySamples = 1,
    MPCumulativeVolume = 2,
    MPVolumeDistribution = 3,
    MPCumulativeArea = 4,
    MPAreaDistribution = 5,
    MPImportedData = 6,
};

// The table columns; 7 has no quantity. Columns 0 and 1 are always 8 and 9.
enum MPColumnEnum : std::uint16_t {
    MPNoColumn = 0,
    MPIncrementalVolumeColumn = 1,
    MPCumulativeVolumeColumn = 2,
    MPVolumeDistributionColumn = 3,
    MPIncrementalAreaColumn = 4,
    MPCumulativeAreaColumn = 5,
    MPAreaDistributionColumn = 6,
    MPBoundariesColumn = 8,
    MPHydraulicRadiusColumn = 9,
};

CStr GetMPColumnText(const MPColumnEnum& value);
CStr GetMPOverlayText(const MPOverlayEnum& value);
CStr GetMPPlotText(const MPPlotEnum& value);
CStr GetMPReportText(const MPReportEnum& value);

namespace NMP {
// The name of an overlay choice or plot kind in the options listing (strings 5980 to
// 5986); any other value names the fault.
CStr GetOverlayName(int value);
}  // namespace NMP
