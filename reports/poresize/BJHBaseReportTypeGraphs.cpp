// The graph pages of the BJH and Dollimore-Heal reports: one distribution of the
// sample against pore size with the pore range marked, and beside it, by the plot's
// choice, the other data items, a second distribution on a right axis or the imported
// distributions. The curves take the tabular page's column values, so fixed pore sizes,
// smoothing and the summing direction hold for the graphs as well.
#include <algorithm>

#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/output/poredata/ImportedDataCurve.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/PoreGraphLayout.h"
#include "reports/poresize/PoreReportTextIds.h"
#include "sample/base/SampleBase.h"

namespace {

using NBJHUnits::Filled;
using NBJHUnits::PoreLabel;

// The density titles use the same text ids as the unsmoothed column headings of the table.
constexpr unsigned int kXAxisTitle = 5475;
constexpr unsigned int kCumulativeVolumeAxis = 5476;
constexpr unsigned int kVolumeDensityAxis = 5455;
constexpr unsigned int kVolumeLogDensityAxis = 5457;
constexpr unsigned int kCumulativeAreaAxis = 5477;
constexpr unsigned int kAreaDensityAxis = 5463;
constexpr unsigned int kAreaLogDensityAxis = 5465;
using NPoreReportTexts::kVolumeUnit;
using NPoreReportTexts::kAreaUnit;

using NPoreGraphLayout::kXAxis;
using NPoreGraphLayout::kYAxis;
using NPoreGraphLayout::kSecondYAxis;
// The first rectangle is for a graph with no item before it, the second for one linked below
// another item.
constexpr SReportRect kFirstItemRect{75, 0, 775, 650};
constexpr SReportRect kFollowingRect{75, 0, 775, 630};
constexpr std::uint32_t kBelowLink = 6;
using NPoreGraphLayout::kLegendMode;
constexpr double kMarkerShade = 0.5;

// The x and y columns of each curve variant; past the six, x alone.
struct SVariantColumns {
    int x;
    int y;
};
// Indexed by variant, which is the title kind less one. Cumulative curves are drawn against the
// interval boundaries, where a running total holds, and densities against the mean diameters. The
// order must match YAxisTitle, ImportedSeries and the per-diameter test in ScaleYAxis.
constexpr SVariantColumns kVariantColumns[CBJHBaseReportType::kCurveVariantCount] = {
    {BJHDiameterRange, BJHCumulativeVolumeColumn},  {BJHAverageDiameter, BJHDifferentialVolumeColumn},
    {BJHAverageDiameter, BJHLogDifferentialVolumeColumn}, {BJHDiameterRange, BJHCumulativeAreaColumn},
    {BJHAverageDiameter, BJHDifferentialAreaColumn}, {BJHAverageDiameter, BJHLogDifferentialAreaColumn}};

// Imported distributions are drawn only on the pore-volume graphs, by their series.
int ImportedSeries(int variant)
{
    // The area variants give -1, on which AddImportedCurves draws nothing.
    switch (variant) {
    case 0: return CImportedPoreDistribution::CumulativeCurve;
    case 1: return CImportedPoreDistribution::DensityCurve;
    case 2: return CImportedPoreDistribution::LogDensityCurve;
    default: return -1;
    }
}

bool IsSecondKind(int selection)
{
    // Relies on the distribution kinds being consecutive enumerators, as GraphTitleKind does; the
    // remaining selections are handled separately in WriteGraphPage.
    return selection >= BJHCumulativeVolume && selection <= BJHLogDifferentialArea;
}

}  // namespace

CStr CBJHBaseReportType::ItemCaption(const GADList& isotherms, int index)
{
    // An index past the list gives an empty caption instead of a failed access.
    const GAD* isotherm = index < isotherms.GetCount() ? isotherms.GetAt(static_cast<std::uint16_t>(index)) : nullptr;
    return isotherm != nullptr ? isotherm->GetSampleCaption() : CStr();
}

int CBJHBaseReportType::GraphTitleKind(int graphKind)
{
    // Turns a graph kind into a page title kind that starts at 1; subtracting one more gives the
    // variant. A value outside the differential-volume to log-area span, cumulative volume
    // included, becomes 1, so a bad setting still draws the cumulative volume.
    return graphKind >= BJHDifferentialVolume && graphKind <= BJHLogDifferentialArea ? graphKind - 1 : 1;
}

CStr CBJHBaseReportType::XAxisTitle() const
{
    return Filled(kXAxisTitle, PoreLabel(false), NBJHUnits::LengthLabel(true));
}

