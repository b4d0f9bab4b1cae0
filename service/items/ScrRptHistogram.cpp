#include "service/items/ScrRptHistogram.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "calc/numeric/HistogramBins.h"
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
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrRow.h"
#include "service/stats/ScrStatSettings.h"

namespace {

constexpr unsigned int kHistogramDefaultTitle = 2167;
constexpr unsigned int kHistogramDescriptionTitle = 2166;
constexpr std::uint8_t kHistogramShowIfVersion = 4;
constexpr std::size_t kHistogramFixedBytes = 45;
constexpr std::uint32_t kYAxisId = 2;
constexpr std::uint8_t kYAxisKind = 2;

}  // namespace

CScrRptHistogram::CScrRptHistogram(std::int32_t instrumentKind)
    : CScrShowIfBase(instrumentKind), m_kind(instrumentKind)
{
    column.fill(kNoColumn);
    SetDefaults();
}

CScrRptHistogram::~CScrRptHistogram() = default;

void CScrRptHistogram::SetDefaults()
{
    GetShowIf().SetDefaults();
    title = CStr(kHistogramDefaultTitle);
    column.fill(1);
    column[0] = 0;
    shown.fill(0);
    shown[0] = 1;
    linear = 1;
    minimum = 0.0;
    maximum = 1.0;
    binCount = 128;
}

std::size_t CScrRptHistogram::GetStoredSize() const
{
    return GetShowIf().GetStoredSize() + static_cast<std::size_t>(title.GetStreamSize()) + kHistogramFixedBytes;
}

std::uint16_t CScrRptHistogram::ReadBody(std::istream& in)
{
    const std::uint8_t v = GetVersionMember();
    SetDefaults();
    if (!ScrReadItemShowIf(in, GetShowIf(), v, kHistogramShowIfVersion) || !ScrReadFlags(in, column.data(), kSeries))
        return 0;
    if (v == 1 ? !ScrReadNarrow(in, title, kScrOldTitleBytes) : !ScrReadTexts(in, &title, 1))
        return 0;
    if (!ScrReadFlags(in, shown.data(), kSeries) || !ReadLE(in, linear) || !ReadLE(in, minimum) ||
        !ReadLE(in, maximum) || !ReadLE(in, binCount))
        return 0;
    return StreamOk(in);
}

std::uint16_t CScrRptHistogram::WriteBody(std::ostream& out) const
{
    GetShowIf().Write(out);
    ScrWriteFlags(out, column.data(), kSeries);
    title.Write(out);
    ScrWriteFlags(out, shown.data(), kSeries);
    WriteLE(out, linear);
    WriteLE(out, minimum);
    WriteLE(out, maximum);
    WriteLE(out, binCount);
    return StreamOk(out);
}

// ---- Output -----------------------------------------------------------------------------

CReportDataItemBase* CScrRptHistogram::Generate(const SScrItemOutput& output) const
{
    CReportGraphData* graph = ScrAddGraphItem(output);
    AddAxes(*graph, output.model);
    FillBins(*graph, output.columns, output.table);
    return graph;
}

void CScrRptHistogram::AddAxes(CReportGraphData& graph, CReportModel& model) const
{
    graph.SetTitle(title);
    CRSGraphAxisData* x = graph.AddAxis(kScrGraphXAxisKind, kScrGraphXAxisId, ScrColumnAxisLabel(column[0], m_kind));
    ScrSetAxisRange(*x, false, minimum, maximum, linear != 0);
    ScrStyleXAxis(*x);
    CRSGraphAxisData* y = graph.AddAxis(kYAxisKind, kYAxisId, CStr(u"Counts"));
    y->SetPresetRange(0.0, false, y->maximum, true);
    y->linear = 1;
    GetGraphGridDefaults().SetYAxisGrid(*y);
    AddCurves(graph, model, kScrGraphXAxisId);
    graph.GetLegend().placement = kScrGraphLegendPlacement;
}

