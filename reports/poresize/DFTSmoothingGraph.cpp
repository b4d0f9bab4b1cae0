// The interactive DFT editor's graph of the fit against the smoothing: for every
// smoothing candidate computed, the fit's standard deviation and the roughness of the
// distribution, over a logarithmic smoothing axis.
#include <algorithm>
#include <utility>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/fits/FitPageParts.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTSeries.h"
#include "reports/poresize/DFTSubReports.h"
#include "reports/poresize/PoreGraphLayout.h"

namespace {

constexpr unsigned int kSubtitle = 5070;  // computed, of
constexpr unsigned int kSmoothingTitle = 7441;
constexpr unsigned int kDeviationTitle = 7442;  // the unit
constexpr unsigned int kRoughnessTitle = 7443;
using NPoreGraphLayout::kXAxis;
using NPoreGraphLayout::kYAxis;
using NPoreGraphLayout::kSecondYAxis;
// A logarithmic axis cannot reach zero, so the lower end is a small positive value; from 1e-6 to
// 10 the axis spans seven decades.
constexpr double kSmallestSmoothing = 1e-6;
constexpr double kLargestSmoothing = 10.0;
using NPoreGraphLayout::kLinesAndPoints;
// A full set of candidates without the one fitted unsmoothed.
constexpr std::size_t kShownPoints = 14;

CStr DeviationTitle()
{
    // The unit text is fetched on each call, so a title built later follows the unit in force at
    // that time.
    return CStr(LoadFormat(kDeviationTitle) % DVolumeAds().GetUnitText().ToWide());
}

CStr YTitle(int kind)
{
    return kind == CDFTGoodnessVsSmoothing::Deviation ? DeviationTitle() : CStr(kRoughnessTitle);
}

}  // namespace

void CDFTGoodnessVsSmoothing::BuildGraph(CReportModel& model, CReportGraphData& graph) const
{
    graph.SetTitle(CStr(kNameId));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    x->linear = 0;
    x->SetPresetRange(kSmallestSmoothing, true, kLargestSmoothing, false);
    GetGraphGridDefaults().SetXAxisGrid(*x);
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    y->SetPresetRange(y->minimum, true, y->maximum, true);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    // Index 0 is also what AddCurve computes for the deviation (kind - Deviation), so the left
    // axis and its curve share a colour. Change the two together.
    y->color = CurveColorFromIndex(0);
    CRSGraphAxisData* y2 = graph.AddAxis(kAxisRightY, kSecondYAxis, CStr(u"Y2-Axis"));
    y2->SetPresetRange(y2->minimum, true, y2->maximum, true);
    GetGraphGridDefaults().SetYAxisGrid(*y2);
    y2->color = CurveColorFromIndex(1);
    SetAxisTitles(x, y, y2);
    // Update tells the curves apart by position alone, the first as deviation and the second as
    // roughness, so these two calls must stay in this order.
    AddCurve(model, graph, Deviation);
    AddCurve(model, graph, Roughness);
}

void CDFTGoodnessVsSmoothing::SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, CRSGraphAxisData* y2) const
{
    // The titles are set together or not at all: if one axis is missing, the others keep the
    // titles they have.
    if (x == nullptr || y == nullptr || y2 == nullptr)
        return;
    x->title = CStr(kSmoothingTitle);
    y->title = DeviationTitle();
    y2->title = CStr(kRoughnessTitle);
}

// Makes a curve over two new columns that hold no values yet; Update fills them through FillCurve.
// A kind other than the two drawn gives null and adds nothing to the model or the graph. The
// kind's number is also passed on to the graph and sets the colour, so renumbering the kinds
// affects both.
CRSGraphCurveData* CDFTGoodnessVsSmoothing::AddCurve(CReportModel& model, CReportGraphData& graph, int kind) const
{
    if (kind != Deviation && kind != Roughness)
        return nullptr;
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    x->SetName(CStr(kSmoothingTitle));
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    y->SetName(YTitle(kind));
    CRSGraphCurveData* curve = graph.AddCurve(y->GetName(), x, kXAxis, y, static_cast<std::uint32_t>(kind));
    curve->SetDrawMode(kLinesAndPoints);
    curve->SetColor(CurveColorFromIndex(kind - Deviation));
    curve->SetLineStyle(0);
    curve->SetSymbol(1);
    curve->Show();
    return curve;
}