CStr CBJHBaseReportType::YAxisTitle(int variant) const
{
    const CStr volume(kVolumeUnit);
    const CStr area(kAreaUnit);
    // Variants 1 and 4 are densities per unit of diameter and show that unit; the log densities
    // keep the plain volume or area unit.
    switch (variant) {
    case 0: return Filled(kCumulativeVolumeAxis, volume);
    case 1:
        return Filled(kVolumeDensityAxis, PoreLabel(true),
                      NBJHUnits::UnitLabel(DifferentialVolume_T::Instance(), true));
    case 2: return Filled(kVolumeLogDensityAxis, PoreLabel(true), volume);
    case 3: return Filled(kCumulativeAreaAxis, area);
    case 4:
        return Filled(kAreaDensityAxis, PoreLabel(true), NBJHUnits::UnitLabel(DifferentialArea_T::Instance(), true));
    case 5: return Filled(kAreaLogDensityAxis, PoreLabel(true), area);
    default: return CStr();
    }
}

// Creates the curve with its two data columns and its style but without data; FillCurve supplies
// the values. The curve number sets the title, colour and symbol, so curves on one graph need
// different numbers.
CRSGraphCurveData* CBJHBaseReportType::AddPlotCurve(CReportModel& model, CReportGraphData& graph,
                                                    const CBJHPlotData& plot, unsigned int curveNumber,
                                                    std::uint32_t xAxis, std::uint32_t yAxis) const
{
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    const CStr title(boost::wformat(L"%s Plot %u") % CStr(GetMethodName()).ToWide() % curveNumber);
    CRSGraphCurveData* curve = graph.AddCurve(title, x, xAxis, y, yAxis);
    curve->Show();
    // The two flags combine into the draw mode: both give 3, the first alone 1, the second alone
    // 2. With neither the curve is hidden but still exists, so it can be filled and titled like
    // the others.
    const bool first = plot.GetFlag(kPlotFirstCurves);
    const bool second = plot.GetFlag(kPlotSecondCurves);
    if (first && second)
        curve->SetDrawMode(3);
    else if (first)
        curve->SetDrawMode(1);
    else if (second)
        curve->SetDrawMode(2);
    else
        curve->Hide();
    curve->SetColor(CurveColorFromIndex(curveNumber));
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(curveNumber)));
    return curve;
}

// Computes the x and y columns for the variant and stores them as pairs. If the sample or the
// checked item failed, or a column cannot be computed, the curve is left without points rather
// than reported as an error.
void CBJHBaseReportType::FillCurve(CRSGraphCurveData* curve, int variant, int checkedItem, int item) const
{
    if (curve == nullptr)
        return;
    CDataSetColumn* xColumn = curve->GetColumn(kSlotX);
    CDataSetColumn* yColumn = curve->GetColumn(kSlotY);
    // Cleared before the tests below so that an early return leaves no old points behind.
    if (xColumn != nullptr)
        xColumn->Clear();
    if (yColumn != nullptr)
        yColumn->Clear();
    if (xColumn == nullptr || yColumn == nullptr || IsDataItemFailed(0) || IsDataItemFailed(checkedItem))
        return;

    const bool known = variant >= 0 && variant < kCurveVariantCount;
    const int xValue = known ? kVariantColumns[variant].x : static_cast<int>(BJHDiameterRange);
    CNumVector<double> xs;
    CNumVector<double> ys;
    // The known test must come before the second ComputeColumn call, which would otherwise index
    // kVariantColumns out of range.
    if (!ComputeColumn(xs, xValue, item) || !known || !ComputeColumn(ys, kVariantColumns[variant].y, item))
        return;
    // A boundary axis gives interval i the boundary that closes it.
    const unsigned int shift = xValue == BJHDiameterRange ? 1 : 0;
    // With 11 boundaries and 10 totals, shift is 1 and count is 10: total 0 is drawn at boundary 1
    // and total 9 at boundary 10. The comparison with shift keeps the unsigned subtraction from
    // wrapping when there are no boundaries.
    const unsigned int count = std::min(ys.GetCount(), xs.GetCount() > shift ? xs.GetCount() - shift : 0u);
    xColumn->SetValues(xs.GetData() + shift, count);
    yColumn->SetValues(ys.GetData(), count);
}

