/*
 * Composes the display texts of the MP report's choices: table columns, overlays, graphs and
 * report pages. Pages lead to graphs, and graphs, like several columns and overlays, lead to one
 * shared quantity text, so a quantity reads the same wherever it is offered. Values without a case
 * yield the unknown text, except in the overlay name lookup, which has its own run of ids and an
 * internal error text.
 */
#include "core/text/Str.h"
#include "reports/micropore/MPEnums.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/model/plot/BJHPlotTexts.h"

using namespace NMPTextIds;

namespace {

using NBJHPlotTexts::Join;
using NBJHPlotTexts::Paren;

// The text of a quantity both the graphs and the columns show.
CStr QuantityText(int overlay)
{
    // The cases are overlay numbers, so a caller with a numbering of its own, such as the columns,
    // must translate first.
    switch (overlay) {
    case MPCumulativeVolume: return Paren(kPoreVolume, Join(kPore, kCumulative));
    case MPVolumeDistribution: return Paren(kDVdD, CStr(kPore));
    case MPCumulativeArea: return Paren(kPoreArea, Join(kPore, kCumulative));
    case MPAreaDistribution: return Paren(kDAdD, CStr(kPore));
    default: return CStr(kUnknown);
    }
}

}  // namespace

CStr GetMPColumnText(const MPColumnEnum& value)
{
    switch (value) {
    case MPNoColumn: return CStr(NMPTextIds::kNone);
    case MPIncrementalVolumeColumn: return Paren(kPoreVolume, Join(kPore, kIncremental));
    case MPCumulativeVolumeColumn: return QuantityText(MPCumulativeVolume);
    case MPVolumeDistributionColumn: return QuantityText(MPVolumeDistribution);
    case MPIncrementalAreaColumn: return Paren(kPoreArea, Join(kPore, kIncremental));
    case MPCumulativeAreaColumn: return QuantityText(MPCumulativeArea);
    case MPAreaDistributionColumn: return QuantityText(MPAreaDistribution);
    case MPBoundariesColumn: return Paren(kHydraulicRadius, CStr(kPore));
    case MPHydraulicRadiusColumn: return Paren(kHydraulicRadius, Join(kPore, kFourVOverA));
    default: return CStr(kUnknown);
    }
}

CStr GetMPOverlayText(const MPOverlayEnum& value)
{
    // Imported data is caught here because the shared quantity text has no case for it and would
    // answer with the unknown text.
    switch (value) {
    case MPOverlayNone: return CStr(NMPTextIds::kNone);
    case MPOverlaySamples: return CStr(kOverlaySamples);
    case MPImportedData: return CStr(kImported);
    default: return QuantityText(value);
    }
}

CStr GetMPPlotText(const MPPlotEnum& value)
{
    // Graph k shows kind k + 2 by default: the graph is named by that kind.
    if (value < MPCumulativeVolumePlot || value >= MPPlotCount)
        return CStr(kUnknown);
    // Plot 1, for example, becomes kind 3, the volume distribution.
    return QuantityText(static_cast<int>(value) + static_cast<int>(MPCumulativeVolume));
}

CStr GetMPReportText(const MPReportEnum& value)
{
    if (value == MPTable)
        return CStr(kTabularReport);
    if (value == MPSummaryItem)
        return CStr(kSummaryItem);
    // Subtracting the first graph's number makes the value zero-based, and GetMPPlotText checks
    // its range again.
    if (value >= MPFirstGraph && value < MPSummaryItem)
        return GetMPPlotText(static_cast<MPPlotEnum>(value - MPFirstGraph));
    return CStr(kUnknown);
}

CStr NMP::GetOverlayName(int value)
{
    // The check keeps the sum below within seven consecutive ids: value 3 gives 5983 and value 6
    // the last, 5986.
    if (value < MPOverlayNone || value > MPImportedData)
        return CStr(u"(Internal Error in MP::GetOverlayName)");
    return CStr(kFirstOverlayName + static_cast<unsigned int>(value));
}
