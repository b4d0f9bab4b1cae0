// The isotherm graph the interactive editors show beside their own results: quantity
// adsorbed against relative or absolute pressure, one curve per branch of each isotherm
// (or of each cycle), refilled whenever the editor recomputes.
#include <cstdint>
#include <string>
#include <vector>

#include "conditions/points/PressureData.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/ReportTypeCurveStyle.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "storage/reflection/VXPoint.h"

namespace {

// "Isotherm": the graphs are the isotherm's, not the tabular report's that shares its data.
constexpr unsigned int kGraphTitle = 36800;
constexpr unsigned int kRelativeTitle = 5500;
constexpr unsigned int kQuantityTitle = 5502;
constexpr unsigned int kAdsorptionText = 5506;
constexpr unsigned int kDesorptionText = 5507;
constexpr unsigned int kAbsoluteTitle = 8121;

// Curves are tied to their axes by these ids, and the update methods find the axes again with
// them, so building and updating must use the same values.
constexpr std::uint32_t kXAxis = 1;
constexpr std::uint32_t kYAxis = 2;
constexpr int kRelative = 0;
constexpr int kAbsolute = 1;
using NReportTypeCurves::kLightShade;
constexpr std::uint8_t kDrawLine = 1;
using NReportTypeCurves::kDrawPointsAndLine;
constexpr std::uint8_t kSampleSymbol = 1;
// The second argument of a curve pair's second curve.
constexpr std::uint16_t kPairSecond = 1;

// Puts the unit text into a format string. The unit thus becomes part of the axis title, and
// UpdateIsothermAxes notices a change of unit by comparing titles.
CStr WithUnit(unsigned int formatId, const CStr& unit)
{
    return CStr(LoadFormat(formatId) % unit.ToWide());
}

CStr XTitle(int xKind)
{
    if (xKind == kRelative)
        return WithUnit(kRelativeTitle, DPressureRel().GetUnitText());
    if (xKind == kAbsolute)
        return WithUnit(kAbsoluteTitle, DPressureAbs().GetUnitText());
    return CStr();
}

CStr YTitle()
{
    return WithUnit(kQuantityTitle, DVolumeAds().GetUnitText());
}

// Fixes the lower end at 0 and passes the axis's present maximum back in, so the upper value is
// not replaced by a new one.
void SetUpQuantityAxis(CRSGraphAxisData& axis)
{
    axis.linear = 1;
    axis.reversed = 0;
    GetGraphGridDefaults().SetYAxisGrid(axis);
    axis.SetPresetRange(0.0, false, axis.maximum, true);
}

// Lists the curves in the graph's own order, because the refresh methods address them by position.
// The pointers are borrowed and hold only as long as the graph keeps those curves.
std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

CStr CurveTitle(const GAD& isotherm, bool adsorption)
{
    return CStr(isotherm.GetSampleCaption().Text() + u" : " +
                CStr(adsorption ? kAdsorptionText : kDesorptionText).Text());
}

}  // namespace

// Sets both titles or neither, and leaves ranges, grid and scale untouched, unlike
// UpdateIsothermAxes.
void CReportType::SetIsothermAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, bool absolute)
{
    if (x == nullptr || y == nullptr)
        return;
    x->title = XTitle(absolute ? kAbsolute : kRelative);
    y->title = YTitle();
}

void CReportType::UpdateIsothermAxes(CRSGraphAxisData* x, CRSGraphAxisData* y, int xKind, bool linear)
{
    if (x != nullptr) {
        const CStr title = XTitle(xKind);
        // The title holds both the kind of pressure and its unit, so an equal title means the
        // values keep their scale and the present range can stay. The linear flag is read only
        // together with a title change.
        if (title != x->GetTitle()) {
            x->title = title;
            x->reversed = 0;
            x->linear = linear ? 1 : 0;
            GetGraphGridDefaults().SetXAxisGrid(*x);
            // A non-linear axis keeps the minimum it has instead of starting at 0. A linear one
            // starts at 0 and ends at 1 for relative pressure, or at its present maximum for
            // absolute pressure.
            if (!linear)
                x->SetPresetRange(x->minimum, true, x->maximum, true);
            else if (xKind == kAbsolute)
                x->SetPresetRange(0.0, false, x->maximum, true);
            else
                x->SetPresetRange(0.0, true, 1.0, true);
        }
    }
    if (y != nullptr) {
        const CStr title = YTitle();
        if (title != y->GetTitle()) {
            y->title = title;
            y->SetPresetRange(0.0, false, y->maximum, true);
        }
    }
}

