#pragma once
// The choices of the Horvath-Kawazoe report's options and their display texts in the
// change record (any value outside an enumeration gives string 3433).

#include <cstdint>

class CStr;

// The report's switches: the pages it writes and its items in the summary report.
enum HKReportEnum : std::uint16_t {
    HKTabularPage = 0,
    HKFirstPlotPage = 1,
    HKSecondPlotPage = 2,
    HKSummarySwitch = 3,
    HKReportCount = 4
};

// Where the interaction parameter comes from.
enum EHK_IPSelections : std::uint16_t { HKCalculatedIP = 0, HKEnteredIP = 1 };

// The quantity of a column of the tabular page.
enum HKColumnEnum : std::uint16_t {
    HKNoColumn = 0,
    HKRelativePressureColumn = 1,
    HKAbsolutePressureColumn = 2,
    HKQuantityColumn = 3,
    HKPoreWidthColumn = 4,
    HKCumulativeVolumeColumn = 5,
    HKDerivativeColumn = 6,
    HKColumnCount = 7
};

// What a plot shows beside the sample's curve and, for 2 and 3, what it plots.
enum HKOverlayEnum : std::int32_t {
    HKOverlayNone = 0,
    HKOverlaySamples = 1,
    HKCumulativeVolume = 2,
    HKDerivative = 3,  // dV/dw
    HKOverlaySlit = 4,
    HKOverlayCylinder = 5,
    HKOverlaySphere = 6,
    HKOverlayImported = 7
};

// The two plot records.
enum HKPlotEnum : std::int32_t { HKFirstPlot = 0, HKSecondPlot = 1, HKPlotCount = 2 };

CStr GetHKIPSelectionText(int value);
CStr GetHKPoreModelText(int value);
CStr GetHKColumnText(int value);
CStr GetHKOverlayText(int value);
CStr GetHKPlotText(int value);
CStr GetHKReportText(int value);
