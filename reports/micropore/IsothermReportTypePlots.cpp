// The plot pages of the isotherm report: one graph per selected plot, with a curve per
// branch of every data set, or per cycle of a data set measured in repeated cycles.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/framework/isodata/TurningPoints.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/IsothermTableRows.h"
#include "reports/micropore/MicroporeGraphParts.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"

namespace {

using NFitPages::CDisplay;
using NFitPages::LinkBelowOrAlone;
using NFitPages::UnitLabel;
using NFitPages::WithLabel;
using NMicroporeGraphs::kBelowGraphRect;
using NMicroporeGraphs::kGraphRect;
using NMicroporeGraphs::kLegendPlacement;
using NMicroporeGraphs::kXAxis;
using NMicroporeGraphs::kYAxis;

// Builds one plot page: a graph with its axes, titles and ranges, then the curves for up to
// kMaxDataSets data sets. WritePlotPage reads the point sets and skip marks that DoInitReport
// fills, so DoInitReport has to run first. A lone data set gets an adsorption and a desorption
// curve, or, if it was measured in cycles, goes through AddCycleCurves; several data sets are
// overlaid in a loop. These paths meet in AddIsothermCurve, which picks a point range, converts it
// to display units for the plot kind and styles the curve.
constexpr unsigned int kRelativeAxisTitle = 5500;
constexpr unsigned int kAbsoluteAxisTitle = 8121;
constexpr unsigned int kWeightPercentAxisTitle = 5516;
constexpr unsigned int kQuantityAxisTitle = 5503;
constexpr unsigned int kPressureAxisTitle = 5515;
constexpr unsigned int kAdsorptionText = 5506;
constexpr unsigned int kDesorptionText = 5507;
// The page titles of kinds 0 to 4.
constexpr unsigned int kIsothermKindTitles[] = {7616, 7615, 8124, 8122, 8123};
// Highest number a cycle may carry in a curve title; AddCycleCurves stops there even if more
// points follow.
constexpr int kLastSet = 99;
// Desorption curves keep the colour of their adsorption curve with its saturation scaled by this,
// so the two read as a pair.
constexpr double kDesorptionSaturation = 0.5;

// Describes the X axis only. Kinds 0 and 2 have a logarithmic pressure axis; kind 4 has a linear X
// axis but a logarithmic Y axis, which WritePlotPage sets separately.
bool IsLinear(int kind) { return kind == 1 || kind == 3 || kind == 4; }

// The area suffix goes with the 1/area factor of GetQuantityFactor: on the per-gram basis that
// factor is 1 and the plain unit is right. The label and the factor must change together.
CStr QuantityLabel(std::uint16_t basis)
{
    return DVolumeAds().GetUnitText() + (basis != PerGram ? CStr(u"/(m\u00B2/g)") : CStr());
}

// Both curve sets or neither 3, the lines alone 1, the points alone 2.
std::uint8_t IsothermDrawMode(const CPlotData& options)
{
    // With neither flag set the two are equal as well, so the result is 3 and the curve is still
    // drawn instead of vanishing.
    const bool lines = options.GetFlag(kPlotFirstCurves);
    const bool points = options.GetFlag(kPlotSecondCurves);
    return lines == points ? 3 : lines ? 1 : 2;
}

}  // namespace

int CIsothermReportType::PlotKindOfItem(int reportItem)
{
    // The kind steers the axes and the choice of coordinates: 0 and 1 plot against relative
    // pressure, 2 and 3 against absolute pressure, 4 plots pressure against weight percent. Code
    // elsewhere tests ranges such as kind <= 1 and kind <= 3, so the numbering must keep this
    // order.
    switch (reportItem) {
    case LogPlot: return 0;
    case LinearPlot: return 1;
    case LogAbsolutePlot: return 2;
    case LinearAbsolutePlot: return 3;
    default: return 4;
    }
}

