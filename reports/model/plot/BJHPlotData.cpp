/*
 * Stores, converts and lists the options of a pore-distribution graph on top of the common plot
 * options. ReadBody and WriteBody have to keep one field order: common body, overlay selection, x
 * axis, graph kind. The graph kind also picks the y units through GetYUnits, and AddOptionsTable
 * uses these to print a fixed y range. Kind and overlay selection take values of the same
 * enumeration, so a new value needs a case in each naming switch here.
 */
#include "reports/model/plot/BJHPlotData.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/plot/BJHPlotTexts.h"
#include "reports/model/tables/PageTableBounds.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using NPageTable::kTableLeft;
using NPageTable::kTableRight;
constexpr unsigned int kOverlayTitleSuffix = 3073;
constexpr unsigned int kOverlayRow = 6385;
// The old graph block's axis byte.
constexpr std::size_t kOldAxisOffset = 1;

// Puts the base units' label for the pore dimension into the loaded format, so the names of the
// differential kinds carry the unit.
CStr PoreLabelFormat(unsigned int formatId)
{
    const CStr label = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), true);
    return CStr(LoadFormat(formatId) % label.ToWide());
}

}  // namespace

CStr GetOverlayName(int kind)
{
    switch (kind) {
    case BJHPlotNone: return CStr(5320u);
    case BJHPlotOverlays: return CStr(5321u);
    case BJHCumulativeVolume: return CStr(5322u);
    case BJHDifferentialVolume: return PoreLabelFormat(5323);
    case BJHLogDifferentialVolume: return PoreLabelFormat(5324);
    case BJHCumulativeArea: return CStr(5325u);
    case BJHDifferentialArea: return PoreLabelFormat(5326);
    case BJHLogDifferentialArea: return PoreLabelFormat(5327);
    case BJHImportedData: return CStr(5328u);
    default: return CStr(u"INTERNAL: Error in GetOverlayName()");
    }
}

CStr GetBJHPlotDataText(int value)
{
    using namespace NBJHPlotTexts;
    switch (value) {
    case BJHPlotNone: return CStr(kNone);
    case BJHPlotOverlays: return CStr(kOverlayDataItems);
    // The two helpers nest: Join gives "pore, cumulative" from two strings and Paren sets that in
    // brackets after the quantity, as "a (b, c)".
    case BJHCumulativeVolume: return Paren(kPoreVolume, Join(kPore, kCumulative));
    case BJHDifferentialVolume: return Paren(kDVdD, CStr(kPore));
    case BJHLogDifferentialVolume: return Paren(kDVdlogD, CStr(kPore));
    case BJHCumulativeArea: return Paren(kPoreArea, Join(kPore, kCumulative));
    case BJHDifferentialArea: return Paren(kDAdD, CStr(kPore));
    case BJHLogDifferentialArea: return Paren(kDAdlogD, CStr(kPore));
    case BJHImportedData: return CStr(kImported);
    default: return CStr(kUnknown);
    }
}

CBJHPlotData::~CBJHPlotData() = default;

void CBJHPlotData::SetDefaults()
{
    OverlayPlotData::SetDefaults();
    xAxis = kPlotXDiameter;
    graphKind = BJHCumulativeVolume;
}

std::uint16_t CBJHPlotData::ReadBody(std::istream& in)
{
    if (!CPlotData::ReadBody(in) || !ReadSelection(in) || !ReadLE(in, xAxis))
        return 0;
    // The oldest record had no kind; the report's options repair the one kept.
    if (GetVersionMember() > 1 && !ReadLE(in, graphKind))
        return 0;
    return StreamOk(in);
}

std::uint16_t CBJHPlotData::WriteBody(std::ostream& out) const
{
    OverlayPlotData::WriteBody(out);
    WriteLE(out, xAxis);
    WriteLE(out, graphKind);
    return StreamOk(out);
}

bool CBJHPlotData::ConvertOldPlotOptions(std::span<const std::uint8_t> oldRecord)
{
    if (!CPlotData::ConvertOldPlotOptions(oldRecord))
        return false;
    // The common conversion has already refused a record under 19 bytes, so this byte exists.
    // Whatever is not zero becomes 1; a byte of 7 gives 1.
    xAxis = oldRecord[kOldAxisOffset] != 0 ? 1 : 0;
    return true;
}

const CUnitsType& CBJHPlotData::GetYUnits() const
{
    // A logarithm has no dimension, so dV/dlog(D) keeps the volume units and dA/dlog(D) the area
    // units of the cumulative kinds. Dividing by D itself changes the dimension, which is why
    // those two kinds have unit types of their own.
    switch (graphKind) {
    case BJHCumulativeVolume:
    case BJHLogDifferentialVolume: return Volume_T::Instance();
    case BJHDifferentialVolume: return DifferentialVolume_T::Instance();
    case BJHCumulativeArea:
    case BJHLogDifferentialArea: return SurfaceArea_T::Instance();
    case BJHDifferentialArea: return DifferentialArea_T::Instance();
    default: return InvalidUnits_T::Instance();
    }
}

CReportDataItemBase* CBJHPlotData::AddOptionsTable(CReportTypeData* page, CReportModel& model,
                                                   CReportDataItemBase* after, const CStr& title, bool titled) const
{
    if (page == nullptr)
        return after;
    // Both tables share this variable: the axis table replaces it, so the overlay table is placed
    // below the axis table and not below the caller's item.
    CReportDataItemBase* last = after;
    CPlotData::AddOptionsTable(page, model, &last, MakeUnitsTypeList(SmallLength_T::Instance(), BJHPoreDim_T::Instance()),
                               GetYUnits(), title, false, true, titled);
    CReportParamTable table(titled, page, &last, title + CStr(kOverlayTitleSuffix), kTableLeft, kTableRight, model);
    table.AddRow(static_cast<int>(kOverlayRow), GetOverlayName(overlaySelection));
    return last;
}
