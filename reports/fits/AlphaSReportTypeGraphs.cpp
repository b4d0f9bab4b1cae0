// The alpha-s curves: on the graph page the fitted points with the fit line and the other
// points inside the reference curve linked after them; in the interactive editor one
// curve per data set, refilled whenever the user moves the fit range.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/text/Format.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"

namespace {

constexpr unsigned int kAlphaSTitle = 7291;
constexpr unsigned int kQuantityTitle = 7292;  // filled with the quantity-adsorbed unit
// Saturation factor for the fit line and the points left out of the fit, so they keep the hue of
// their data set but stand back from the fitted points.
constexpr double kLightShade = 0.4;

CStr QuantityAxisTitle()
{
    return CStr(LoadFormat(kQuantityTitle) % DVolumeAds().GetUnitText().ToWide());
}

// Two parallel columns: x[i] and y[i] are one point, so both must always grow together.
struct SPairs {
    std::vector<double> x;
    std::vector<double> y;
};

// The points inside the reference curve, fitted and not, with y in display units.
void SplitPoints(const CAlphaSReportType& report, SPairs& fitted, SPairs& other)
{
    // The active unit looked up once, not for every point.
    const NFitPages::CDisplay quantity(DVolumeAds::StaticFormatter());
    const auto& points = report.GetAlphaSPoints();
    // The points and both flag lists share one index. With in-reference flags 0, 1, 1 and fitted
    // flags 0, 0, 1 the first point is dropped, the second goes to other and the third to fitted.
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        if (report.GetInReferenceFlags()[i] == 0)
            continue;
        SPairs& to = report.GetFittedFlags()[i] != 0 ? fitted : other;
        to.x.push_back(points.GetAt(i).X());
        to.y.push_back(quantity(points.GetAt(i).Y()));
    }
}

std::pair<CDataSetColumn*, CDataSetColumn*> Columns(CReportModel& model, const SPairs& pairs)
{
    // Each call makes two new columns in the model, even for empty pairs, so call it once per
    // curve and not on a refresh; FillPairs refills existing columns instead.
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    x->SetName(CStr(kAlphaSTitle));
    y->SetName(QuantityAxisTitle());
    x->SetValues(pairs.x.data(), pairs.x.size());
    y->SetValues(pairs.y.data(), pairs.y.size());
    return {x, y};
}

void FillPairs(CRSGraphCurveData* curve, const SPairs& pairs)
{
    // FillInteractiveCurve passes the linked curve straight in, so a curve without one ends here.
    if (curve == nullptr)
        return;
    if (CDataSetColumn* x = curve->GetColumn(kSlotX))
        x->SetValues(pairs.x.data(), pairs.x.size());
    if (CDataSetColumn* y = curve->GetColumn(kSlotY))
        y->SetValues(pairs.y.data(), pairs.y.size());
}

bool HasLine(const SLinearFit& fit)
{
    // A slope of the largest double, with either sign, marks a fit that gave no line; drawing it
    // would put a meaningless line on the graph.
    return std::fabs(fit.slope) != std::numeric_limits<double>::max();
}

}  // namespace

void CAlphaSReportType::SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y)
{
    if (x == nullptr || y == nullptr)
        return;
    x->title = CStr(kAlphaSTitle);
    y->title = QuantityAxisTitle();
}

