/*
 * Ties the options of one MP graph to the rest of the report: the unit of its plotted quantity,
 * the tables that list its options, and its entry in the reflection registry. The plot kind
 * chooses the y unit, which the options listing hands to the common axis table before a second
 * table names the overlay. Registration is independent of both and can be repeated.
 */
#include "reports/micropore/MPPlotData.h"

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/micropore/MPUnits.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using NMicroporePages::kOverlayRow;
using NMicroporePages::kOverlayTitleSuffix;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

}  // namespace

MPPlotData::~MPPlotData() = default;

const CUnitsType& MPPlotData::GetYUnits(int plotKind)
{
    switch (plotKind) {
    case MPCumulativeVolume:
    case MPImportedData: return Volume_T::Instance();
    case MPVolumeDistribution: return DifferentialVolume_T::Instance();
    case MPCumulativeArea: return SurfaceArea_T::Instance();
    case MPAreaDistribution: return DifferentialArea_T::Instance();
    default: return InvalidUnits_T::Instance();
    }
}

CReportDataItemBase* MPPlotData::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* after, const CStr& caption, bool visible) const
{
    if (page == nullptr)
        return after;
    // The insertion point is passed by address to both tables in turn, so the overlay table
    // follows whatever the base class added last. With a null page the caller's item comes back
    // unchanged, which keeps its chain intact.
    CReportDataItemBase* last = after;
    CPlotData::AddOptionsTable(page, model, &last, NMPUnits::LengthUnits(),
                               CUnitsTypeList(GetYUnits(graphKind)), caption, false, true, visible);
    CReportParamTable table(visible, page, &last, caption + CStr(kOverlayTitleSuffix), kTableLeft, kTableRight, model);
    table.AddRow(kOverlayRow, NMP::GetOverlayName(overlaySelection));
    return last;
}

void RegisterMPPlotDataDescription()
{
    using namespace NMPTextIds;
    if (FindTypeDescription(std::type_index(typeid(MPPlotData))).describe)
        return;
    // The base description goes in first because the member list below refers to the CPlotData
    // part.
    RegisterPlotDataDescription();
    // A default instance that serves only to measure member offsets.
    const MPPlotData plot;
    // Plot kinds and overlay choices share one numbering, so one text function serves both
    // members: 3 reads as the volume distribution in either.
    const auto overlayText = [](int value) { return GetMPOverlayText(static_cast<MPOverlayEnum>(value)); };
    RegisterTypeDescription<MPPlotData>(
        {}, {
                NMeta::MemberBasePart<MPPlotData, CPlotData>({}),
                NMeta::MemberEnum32(MemberOffset(plot, plot.graphKind),
                                    NMeta::NameWithNote(NMeta::TextOfId(kPlot), NMeta::TextOfId(NMPTextIds::kType)), overlayText),
                NMeta::MemberEnum32(MemberOffset(plot, plot.overlaySelection), NMeta::TextOfId(NMPTextIds::kType), overlayText),
            });
}