void CScrRptHistogram::AddCurves(CReportGraphData& graph, CReportModel& model, std::uint32_t firstAxis) const
{
    std::array<CDataSetColumn*, kSeries + 1> data{};
    for (CDataSetColumn*& column : data)
        column = model.NewDataSetColumn()->GetObject();
    for (std::size_t i = 0; i < kSeries; ++i) {
        if (shown[i] == 0)
            continue;
        CRSGraphCurveData* curve =
            graph.AddCurve(ScrColumnName(column[i], m_kind), data[0], firstAxis, data[i + 1], firstAxis + 1);
        const std::uint32_t colour = CurveColorFromIndex(static_cast<std::uint32_t>(i));
        curve->Show();
        curve->SetColor(colour);
        curve->SetSecondColor(colour);
        curve->SetLineStyle(0);
        curve->SetDrawMode(0);
    }
}

void CScrRptHistogram::FillBins(CReportGraphData& graph, const ScrColumnList* columns, CScrCollTableData* table) const
{
    const std::vector<CRSGraphCurveData*> curves = ScrCurvesOf(graph);
    CDataSetColumn* x = curves.empty() ? nullptr : curves[0]->GetColumn(kSlotX);
    if (x)
        x->Clear();
    graph.SetSubtitle(CStr());
    // The k-th shown series fills the k-th curve.
    std::vector<std::pair<std::size_t, CDataSetColumn*>> series;
    for (std::size_t i = 0; i < kSeries; ++i) {
        if (shown[i] == 0)
            continue;
        const std::size_t k = series.size();
        CDataSetColumn* y = k < curves.size() ? curves[k]->GetColumn(kSlotY) : nullptr;
        if (y)
            y->Clear();
        series.emplace_back(i, y);
    }
    if (!columns || columns->empty())
        return;
    std::vector<std::uint32_t> positions;
    for (const auto& [i, y] : series) {
        const std::size_t p = ScrFindColumn(*columns, column[i]);
        if (p >= columns->size())
            return;
        positions.push_back(static_cast<std::uint32_t>(p));
    }
    double low = minimum;
    double high = maximum;
    if (linear == 0) {
        low = low > 0.0 ? low : kSmallestLogEnd;
        high = high > 0.0 ? high : kSmallestLogEnd;
    }
    std::vector<CHistogramBins> bins(std::max<std::size_t>(series.size(), 1));
    for (CHistogramBins& counter : bins)
        counter.Setup(binCount, low, high, linear == 0 ? CHistogramBins::Logarithmic : CHistogramBins::Linear);
    if (table) {
        const std::uint32_t rows = std::min(table->GetTotalRows(), kMaxRows);
        if (rows < table->GetTotalRows())
            graph.SetSubtitle(CStr(LoadFormat(kNotCountedFormat) % rows % (table->GetTotalRows() - rows) %
                                   table->GetTotalRows()));
        const std::uint16_t values = table->GetValuesPerRecord();
        for (std::uint32_t r = 0; r < rows; ++r) {
            const std::uint8_t* row = table->GetRecord(r);
            if (!row)
                continue;  // a damaged block's rows are skipped
            for (std::size_t s = 0; s < series.size(); ++s)
                if (const std::optional<float> value = ScrRowValue(row, values, positions[s]))
                    bins[s].Find(*value) += 1.0;
        }
    }
    const CNumVector<double> centres = bins[0].BinCentres();
    if (x)
        for (unsigned k = 0; k < centres.GetCount(); ++k)
            x->AppendValues(&centres[k], 1);
    for (std::size_t s = 0; s < series.size(); ++s) {
        if (!series[s].second)
            continue;
        for (unsigned k = 0; k < bins[s].GetBinCount(); ++k) {
            const double count = bins[s].GetBin(k);
            series[s].second->AppendValues(&count, 1);
        }
    }
}

CReportDataItemBase* CScrRptHistogram::Describe(CReportModel& model, CReportTypeData& page,
                                                CReportDataItemBase* previous) const
{
    return ScrDescribeItem(model, page, previous, kHistogramDescriptionTitle, title, *this, [this](CReportParamTable& table) {
        for (std::size_t i = 0; i < kSeries; ++i)
            ScrAddSeriesRow(table, i, shown[i] != 0, column[i], m_kind);
    });
}