void CDFTGoodnessVsSmoothing::Update(CReportGraphData& graph, const CDFTResults& candidates) const
{
    // Only fits count as computed; when every candidate so far failed (no model chosen, a
    // model that does not suit the sample), the graph says why instead.
    const CDFTResults& shown = m_reportType != nullptr ? m_reportType->GetCandidates() : candidates;
    std::size_t computed = 0;
    // Fitted doubles as "no failure seen yet". The first failed candidate replaces it and later
    // failures do not, so the subtitle gives the earliest reason. Null candidates count neither as
    // computed nor as failed.
    std::int32_t failure = CDFTCalc::Fitted;
    for (const std::shared_ptr<CDFTCalc>& candidate : shown) {
        if (candidate && candidate->GetStatus() == CDFTCalc::Fitted)
            ++computed;
        else if (candidate && failure == CDFTCalc::Fitted)
            failure = candidate->GetStatus();
    }
    // A single successful fit is enough to show the count instead of an error. An empty list also
    // goes to the count, as 0 of kCandidates, because no failure was recorded.
    if (computed == 0 && failure != CDFTCalc::Fitted) {
        // Only the base part of the report type's model is copied, as the error text needs no
        // more; without a report type a default one stands in.
        const CDFTModelSpecBase model =
            m_reportType != nullptr ? static_cast<const CDFTModelSpecBase&>(m_reportType->GetModelSpec())
                                    : CDFTModelSpecBase();
        graph.SetSubtitle(CDFTReportType::GetCalcErrorText(failure, model));
    } else {
        // The cap keeps the first number from passing the second: kCandidates + 1 fits still read
        // as kCandidates of kCandidates.
        graph.SetSubtitle(CStr(LoadFormat(kSubtitle) % std::min<std::size_t>(computed, kCandidates) % kCandidates));
    }
    // Set again on every update because the deviation title contains the unit, which may differ
    // from the one used when the graph was built.
    SetAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), graph.FindAxis(kSecondYAxis));
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    if (!curves.empty())
        FillCurve(*curves[0], candidates, Deviation);
    if (curves.size() > 1)
        FillCurve(*curves[1], candidates, Roughness);
}

void CDFTGoodnessVsSmoothing::FillCurve(CRSGraphCurveData& curve, const CDFTResults& candidates, int kind) const
{
    // Clearing comes before the early return, so an empty list or NoCurve leaves an empty curve
    // and not the points of the previous update.
    for (std::size_t slot : {kSlotX, kSlotY})
        if (CDataSetColumn* column = curve.GetColumn(slot))
            column->Clear();
    if (candidates.empty() || kind == NoCurve)
        return;
    // Smoothing and value stay paired until the order is settled, so that moving a point cannot
    // separate them. Candidates with a smoothing of 0 are left out, having no place on a
    // logarithmic axis.
    std::vector<std::pair<double, double>> points;
    for (const std::shared_ptr<CDFTCalc>& candidate : candidates) {
        // A failed fit has no deviation or roughness to show.
        if (!candidate || candidate->GetStatus() != CDFTCalc::Fitted || candidate->GetLambda() == 0.0)
            continue;
        // The deviation is converted to the user's unit, to agree with its axis title; the
        // roughness is plotted as calculated.
        const double y = kind == Deviation
                             ? NFitPages::Quantity<DVolumeAdsErr>(candidate->GetFitDeviation()).GetDisplayValue()
                             : candidate->GetRoughness();
        points.emplace_back(candidate->GetLambda(), y);
    }
    // The user's value is computed last: it goes where it belongs among the others.
    if (points.size() == kShownPoints) {
        // Only the last point is moved, which relies on the earlier ones being in ascending order.
        // With 0.1, 0.3, 1 and a last value of 0.2, the search stops at 0.3 and the rotation gives
        // 0.1, 0.2, 0.3, 1. An equal value goes after its twin, and a largest value stays last.
        const double last = points.back().first;
        const auto place = std::find_if(points.begin(), points.end() - 1,
                                        [last](const std::pair<double, double>& p) { return p.first > last; });
        if (place != points.end() - 1)
            std::rotate(place, points.end() - 1, points.end());
    }
    std::vector<double> x;
    std::vector<double> y;
    for (const auto& [px, py] : points) {
        x.push_back(px);
        y.push_back(py);
    }
    if (CDataSetColumn* column = curve.GetColumn(kSlotX))
        column->AppendValues(x.data(), x.size());
    if (CDataSetColumn* column = curve.GetColumn(kSlotY))
        column->AppendValues(y.data(), y.size());
}
