#include "scripting/report/UDRReportItems.h"

#include <cstdint>
#include <vector>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/reporttypes/Report.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "scripting/python/PythonInstalled.h"
#include "scripting/udr/UDROutput.h"

namespace {

constexpr std::int32_t kLeft = 75;
constexpr std::int32_t kRight = 775;
constexpr SReportRect kFirstGraphRect{kLeft, 0, kRight, 650};
constexpr SReportRect kLaterGraphRect{kLeft, 0, kRight, 630};
constexpr std::uint32_t kGraphLink = 6;
constexpr std::uint8_t kXAxisKind = 0;
constexpr std::uint8_t kYAxisKind = 2;
constexpr std::uint8_t kSecondYAxisKind = 3;
constexpr std::uint32_t kXAxis = 1;
constexpr std::uint32_t kYAxis = 2;
constexpr std::uint32_t kSecondYAxis = 3;
// The first automatic colour is shown lighter when the script left the first curve's
// colour to the program.
constexpr double kFirstCurveSaturation = 0.4;
constexpr std::int32_t kAutomaticColour = -1;
// Markers above this are the script's "automatic".
constexpr std::uint8_t kLastMarker = 9;
constexpr std::size_t kXSlot = 0;
constexpr std::size_t kYSlot = 1;
constexpr std::uint8_t kColumnAlignFlagCleared = 2;
constexpr std::uint8_t kColumnAlignFlagSet = 4;

void SetUpAxis(CRSGraphAxisData* axis, bool linear, const SUDRRange& range)
{
    if (axis == nullptr)
        return;
    axis->linear = linear ? 1 : 0;
    axis->SetPresetRange(range.minimumAutomatic ? axis->minimum : range.minimum, range.minimumAutomatic,
                         range.maximumAutomatic ? axis->maximum : range.maximum, range.maximumAutomatic);
}

std::vector<CRSGraphCurveData*> CurvesOf(CReportGraphData& item)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : item.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

}  // namespace

void FillUDRGraph(const SUDRGraph& graph, CReportModel& model, CReportGraphData& item)
{
    CRSGraphAxisData* x = item.AddAxis(kXAxisKind, kXAxis, graph.xLabel);
    CRSGraphAxisData* y = item.AddAxis(kYAxisKind, kYAxis, graph.yLabel);
    CRSGraphAxisData* yy = nullptr;
    for (const SUDRCurve& curve : graph.curves)
        if (!curve.onYAxis) {
            yy = item.AddAxis(kSecondYAxisKind, kSecondYAxis, graph.yyLabel);
            break;
        }
    SetUpAxis(x, graph.xLinear, graph.xRange);
    SetUpAxis(y, graph.yLinear, graph.yRange);
    SetUpAxis(yy, graph.yyLinear, graph.yyRange);
    if (x != nullptr)
        GetGraphGridDefaults().SetXAxisGrid(*x);
    if (y != nullptr)
        GetGraphGridDefaults().SetYAxisGrid(*y);
    item.GetLegend().placement = kLegendPlacement2;
    for (const SUDRCurve& curve : graph.curves) {
        CDataSetColumn* xColumn = model.NewDataSetColumn()->GetObject();
        CDataSetColumn* yColumn = model.NewDataSetColumn()->GetObject();
        item.AddCurve(curve.name, xColumn, kXAxis, yColumn, curve.onYAxis ? kYAxis : kSecondYAxis);
    }
}

CReportGraphData& FillUDRGraphCurves(const SUDRGraph& graph, CReportGraphData& item)
{
    const std::vector<CRSGraphCurveData*> curves = CurvesOf(item);
    for (std::size_t i = 0; i < graph.curves.size() && i < curves.size(); ++i) {
        const SUDRCurve& source = graph.curves[i];
        CRSGraphCurveData& curve = *curves[i];
        CDataSetColumn* x = curve.GetColumn(kXSlot);
        CDataSetColumn* y = curve.GetColumn(kYSlot);
        if (x != nullptr)
            x->Clear();
        if (y != nullptr)
            y->Clear();
        const auto index = static_cast<std::uint32_t>(i);
        std::uint32_t colour = static_cast<std::uint32_t>(source.colour);
        if (source.colour < 0) {
            colour = CurveColorFromIndex(index);
            if (i == 0 && source.colour == kAutomaticColour)
                colour = ScaleColorSaturation(colour, kFirstCurveSaturation);
        }
        const std::uint8_t marker =
            source.marker > kLastMarker ? CurveSymbolFromIndex(static_cast<std::uint16_t>(i)) : source.marker;
        curve.SetDrawMode(source.graphType);
        curve.SetColor(colour);
        curve.SetLineStyle(static_cast<std::uint32_t>(source.lineStyle));
        curve.SetSecondColor(colour);
        curve.SetSymbol(marker);
        curve.Show();
        if (x != nullptr)
            x->SetName(graph.xLabel);
        if (y != nullptr)
            y->SetName(source.onYAxis ? graph.yLabel : graph.yyLabel);
        for (const auto& [px, py] : source.points) {
            if (x != nullptr)
                x->AppendValues(&px, 1);
            if (y != nullptr)
                y->AppendValues(&py, 1);
        }
    }
    return item;
}

CReportColumnTable& FillUDRColumnTable(const SUDRSubTable& table, CReportColumnTable& item)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const auto column = static_cast<std::uint16_t>(i);
        const std::vector<CStr>& texts = table.columns[i];
        for (std::size_t row = 0; row < texts.size(); ++row) {
            if (row > 0) {
                item.AddText(column, texts[row]);
                continue;
            }
            item.SetColumnTitle(column, texts[0]);
            if (STableColumnInfo* info = item.GetColumnInfo(column))
                info->flags = static_cast<std::uint8_t>((info->flags & ~kColumnAlignFlagCleared) | kColumnAlignFlagSet);
        }
    }
    return item;
}

CReportParamTable& FillUDRParamTable(const SUDRSummarySection& section, CReportParamTable& item)
{
    for (const auto& [label, value] : section.rows)
        item.AddRow(label, value);
    return item;
}

CReportDataItemBase* WriteUDROutputItem(CReport& report, const SUDROutputItem& item, CReportModel& model,
                                        CReportTypeData* page, CReportDataItemBase*& previous)
{
    if (page == nullptr)
        return previous;
    if (!IsPythonInstalled())
        return report.DoError(page, model, previous);
    if (item.text) {
        if (item.text->combined.IsEmpty())
            return previous;
        report.AddError(item.text->combined);
        return report.DoError(page, model, previous);
    }
    if (item.graph) {
        CReportGraphData* graph = page->AddGraphItem();
        graph->SetRect(previous != nullptr ? kLaterGraphRect : kFirstGraphRect, true);
        if (previous != nullptr)
            graph->LinkTo(previous, kGraphLink);
        else
            graph->ResetLinks();
        graph->SetTitle(item.graph->title);
        FillUDRGraph(*item.graph, model, *graph);
        FillUDRGraphCurves(*item.graph, *graph);
        previous = graph;
        return previous;
    }
    if (item.table) {
        for (const SUDRSubTable& table : item.table->tables) {
            CReportColumnTable columns(page, &previous, table.name, static_cast<std::uint16_t>(table.columns.size()),
                                       kLeft, kRight, model);
            FillUDRColumnTable(table, columns);
        }
        return previous;
    }
    if (item.summary) {
        for (const SUDRSummarySection& section : item.summary->sections) {
            CReportParamTable rows(page, &previous, section.name, kLeft, kRight, model);
            FillUDRParamTable(section, rows);
        }
        return previous;
    }
    return previous;
}
