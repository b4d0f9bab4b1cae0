// The plot pages of the Horvath-Kawazoe report (cumulative pore volume or dV/dw against
// pore width, with the overlay the plot's options choose) and the graph of its
// interactive editor.
#include <memory>
#include <vector>

#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/micropore/HKUnits.h"
#include "reports/micropore/MicroporeGraphParts.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/output/poredata/ImportedDataCurve.h"
#include "sample/base/SampleBase.h"

namespace {

using NFitPages::LinkBelowOrAlone;
using NHKTextIds::kCumulativeTitle;
using NHKTextIds::kDerivativeTitle;
using NHKTextIds::kTooFewPoints;
using NMicroporeGraphs::kSecondYAxis;
using NMicroporeGraphs::kXAxis;
using NMicroporeGraphs::kYAxis;

constexpr std::uint8_t kGraphDisplayOption = 2;
constexpr SReportRect kHKGraphRect{75, 0, 775, 630};
constexpr SReportRect kTooFewRect{220, 0, 775, 0};
constexpr unsigned int kCumulativeAxis = 5922;
constexpr unsigned int kDerivativeAxis = 5923;
constexpr unsigned int kSmoothedDerivativeAxis = 5925;
constexpr unsigned int kWidthAxis = 5924;
constexpr unsigned int kHKCurveTitle = 5788;
constexpr unsigned int kCumulativeCurve = 5822;
constexpr unsigned int kDerivativeCurve = 5823;
constexpr unsigned int kSmoothedDerivativeCurve = 5867;
// Titles for the geometry overlays, indexed by the distance from HKOverlaySlit, so the order must
// follow the overlay values.
constexpr unsigned int kGeometryCurves[] = {5824, 5825, 5826};
constexpr unsigned int kCumulativeCaption = 5797;
constexpr unsigned int kDerivativeCaption = 5798;
// Upper limit for imported sets in a graph: of 30 sets, the first 25 are drawn. It is applied in
// ImportedCount, so the overlay and both steps of the interactive graph agree on the number.
constexpr int kMaxImported = 25;

// The sample's report options, which hold its imported distributions.
const CReportOptionsSubset* ImportedOptions(const GADList& isotherms)
{
    // Looks at the first isotherm alone; an empty list, a missing sample or options of another
    // type give a null pointer.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    const CSampleBase* owner = sample != nullptr ? sample->GetSample() : nullptr;
    return owner != nullptr ? dynamic_cast<const CReportOptionsSubset*>(owner->GetReportOptions()) : nullptr;
}

int ImportedCount(const CReportOptionsSubset* options)
{
    // Null options count as zero sets, which is why the loops over this count can use the options
    // without a test of their own.
    return options != nullptr ? std::min(options->GetImportedPoreDataSets().GetCount(), kMaxImported) : 0;
}

// Gives an imported set the form of the report's own curves: density for the derivative, otherwise
// the cumulative curve summed from the smallest pores, with the unit list built from the small
// length unit.
void FillImported(CRSGraphCurveData& curve, const CImportedPoreDataSet& set, bool derivative, bool smooth)
{
    MakeImportedDistribution(set).FillColumns(
        curve, derivative ? CImportedPoreDistribution::DensityCurve : CImportedPoreDistribution::CumulativeCurve,
        CUnitsTypeList(SmallLength_T::Instance()), smooth, CImportedPoreDistribution::SumFromSmallest);
}

}  // namespace

// Creates a curve with two new, still empty data columns; FillCurve supplies the points later. The
// curve number sets the title, the color and the symbol, so curves within one graph need different
// numbers to be told apart.
CRSGraphCurveData* CHKReportType::AddPlotCurve(CReportModel& model, CReportGraphData& graph, const HKPlotData& plot,
                                               int curveNumber, std::uint32_t xAxis, std::uint32_t yAxis) const
{
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    CRSGraphCurveData* curve = graph.AddCurve(CStr(LoadFormat(kHKCurveTitle) % curveNumber), x, xAxis, y, yAxis);
    curve->SetPointFlag(1);
    curve->Show();
    const bool lines = plot.GetFlag(kPlotFirstCurves);
    const bool points = plot.GetFlag(kPlotSecondCurves);
    // The draw mode joins two independent flags: lines alone give 1, points alone 2, both together
    // 3. With neither flag set the curve stays in the graph but is hidden.
    if (lines && points)
        curve->SetDrawMode(3);
    else if (lines)
        curve->SetDrawMode(1);
    else if (points)
        curve->SetDrawMode(2);
    else
        curve->Hide();
    // A negative number is raised to 0 before the conversion, since -1 would otherwise turn into a
    // huge unsigned index.
    const auto number = static_cast<std::uint32_t>(curveNumber < 0 ? 0 : curveNumber);
    curve->SetColor(CurveColorFromIndex(number));
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(number)));
    return curve;
}

