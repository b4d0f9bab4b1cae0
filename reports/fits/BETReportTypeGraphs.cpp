// The two graphs of the BET interactive editor: the BET plot (the transform of the
// fitted points with the fit line, the points outside the fit range linked) and the
// Rouquerol plot ((1 - x) Q of the same points). The editor builds them once and
// refreshes them whenever the user moves the fit range or changes units.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "calc/BETCalculation.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/BETLangmuirPageParts.h"
#include "reports/fits/BETReportType.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"

namespace {

using NFitPages::UnitLabel;
using NBETLangmuirPages::Fill;
using NBETLangmuirPages::kFittedSymbol;
using NBETLangmuirPages::kXAxis;
using NBETLangmuirPages::kYAxis;
using NBETLangmuirPages::SampleCaption;

constexpr unsigned int kRouquerolGraphTitle = 5208;
constexpr unsigned int kRelativePressureTitle = 5205;  // filled with the relative-pressure label
constexpr unsigned int kTransformTitle = 5206;         // filled with the inverse relative-pressure label and the unit of 1/Q
constexpr unsigned int kRouquerolTitle = 5209;         // relative-pressure, then quantity label

// The second curve of each isotherm holds the points outside the fit range.
constexpr std::uint16_t kLeftOutPointsMode = 1;

CStr RelativePressureTitle()
{
    return CStr(LoadFormat(kRelativePressureTitle) % UnitLabel(GasRelativePressure_T::Instance()).ToWide());
}

// The values in the display units of that quantity.
template <class Quantity>
std::vector<double> Displayed(const CNumVector<double>& values)
{
    const auto& formatter = Quantity::StaticFormatter();
    std::vector<double> shown(values.GetCount());
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = formatter.ToDisplay(values[i]);
    return shown;
}

// x and y of one curve (not of its linked curves).
template <class YQuantity>
void FillPair(CRSGraphCurveData* curve, const CNumVector<double>& x, const CNumVector<double>& y)
{
    if (curve == nullptr)
        return;
    Fill(curve->GetColumn(kSlotX), Displayed<DPressureRel>(x));
    Fill(curve->GetColumn(kSlotY), Displayed<YQuantity>(y));
}

// A fixed y range in BET-transform display units, never swapped.
void SetFixedYRange(CRSGraphAxisData& axis, double minimum, double maximum)
{
    const auto& transform = DBETTransform::StaticFormatter();
    axis.reversed = 0;
    axis.SetPresetRange(transform.ToDisplay(minimum), false, transform.ToDisplay(maximum), false);
}

std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// The BET or the Rouquerol graph: title, axes scaled by the BET plot options, no
// legend, one curve per data item (the BET curves with their fit line), each with its
// linked curve of the points outside the fit range. The number of curves.
int BuildEditorGraph(CBETReportType& bet, CReportModel& model, CReportGraphData& graph, GADList& isotherms,
                     bool rouquerol)
{
    graph.SetTitle(CStr(rouquerol ? kRouquerolGraphTitle : CBETReportType::kBETGraphTitle));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    if (rouquerol)
        CBETReportType::SetRouquerolAxisTitles(x, y);
    else
        CBETReportType::SetBETAxisTitles(x, y, false);

    // The grid is chosen for a linear axis, also where autoscaling then makes the
    // Rouquerol x axis logarithmic.
    GetGraphGridDefaults().SetXAxisGrid(*x);
    if (bet.GetGraphFlag(CBETReportType::AutoX) == 0) {
        x->SetFixedRange(bet.GetScalePoint(CBETReportType::Min).X(), bet.GetScalePoint(CBETReportType::Max).X());
    } else if (rouquerol) {
        x->SetPresetRange(0.0, true, x->maximum, true);
        x->linear = 0;
    } else {
        x->SetPresetRange(0.0, false, x->maximum, true);
    }

    if (bet.GetGraphFlag(CBETReportType::AutoY) == 0) {
        SetFixedYRange(*y, bet.GetScalePoint(CBETReportType::Min).Y(), bet.GetScalePoint(CBETReportType::Max).Y());
    } else {
        y->reversed = 0;
        y->SetPresetRange(0.0, rouquerol, y->maximum, true);
    }
    GetGraphGridDefaults().SetYAxisGrid(*y);

    graph.GetLegend().placement = kLegendNone;
    const int count = bet.GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i)
        bet.AddGraphCurve(graph, model, SampleCaption(isotherms, i), kXAxis, kYAxis, static_cast<std::uint16_t>(i),
                          kLeftOutPointsMode, !rouquerol, 0);
    return count;
}