// Returns null only without a report. If there is no first data set or no point set for it, the
// graph is still returned, with axes and titles but no curves.
CReportGraphData* CIsothermReportType::WritePlotPage(CReportModel& model, CReportTypeData* report,
                                                     GADList& isotherms, CReportDataItemBase* after, int reportItem)
{
    if (report == nullptr)
        return nullptr;
    // Plot items are numbered from 1 and the options from 0, so item 1 uses entry 0. The item must
    // be at least 1, since 0 would wrap to a huge index.
    const CPlotData& options = m_plotOptions[static_cast<std::size_t>(reportItem - 1)];
    const int kind = PlotKindOfItem(reportItem);
    CReportDataItemBase* notice = AddValidationNotice(isotherms, report, after);
    CReportGraphData* graph = report->AddGraphItem();
    // A graph placed after another item takes the lower rectangle; one that opens the page takes
    // the full one.
    graph->SetRect(after == nullptr ? kGraphRect : kBelowGraphRect, true);
    LinkBelowOrAlone(*graph, notice);
    graph->SetTitle(CStr(kIsothermKindTitles[kind]));
    graph->GetLegend().placement = kLegendPlacement;

    // The first data set stands for the whole graph here: the weight percent axis names its
    // adsorptive, even when others are overlaid.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    if (kind <= 1)
        x->title = WithLabel(kRelativeAxisTitle, UnitLabel(GasRelativePressure_T::Instance()));
    else if (kind <= 3)
        x->title = WithLabel(kAbsoluteAxisTitle, DPressureAbs().GetUnitText());
    else
        x->title = WithLabel(kWeightPercentAxisTitle, sample != nullptr ? sample->AdsorptiveName : CStr());
    x->linear = IsLinear(kind) ? 1 : 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    // The linear pressure axes pass false for the lower limit and so start at 0. The logarithmic
    // axes cannot show 0, and they pass true, as does the weight percent axis.
    if (options.IsXAutomatic())
        x->SetPresetRange(0.0, !(kind == 1 || kind == 3), x->maximum, true);
    else
        x->SetFixedRange(options.GetMinimum().X(), options.GetMaximum().X());

    // Kind 4 swaps the roles: pressure moves to a logarithmic Y axis, while the other kinds have
    // the quantity on a linear one.
    const bool weightPercent = kind == 4;
    y->title = weightPercent ? WithLabel(kPressureAxisTitle, DPressureAbs().GetUnitText())
                             : WithLabel(kQuantityAxisTitle, QuantityLabel(m_volAdsBasis));
    y->linear = weightPercent ? 0 : 1;
    GetGraphGridDefaults().SetYAxisGrid(*y);
    if (options.IsYAutomatic()) {
        y->SetPresetRange(0.0, weightPercent, y->maximum, true);
    } else {
        // The curve values are converted to display units before they are stored, so the Y limits
        // must go through the formatter of the same quantity or they would not match the points.
        const CDisplay display(weightPercent ? DPressureAbs::StaticFormatter() : DVolumeAds::StaticFormatter());
        y->SetPresetRange(display(options.GetMinimum().Y()), false, display(options.GetMaximum().Y()), false);
        y->reversed = 0;
    }

    const std::uint8_t drawMode = IsothermDrawMode(options);
    // GetPointSet and IsSkipped know only indexes below kMaxDataSets, so a longer list is cut
    // here.
    const int count = std::min(GetDataItemCount(isotherms), static_cast<int>(kMaxDataSets));
    const SIsothermPointSet* first = GetPointSet(0);
    if (sample == nullptr || first == nullptr)
        return graph;
    if (count == 1) {
        double factor = 0.0;
        GetQuantityFactor(isotherms, 0, factor);
        const double molWeight = GetMolWeight(isotherms, 0);
        if (first->hasCycles != 0) {
            AddCycleCurves(*graph, model, *sample, *first, drawMode, factor, molWeight, kind);
        } else {
            // The range 0 to 0 asks AddIsothermCurve to find the branch itself. The desorption
            // call passes colour 1, which is lowered to 0 there, so both branches share one base
            // colour but keep different symbols.
            if (m_branches[Adsorption] != 0)
                AddIsothermCurve(*graph, nullptr, true, true, model, *sample, *first, 0, 0, 1, drawMode, factor,
                                 molWeight, kind, 0, 0, kYAxis);
            if (m_branches[Desorption] != 0)
                AddIsothermCurve(*graph, nullptr, false, true, model, *sample, *first, 1, 1, 2, drawMode, factor,
                                 molWeight, kind, 0, 0, kYAxis);
        }
        return graph;
    }
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        const SIsothermPointSet* set = GetPointSet(i);
        double factor = 0.0;
        // Data sets marked by DoInitReport, or without a factor for the chosen basis, are left
        // out; the others keep their index, so colours and symbols do not shift.
        if (isotherm == nullptr || set == nullptr || IsSkipped(i) || !GetQuantityFactor(isotherms, i, factor))
            continue;
        const double molWeight = GetMolWeight(isotherms, i);
        // The first data set decides for the whole overlay: if it has cycles, each data set is
        // drawn as a single curve through all its points, without splitting branches.
        if (first->hasCycles != 0) {
            AddIsothermCurve(*graph, nullptr, true, false, model, *isotherm, *set, i, i, i, drawMode, factor,
                             molWeight, kind, 0, static_cast<int>(set->relative.GetCount()) - 1, kYAxis);
            continue;
        }
        // Passed on to the desorption call so that curve is linked to this one and titled with the
        // branch name alone. It stays null when adsorption is not selected, and desorption then
        // becomes a curve of its own with the full caption.
        CRSGraphCurveData* adsorption = nullptr;
        if (m_branches[Adsorption] != 0)
            adsorption = AddIsothermCurve(*graph, nullptr, true, false, model, *isotherm, *set, i, i, 2 * i + 3,
                                          drawMode, factor, molWeight, kind, 0, 0, kYAxis);
        if (m_branches[Desorption] != 0)
            AddIsothermCurve(*graph, adsorption, false, false, model, *isotherm, *set, i, i, 2 * i + 4, drawMode,
                             factor, molWeight, kind, 0, 0, kYAxis);
    }
    return graph;
}

