#include "service/items/ScrRptGraph.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "scripts/editing/ScrFindColumn.h"
#include "service/items/ScrGraphItems.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "service/stats/ScrStatSettings.h"

namespace {

constexpr unsigned int kGraphDefaultTitle = 2151;
constexpr unsigned int kMinutesUnit = 1128;
constexpr unsigned int kGraphDescriptionTitle = 2103;
constexpr int kSymbolsRow = 2104;
constexpr int kLinesRow = 2105;
constexpr std::uint8_t kGraphShowIfVersion = 6;
constexpr std::size_t kOldSeries = 3;
constexpr std::size_t kGraphFixedBytes = 205;
constexpr std::uint32_t kRed = 255;
constexpr std::uint8_t kFirstYAxisKind = 2;
constexpr std::uint8_t kOtherYAxisKind = 3;

}  // namespace

CScrRptGraph::CScrRptGraph(std::int32_t instrumentKind) : CScrShowIfBase(instrumentKind), m_kind(instrumentKind)
{
    column.fill(kNoColumn);
    SetDefaults();
}

CScrRptGraph::~CScrRptGraph() = default;

void CScrRptGraph::SetDefaults()
{
    GetShowIf().SetDefaults();
    title = CStr(kGraphDefaultTitle);
    rows = SScrRowWindow();
    symbols = 0;
    lines = 1;
    // Series 0 keeps its column: it is used only with xMode 2.
    column[1] = 0;
    for (std::size_t i = 2; i < kSeries; ++i)
        column[i] = 1;
    linear.fill(1);
    autoRange.fill(1);
    minimum.fill(0.0);
    maximum.fill(1.0);
    shown.fill(0);
    shown[0] = shown[1] = 1;
    xMode = kElapsedTime;
}

std::size_t CScrRptGraph::GetStoredSize() const
{
    return GetShowIf().GetStoredSize() + static_cast<std::size_t>(title.GetStreamSize()) + kGraphFixedBytes;
}

std::uint16_t CScrRptGraph::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    SetDefaults();
    if (!ScrReadItemShowIf(in, GetShowIf(), v, kGraphShowIfVersion) || !rows.Read(in) || !ReadLE(in, symbols) ||
        !ReadLE(in, lines))
        return 0;
    const std::size_t n = v <= 1 ? kOldSeries : kSeries;
    if (n < kSeries) {
        // The older records hold three series; the others are automatic and linear.
        for (std::size_t i = n; i < kSeries; ++i) {
            column[i] = 1;
            minimum[i] = maximum[i] = 0.0;
        }
    }
    if (!ScrReadFlags(in, column.data(), n) || !ScrReadFlags(in, linear.data(), n) || !ScrReadFlags(in, autoRange.data(), n) ||
        !ScrReadDoubles(in, minimum.data(), n) || !ScrReadDoubles(in, maximum.data(), n))
        return 0;
    if (v < 3) {
        std::uint16_t oldMode = 0;
        if (!ReadLE(in, oldMode))
            return 0;
        xMode = oldMode == 0 ? kColumn : kRecordedTime;
        rows.timesFromFirstRow = 0;
    } else if (!ReadLE(in, xMode) || !ReadLE(in, rows.timesFromFirstRow)) {
        return 0;
    }
    if (v < 4) {
        if (!ScrReadNarrow(in, title, kScrOldTitleBytes))
            return 0;
    } else if (!ScrReadTexts(in, &title, 1)) {
        return 0;
    }
    if (v <= 1) {
        shown.fill(0);
        shown[0] = shown[1] = 1;
        if (!ReadLE(in, shown[2]))
            return 0;
    } else if (!ScrReadFlags(in, shown.data(), kSeries)) {
        return 0;
    }
    return StreamOk(in);
}

