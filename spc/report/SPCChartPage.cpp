/*
 * Makes the building blocks of a chart page: graphs, axes, straight lines and a statistics row.
 * Items are placed by links, a graph below the item passed as previous and a statistics table
 * below its graph, so callers work from the top down and hand each returned item to the next call.
 * Lines name their axes by the same fixed ids that SPCAddAxis assigns.
 */
#include "spc/report/SPCChartPage.h"

#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

constexpr std::int32_t kChartLeft = 75;
constexpr std::int32_t kChartRight = 775;
constexpr std::int32_t kStatisticsBottom = 14;
constexpr std::uint32_t kBelowTable = 18;
constexpr std::uint32_t kBelowGraph = 6;
constexpr std::uint32_t kBlack = 0;

}  // namespace

CReportGraphData* SPCAddGraph(CReportTypeData& page, CReportDataItemBase* previous, int height, const CStr& title)
{
    CReportGraphData* graph = page.AddGraphItem();
    // The top is 0 for every graph; the link to the previous item, not the rectangle, puts one
    // below the other.
    graph->SetRect({kChartLeft, 0, kChartRight, height}, false);
    graph->ResetLinks();
    if (previous)
        graph->LinkTo(previous, kBelowTable);
    graph->SetTitle(title);
    return graph;
}

CRSGraphAxisData* SPCAddAxis(CReportGraphData& graph, bool xAxis, const CStr& title, bool automatic, double minimum,
                             double maximum)
{
    CRSGraphAxisData* axis = graph.AddAxis(xAxis ? kAxisBottomX : kAxisLeftY,
                                           xAxis ? spc_chart::kXAxisId : spc_chart::kYAxisId, title);
    // For an automatic axis the minimum and maximum arguments are ignored; the axis's own present
    // ends are passed back with both flags true.
    if (automatic)
        axis->SetPresetRange(axis->minimum, true, axis->maximum, true);
    else
        axis->SetPresetRange(minimum, false, maximum, false);
    axis->linear = 1;
    axis->reversed = 0;
    axis->color = kBlack;
    axis->minimumSpan = 0.0;
    if (xAxis)
        GetGraphGridDefaults().SetXAxisGrid(*axis);
    else
        GetGraphGridDefaults().SetYAxisGrid(*axis);
    return axis;
}

// A slope of 0 gives a horizontal line: slope 0 and intercept 5 draw y = 5 across the graph.
void SPCAddLine(CReportGraphData& graph, double slope, double intercept, std::uint32_t colour, std::uint32_t style)
{
    CRSGraphOverlayData* line = graph.AddOverlayLine(slope, intercept, spc_chart::kXAxisId, spc_chart::kYAxisId);
    line->color = colour;
    line->lineStyle = style;
    line->visible = 1;
}

CReportDataItemBase* SPCAddStatistics(CReportTypeData& page, CReportModel& model, CReportDataItemBase& graph,
                                      const CStr& title, std::initializer_list<SSPCStatisticsCell> cells)
{
    // Declared before the table, so it is still alive when the table that holds its address is
    // destroyed.
    CReportDataItemBase* slot = nullptr;
    CReportColumnTable table(false, &page, &slot, title, static_cast<std::uint16_t>(cells.size()), kChartLeft,
                             kChartRight, model);
    table.SetRect(kChartLeft, 0, kChartRight, kStatisticsBottom);
    CReportTableData* item = table.GetTable();
    item->SetTitle(title);
    item->ShowTitle(false);
    item->LinkTo(&graph, kBelowGraph);
    std::uint16_t index = 0;
    // The table was made with as many columns as there are cells, so index stays in range and the
    // cells form a single row.
    for (const SSPCStatisticsCell& cell : cells) {
        table.SetColumnTitle(index, CStr());
        table.AddText(index, cell.text);
        // Without column info the text stays and the width and alignment are left as they are.
        if (STableColumnInfo* info = table.GetColumnInfo(index)) {
            info->columnWidth = cell.width;
            info->SetAlignment(kColumnAlignLeft);
        }
        ++index;
    }
    return item;
}