// Adds one curve over the points first to last, both inclusive, and returns it; the graph or the
// linked curve keeps ownership. The result is null only when the range is left to this method and
// desorption has fewer than two points.
CRSGraphCurveData* CIsothermReportType::AddIsothermCurve(CReportGraphData& graph, CRSGraphCurveData* linkAfter,
                                                         bool adsorption, bool single, CReportModel& model,
                                                         const GAD& sample, const SIsothermPointSet& points,
                                                         int color, int symbol, int setNumber, std::uint8_t drawMode,
                                                         double factor, double molWeight, int kind, int first,
                                                         int last, std::uint32_t yAxis) const
{
    if (yAxis == 0)
        yAxis = kYAxis;
    // One index reads both arrays, so the shorter one sets the limit.
    const int available = static_cast<int>(std::min(points.relative.GetCount(), points.absolute.GetCount()));
    // 0 and 0 is the signal to take the whole branch, not a request for the first point alone.
    if (first == 0 && last == 0) {
        if (adsorption) {
            last = points.adsorptionCount - 1;
        } else {
            if (points.desorptionCount < 2)
                return nullptr;
            // Desorption points are taken from the end of the arrays: with 40 points, 15 of them
            // desorption, the range is 25 to 39.
            first = available - points.desorptionCount;
            last = available - 1;
        }
    }
    first = std::max(first, 0);
    // An adsorption count of 0 gives last = -1; the loop then does not run and the curve is added
    // without points.
    last = std::min(last, available - 1);

    const CDisplay relative(DPressureRel::StaticFormatter());
    const CDisplay pressure(DPressureAbs::StaticFormatter());
    const CDisplay quantity(DVolumeAds::StaticFormatter());
    std::vector<double> xs;
    std::vector<double> ys;
    for (int k = first; k <= last; ++k) {
        const double relativePressure = points.relative[static_cast<std::size_t>(k)].X();
        const double absolutePressure = points.absolute[static_cast<std::size_t>(k)].X();
        // The stored quantity is per gram; the factor brings it to the basis shown on the axis
        // before any unit conversion.
        const double q = points.relative[static_cast<std::size_t>(k)].Y() * factor;
        if (kind <= 1) {
            xs.push_back(relative(relativePressure));
            ys.push_back(quantity(q));
        } else if (kind <= 3) {
            xs.push_back(pressure(absolutePressure));
            ys.push_back(quantity(q));
        } else {
            xs.push_back(NIsothermTable::WeightPercent(q, molWeight));
            ys.push_back(pressure(absolutePressure));
        }
    }

    const CStr branch(adsorption ? kAdsorptionText : kDesorptionText);
    const CStr caption = sample.GetSampleCaption();
    CStr title = caption + L" : " + branch;
    // In an overlay the adsorption curve carries the data set's caption without a branch name, and
    // a desorption curve linked to it needs only the branch.
    if (!single) {
        if (adsorption)
            title = caption + L"   ";
        else if (linkAfter != nullptr)
            title = branch;
    }
    // Curves of a cycle get its number, so the third adsorption ends in "-3".
    if (points.hasCycles != 0 && setNumber != 0 && single)
        title = CStr(MakeFormat(CStr(u"%s-%d")) % title.ToWide() % setNumber);

    CDataSetColumn* xColumn = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* yColumn = model.NewDataSetColumn()->GetObject();
    xColumn->SetValues(xs.data(), xs.size());
    yColumn->SetValues(ys.data(), ys.size());
    CRSGraphCurveData* curve = nullptr;
    if (linkAfter != nullptr) {
        auto owned = std::make_unique<CRSGraphCurveData>();
        owned->SetTitle(title);
        owned->SetColumn(kSlotX, xColumn, kXAxis);
        owned->SetColumn(kSlotY, yColumn, yAxis);
        curve = linkAfter->LinkCurve(std::move(owned));
    } else {
        curve = graph.AddCurve(title, xColumn, kXAxis, yColumn, yAxis);
    }
    curve->SetPointFlag(kind <= 3 ? 1 : 0);
    curve->SetDrawMode(drawMode);
    curve->SetLineStyle(0);
    // The cast to unsigned would turn a negative number into a huge index, hence the lower bound
    // of 0.
    const int colorNumber = !adsorption && single ? color - 1 : color;
    std::uint32_t rgb = CurveColorFromIndex(static_cast<std::uint32_t>(std::max(colorNumber, 0)));
    if (!adsorption)
        rgb = ScaleColorSaturation(rgb, kDesorptionSaturation);
    curve->SetColor(rgb);
    curve->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(std::max(symbol, 0))));
    curve->Show();
    return curve;
}