std::uint16_t CScrRptGraph::WriteBody(std::ostream& out) const
{
    GetShowIf().Write(out);
    rows.Write(out);
    WriteLE(out, symbols);
    WriteLE(out, lines);
    ScrWriteFlags(out, column.data(), kSeries);
    ScrWriteFlags(out, linear.data(), kSeries);
    ScrWriteFlags(out, autoRange.data(), kSeries);
    ScrWriteDoubles(out, minimum.data(), kSeries);
    ScrWriteDoubles(out, maximum.data(), kSeries);
    WriteLE(out, xMode);
    WriteLE(out, rows.timesFromFirstRow);
    title.Write(out);
    ScrWriteFlags(out, shown.data(), kSeries);
    return StreamOk(out);
}

std::uint8_t CScrRptGraph::GetDrawMode() const
{
    if (lines != 0 && symbols == 0)
        return kLinesOnly;
    if (lines == 0 && symbols != 0)
        return kSymbolsOnly;
    return kLinesAndSymbols;
}

// ---- Output -----------------------------------------------------------------------------

CReportDataItemBase* CScrRptGraph::Generate(const SScrItemOutput& output) const
{
    CReportGraphData* graph = ScrAddGraphItem(output);
    AddAxes(*graph, output.model);
    FillCurves(*graph, output.columns, output.table);
    return graph;
}

void CScrRptGraph::AddAxes(CReportGraphData& graph, CReportModel& model) const
{
    graph.SetTitle(title);
    CStr xLabel;
    if (xMode == kRecordedTime)
        xLabel = ScrAxisLabel(CStr(NScrRptTextIds::kRecordedTime), CStr(kMinutesUnit));
    else if (xMode == kElapsedTime)
        xLabel = ScrAxisLabel(CStr(NScrRptTextIds::kElapsedTime), CStr(kMinutesUnit));
    else
        xLabel = ScrColumnAxisLabel(column[0], m_kind);
    CRSGraphAxisData* x = graph.AddAxis(kScrGraphXAxisKind, kScrGraphXAxisId, xLabel);
    ScrSetAxisRange(*x, autoRange[0] != 0, minimum[0], maximum[0], linear[0] != 0);
    ScrStyleXAxis(*x);
    std::size_t plotted = 1;
    for (std::size_t i = 2; i < kSeries; ++i)
        plotted += shown[i] != 0 ? 1 : 0;
    for (std::size_t i = 1; i < kSeries; ++i) {
        CRSGraphAxisData* y = graph.AddAxis(i == 1 ? kFirstYAxisKind : kOtherYAxisKind,
                                            kScrGraphXAxisId + static_cast<std::uint32_t>(i),
                                            ScrColumnAxisLabel(column[i], m_kind));
        ScrSetAxisRange(*y, autoRange[i] != 0, minimum[i], maximum[i], linear[i] != 0);
        // With three or more curves an axis is told from the others by its curve's colour.
        if (plotted > 2) {
            const std::uint32_t colour = CurveColorFromIndex(static_cast<std::uint32_t>(i - 1));
            ScrSetAxisColours(*y, colour, colour);
        }
        GetGraphGridDefaults().SetYAxisGrid(*y);
    }
    AddCurves(graph, model, kScrGraphXAxisId);
    graph.GetLegend().placement = kScrGraphLegendPlacement;
}

void CScrRptGraph::AddCurves(CReportGraphData& graph, CReportModel& model, std::uint32_t firstAxis) const
{
    std::array<CDataSetColumn*, kSeries> data{};
    for (CDataSetColumn*& column : data)
        column = model.NewDataSetColumn()->GetObject();
    const std::uint8_t drawMode = GetDrawMode();
    for (std::size_t i = 1; i < kSeries; ++i) {
        if (i > 1 && shown[i] == 0)
            continue;
        const auto axis = firstAxis + static_cast<std::uint32_t>(i);
        CRSGraphCurveData* curve = graph.AddCurve(ScrColumnName(column[i], m_kind), data[0], firstAxis, data[i], axis);
        curve->Show();
        curve->SetSymbol(static_cast<std::uint8_t>(i == 1 ? 1 : i % 10));
        curve->SetColor(i == 1 ? kRed : CurveColorFromIndex(static_cast<std::uint32_t>(i - 1)));
        curve->SetLineStyle(0);
        curve->SetDrawMode(drawMode);
    }
}