// Draws from the working state of the last Calculate, so the caller must calculate the isotherm
// first. The result is the fitted curve, or null when no fitted points were drawn, even if the
// other points were.
CRSGraphCurveData* CAlphaSReportType::AddCurves(CReportModel& model, CReportGraphData& graph, int curveNumber,
                                                std::uint32_t xAxis, std::uint32_t yAxis, const CStr& title)
{
    SPairs fitted;
    SPairs other;
    SplitPoints(*this, fitted, other);
    const auto otherColumns = Columns(model, other);
    // A negative curve number takes the first colour instead of wrapping to a huge index.
    const std::uint32_t color = CurveColorFromIndex(static_cast<std::uint32_t>(std::max(curveNumber, 0)));
    const std::uint32_t light = ScaleColorSaturation(color, kLightShade);
    const auto& quantity = DVolumeAds::StaticFormatter();

    CRSGraphCurveData* curve = nullptr;
    // Fitted points are drawn only with a valid fit and at least two isotherm points; otherwise
    // curve stays null and the other points need a curve of their own.
    if (m_fit.valid != 0 && m_alphaPoints.GetCount() > 1) {
        const auto fittedColumns = Columns(model, fitted);
        if (!fitted.x.empty()) {
            curve = graph.AddCurve(title, fittedColumns.first, xAxis, fittedColumns.second, yAxis);
            curve->SetDrawMode(NFitPages::kDrawPoints);
            curve->SetColor(color);
            curve->SetLineStyle(0);
            curve->SetSymbol(NFitPages::kFittedSymbol);
            curve->Show();
            if (HasLine(m_fit)) {
                // The plotted y values are in display units while x is not converted, so slope and
                // intercept both take the quantity's conversion. With a unit factor of 2, slope 3
                // and intercept 1 become 6 and 2, and at x = 1 the line gives 8, twice the
                // unconverted 4.
                CRSGraphOverlayData* line =
                    curve->SetFitLine(quantity.ToDisplay(m_fit.slope), quantity.ToDisplay(m_fit.intercept));
                line->color = light;
            }
        }
    }
    if (!other.x.empty()) {
        // With a fitted curve present the other points are linked to it as a continuation in the
        // lighter colour. Ownership moves into LinkCurve, so later settings go through the
        // returned pointer and not through owned.
        if (curve != nullptr) {
            auto owned = std::make_unique<CRSGraphCurveData>();
            owned->SetColumn(kSlotX, otherColumns.first, xAxis);
            owned->SetColumn(kSlotY, otherColumns.second, yAxis);
            CRSGraphCurveData* linked = curve->LinkCurve(std::move(owned));
            linked->SetTitle(CStr(NFitTexts::kLeftOutTitle));
            linked->SetContinuation(1);
            linked->SetDrawMode(NFitPages::kDrawPoints);
            linked->SetColor(light);
            linked->SetLineStyle(0);
            linked->Show();
        } else {
            // Without a fitted curve these points carry the data set's own title, as no other
            // curve would name it.
            CRSGraphCurveData* alone = graph.AddCurve(title, otherColumns.first, xAxis, otherColumns.second, yAxis);
            alone->SetDrawMode(NFitPages::kDrawPoints);
            alone->SetColor(light);
            alone->SetLineStyle(0);
            alone->Show();
        }
    }
    return curve;
}

void CAlphaSReportType::BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms)
{
    graph.SetTitle(CStr(kGraphTitle));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, NFitPages::kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, NFitPages::kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y);
    ScaleAxes(*x, *y);
    graph.GetLegend().placement = 0;
    const int count = GetDataItemCount(isotherms);
    // A null isotherm still gets its call, with an empty caption, because RefreshInteractiveGraph
    // pairs curves and isotherms by position.
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        const auto index = static_cast<std::uint16_t>(i);
        AddGraphCurve(graph, model, isotherm != nullptr ? isotherm->GetSampleCaption() : CStr(), NFitPages::kXAxis,
                      NFitPages::kYAxis, index, NFitPages::kWithLeftOutPoints, true, 0);
    }
}

void CAlphaSReportType::RefreshInteractiveGraph(CReportGraphData& graph, GADList& isotherms)
{
    // The curves are gathered in a vector to be reached by index; the pointers are borrowed from
    // the graph.
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    const int count = GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (isotherm == nullptr)
            continue;
        // A data set beyond the existing curves is calculated all the same. With two curves and
        // three isotherms the third only updates the working state, which thus ends on the last
        // isotherm that is not null.
        if (static_cast<std::size_t>(i) < curves.size())
            FillInteractiveCurve(curves[static_cast<std::size_t>(i)], *isotherm);
        else
            Calculate(*isotherm);
    }
}

void CAlphaSReportType::FillInteractiveCurve(CRSGraphCurveData* curve, const GAD& isotherm)
{
    // Calculation comes before the null test, so the fit and the flags are up to date even when
    // there is nothing to draw on.
    Calculate(isotherm);
    if (curve == nullptr)
        return;
    SPairs fitted;
    SPairs other;
    SplitPoints(*this, fitted, other);
    FillPairs(curve, fitted);
    FillPairs(curve->GetLinkedCurve(), other);
    if (!HasLine(m_fit))
        return;
    const auto& quantity = DVolumeAds::StaticFormatter();
    // Converted like the refilled points, so the line stays on them in whatever unit is displayed.
    curve->SetFitLine(quantity.ToDisplay(m_fit.slope), quantity.ToDisplay(m_fit.intercept));
}
