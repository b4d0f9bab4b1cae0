/*
 * Turns the stored numbers of the BJH options into the texts of the change record. The functions
 * take a plain int, as the member describers pass it, and answer a number they do not know with
 * the unknown text instead of failing. A report switch for a graph page is passed on to the slot
 * text, and that to the text of a graph kind.
 */
#include "reports/poresize/BJHTexts.h"

#include "calc/poresize/BJHCalc.h"
#include "core/text/Str.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/model/plot/BJHPlotTexts.h"
#include "reports/poresize/BJHEnums.h"
#include "reports/poresize/BJHTextIds.h"

// The quantity comes first, the pore note with its qualifier second: value 2 gives pore volume
// with pore and incremental. Zero is a real choice with a text of its own, while BJHColumnCount
// (12) falls to the default.
CStr GetBJHColumnText(int value)
{
    using namespace NBJHPlotTexts;
    using namespace NBJHTextIds;
    switch (value) {
    case BJHNoColumn: return CStr(kNone);
    case BJHAverageDiameter: return Paren(kAveragePoreWidth, Join(kPore, kFourVOverA));
    case BJHIncrementalVolume: return Paren(kPoreVolume, Join(kPore, kIncremental));
    case BJHCumulativeVolumeColumn: return Paren(kPoreVolume, Join(kPore, kCumulative));
    case BJHDifferentialVolumeColumn: return Paren(kDVdD, CStr(kPore));
    case BJHLogDifferentialVolumeColumn: return Paren(kDVdlogD, CStr(kPore));
    case BJHIncrementalArea: return Paren(kPoreArea, Join(kPore, kIncremental));
    case BJHCumulativeAreaColumn: return Paren(kPoreArea, Join(kPore, kCumulative));
    case BJHDifferentialAreaColumn: return Paren(kDAdD, CStr(kPore));
    case BJHLogDifferentialAreaColumn: return Paren(kDAdlogD, CStr(kPore));
    case BJHRelativePressure: return Paren(kPressure, CStr(kRelative));
    case BJHDiameterRange: return Paren(kAveragePoreWidth, CStr(kInterval));
    default: return CStr(kUnknown);
    }
}

CStr GetBJHPlotText(int value)
{
    using NBJHPlotTexts::kUnknown;
    // Graph k shows kind k + 2 by default: the slot is named by that kind.
    if (value < 0 || value >= static_cast<int>(BJHPlotCount))
        return CStr(kUnknown);
    // Slot 0 gives kind 2 and slot 5 kind 7. Only the index is known here, so the name stays the
    // same when the user picks another kind for the slot.
    return GetBJHPlotDataText(value + BJHCumulativeVolume);
}

CStr GetBJHReportText(int value)
{
    using namespace NBJHPlotTexts;
    using namespace NBJHTextIds;
    if (value == BJHTabularPage)
        return CStr(kTabularReport);
    if (value == BJHSummarySwitch)
        return CStr(kSummaryItem);
    // The graph pages are 1 to 6, so page 3 is slot 2. Negative values and those from 8 up pass
    // all three tests and end as unknown.
    if (value > BJHTabularPage && value < BJHSummarySwitch)
        return GetBJHPlotText(value - BJHFirstGraphPage);
    return CStr(kUnknown);
}

CStr GetBJHTabularReportText(int value)
{
    using namespace NBJHPlotTexts;
    using namespace NBJHTextIds;
    switch (value) {
    case BJHFixedIntervals: return CStr(kFixedPoreTable);
    // The qualified name settles which id is meant, whatever the other namespace opened above
    // declares.
    case BJHCalculatedIntervals: return CStr(NBJHTextIds::kCalculatedIntervals);
    default: return CStr(kUnknown);
    }
}

CStr GetBJHCorrectionText(int value)
{
    using namespace NBJHPlotTexts;
    using namespace NBJHTextIds;
    switch (value) {
    case CBJHCalc::Standard: return CStr(kStandard);
    case CBJHCalc::KrukJaroniecSayari: return CStr(kKrukJaroniecSayari);
    case CBJHCalc::Faas: return CStr(kFaas);
    default: return CStr(kUnknown);
    }
}

CStr GetCumPlotDataText(int value)
{
    using namespace NBJHPlotTexts;
    using namespace NBJHTextIds;
    switch (value) {
    // Both choices share the text for cumulative pore volume; only the part in parentheses tells
    // the direction of the sum.
    case CumulativeFromLargest: return Join(kPoreVolume, kCumulative) + u" (" + CStr(NBJHTextIds::kFromLargest) + u")";
    case CumulativeFromSmallest: return Join(kPoreVolume, kCumulative) + u" (" + CStr(NBJHTextIds::kFromSmallest) + u")";
    default: return CStr(kUnknown);
    }
}
