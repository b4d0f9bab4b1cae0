// The result graph as a report page: the sample's quantity over pore width (or
// adsorption energy), with the overlays' curves, the imported distributions or a second
// quantity on a right-hand axis.
#include <algorithm>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/GraphLegend.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/output/poredata/ImportedDataCurve.h"
#include "reports/poresize/DFTGraphPlacement.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/PoreGraphLayout.h"
#include "sample/base/SampleBase.h"

namespace {

constexpr unsigned int kTitle = 7470;
constexpr unsigned int kOverWidth = 7471;
constexpr unsigned int kOverEnergy = 7472;
constexpr unsigned int kWidthAxis = 7473;
constexpr unsigned int kEnergyAxis = 7474;
using NPoreGraphLayout::kXAxis;
using NPoreGraphLayout::kYAxis;
using NPoreGraphLayout::kSecondYAxis;
using NPoreGraphLayout::kLegendMode;
constexpr std::uint8_t kPointsOnly = 0;
using NPoreGraphLayout::kLinesAndPoints;
constexpr std::uint8_t kLinesOnly = 1;
// The combined graph's curve names.
constexpr unsigned int kInteractiveCumulative = 7568;
constexpr unsigned int kInteractiveDerivative = 7577;
constexpr int kMaxImported = 25;

CStr XAxisTitle(std::int32_t category)
{
    // The energy title is a fixed text, while the width title has the current unit filled in, so
    // it must be made again when that unit changes.
    if (category == DFTCategorySurfaceEnergy)
        return CStr(kEnergyAxis);
    return CStr(LoadFormat(kWidthAxis) % DPoreWidth().GetUnitText().ToWide());
}

// The stored options hold base units; the axis spans them in display units.
void ScaleAxis(CRSGraphAxisData& axis, const CGraphAxisOptions& options)
{
    // Automatic scaling hands the axis its own limits back with both flags true; otherwise both
    // ends are pinned to the stored limits with the flags false.
    if (options.autoScale != 0)
        axis.SetPresetRange(axis.minimum, true, axis.maximum, true);
    else
        axis.SetPresetRange(options.minimum.GetDisplayValue(), false, options.maximum.GetDisplayValue(), false);
}

// The imported distribution's series drawn against the graph's own quantity.
int ImportedSelector(int type)
{
    // Only the four volume quantities have an imported counterpart. The areas yield -1, which
    // Generate takes as nothing to draw.
    switch (type) {
    case CDFTResultGraph::CumulativeVolume: return CImportedPoreDistribution::CumulativeCurve;
    case CDFTResultGraph::IncrementalVolume: return CImportedPoreDistribution::ImportedPoints;
    case CDFTResultGraph::LogDifferentialVolume: return CImportedPoreDistribution::LogDensityCurve;
    case CDFTResultGraph::DifferentialVolume: return CImportedPoreDistribution::DensityCurve;
    default: return -1;
    }
}

}  // namespace

CStr CDFTResultGraph::GetLabel(std::int32_t category, int type, bool longForm)
{
    return longForm ? GetLongLabel(category, type) : GetShortLabel(category, type);
}

CRSGraphCurveData* CDFTResultGraph::AddResultCurve(CReportModel& model, CReportGraphData& graph, const GAD* isotherm,
                                                   std::uint16_t index, int quantity, std::uint32_t yAxis) const
{
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    x->SetName(XAxisTitle(m_category));
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    y->SetName(GetAxisTitle(m_category, quantity));
    // With overlays, the curves all show the same quantity and are told apart by sample caption;
    // otherwise both result curves belong to one sample and are told apart by quantity. A missing
    // isotherm leaves an overlay graph's curve untitled.
    const CStr title = m_secondPlot == OverlaySamples
                           ? (isotherm != nullptr ? isotherm->GetSampleCaption() : CStr())
                           : GetShortLabel(m_category, quantity);
    CRSGraphCurveData* curve = graph.AddCurve(title, x, kXAxis, y, yAxis);
    // The Points choice affects curve 0 alone: it is drawn as bare points, while curves 1 and up
    // keep lines and points. With Lines, curve 0 has lines and points as well.
    curve->SetDrawMode(index == 0 && m_plotType == Points ? kPointsOnly : kLinesAndPoints);
    // Color and symbol both follow from the index, so curves on one graph need different indexes
    // to look different. Generate gives 0 to the sample and starts the extras at 1.
    curve->SetColor(CurveColorFromIndex(index));
    curve->SetSecondColor(CurveColorFromIndex(index));
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(index));
    curve->Show();
    return curve;
}

