/*
 * Builds the pieces that script report items share: graphs, axis ranges and colours, column labels
 * and description tables. Items are chained down the page: each builder takes the previous item,
 * and the item it returns can be the anchor of the next. Nothing is kept between calls.
 */
#include "service/items/ScrGraphItems.h"

#include <istream>

#include "core/text/Format.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "scripts/editing/ScrRptItem.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/stats/ScrColumns.h"
#include "service/stats/ScrStatSettings.h"

namespace {

constexpr SReportRect kGraphRect{75, 0, 775, 650};
constexpr std::uint32_t kBelowPrevious = 6;
constexpr std::uint32_t kGray = 128 + 256u * 128 + 65536u * 128;
constexpr std::uint32_t kBlack = 0;
constexpr unsigned int kSeriesRow = 2107;  // %1% the series number

void Colour(SReportFont& font, std::uint32_t colour)
{
    // Resolved first, so that the font has its own attributes before the default-style flag is
    // cleared below. The colour holds red in the lowest byte: kGray is 128 + 32768 + 8388608 =
    // 8421504, which splits into 128, 128, 128.
    font = ResolveReportFont(font);
    font.red = static_cast<std::uint8_t>(colour & 0xFF);
    font.green = static_cast<std::uint8_t>((colour >> 8) & 0xFF);
    font.blue = static_cast<std::uint8_t>((colour >> 16) & 0xFF);
    // Clears just the automatic-colour bit and keeps the other effects.
    font.effects = static_cast<std::uint8_t>(font.effects & ~kFontAutoColor);
    font.useDefaultStyle = 0;
}

}  // namespace

void ScrPlaceBelow(CReportDataItemBase& item, CReportDataItemBase* previous)
{
    // The first item of a page has no previous one, so its links are reset.
    if (previous)
        item.LinkTo(previous, kBelowPrevious);
    else
        item.ResetLinks();
}

CReportGraphData* ScrAddGraphItem(const SScrItemOutput& output)
{
    CReportGraphData* graph = output.page.AddGraphItem();
    graph->SetRect(kGraphRect, false);
    ScrPlaceBelow(*graph, output.previous);
    return graph;
}

void ScrSetAxisRange(CRSGraphAxisData& axis, bool automatic, double minimum, double maximum, bool linear)
{
    // In the automatic case the axis keeps its present limits, marked automatic, and the minimum
    // and maximum passed in are ignored.
    if (automatic)
        axis.SetPresetRange(axis.minimum, true, axis.maximum, true);
    else
        axis.SetPresetRange(minimum, false, maximum, false);
    axis.linear = linear ? 1 : 0;
}

void ScrSetAxisColours(CRSGraphAxisData& axis, std::uint32_t lineColour, std::uint32_t titleColour)
{
    axis.color = lineColour;
    // Tick labels follow the line colour; the title has its own.
    Colour(axis.tickFont, lineColour);
    Colour(axis.titleFont, titleColour);
}

void ScrStyleXAxis(CRSGraphAxisData& axis)
{
    ScrSetAxisColours(axis, kGray, kBlack);
    GetGraphGridDefaults().SetXAxisGrid(axis);
}

CStr ScrColumnName(std::uint16_t column, std::int32_t kind)
{
    return ScrTextOf(ScrColumnNameId(column, kind));
}

CStr ScrAxisLabel(const CStr& name, const CStr& unit)
{
    // Name "Volume" and unit "ml" give "Volume (ml)"; an empty unit leaves the brackets, "Volume
    // ()".
    return CStr(MakeFormat(CStr(u"%s (%s)")) % name.ToWide() % unit.ToWide());
}

CStr ScrColumnAxisLabel(std::uint16_t column, std::int32_t kind)
{
    return ScrAxisLabel(ScrColumnName(column, kind), ScrTextOf(ScrColumnNativeUnitId(column, kind)));
}

std::vector<CRSGraphCurveData*> ScrCurvesOf(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

bool ScrReadItemShowIf(std::istream& in, CScrShowIfData& showIf, std::uint8_t version, std::uint8_t recordVersion)
{
    // With recordVersion 3, version 3 or later reads the whole condition, version 2 just the
    // selector, and versions 0 and 1 read nothing, take the defaults and succeed. The sum below is
    // computed as int, so version 255 gives 256 and does not wrap to 0.
    if (version >= recordVersion)
        return showIf.Read(in) != 0 && !in.fail();
    if (version + 1 == recordVersion)
        return ScrReadShowIfSelector(in, showIf);
    showIf.SetDefaults();
    return true;
}

CReportDataItemBase* ScrDescribeItem(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous,
                                     unsigned int titleId, const CStr& title, const CScrShowIfBase& showIf,
                                     const std::function<void(CReportParamTable&)>& rows)
{
    // A local copy, because the table is given its address; the caller's pointer stays as it was.
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(titleId), kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(kScrDescriptionNameFraction);
    table.AddRow(NScrRptTextIds::kNameRow, title);
    showIf.AddConditionRows(table);
    // The caller's rows come after the name and condition rows. The function must not be empty, or
    // the call throws.
    rows(table);
    return table.GetTable();
}

void ScrAddSeriesRow(CReportParamTable& table, std::size_t series, bool shown, std::uint16_t column,
                     std::int32_t kind)
{
    // The number is printed as passed, so callers count as the reader should see it. For a hidden
    // series the column is not looked up and may be any value.
    table.AddRow(CStr(LoadFormat(kSeriesRow) % series),
                 shown ? ScrColumnName(column, kind) : CStr(NScrRptTextIds::kNone));
}