// The first cycle comes from the counts in the point set; later ones are found by searching the
// relative pressures for turning points. Both branches are drawn whatever m_branches says.
void CIsothermReportType::AddCycleCurves(CReportGraphData& graph, CReportModel& model, const GAD& sample,
                                         const SIsothermPointSet& points, std::uint8_t drawMode, double factor,
                                         double molWeight, int kind) const
{
    AddIsothermCurve(graph, nullptr, true, true, model, sample, points, 0, 0, 1, drawMode, factor, molWeight, kind, 0,
                     points.adsorptionCount - 1, kYAxis);
    AddIsothermCurve(graph, nullptr, false, true, model, sample, points, 1, 1, 1, drawMode, factor, molWeight, kind,
                     points.desorptionStart, points.desorptionStart + points.desorptionCount - 1, kYAxis);
    std::vector<double> values;
    values.reserve(points.relative.GetCount());
    for (const CVXPoint& point : points.relative)
        values.push_back(point.X());
    // First point after the first desorption: with desorptionStart 19 and 10 desorption points,
    // the search starts at 29.
    std::size_t start = static_cast<std::size_t>(points.desorptionStart) + points.desorptionCount;
    for (int cycle = 1; cycle + 1 <= kLastSet && start < values.size(); ++cycle) {
        STurningPoints turn;
        // A turn ending before start would move the search backwards; stopping here guarantees
        // that start grows with each pass.
        if (!FindIsothermTurningPoints(values, start, true, turn) || turn.end < start)
            break;
        // Beginning one point early joins this adsorption to the end of the previous desorption,
        // and both branches share the top point. With start 29, top 40 and end 50 the curves cover
        // 28 to 40 and 40 to 50, and the next search starts at 51. Symbols 2 and 3 follow the
        // first cycle's 0 and 1, while the colour stays the same.
        AddIsothermCurve(graph, nullptr, true, true, model, sample, points, 0, 2 * cycle, cycle + 1, drawMode,
                         factor, molWeight, kind, static_cast<int>(start) - 1, static_cast<int>(turn.top), kYAxis);
        AddIsothermCurve(graph, nullptr, false, true, model, sample, points, 1, 2 * cycle + 1, cycle + 1, drawMode,
                         factor, molWeight, kind, static_cast<int>(turn.top), static_cast<int>(turn.end), kYAxis);
        start = turn.end + 1;
    }
}