// Replaces the points of a curve with those of a calculation. It serves new curves and, through
// UpdateInteractiveGraph, curves that already hold points.
void CHKReportType::FillCurve(CRSGraphCurveData& curve, bool derivative, const CHKCalc& calculation,
                              int position) const
{
    CDataSetColumn* xColumn = curve.GetColumn(kSlotX);
    CDataSetColumn* yColumn = curve.GetColumn(kSlotY);
    if (xColumn == nullptr || yColumn == nullptr)
        return;
    // Cleared before the status is looked at, so that a failed calculation leaves an empty curve
    // and not the points of an earlier run.
    xColumn->Clear();
    yColumn->Clear();
    // The comparison relies on the order of the status values: those from TooFewPoints upward
    // count as having no result to draw.
    if (calculation.GetStatus() >= CHKCalc::TooFewPoints || IsItemFailed(position))
        return;
    const CNumVector<double>& widths = calculation.PoreWidths();
    const CNumVector<double>& values = derivative ? calculation.Derivatives() : calculation.CumulativeVolumes();
    const double widthScale = NHKUnits::WidthScale();
    // The derivative is a volume per width and so changes with the width unit; the cumulative
    // volume does not depend on it and keeps the factor 1.
    const double valueScale = derivative ? NHKUnits::PerWidthScale() : 1.0;
    // The shorter list sets the number of points: 40 widths with 39 derivatives give 39 points,
    // and neither list is read past its end.
    const unsigned int n = std::min(widths.GetCount(), values.GetCount());
    std::vector<double> xs(n);
    std::vector<double> ys(n);
    for (unsigned int i = 0; i < n; ++i) {
        xs[i] = widths[i] * widthScale;
        ys[i] = values[i] * valueScale;
    }
    xColumn->SetValues(xs.data(), xs.size());
    yColumn->SetValues(ys.data(), ys.size());
}

// Draws one plot page: the axes first, then the sample's curve, then the overlay that the plot's
// options choose. The isotherm list must not be empty, which WritePage ensures before it calls.
CReportDataItemBase* CHKReportType::WritePlotPage(int kind, CReportModel& model, CReportTypeData* report,
                                                  const GADList& isotherms, CReportDataItemBase* after)
{
    const HKPlotData& plot = m_plots[kind == kSecondPlotKind ? 1 : 0];
    const bool derivative = plot.IsDerivative();
    // Without at least two points a line of text takes the place of the graph, linked into the
    // page in the same way, and the caller gets that line as the position to continue from.
    if (GetCalculation(0).GetRelativePressures().GetCount() < 2) {
        CReportTextData* line = report->AddTextItem();
        line->SetText(CStr(kTooFewPoints));
        line->SetRect(kTooFewRect, true);
        LinkBelowOrAlone(*line, after);
        return line;
    }

    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(kHKGraphRect, true);
    LinkBelowOrAlone(*graph, after);
    graph->SetTitle(CStr(derivative ? kDerivativeTitle : kCumulativeTitle));
    graph->SetSubtitle(GetSubtitle(GetCalculation(0)));

    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, NHKUnits::WithWidthLabel(kWidthAxis));
    const CStr yTitle = !derivative ? CStr(kCumulativeAxis)
                                    : NHKUnits::WithWidthLabel(m_smoothDerivative != 0 ? kSmoothedDerivativeAxis
                                                                                       : kDerivativeAxis);
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, yTitle);
    if (!plot.IsXAutomatic()) {
        // SetFixedRange reverses the axis when the maximum lies below the minimum.
        x->SetFixedRange(plot.GetMinimum().X(), plot.GetMaximum().X());
    }
    if (!plot.IsYAutomatic()) {
        // The limits get the same factor that FillCurve applies to the derivative's values;
        // otherwise the axis range and the curve would drift apart when the width unit changes.
        const double scale = derivative ? NHKUnits::PerWidthScale() : 1.0;
        y->SetPresetRange(plot.GetMinimum().Y() * scale, false, plot.GetMaximum().Y() * scale, false);
        y->reversed = 0;
    }
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->SetOptionByte(kGraphDisplayOption);

    // Number 0 belongs to the sample itself. The overlays count from 1 and so differ from it in
    // color and symbol.
    CRSGraphCurveData* sampleCurve = AddPlotCurve(model, *graph, plot, 0, kXAxis, kYAxis);
    FillCurve(*sampleCurve, derivative, GetCalculation(0), 0);
    sampleCurve->SetTitle(isotherms.GetAt(0)->GetSampleCaption());
    AddOverlayCurves(plot, derivative, model, *graph, isotherms);
    return graph;
}

