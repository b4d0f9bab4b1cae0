// The control chart's page: one graph per report variable, its points in sample order,
// the centre and limit lines, and the statistics under it.
#include <vector>

#include "core/text/Format.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "spc/report/SPCChartPage.h"
#include "spc/report/SPCChartStatistics.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCSampleOrder.h"
#include "spc/variables/SPCVariable.h"

namespace {

constexpr unsigned int kControlChartTitle = 2299;  // %1% the variable's chart name, %2% the x-axis title
constexpr unsigned int kControlCurveTitle = 2307;  // %1% the report variable's index
constexpr unsigned int kStatisticsTitle = 2308;
constexpr unsigned int kMean = 2302;
constexpr unsigned int kDeviation = 2303;
constexpr unsigned int kCoefficient = 2304;
constexpr unsigned int kControlCount = 2306;
constexpr std::uint8_t kLinesAndSymbols = 3;

// An unknown sort kind gives an empty title, both on the axis and within the graph's title.
CStr XAxisTitle(int sortKind)
{
    switch (sortKind) {
    case spc_sort::kByTime: return CStr(2300u);
    case spc_sort::kByPath: return CStr(2301u);
    case spc_sort::kDecimalYear: return CStr(2318u);
    case spc_sort::kMinutes: return CStr(2319u);
    case spc_sort::kDays: return CStr(2320u);
    default: return CStr();
    }
}

// Sigma limits lie around the mean of the drawn points even when the centre line is at an entered
// value. Mean 10, deviation 2 and N-sigma 3 give lines at 16 and 4.
void AddLimits(CReportGraphData& item, const CControlGraph& graph, const SControlStatistics& statistics)
{
    switch (graph.limitKind) {
    case CControlGraph::kSigmaLimits:
        SPCAddLine(item, 0.0, statistics.UpperLimit(graph.nSigma.GetValue()), spc_chart::kRed, spc_chart::kDashed);
        SPCAddLine(item, 0.0, statistics.LowerLimit(graph.nSigma.GetValue()), spc_chart::kRed, spc_chart::kDashed);
        break;
    case CControlGraph::kEnteredLimits:
        SPCAddLine(item, 0.0, graph.upperLimit.GetValue(), spc_chart::kRed, spc_chart::kDashed);
        SPCAddLine(item, 0.0, graph.lowerLimit.GetValue(), spc_chart::kRed, spc_chart::kDashed);
        break;
    // Covers kNoLimits and any unknown kind that came from the store.
    default:
        break;
    }
}

// The graph of report variable v; the item the next graph goes below.
CReportDataItemBase* WriteControlGraph(CReportTypeData& page, CReportModel& model, CReportDataItemBase* previous,
                                       const CSPCSampleList& samples, int sortKind, const CControlGraph& graph, int v,
                                       int height)
{
    // v has to be below the samples' variable count, since the pointer is used directly;
    // GenerateReport stops before that count.
    const CBaseSPCVariable* variable = samples.GetVariable(v);
    CStr chartName;
    CStr axisTitle;
    variable->GetChartName(chartName);
    variable->GetAxisTitle(axisTitle);
    const CStr xTitle = XAxisTitle(sortKind);
    CReportGraphData* item = SPCAddGraph(page, previous, height,
                                         CStr(LoadFormat(kControlChartTitle) % chartName.ToWide() % xTitle.ToWide()));

    std::vector<double> x;
    std::vector<double> y;
    // An invalid sample is left out of both vectors, so x[i] and y[i] remain one point and a
    // missing value is not drawn as 0.
    for (int p = 0; p < samples.GetSampleCount(); ++p) {
        if (!samples.IsValid(p, v))
            continue;
        y.push_back(samples.GetValue(p, v).GetDisplayValue());
        x.push_back(samples.GetXValue(sortKind, p));
    }
    // Without points the graph keeps its title but gets no axes, curve or statistics. The next
    // graph is then linked below this graph itself.
    if (y.empty())
        return item;

    // These two kinds get a fixed x range from 0 to the sample count plus 1, so 20 samples give 0
    // to 21. The count includes invalid samples, so the graphs of a page keep the same range even
    // when their gaps differ. The other kinds scale automatically.
    const bool numbered = sortKind == spc_sort::kByTime || sortKind == spc_sort::kByPath;
    SPCAddAxis(*item, true, xTitle, !numbered, 0.0, samples.GetSampleCount() + 1.0);
    SPCAddAxis(*item, false, axisTitle, graph.axisOptions.autoScale != 0, graph.axisOptions.minimum.GetDisplayValue(),
               graph.axisOptions.maximum.GetDisplayValue());

    // The columns are made after the test for points, so a graph without any adds no empty columns
    // to the model.
    CDataSetColumn* xColumn = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* yColumn = model.NewDataSetColumn()->GetObject();
    xColumn->AppendValues(x.data(), x.size());
    yColumn->AppendValues(y.data(), y.size());
    // Taken over the display values that are plotted, so the mean and the sigma limits fall on the
    // same scale as the points.
    const SControlStatistics statistics = ControlStatistics(y);

    // A centre kind that matches neither case draws no line. The centre is solid and the limits
    // dashed, which tells them apart as both are red.
    if (graph.centreKind == CControlGraph::kMeanCenter)
        SPCAddLine(*item, 0.0, statistics.mean, spc_chart::kRed, spc_chart::kSolid);
    else if (graph.centreKind == CControlGraph::kValueCenter)
        SPCAddLine(*item, 0.0, graph.centreValue.GetValue(), spc_chart::kRed, spc_chart::kSolid);
    AddLimits(*item, graph, statistics);

    // The text passed here is made from v and so differs between the graphs of a page; the chart
    // name is set as the title afterwards.
    CRSGraphCurveData* curve =
        item->AddCurve(SPCFormatted(kControlCurveTitle, v), xColumn, spc_chart::kXAxisId, yColumn,
                       spc_chart::kYAxisId);
    curve->SetTitle(chartName);
    curve->SetDrawMode(kLinesAndSymbols);
    curve->SetSymbol(spc_chart::kFirstSymbol);
    curve->SetColor(spc_chart::kBlue);
    curve->SetLineStyle(spc_chart::kSolid);
    curve->Show();

    // Returning the table makes the next graph go below the statistics and not over them. The four
    // widths, 160 + 220 + 160 + 160, add up to 700, the chart's width from 75 to 775.
    return SPCAddStatistics(page, model, *item, SPCFormatted(kStatisticsTitle, v),
                            {{SPCFormatted(kMean, statistics.mean), 160},
                             {SPCFormatted(kDeviation, statistics.standardDeviation), 220},
                             {SPCFormatted(kCoefficient, statistics.coefficient), 160},
                             {SPCFormatted(kControlCount, statistics.count), 160}});
}

}  // namespace

// The page is written completely within this call, and null is returned on both paths, so there is
// no further step to run. The samples must be filled beforehand, because counts and values are
// read from them here.
CInteruptFunc* CSPCControl::GenerateReport(CReportTypeData& page, CReportModel& model)
{
    const int count = samples.GetVariableCount();
    if (count <= 0)
        return nullptr;
    // Whole-number division shares the height: one variable gets 650, two get 325 each and three
    // get 216 each. The statistics rows are not part of this sum.
    const int height = spc_chart::kPageHeight / count;
    CReportDataItemBase* previous = nullptr;
    int v = 0;
    for (const CControlGraph& graph : graphs) {
        // An empty graph does not advance v, which matches the way GetReportVariables packs the
        // variables. With the first and third graph in use, the third draws variable 1; counting
        // the empty one would pair it with index 2.
        if (graph.GetVariable().GetId() == 0)
            continue;
        // Stops when the samples hold fewer variables than there are graphs in use, so v stays a
        // valid index.
        if (v >= count)
            break;
        previous = WriteControlGraph(page, model, previous, samples, sortKind, graph, v, height);
        ++v;
    }
    return nullptr;
}