void CBJHBaseReportType::ScaleXAxis(CRSGraphAxisData& axis, const CBJHPlotData& plot) const
{
    const bool logarithmic = plot.xAxis == kPlotXDiameter;
    if (plot.IsXAutomatic()) {
        // A linear axis can start at the given 0, but a logarithmic one cannot, so the flag after
        // the minimum is set for that case alone.
        axis.SetPresetRange(0.0, logarithmic, axis.maximum, true);
    } else {
        // The plot keeps its limits in the calculation's unit, while the curve points arrive
        // already converted by ComputeColumn, so the limits need the same conversion.
        const double minimum = NBJHUnits::PoreToDisplay(plot.GetMinimum().X());
        const double maximum = NBJHUnits::PoreToDisplay(plot.GetMaximum().X());
        // Limits entered from large to small reverse the axis: 1000 to 10 is set as 10 to 1000
        // with reversed on. Equal limits take the reversed branch as well.
        if (maximum > minimum) {
            axis.SetPresetRange(minimum, false, maximum, false);
            axis.reversed = 0;
        } else {
            axis.SetPresetRange(maximum, false, minimum, false);
            axis.reversed = 1;
        }
    }
    if (logarithmic)
        axis.linear = 0;
    GetGraphGridDefaults().SetXAxisGrid(axis);
}

void CBJHBaseReportType::ScaleYAxis(CRSGraphAxisData& axis, const CBJHPlotData& plot, int variant) const
{
    // Unlike the x axis, this one does not turn round when the limits are entered in descending
    // order.
    axis.reversed = 0;
    if (plot.IsYAutomatic()) {
        axis.SetPresetRange(0.0, false, axis.maximum, true);
    } else {
        // Variants 1 and 4 are the two that ComputeColumn converts per unit of diameter; limits
        // for the others are used as stored.
        const bool perPore = variant == 1 || variant == 4;
        const auto shown = [perPore](double value) { return perPore ? NBJHUnits::PerPoreToDisplay(value) : value; };
        axis.SetPresetRange(shown(plot.GetMinimum().Y()), false, shown(plot.GetMaximum().Y()), false);
    }
    GetGraphGridDefaults().SetYAxisGrid(axis);
}

// Returns null at the first missing link from isotherm to sample to options, and also for an empty
// list, so a caller that gets a pointer has at least one data set. The list remains part of the
// sample's options.
const CImportedPoreDataSetList* CBJHBaseReportType::ImportedDistributions(const GADList& isotherms) const
{
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    const CSampleBase* owner = sample != nullptr ? sample->GetSample() : nullptr;
    const auto* options = owner != nullptr ? dynamic_cast<const CReportOptionsSubset*>(owner->GetReportOptions())
                                           : nullptr;
    if (options == nullptr || options->GetImportedPoreDataSets().IsEmpty())
        return nullptr;
    return &options->GetImportedPoreDataSets();
}

// Gives imported cumulative curves the summing direction set for the report, so that they can be
// compared with the sample's curve.
CImportedPoreDistribution::ESumFrom CBJHBaseReportType::ImportedSumDirection() const
{
    return m_cumulativeFromSmall == CumulativeFromSmallest ? CImportedPoreDistribution::SumFromSmallest
                                                           : CImportedPoreDistribution::SumFromLargest;
}

void CBJHBaseReportType::AddImportedCurves(CReportModel& model, CReportGraphData& graph, const GADList& isotherms,
                                           int variant)
{
    const int series = ImportedSeries(variant);
    const CImportedPoreDataSetList* imported = ImportedDistributions(isotherms);
    if (series < 0 || imported == nullptr)
        return;
    // Sets beyond the limit are left out without a message.
    const int count = std::min(imported->GetCount(), static_cast<int>(CImportedPoreDataSetList::kMaxDataSets));
    for (int j = 0; j < count; ++j) {
        const CImportedPoreDataSet& set = imported->GetAt(j);
        // Numbering starts at 1 because the sample's own curve has number 0, which keeps their
        // styles apart.
        CRSGraphCurveData* curve =
            AddGraphCurve(graph, model, set.name, kXAxis, kYAxis, static_cast<std::uint16_t>(j + 1), 0, false, 0);
        // Smoothing and summing direction come from this report's settings, as for the sample's
        // own curve.
        MakeImportedDistribution(set).FillColumns(*curve, series, CUnitsTypeList(SmallLength_T::Instance()),
                                                  m_smoothDerivative != 0, ImportedSumDirection());
    }
}