// Adds curves to a graph that already shows the first sample. Other samples and imported sets
// share its left axis, as does the same quantity for another geometry; the sample's second
// quantity gets an axis of its own on the right.
void CHKReportType::AddOverlayCurves(const HKPlotData& plot, bool derivative, CReportModel& model,
                                     CReportGraphData& graph, const GADList& isotherms)
{
    const std::int32_t overlay = plot.overlaySelection;
    if (overlay == HKOverlaySamples) {
        const int count = std::min(static_cast<int>(isotherms.GetCount()), kMaxDataItems);
        // Starts at 1 because item 0 is already drawn. The index picks both the isotherm and its
        // calculation, so the two must be in the same order.
        for (int i = 1; i < count; ++i) {
            CRSGraphCurveData* curve = AddPlotCurve(model, graph, plot, i, kXAxis, kYAxis);
            FillCurve(*curve, derivative, GetCalculation(i), i);
            curve->SetTitle(isotherms.GetAt(static_cast<std::uint16_t>(i))->GetSampleCaption());
        }
        return;
    }
    if (overlay == HKOverlayImported) {
        const CReportOptionsSubset* options = ImportedOptions(isotherms);
        for (int j = 0; j < ImportedCount(options); ++j) {
            const CImportedPoreDataSet& set = options->GetImportedPoreDataSets().GetAt(j);
            CRSGraphCurveData* curve = AddGraphCurve(graph, model, set.name, kXAxis, kYAxis,
                                                     static_cast<std::uint16_t>(j + 1), 0, false, 0);
            FillImported(*curve, set, derivative, m_smoothDerivative != 0);
        }
        return;
    }
    // With samples and imported sets dealt with, what remains must lie between the first quantity
    // and the last geometry. The code below depends on these values lying next to each other; a
    // value outside the range adds nothing.
    if (overlay < HKCumulativeVolume || overlay > HKOverlaySphere)
        return;
    // The second quantity and the other geometries take the curve style of a fresh plot.
    HKPlotData style;
    style.SetDefaults();
    style.graphKind = overlay;
    if (overlay == HKCumulativeVolume || overlay == HKDerivative) {
        // Tells which quantity the overlay shows, independently of the derivative parameter, which
        // describes the plot's main curve. A derivative plot with the cumulative overlay has
        // derivative true and second false.
        const bool second = overlay == HKDerivative;
        CRSGraphAxisData* axis = graph.AddAxis(
            kAxisRightY, kSecondYAxis, second ? NHKUnits::WithWidthLabel(kDerivativeAxis) : CStr(kCumulativeAxis));
        axis->reversed = 0;
        GetGraphGridDefaults().SetYAxisGrid(*axis);
        CRSGraphCurveData* curve = AddPlotCurve(model, graph, style, 1, kXAxis, kSecondYAxis);
        FillCurve(*curve, second, GetCalculation(0), 0);
        curve->SetTitle(CStr(!second                    ? kCumulativeCurve
                             : m_smoothDerivative != 0 ? kSmoothedDerivativeCurve
                                                       : kDerivativeCurve));
        return;
    }
    // Turns the overlay into an index from 0 to 2: HKOverlaySlit gives 0, and HKOverlaySphere, the
    // last one, gives 2. The same index picks the stored variant and the curve title.
    const int geometry = overlay - HKOverlaySlit;
    CRSGraphCurveData* curve = AddPlotCurve(model, graph, style, 1, kXAxis, kYAxis);
    // A variant not computed (the overlay was chosen after the run) leaves the curve empty.
    if (const CHKCalc* variant = GetGeometryVariant(geometry))
        FillCurve(*curve, derivative, *variant, 0);
    curve->SetTitle(CStr(kGeometryCurves[geometry]));
}

// Sets the three titles together or not at all. Both the building and the updating of the
// interactive graph call it, so a changed width label reaches the axes at the next update.
void CHKReportType::SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, CRSGraphAxisData* y2) const
{
    if (x == nullptr || y == nullptr || y2 == nullptr)
        return;
    x->title = NHKUnits::WithWidthLabel(kWidthAxis);
    y->title = CStr(kCumulativeAxis);
    y2->title = NHKUnits::WithWidthLabel(kDerivativeAxis);
}