CReportDataItemBase* CDFTResultGraph::Generate(const CDFTReportType& type, const GADList& isotherms,
                                               const CDFTResults& results, CReportTypeData* page,
                                               CReportModel& model, CReportDataItemBase* after)
{
    // Without a graph the incoming item goes back unchanged, so the caller can still place the
    // next item after it.
    CReportGraphData* graph = NDFTGraphs::AddPlacedGraph(page, after);
    if (graph == nullptr)
        return after;
    graph->SetTitle(CStr(LoadFormat(kTitle) % GetShortLabel(m_category, m_type).ToWide() %
                         CStr(m_category == DFTCategorySurfaceEnergy ? kOverEnergy : kOverWidth).ToWide()));

    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, XAxisTitle(m_category));
    // Pore widths spread over decades: a logarithmic axis.
    x->linear = m_category == DFTCategorySurfaceEnergy ? 1 : 0;
    ScaleAxis(*x, m_xAxis);
    GetGraphGridDefaults().SetXAxisGrid(*x);
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, GetAxisTitle(m_category, m_type));
    ScaleAxis(*y, m_yAxis);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->GetLegend().placement = kLegendMode;

    // Takes the run's result at the index, or asks the report type for one when the run is too
    // short or its entry is empty. The callers dereference the answer at once, so GetCalculation
    // has to give an object. The returned shared pointer lives to the end of the calling
    // statement, which covers the filling of the series.
    const auto resultAt = [&](std::size_t i) {
        return i < results.size() && results[i] ? results[i] : type.GetCalculation(i);
    };
    // An empty isotherm list does not stop the page: the sample's curve is still made, only
    // without an isotherm to take a caption from.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    type.FillResultSeries(*AddResultCurve(model, *graph, sample, 0, m_type, kYAxis), *resultAt(0), m_type);

    switch (m_secondPlot) {
    case NoExtra: break;
    case OverlaySamples:
        // Entry 0 is the sample drawn above, so overlays start at 1; three results add curves 1
        // and 2. The count comes from the results, which means that the isotherms must stand in
        // the same order and reach as far.
        for (std::size_t i = 1; i < results.size(); ++i) {
            CRSGraphCurveData* curve = AddResultCurve(model, *graph, isotherms.GetAt(static_cast<std::uint16_t>(i)),
                                                      static_cast<std::uint16_t>(i), m_type, kYAxis);
            type.FillResultSeries(*curve, *resultAt(i), m_type);
        }
        break;
    case ImportedDistributions: {
        const int selector = ImportedSelector(m_type);
        // The imported sets come from the report options of the first isotherm's sample. Any
        // missing link, or options of another class, ends in a null pointer and leaves the graph
        // with the sample's curve alone.
        const CSampleBase* owner = sample != nullptr ? sample->GetSample() : nullptr;
        const auto* options =
            owner != nullptr ? dynamic_cast<const CReportOptionsSubset*>(owner->GetReportOptions()) : nullptr;
        if (selector < 0 || m_reportType == nullptr || options == nullptr)
            break;
        const CImportedPoreDataSetList& sets = options->GetImportedPoreDataSets();
        // Of 30 imported sets the first 25 are drawn, with curve indexes 1 to 25, since index 0 is
        // the sample's.
        for (int j = 0; j < std::min(sets.GetCount(), kMaxImported); ++j) {
            CRSGraphCurveData* curve = m_reportType->AddGraphCurve(*graph, model, sets.GetAt(j).name, kXAxis, kYAxis,
                                                                   static_cast<std::uint16_t>(j + 1), 0, false, 0);
            // A set that gets no curve is skipped and the next ones are still tried.
            if (curve != nullptr)
                MakeImportedDistribution(sets.GetAt(j))
                    .FillColumns(*curve, selector, CUnitsTypeList(SmallLength_T::Instance()), false,
                                 CImportedPoreDistribution::SumFromSmallest);
        }
        break;
    }
    default: {
        // Every remaining value of the second plot is taken as a quantity of the same sample: with
        // quantity 5 and second plot 2, cumulative volume stands on the left and cumulative area
        // on the right.
        CRSGraphAxisData* second = graph->AddAxis(kAxisRightY, kSecondYAxis, GetAxisTitle(m_category, m_secondPlot));
        // The stored options cover the x axis and the left y axis only, so the right one scales
        // itself at both ends.
        second->SetPresetRange(second->minimum, true, second->maximum, true);
        type.FillResultSeries(*AddResultCurve(model, *graph, sample, 1, m_secondPlot, kSecondYAxis), *resultAt(0),
                              m_secondPlot);
        break;
    }
    }
    // The graph becomes the item that the caller's next item follows.
    return graph;
}