void CScrRptGraph::FillCurves(CReportGraphData& graph, const ScrColumnList* columns, CScrCollTableData* table) const
{
    const std::vector<CRSGraphCurveData*> curves = ScrCurvesOf(graph);
    // The plotted series and their curves: series 1 the first, each further shown one the next.
    std::vector<std::pair<std::size_t, CDataSetColumn*>> series;
    CDataSetColumn* x = nullptr;
    std::size_t next = 0;
    for (std::size_t i = 1; i < kSeries; ++i) {
        if (i > 1 && shown[i] == 0)
            continue;
        CDataSetColumn* y = next < curves.size() ? curves[next]->GetColumn(kSlotY) : nullptr;
        if (next == 0 && !curves.empty())
            x = curves[0]->GetColumn(kSlotX);
        ++next;
        if (y)
            y->Clear();
        series.emplace_back(i, y);
    }
    if (x)
        x->Clear();
    if (!columns || !table || table->GetTotalRows() == 0)
        return;
    // Positions in the column list; nothing is plotted when one is missing.
    const auto positionOf = [columns](std::uint16_t id) { return ScrFindColumn(*columns, id); };
    const std::size_t xPosition = xMode == kColumn ? positionOf(column[0]) : 0;
    if (xMode == kColumn && xPosition >= columns->size())
        return;
    std::vector<std::size_t> positions;
    for (const auto& [i, y] : series) {
        positions.push_back(positionOf(column[i]));
        if (positions.back() >= columns->size())
            return;
    }
    const SScrRowRange range = ScrSelectRows(rows, *table);
    const std::uint32_t t0 = xMode == kElapsedTime ? ScrFirstRowTime(*table) : 0;
    const std::uint16_t values = table->GetValuesPerRecord();
    const std::uint32_t count = range.WholeSteps();
    std::vector<double> yValues(series.size());
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint8_t* row = table->GetRecord(range.start + k * range.step);
        if (!row)
            continue;  // a damaged block's rows are skipped
        double xValue = 0.0;
        if (xMode == kColumn) {
            const std::optional<float> value = ScrRowValue(row, values, static_cast<std::uint32_t>(xPosition));
            if (!value)
                continue;
            xValue = *value;
        } else {
            xValue = static_cast<std::uint32_t>(ScrRowTime(row) - t0) / kScrRowMsPerMinute;
        }
        bool complete = true;
        for (std::size_t s = 0; s < series.size() && complete; ++s) {
            const std::optional<float> value = ScrRowValue(row, values, static_cast<std::uint32_t>(positions[s]));
            complete = value.has_value();
            yValues[s] = value.value_or(0.0f);
        }
        if (!complete)
            continue;
        if (x)
            x->AppendValues(&xValue, 1);
        for (std::size_t s = 0; s < series.size(); ++s)
            if (series[s].second)
                series[s].second->AppendValues(&yValues[s], 1);
    }
}

CReportDataItemBase* CScrRptGraph::Describe(CReportModel& model, CReportTypeData& page,
                                            CReportDataItemBase* previous) const
{
    return ScrDescribeItem(model, page, previous, kGraphDescriptionTitle, title, *this, [this](CReportParamTable& table) {
        table.AddYesNoRow(kSymbolsRow, symbols != 0);
        table.AddYesNoRow(kLinesRow, lines != 0);
        const CStr xName = xMode == kRecordedTime  ? CStr(NScrRptTextIds::kRecordedTime)
                           : xMode == kElapsedTime ? CStr(NScrRptTextIds::kElapsedTime)
                                                   : ScrColumnName(column[0], m_kind);
        table.AddRow(NScrRptTextIds::kXRow, xName);
        for (std::size_t i = 1; i < kSeries; ++i)
            ScrAddSeriesRow(table, i, shown[i] != 0, column[i], m_kind);
    });
}