// Builds the frame of the interactive graph: three axes and two curves for each data set, without
// filling in points. UpdateInteractiveGraph later finds the curves by their position alone, so the
// order in which they are added here is a contract between the two methods.
void CHKReportType::InitInteractiveGraph(CReportModel& model, CReportGraphData& graph, const GADList& isotherms)
{
    graph.SetTitle(CStr(kCumulativeTitle));
    // These titles are placeholders, which SetAxisTitles replaces further down.
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    CRSGraphAxisData* y2 = graph.AddAxis(kAxisRightY, kSecondYAxis, CStr(u"Y-Axis 2"));
    for (CRSGraphAxisData* axis : {x, y, y2}) {
        axis->reversed = 0;
        axis->SetPresetRange(axis->minimum, true, axis->maximum, true);
    }
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    GetGraphGridDefaults().SetYAxisGrid(*y2);
    y->color = CurveColorFromIndex(0);
    y2->color = CurveColorFromIndex(1);
    SetAxisTitles(x, y, y2);

    const CStr derivativeCaption = NHKUnits::WithWidthLabel(kDerivativeCaption);
    // Adds the cumulative curve first and the derivative second, the latter on the right axis.
    // Both get the same index. For two samples and one imported set the samples take the curves 0
    // to 3 and the set takes 4 and 5.
    const auto addPair = [&](const CStr& caption, int number) {
        const auto index = static_cast<std::uint16_t>(number);
        AddGraphCurve(graph, model, caption + CStr(u" : ") + CStr(kCumulativeCaption), kXAxis, kYAxis, index, 0,
                      false, 0);
        AddGraphCurve(graph, model, caption + CStr(u" : ") + derivativeCaption, kXAxis, kSecondYAxis, index, 0, false,
                      0);
    };
    const int count = GetDataItemCount(isotherms);
    for (int j = 0; j < count; ++j)
        addPair(isotherms.GetAt(static_cast<std::uint16_t>(j))->GetSampleCaption(), j);
    if (IsInteractive() && GetShowImportedData()) {
        const CReportOptionsSubset* options = ImportedOptions(isotherms);
        // The imported sets continue the numbering of the samples, so with two samples the first
        // set gets the index 2.
        for (int j = 0; j < ImportedCount(options); ++j)
            addPair(options->GetImportedPoreDataSets().GetAt(j).name, count + j);
    }
}

// Refills the curves that InitInteractiveGraph laid out, without adding or removing one. If the
// number of data sets has grown since then, those without curves are left out.
void CHKReportType::UpdateInteractiveGraph(CReportGraphData& graph, const GADList& isotherms)
{
    CRSGraphAxisData* x = nullptr;
    CRSGraphAxisData* y = nullptr;
    CRSGraphAxisData* y2 = nullptr;
    for (auto& node : graph.GetAxes()) {
        CRSGraphAxisData& axis = *node.GetObject();
        // The first horizontal axis found is kept, be it at the top or the bottom. If one of the
        // three axes is missing, its pointer stays null and SetAxisTitles changes nothing.
        if (axis.kind == kAxisTopX || axis.kind == kAxisBottomX)
            x = x == nullptr ? &axis : x;
        if (axis.kind == kAxisLeftY)
            y = &axis;
        if (axis.kind == kAxisRightY)
            y2 = &axis;
    }
    SetAxisTitles(x, y, y2);
    // Copies the pointers into a vector so that the curves can be reached by index.
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    const int count = GetDataItemCount(isotherms);
    // Item j owns the curves 2j and 2j + 1, and the loop stops unless both exist. With three items
    // but four curves, item 2 would need curve 5, so the filling ends after item 1.
    for (int j = 0; j < count && 2 * static_cast<std::size_t>(j) + 1 < curves.size(); ++j) {
        FillCurve(*curves[2 * static_cast<std::size_t>(j)], false, GetCalculation(j), j);
        FillCurve(*curves[2 * static_cast<std::size_t>(j) + 1], true, GetCalculation(j), j);
    }
    if (IsInteractive() && GetShowImportedData()) {
        const CReportOptionsSubset* options = ImportedOptions(isotherms);
        for (int j = 0; j < ImportedCount(options); ++j) {
            // Skips the pairs of the samples: with two samples, the imported set 1 has its curves
            // at 6 and 7. The count must be the one used when the curves were added, or the sets
            // would land in the wrong pairs.
            const std::size_t first = 2 * static_cast<std::size_t>(count + j);
            if (first + 1 >= curves.size())
                break;
            const CImportedPoreDataSet& set = options->GetImportedPoreDataSets().GetAt(j);
            FillImported(*curves[first], set, false, false);
            // The smoothing option applies to the derivative; the cumulative curve above is filled
            // without it.
            FillImported(*curves[first + 1], set, true, m_smoothDerivative != 0);
        }
    }
}
