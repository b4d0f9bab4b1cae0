/*
 * Gives a plot record its y unit type, its options tables and its type description. The kind picks
 * the unit type, which the axis table then uses, while the overlay selection goes into a second
 * table chained after the first. Both fields hold values of the same enumeration, so they share
 * one text function.
 */
#include "reports/micropore/HKPlotData.h"

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using NMicroporePages::kOverlayRow;
using NMicroporePages::kOverlayTitleSuffix;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

constexpr unsigned int kFirstHKOverlayName = 5820;

}  // namespace

HKPlotData::~HKPlotData() = default;

const CUnitsType& HKPlotData::GetYUnits() const
{
    // Kinds 4 to 7 pass the report's check on reading, so a stored record can reach the default
    // case.
    switch (graphKind) {
    case HKCumulativeVolume: return Volume_T::Instance();
    case HKDerivative: return DifferentialVolume_T::Instance();
    default: return InvalidUnits_T::Instance();
    }
}

CReportDataItemBase* HKPlotData::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* after, const CStr& title, bool titled) const
{
    if (page == nullptr)
        return after;
    CReportDataItemBase* last = after;
    // The address of last goes to both tables in turn, so the order of these calls is the order of
    // the tables on the page.
    CPlotData::AddOptionsTable(page, model, &last, SmallLength_T::Instance(), GetYUnits(), title, false, true, titled);
    CReportParamTable table(titled, page, &last, title + CStr(kOverlayTitleSuffix), kTableLeft, kTableRight, model);
    // Selections 0 to 7 map to strings 5820 to 5827, so HKOverlayCylinder (5) gives 5825. The
    // lower bound keeps a negative value away from the cast to unsigned.
    const bool known = overlaySelection >= HKOverlayNone && overlaySelection <= HKOverlayImported;
    table.AddRow(kOverlayRow, CStr(known ? kFirstHKOverlayName + static_cast<unsigned int>(overlaySelection)
                                           : NHKTextIds::kUnknown));
    return last;
}

void RegisterHKPlotDataDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    using namespace NHKTextIds;
    // This instance serves only to measure the offsets of the members described below.
    const HKPlotData plot;
    const auto text = [](int value) { return GetHKOverlayText(value); };
    RegisterTypeDescription<HKPlotData>(
        {}, {
                NMeta::MemberBasePart<HKPlotData, CPlotData>({}),
                NMeta::MemberEnum32(MemberOffset(plot, plot.graphKind), NameWithNote(TextOfId(kPlot), TextOfId(kType)),
                                    text),
                NMeta::MemberEnum32(MemberOffset(plot, plot.overlaySelection), TextOfId(kType), text),
            });
}
