// The Dubinin report's plot pages: the two linearisation plots with their fitted lines
// and the points left out of the fits, and the Astakhov micropore distribution.
#include <algorithm>
#include <vector>

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/DubininUnits.h"
#include "reports/micropore/MicroporeGraphParts.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"

namespace {

using NDubininUnits::ToDisplay;
using NFitPages::UnitLabel;
using NMicroporeGraphs::CurveDrawMode;
using NMicroporeGraphs::kBelowGraphRect;
using NMicroporeGraphs::kGraphRect;
using NMicroporeGraphs::kLegendPlacement;
using NMicroporeGraphs::kXAxis;
using NMicroporeGraphs::kYAxis;

constexpr SReportRect kNoPointsRect{220, 0, 775, 0};
constexpr unsigned int kDubininNoPointsText = 5754;
constexpr unsigned int kDistributionXTitle = 5751;
constexpr unsigned int kDistributionYTitle = 5752;
constexpr unsigned int kLinearisationXTitle = 5746;
constexpr unsigned int kLinearisationYTitle = 5747;
// Passed to AddGraphCurve on the linearisation pages, where a linked curve carries the points left
// out of the fit. The distribution has no such points and passes 0.
constexpr std::uint16_t kWithLeftOutPoints = 1;
constexpr std::uint8_t kFittedSymbol = 1;

// Accepts a null curve, so FillFitCurve can hand over GetLinkedCurve() unchecked. The two columns
// are set independently and their lengths are not compared, so callers must push x and y in step.
void SetValues(CRSGraphCurveData* curve, const std::vector<double>& x, const std::vector<double>& y)
{
    if (curve == nullptr)
        return;
    if (CDataSetColumn* column = curve->GetColumn(kSlotX))
        column->SetValues(x.data(), x.size());
    if (CDataSetColumn* column = curve->GetColumn(kSlotY))
        column->SetValues(y.data(), y.size());
}

}  // namespace

// Returns whichever item was placed on the page, the message or the graph, already linked to the
// item given as after.
CReportDataItemBase* CDubininReportType::WritePlot(int kind, CReportModel& model, CReportTypeData* report,
                                                   GADList& isotherms, CReportDataItemBase* after)
{
    const SDubininResult* sample = SampleResult();
    // A line needs at least two points. The sample's result alone decides this, so with fewer the
    // message replaces the whole graph, including curves of other isotherms.
    if (sample == nullptr || sample->count < 2) {
        CReportTextData* text = report->AddTextItem();
        text->SetText(CStr(kDubininNoPointsText));
        text->SetRect(kNoPointsRect, false);
        NFitPages::LinkBelowOrAlone(*text, after);
        return text;
    }
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(after == nullptr ? kGraphRect : kBelowGraphRect, false);
    NFitPages::LinkBelowOrAlone(*graph, after);
    graph->SetTitle(PageKindTitle(kind));
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y, kind);
    const bool distribution = kind == DistributionPlot;
    // Both linearisation plots share fitPlot, so a range or flag set there applies to each of
    // them. The cast gives the two arms of the conditional one common type.
    const CPlotData& options = distribution ? distributionPlot : static_cast<const CPlotData&>(fitPlot);
    // An automatic axis keeps the limits it already holds and passes true beside each of them.
    if (options.IsXAutomatic()) {
        x->SetPresetRange(x->minimum, true, x->maximum, true);
    } else {
        double lo = options.GetMinimum().X();
        double hi = options.GetMaximum().X();
        // Distribution limits are pore widths and need the same length conversion as the widths in
        // FillDistributionCurve, or range and points would disagree. The linearisation x values
        // are plotted as stored, so their limits stay unconverted too.
        if (distribution) {
            lo = ToDisplay(lo, SmallLength_T::Instance());
            hi = ToDisplay(hi, SmallLength_T::Instance());
        }
        x->SetFixedRange(lo, hi);
    }
    GetGraphGridDefaults().SetXAxisGrid(*x);
    if (options.IsYAutomatic()) {
        y->SetPresetRange(y->minimum, true, y->maximum, true);
    } else {
        // The limits follow the plotted values: inverse length for the distribution, log quantity
        // for the linearisations, with the formatter that FillFitCurve uses for the intercept.
        const auto display = [&](double value) {
            return distribution ? ToDisplay(value, SmallLength_Inv_T::Instance())
                                : DLogVolumeAds::StaticFormatter().ToDisplay(value);
        };
        y->SetPresetRange(display(options.GetMinimum().Y()), false, display(options.GetMaximum().Y()), false);
        // A user's range also clears the reversed flag, while the automatic branch leaves it as it
        // is.
        y->reversed = 0;
    }
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->GetLegend().placement = kLegendPlacement;

    // Bounded by the isotherms, the data items and kMaxDataSets, so one index suits them all: 5
    // isotherms with 3 data items give at most 3 curves.
    const int count = std::min({static_cast<int>(isotherms.GetCount()), GetDataItemCount(isotherms), kMaxDataSets});
    for (int i = 0; i < count; ++i) {
        // Without the interactive flag only the sample at index 0 is drawn.
        if (i > 0 && !options.GetFlag(kPlotInteractive))
            break;
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        const auto index = static_cast<std::uint16_t>(i);
        CRSGraphCurveData* curve =
            AddGraphCurve(*graph, model, isotherm != nullptr ? isotherm->GetSampleCaption() : CStr(), kXAxis, kYAxis,
                          index, distribution ? 0 : kWithLeftOutPoints, !distribution, 0);
        // Skipping a curve does not shift the later ones, because results are looked up by i and
        // not by the number of curves made.
        if (curve == nullptr)
            continue;
        if (!distribution) {
            curve->SetSymbol(kFittedSymbol);
            // Left-out points get a symbol per isotherm, passing over index 1: isotherm 0 uses 0,
            // isotherm 1 uses 2, isotherm 2 uses 3.
            if (CRSGraphCurveData* linked = curve->GetLinkedCurve())
                linked->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(i == 0 ? 0 : i + 1)));
            FillFitCurve(curve, kind, i);
            continue;
        }
        // With neither curve flag set the curve is hidden, not dropped; its values are still
        // filled in below.
        if (options.GetFlag(kPlotFirstCurves) || options.GetFlag(kPlotSecondCurves)) {
            curve->SetDrawMode(CurveDrawMode(options));
            curve->Show();
        } else {
            curve->Hide();
        }
        FillDistributionCurve(curve, kind, i);
    }
    return graph;
}