// Refills the sample's curve and the curve of every overlay that did not fail (the
// i-th curve holds data item i); nothing without curves.
void RefillCurves(const CBETReportType& bet, CReportGraphData& graph, int count,
                  void (CBETReportType::*fill)(CRSGraphCurveData*, int) const)
{
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    if (curves.empty())
        return;
    (bet.*fill)(curves[0], 0);
    for (int i = 1; i < count && static_cast<std::size_t>(i) < curves.size(); ++i) {
        if (!bet.IsDataItemFailed(i))
            (bet.*fill)(curves[i], i);
    }
}

}  // namespace

int CBETReportType::BuildBETGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms)
{
    return BuildEditorGraph(*this, model, graph, isotherms, false);
}

int CBETReportType::BuildRouquerolGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms)
{
    return BuildEditorGraph(*this, model, graph, isotherms, true);
}

int CBETReportType::RefreshBETGraph(CReportGraphData& graph, GADList& isotherms)
{
    SetBETAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), false);
    const int count = GetDataItemCount(isotherms);
    RefillCurves(*this, graph, count, &CBETReportType::FillBETCurve);
    return count;
}

int CBETReportType::RefreshRouquerolGraph(CReportGraphData& graph, GADList& isotherms)
{
    SetRouquerolAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis));
    const int count = GetDataItemCount(isotherms);
    RefillCurves(*this, graph, count, &CBETReportType::FillRouquerolCurve);
    return count;
}

void CBETReportType::FillBETCurve(CRSGraphCurveData* curve, int index) const
{
    if (curve == nullptr)
        return;
    const CNumBETCalculation& calculation = GetCalculation(index);
    curve->SetSymbol(kFittedSymbol);
    FillPair<DBETTransform>(curve, calculation.fitPressures, calculation.fitTransform);
    FillPair<DBETTransform>(curve->GetLinkedCurve(), calculation.otherPressures, calculation.otherTransform);
    if (std::fabs(calculation.slope) == std::numeric_limits<double>::max())
        return;
    const auto& transform = DBETTransform::StaticFormatter();
    const double slope = transform.ToDisplay(calculation.slope);
    const double intercept = transform.ToDisplay(calculation.intercept);
    if (CRSGraphOverlayData* line = curve->GetFitLine())
        line->model = SLinearModelRecord::StraightLine(intercept, slope);
    else
        curve->SetFitLine(slope, intercept);
}

void CBETReportType::FillRouquerolCurve(CRSGraphCurveData* curve, int index) const
{
    if (curve == nullptr)
        return;
    const CNumBETCalculation& calculation = GetCalculation(index);
    curve->SetSymbol(kFittedSymbol);
    FillPair<DVolumeAds>(curve, calculation.fitPressures, calculation.fitRouquerol);
    FillPair<DVolumeAds>(curve->GetLinkedCurve(), calculation.otherPressures, calculation.otherRouquerol);
}

void CBETReportType::SetBETAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, bool isotherm)
{
    if (x == nullptr || y == nullptr)
        return;
    x->title = RelativePressureTitle();
    if (isotherm)
        y->title = DVolumeAds().GetUnitText();
    else
        y->title = CStr(LoadFormat(kTransformTitle) % UnitLabel(GasInvRelativePressure_T::Instance()).ToWide() %
                        DBETTransform().GetUnitText().ToWide());
}

void CBETReportType::SetRouquerolAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y)
{
    if (x == nullptr || y == nullptr)
        return;
    x->title = RelativePressureTitle();
    y->title = CStr(LoadFormat(kRouquerolTitle) % UnitLabel(GasRelativePressure_T::Instance()).ToWide() %
                    UnitLabel(GasAmountAdsorbed_T::Instance()).ToWide());
}