// Builds the axes first, since the curves refer to them by id, then adds and fills two curves per
// isotherm. RefreshIsothermCurves later relies on this order of the pairs.
void CReportType::AddIsothermGraph(CReportModel& model, CReportGraphData& graph, const GADList& isotherms,
                                   bool adsorptionFirst, bool relative, bool overlays)
{
    graph.SetTitle(CStr(kGraphTitle));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    x->linear = 1;
    x->reversed = 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    if (relative)
        x->SetPresetRange(0.0, true, 1.0, true);
    else
        x->SetPresetRange(0.0, false, x->maximum, true);
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    SetUpQuantityAxis(*y);
    SetIsothermAxisTitles(x, y, !relative);

    const int xKind = relative ? kRelative : kAbsolute;
    const int count = overlays ? isotherms.GetCount() : (isotherms.GetCount() > 0 ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (isotherm == nullptr)
            continue;
        const auto index = static_cast<std::uint16_t>(i);
        for (int second = 0; second < 2; ++second) {
            // With adsorptionFirst false, second 0 compares true with false and gives desorption,
            // and second 1 compares false with false and gives adsorption.
            const bool adsorption = (second == 0) == adsorptionFirst;
            // Both branches pass the isotherm's own index, so they share its standard colour. Mode
            // 0 keeps each call to a single curve, which the positions 2j and 2j + 1 depend on.
            CRSGraphCurveData* curve = AddGraphCurve(graph, model, CurveTitle(*isotherm, adsorption), kXAxis, kYAxis,
                                                     index, 0, false, second != 0 ? kPairSecond : 0);
            curve->SetDrawMode(kDrawLine);
            // Only the first branch of the first isotherm shows its points; its other branch is
            // told apart by the lighter shade. Overlays stay plain lines in their standard
            // colours.
            if (i == 0 && second == 0) {
                curve->SetSymbol(kSampleSymbol);
                curve->SetDrawMode(kDrawPointsAndLine);
            } else if (i == 0) {
                curve->SetColor(ScaleColorSaturation(CurveColorFromIndex(0), kLightShade));
            }
            FillIsothermCurve(curve, *isotherm, xKind, i, 0, adsorption);
        }
    }
}

// Creates the curve pairs without values; RefreshIsothermSetCurves has to run afterwards, and it
// walks isotherms and cycles in this same order.
void CReportType::AddIsothermSetGraph(CReportModel& model, CReportGraphData& graph, const GADList& isotherms,
                                      int xKind, bool linear)
{
    graph.SetTitle(CStr(kGraphTitle));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    UpdateIsothermAxes(x, y, xKind, linear);
    // UpdateIsothermAxes gives the y axis a title and range at most, so its linear scale,
    // direction and grid are set here.
    SetUpQuantityAxis(*y);

    const int count = GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (isotherm == nullptr)
            continue;
        const int sets = isotherm->GetCycleCount();
        for (int j = 1; j <= sets; ++j) {
            // Cycles are numbered from 1 in titles, and only when there are several: with 2 cycles
            // the titles end in " - 1" and " - 2", with one cycle nothing is added.
            const CStr suffix = sets > 1 ? CStr::FromUtf8(" - " + std::to_string(j)) : CStr();
            const auto index = static_cast<std::uint16_t>(i);
            AddGraphCurve(graph, model, CStr(CurveTitle(*isotherm, true).Text() + suffix.Text()), kXAxis, kYAxis,
                          index, 0, false, 0);
            CRSGraphCurveData* desorption = AddGraphCurve(graph, model,
                                                          CStr(CurveTitle(*isotherm, false).Text() + suffix.Text()),
                                                          kXAxis, kYAxis, index, 0, false, kPairSecond);
            if (i == 0)
                desorption->SetColor(ScaleColorSaturation(CurveColorFromIndex(0), kLightShade));
        }
    }
}

// Refills the pairs made by AddIsothermGraph without changing titles or styles. Pass the same
// adsorptionFirst as when the graph was built, or the values land under the other branch's title.
void CReportType::RefreshIsothermCurves(CReportGraphData& graph, const GADList& isotherms, int xKind, int count,
                                        bool adsorptionFirst)
{
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    for (int j = 0; j < count; ++j) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(j));
        if (isotherm == nullptr)
            continue;
        // Isotherm 0 owns curves 0 and 1, isotherm 1 owns 2 and 3. The size checks matter when
        // count exceeds what was built, for instance a graph made without overlays, which has one
        // pair at most.
        const auto first = static_cast<std::size_t>(2 * j);
        if (first < curves.size())
            FillIsothermCurve(curves[first], *isotherm, xKind, j, 0, adsorptionFirst);
        if (first + 1 < curves.size())
            FillIsothermCurve(curves[first + 1], *isotherm, xKind, j, 0, !adsorptionFirst);
    }
}