void CDubininReportType::SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, int kind) const
{
    if (x == nullptr || y == nullptr)
        return;
    if (kind == DistributionPlot) {
        const CStr length = UnitLabel(SmallLength_T::Instance());
        x->title = CStr(LoadFormat(kDistributionXTitle) % length.ToWide());
        y->title = CStr(LoadFormat(kDistributionYTitle) % length.ToWide());
        return;
    }
    const SDubininResult* sample = SampleResult();
    // The Radushkevich equation is the Astakhov equation with its exponent fixed at 2, so only the
    // Astakhov plot shows the sample's own exponent. Without a sample result the title falls back
    // to 2.
    const double exponent = kind == AstakhovPlot && sample != nullptr ? sample->daExponent : 2.0;
    x->title = CStr(LoadFormat(kLinearisationXTitle) % UnitLabel(GasInvRelativePressure_T::Instance()).ToWide() %
                    exponent);
    y->title = CStr(kLinearisationYTitle);
}

// Splits one result's points between the curve and its linked curve by the method's used flags:
// flags 1, 0, 1 put points 0 and 2 on the curve and point 1 on the linked one. The x, flag and log
// quantity arrays must each hold at least count entries.
void CDubininReportType::FillFitCurve(CRSGraphCurveData* curve, int kind, int index) const
{
    if (curve == nullptr)
        return;
    std::vector<double> usedX, usedY, otherX, otherY;
    const SDubininResult* result = GetResult(index);
    const bool astakhov = kind == AstakhovPlot;
    if (SampleResult() != nullptr && result != nullptr && !ItemFailed(index)) {
        const std::vector<double>& xs = astakhov ? result->daX : result->drX;
        const std::vector<std::uint16_t>& used = astakhov ? result->daUsed : result->drUsed;
        const CUnitsTypeList logQuantity(GasLogAmountAdsorbed_T::Instance());
        for (std::size_t j = 0; j < result->count; ++j) {
            const double y = GetBaseUnits().ToDisplay(result->logQuantity[j], logQuantity);
            (used[j] != 0 ? usedX : otherX).push_back(xs[j]);
            (used[j] != 0 ? usedY : otherY).push_back(y);
        }
    }
    // Also runs with empty vectors, when the result is absent or the item failed.
    SetValues(curve, usedX, usedY);
    SetValues(curve->GetLinkedCurve(), otherX, otherY);
    // This test also protects the code below: usedX can only hold points if result was not null,
    // so result may be dereferenced after it.
    if (usedX.empty()) {
        curve->SetFitLine(0.0, 0.0);
        return;
    }
    const double slope = astakhov ? result->daSlope : result->drSlope;
    const double intercept = astakhov ? result->daIntercept : result->drIntercept;
    // A change of quantity unit is a factor, which on a log scale adds a constant. The intercept
    // therefore needs converting and the slope does not: a factor of 10 adds 1 to a base-10
    // intercept and leaves the slope alone.
    curve->SetFitLine(slope, DLogVolumeAds::StaticFormatter().ToDisplay(intercept));
}

// Reads only the Astakhov fields and plots every point, with no split by the used flags. Another
// kind, a missing result or a failed item gives an empty curve. Widths convert as lengths and the
// differential as inverse length: if the display unit is ten times smaller, a width of 2 becomes
// 20 and a differential of 0.5 becomes 0.05.
void CDubininReportType::FillDistributionCurve(CRSGraphCurveData* curve, int kind, int index) const
{
    if (curve == nullptr)
        return;
    std::vector<double> x, y;
    const SDubininResult* result = GetResult(index);
    if (kind == DistributionPlot && result != nullptr && !ItemFailed(index)) {
        for (std::size_t j = 0; j < result->count; ++j) {
            x.push_back(ToDisplay(result->daWidth[j], SmallLength_T::Instance()));
            y.push_back(ToDisplay(result->daDifferential[j], SmallLength_Inv_T::Instance()));
        }
    }
    SetValues(curve, x, y);
}