// Builds the graph in order: axes, pore range markers, the sample's curve as number 0, then
// whatever the overlay selection adds. The branches at the end also decide the curve titles, which
// name the distribution or the sample, depending on what tells the curves apart.
CReportDataItemBase* CBJHBaseReportType::WriteGraphPage(int slot, CReportModel& model, CReportTypeData* report,
                                                        const GADList& isotherms, CReportDataItemBase* after)
{
    const CBJHPlotData& plot = GetPlot(slot - BJHFirstGraphPage);
    const int titleKind = GraphTitleKind(plot.graphKind);
    // The title kind counts from 1 and the variant from 0, so cumulative volume is title kind 1
    // and variant 0.
    const int variant = titleKind - 1;
    const int selection = plot.overlaySelection;

    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(after == nullptr ? kFirstItemRect : kFollowingRect, true);
    if (after != nullptr)
        graph->LinkTo(after, kBelowLink);
    else
        graph->ResetLinks();
    graph->SetTitle(PageKindTitle(titleKind));
    // Only the BJH report has a correction to name beside the thickness curve.
    graph->SetSubtitle(IsBJH() ? CStr(boost::wformat(L"%s : %s") % CurveName().ToWide() % CorrectionName().ToWide())
                               : CurveName());

    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    x->title = XAxisTitle();
    y->title = YAxisTitle(variant);
    ScaleXAxis(*x, plot);
    ScaleYAxis(*y, plot, variant);

    // The pore range the distribution is reported over.
    const std::uint32_t markerColor = ScaleColorSaturation(CurveColorFromIndex(0), kMarkerShade);
    // The range is stored in the calculation's unit and has to be converted to stand in the right
    // place on the display axis.
    for (double bound : {m_poreDiameterMin, m_poreDiameterMax}) {
        CRSGraphOverlayData* marker = graph->AddValueLine(NBJHUnits::PoreToDisplay(bound), kXAxis, kYAxis);
        marker->color = markerColor;
        marker->visible = 1;
    }
    graph->GetLegend().placement = kLegendMode;

    CRSGraphCurveData* main = AddPlotCurve(model, *graph, plot, 0, kXAxis, kYAxis);
    FillCurve(main, variant, 0, 0);
    // Both curves show the same sample, so they are titled by distribution; the sample's caption
    // would not tell them apart.
    if (IsSecondKind(selection)) {
        const int secondVariant = GraphTitleKind(selection) - 1;
        CRSGraphAxisData* right = graph->AddAxis(kAxisRightY, kSecondYAxis, CStr(u"Y-Axis 2"));
        right->title = YAxisTitle(secondVariant);
        right->reversed = 0;
        // The user's y limits belong to the left axis, so this one gets the grid defaults but no
        // preset range.
        GetGraphGridDefaults().SetYAxisGrid(*right);
        // The second curve is drawn from default plot settings, with its own kind and the x axis
        // choice of the main plot. Copying the whole plot would also carry over the draw flags of
        // the first curve.
        CBJHPlotData second;
        second.SetDefaults();
        second.graphKind = static_cast<std::uint16_t>(selection);
        second.xAxis = plot.xAxis;
        CRSGraphCurveData* curve = AddPlotCurve(model, *graph, second, 1, kXAxis, kSecondYAxis);
        FillCurve(curve, secondVariant, 0, 0);
        main->SetTitle(PageKindTitle(titleKind));
        curve->SetTitle(PageKindTitle(secondVariant + 1));
    } else if (selection == BJHImportedData) {
        main->SetTitle(PageKindTitle(titleKind));
        AddImportedCurves(model, *graph, isotherms, variant);
    } else {
        // Overlaid items all show the same distribution, so here the sample's caption is the title
        // that distinguishes them.
        main->SetTitle(ItemCaption(isotherms, 0));
        if (selection == BJHPlotOverlays) {
            const int count = std::min(static_cast<int>(isotherms.GetCount()), kMaxDataItems);
            // Starts at 1 because item 0 is already drawn as the main curve, and uses i as curve
            // number as well as item, so each one gets its own style.
            for (int i = 1; i < count; ++i) {
                CRSGraphCurveData* curve =
                    AddPlotCurve(model, *graph, plot, static_cast<unsigned int>(i), kXAxis, kYAxis);
                // An item that failed leaves an empty curve, which still receives its caption on
                // the next line.
                FillCurve(curve, variant, i, i);
                curve->SetTitle(ItemCaption(isotherms, i));
            }
        }
    }
    return graph;
}