// ---- The interactive editor's combined graph -----------------------------------------------

int CDFTResultGraph::InteractiveQuantity() const
{
    // The combined graph ignores the page's own quantity. Its left axis shows 2 for surface energy
    // and 5 otherwise; InteractiveDerivative pairs these with 9 and 10 on the right axis.
    return m_category == DFTCategorySurfaceEnergy ? CumulativeArea : CumulativeVolume;
}

int CDFTResultGraph::InteractiveDerivative() const
{
    return m_category == DFTCategorySurfaceEnergy ? DifferentialArea : DifferentialVolume;
}

void CDFTResultGraph::BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, CDFTReportType& type,
                                            const GADList& isotherms) const
{
    graph.SetTitle(CStr(LoadFormat(kTitle) % GetShortLabel(m_category, InteractiveQuantity()).ToWide() %
                        CStr(m_category == DFTCategorySurfaceEnergy ? kOverEnergy : kOverWidth).ToWide()));
    // The titles given to the three axes here are placeholders, replaced by
    // SetInteractiveAxisTitles before the curves are added.
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    x->SetPresetRange(x->minimum, true, x->maximum, true);
    x->linear = m_category == DFTCategorySurfaceEnergy ? 1 : 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    y->color = CurveColorFromIndex(0);
    CRSGraphAxisData* y2 = graph.AddAxis(kAxisRightY, kSecondYAxis, CStr(u"Y2-Axis"));
    y2->color = CurveColorFromIndex(1);
    SetInteractiveAxisTitles(x, y, y2);

    const CStr cumulative = CStr(u" : ") + CStr(kInteractiveCumulative);
    const CStr derivative = CStr(u" : ") + CStr(kInteractiveDerivative);
    const int count = type.GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        const CStr caption = isotherm != nullptr ? isotherm->GetSampleCaption() : CStr();
        const auto index = static_cast<std::uint16_t>(i);
        // Each isotherm adds its cumulative curve first and its derivative second.
        // FillInteractiveCurves finds curves by this position alone, so neither the order nor the
        // number per isotherm may change on one side only.
        if (CRSGraphCurveData* curve =
                type.AddGraphCurve(graph, model, caption + cumulative, kXAxis, kYAxis, index, 0, false, 0))
            curve->SetDrawMode(kLinesOnly);
        if (CRSGraphCurveData* curve =
                type.AddGraphCurve(graph, model, caption + derivative, kXAxis, kSecondYAxis, index, 0, false, 1))
            curve->SetDrawMode(kLinesOnly);
    }
}

void CDFTResultGraph::FillInteractiveCurves(const CDFTReportType& type, CReportGraphData& graph,
                                            const CDFTResults& results) const
{
    // Copies the curve pointers into a vector to reach them by position; the graph keeps the
    // curves themselves.
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    // Result i belongs to curves 2i and 2i + 1, and both must exist. With five curves, results 0
    // and 1 are filled (the last index is 3), and result 2 would need index 5, so the loop ends.
    for (std::size_t i = 0; i < results.size() && 2 * i + 1 < curves.size(); ++i) {
        // Unlike Generate, nothing is calculated in place of an empty entry: its two curves stay
        // as they are and the later pairs keep their positions.
        if (!results[i])
            continue;
        type.FillResultSeries(*curves[2 * i], *results[i], InteractiveQuantity());
        type.FillResultSeries(*curves[2 * i + 1], *results[i], InteractiveDerivative());
    }
    // The titles contain units read at the time of the call, so each refill sets them again along
    // with the values.
    SetInteractiveAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), graph.FindAxis(kSecondYAxis));
}

void CDFTResultGraph::SetInteractiveAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, CRSGraphAxisData* y2) const
{
    // The titles are set together or not at all: one axis not found leaves the other two
    // unchanged.
    if (x == nullptr || y == nullptr || y2 == nullptr)
        return;
    x->title = XAxisTitle(m_category);
    y->title = GetAxisTitle(m_category, InteractiveQuantity());
    y2->title = GetAxisTitle(m_category, InteractiveDerivative());
}
