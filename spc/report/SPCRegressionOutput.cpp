// The regression chart's page: one graph per y variable against the x variable (report
// variable 0), with the least-squares line and its figures under each graph.
#include <vector>

#include "core/text/Format.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "spc/report/SPCChartPage.h"
#include "spc/report/SPCChartStatistics.h"
#include "spc/report/SPCRegression.h"
#include "spc/variables/SPCVariable.h"

namespace {

constexpr unsigned int kRegressionChartTitle = 2310;  // %1% the y variable's chart name, %2% the x variable's
constexpr unsigned int kRegressionCurveTitle = 2591;  // %1% the y variable's index
constexpr unsigned int kSlope = 2311;
constexpr unsigned int kIntercept = 2312;
constexpr unsigned int kCorrelation = 2313;
constexpr unsigned int kRegressionCount = 2314;
constexpr std::uint8_t kSymbolsOnly = 2;

// The local text is only the buffer handed to GetChartName; the name is returned by value so that
// it outlives it. AxisTitle works the same way.
CStr ChartName(const CBaseSPCVariable& variable)
{
    CStr text;
    return variable.GetChartName(text);
}

CStr AxisTitle(const CBaseSPCVariable& variable)
{
    CStr text;
    return variable.GetAxisTitle(text);
}

// The limits go over as display values, the same units in which the points are plotted; raw values
// would put a fixed scale out of step with them.
void AddAxis(CReportGraphData& item, bool xAxis, const CBaseSPCVariable& variable, const CGraphAxisOptions& options)
{
    SPCAddAxis(item, xAxis, AxisTitle(variable), options.autoScale != 0, options.minimum.GetDisplayValue(),
               options.maximum.GetDisplayValue());
}

// Point labels sit beside their points: the label slot bound and the curve's label
// position put to the right of the symbol.
constexpr std::uint8_t kLabelRight = 5;

// The graph of y variable v (1 to n - 1) with the options of its axis; the item the next
// graph goes below.
CReportDataItemBase* WriteRegressionGraph(CReportTypeData& page, CReportModel& model,
                                          CReportDataItemBase* previous, const CSPCSampleList& samples,
                                          const CSPCRegression& report, const CGraphAxisOptions& yOptions, int v,
                                          int height)
{
    // Variable 0 is x because GetReportVariables appends it first.
    const CBaseSPCVariable& xVariable = *samples.GetVariable(0);
    const CBaseSPCVariable& yVariable = *samples.GetVariable(v);
    // Added before the points are collected, so a variable without usable samples still keeps its
    // titled place on the page.
    CReportGraphData* item = SPCAddGraph(
        page, previous, height,
        CStr(LoadFormat(kRegressionChartTitle) % ChartName(yVariable).ToWide() % ChartName(xVariable).ToWide()));

    std::vector<double> x;
    std::vector<double> y;
    std::vector<CStr> labels;
    for (int p = 0; p < samples.GetSampleCount(); ++p) {
        // A sample needs both values, which keeps x, y and labels the same length and in step. The
        // label keeps the sample's number in chart order: if sample 2 of 3 is invalid, the points
        // are labelled 1 and 3. The test is made per graph, so a sample missing here may still
        // appear in another one.
        if (!samples.IsValid(p, 0) || !samples.IsValid(p, v))
            continue;
        x.push_back(samples.GetValue(p, 0).GetDisplayValue());
        y.push_back(samples.GetValue(p, v).GetDisplayValue());
        if (report.labelPoints != 0)
            labels.push_back(CStr(MakeFormat(CStr(u"%d")) % (p + 1)));
    }
    // Leaves the graph without axes, curve or statistics and spares the line calculation an empty
    // set. The item is still returned so that the next graph has something to go below.
    if (x.empty())
        return item;

    AddAxis(*item, true, xVariable, report.axes[0].options);
    AddAxis(*item, false, yVariable, yOptions);
    // The label column is made in any case, but it is filled and bound to the curve only when
    // point labels are wanted.
    CDataSetColumn* xColumn = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* yColumn = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* labelColumn = model.NewDataSetColumn()->GetObject();
    xColumn->AppendValues(x.data(), x.size());
    yColumn->AppendValues(y.data(), y.size());
    for (const CStr& label : labels)
        labelColumn->AppendString(label);
    // Computed from the same filtered display values as the plotted points, so slope and intercept
    // are in display units and change when the user picks other units.
    const SRegressionLine line = RegressionLine(x, y);

    CRSGraphCurveData* curve =
        item->AddCurve(SPCFormatted(kRegressionCurveTitle, v), xColumn, spc_chart::kXAxisId, yColumn,
                       spc_chart::kYAxisId);
    curve->SetTitle(ChartName(yVariable));
    curve->SetDrawMode(kSymbolsOnly);
    curve->SetSymbol(spc_chart::kFirstSymbol);
    curve->SetColor(spc_chart::kBlue);
    curve->SetLineStyle(spc_chart::kSolid);
    curve->Show();
    // Tests the same flag as the collecting loop, so the bound column holds one label for each
    // point.
    if (report.labelPoints != 0) {
        curve->SetColumn(kSlotLabels, labelColumn, spc_chart::kXAxisId);
        curve->SetLabelPosition(kLabelRight);
    }
    // Slope and intercept can be drawn on these axes directly, as they come from the plotted
    // values.
    SPCAddLine(*item, line.slope, line.intercept, spc_chart::kRed, spc_chart::kSolid);

    // The returned item becomes the caller's previous one, so the next graph goes below these
    // figures and not just below the graph.
    return SPCAddStatistics(page, model, *item, CStr(),
                            {{SPCFormatted(kSlope, line.slope), 150},
                             {SPCFormatted(kIntercept, line.intercept), 150},
                             {SPCFormatted(kCorrelation, line.correlation), 250},
                             {SPCFormatted(kRegressionCount, line.count), 150}});
}

}  // namespace

CInteruptFunc* CSPCRegression::GenerateReport(CReportTypeData& page, CReportModel& model)
{
    const int count = samples.GetVariableCount();
    // A regression needs x and at least one y; with fewer the page keeps only its header, and null
    // tells the print task that no further step follows.
    if (count < 2)
        return nullptr;
    // The page is shared equally by the y variables: count includes x, so 4 variables give three
    // graphs of a third of the page height each, rounded down.
    const int height = spc_chart::kPageHeight / (count - 1);
    CReportDataItemBase* previous = nullptr;
    // Two counters are needed: a walks the axes, v the built variables, from which empty axes were
    // left out. With y 1 and y 3 set, axis 1 goes with variable 1, axis 2 is skipped, and axis 3
    // goes with variable 2 and still uses its own options. The skip below must follow the same
    // rule as GetReportVariables, or graphs would get another axis's options. The bound on v keeps
    // it within the built variables.
    int v = 1;
    for (std::size_t a = 1; a < kAxisCount && v < count; ++a) {
        if (!axes[a].variable || axes[a].variable->GetId() == 0)
            continue;
        previous = WriteRegressionGraph(page, model, previous, samples, *this, axes[a].options, v, height);
        ++v;
    }
    return nullptr;
}