void CReportType::RefreshIsothermSetCurves(CReportGraphData& graph, const GADList& isotherms, int xKind, int count)
{
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    // Isotherms can differ in cycle count, so the position is carried along instead of computed:
    // with 2 cycles and then 1, the first isotherm takes curves 0 to 3 and the second 4 and 5. A
    // null isotherm moves nothing, as it got no curves when the graph was built.
    std::size_t next = 0;
    for (int j = 0; j < count; ++j) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(j));
        if (isotherm == nullptr)
            continue;
        // Cycles count from 0 here, so k = 0 fills the curve whose title carries number 1. The
        // step of 2 is taken even when a curve is missing, which keeps later pairs in place.
        for (int k = 0; k < isotherm->GetCycleCount(); ++k, next += 2) {
            if (next < curves.size())
                FillIsothermCurve(curves[next], *isotherm, xKind, j, k, true);
            if (next + 1 < curves.size())
                FillIsothermCurve(curves[next + 1], *isotherm, xKind, j, k, false);
        }
    }
}

void CReportType::UpdateIsothermGraph(CReportGraphData& graph, const GADList& isotherms, int xKind, int count,
                                      bool adsorptionFirst)
{
    SetIsothermAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), xKind != 0);
    RefreshIsothermCurves(graph, isotherms, xKind, count, adsorptionFirst);
}

void CReportType::UpdateIsothermSetGraph(CReportGraphData& graph, const GADList& isotherms, int xKind, bool linear)
{
    // The count comes from GetDataItemCount, as in AddIsothermSetGraph. If the overlay flag or a
    // cycle count has changed since the graph was built, curves are neither added nor removed
    // here; surplus ones keep their old values.
    UpdateIsothermAxes(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), xKind, linear);
    RefreshIsothermSetCurves(graph, isotherms, xKind, GetDataItemCount(isotherms));
}

// Reads the branch's points in both pressure scales, picks one by xKind and writes them to the
// curve's columns in display units. The unnamed parameter, the isotherm's position, has no effect
// on the result.
void CReportType::FillIsothermCurve(CRSGraphCurveData* curve, const GAD& isotherm, int xKind, int, int cycle,
                                    bool adsorption)
{
    if (curve == nullptr)
        return;
    CDataSetColumn* xColumn = curve->GetColumn(kSlotX);
    CDataSetColumn* yColumn = curve->GetColumn(kSlotY);
    // Clearing comes before the points are read, so the early return below leaves an empty curve
    // and not the values of the last refresh.
    if (xColumn != nullptr)
        xColumn->Clear();
    if (yColumn != nullptr)
        yColumn->Clear();

    TDynamicTableBase<CVXPoint, 0> relative;
    TDynamicTableBase<CVXPoint, 0> absolute;
    const int branch = adsorption ? GAD::Adsorption : GAD::Desorption;
    // Cycle 0 is read through the isotherm's own pressure range and this report's number; later
    // cycles come from GetCyclePoints, which is given neither.
    if (cycle != 0) {
        isotherm.GetCyclePoints(relative, absolute, cycle, branch);
    } else {
        // Negative quantities stay: the range window's point flags count the branch's
        // points one for one.
        isotherm.GetPointsInRange(relative, NPressureData::relativePressure, GetReportNumber(),
                                  isotherm.PressureRange, branch, false);
        isotherm.GetPointsInRange(absolute, NPressureData::correctedPressure, GetReportNumber(),
                                  isotherm.PressureRange, branch, false);
    }
    const TDynamicTableBase<CVXPoint, 0>& points = xKind == kAbsolute ? absolute : relative;
    if (!adsorption && points.GetCount() <= 1)
        return;
    // The columns hold display units, matching the unit named in the axis title. After a change of
    // unit the curves must therefore be refilled along with the titles.
    const TFormatter<double>& xUnits = xKind == kAbsolute ? DPressureAbs::StaticFormatter()
                                                           : DPressureRel::StaticFormatter();
    const TFormatter<double>& yUnits = DVolumeAds::StaticFormatter();
    std::vector<double> xs;
    std::vector<double> ys;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        xs.push_back(xUnits.ToDisplay(points.GetAt(i).X()));
        ys.push_back(yUnits.ToDisplay(points.GetAt(i).Y()));
    }
    // Both vectors grow in the same loop and have equal length, so row i of x and y stays one
    // point.
    if (xColumn != nullptr)
        xColumn->AppendValues(xs.data(), xs.size());
    if (yColumn != nullptr)
        yColumn->AppendValues(ys.data(), ys.size());
}
