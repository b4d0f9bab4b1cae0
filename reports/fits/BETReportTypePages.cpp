// The pages of the BET report: the error page when a data set failed, the table of
// results and fitted points, the BET plot and the isotherm with the BET model curve.
#include "reports/fits/BETReportType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "calc/BETCalculation.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/BETLangmuirPageParts.h"
#include "reports/fits/BETLangmuirTablePlace.h"
#include "reports/fits/FitPageParts.h"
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
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

using NFitPages::LinkBelowOrAlone;
using NFitPages::UnitLabel;
using NFitPages::WithLabel;
using NFitPages::Quantity;
using NFitPages::CDisplay;
using NBETLangmuirTables::kTableLeft;
using NBETLangmuirTables::kTableRight;
using NBETLangmuirPages::kLineRect;
using NBETLangmuirPages::kXAxis;
using NBETLangmuirPages::kYAxis;
using NBETLangmuirPages::kLegendMode;
using NBETLangmuirPages::kDrawLine;
using NBETLangmuirPages::kDrawPoints;
using NBETLangmuirPages::kFittedSymbol;
using NBETLangmuirPages::kLeftOutShade;
using NBETLangmuirPages::kLineShade;
using NBETLangmuirPages::kMonolayerRow;
using NBETLangmuirPages::kCrossSectionUnit;
using NBETLangmuirPages::kNoResultsValue;
using NBETLangmuirPages::kLeftOutTitle;
using NBETLangmuirPages::QuantityDisplay;

// First half of a page title; GetPageTitle appends one of the four titles that follow.
constexpr unsigned int kBETTitleLead = 6065;
constexpr unsigned int kBETErrorPageTitle = 3070;
constexpr unsigned int kBETTablePageTitle = 3071;
constexpr unsigned int kBETPlotTitle = 8266;
constexpr unsigned int kBETIsothermPlotTitle = 8265;
constexpr unsigned int kBETTooFewPointsLine = 5151;
constexpr unsigned int kBETFailedCaption = 5421;

constexpr unsigned int kBETResultsTitle = 5170;
constexpr unsigned int kBETAreaRow = 5171;
constexpr unsigned int kBETAreaUnit = 5173;
constexpr unsigned int kBETSlopeRow = 5174;
constexpr unsigned int kBETInterceptRow = 5175;
constexpr unsigned int kBETConstantRow = 5176;
constexpr unsigned int kBETCorrelationRow = 5180;
constexpr unsigned int kBETCrossSectionRow = 5181;
constexpr unsigned int kBETNoResultsRow = 5063;
constexpr unsigned int kBETPressureHeader = 5183;
constexpr unsigned int kBETQuantityHeader = 5184;
constexpr unsigned int kBETTransformHeader = 5185;

// Heading of the graph itself; the page title uses kBETIsothermPlotTitle instead.
constexpr unsigned int kBETIsothermGraphTitle = 5203;
constexpr unsigned int kModelCurveTitle = 5207;
constexpr unsigned int kBETXColumnName = 5500;
constexpr unsigned int kBETYColumnName = 5502;

constexpr SReportRect kBETGraphRect{75, 0, 775, 650};
constexpr std::int32_t kPressureColumnWidth = 90;
constexpr std::int32_t kQuantityColumnWidth = 80;
constexpr std::int32_t kTransformColumnWidth = 100;

// The isotherm page leaves this share of the data's span above the highest point.
constexpr double kHeadroom = 0.1 * 0.5;

// The calculation keeps its values in internal units. These displays turn them into the numbers of
// the user's units, and a value must pass through once, just before it is tabulated or plotted.
CDisplay RelativeDisplay() { return CDisplay(DPressureRel::StaticFormatter()); }
CDisplay BETTransformDisplay() { return CDisplay(DBETTransform::StaticFormatter()); }

// Last step of setting up the axes on both plot pages; it also clears reversed, so the y axis is
// not left swapped.
void ApplyGrid(CRSGraphAxisData& x, CRSGraphAxisData& y)
{
    GetGraphGridDefaults().SetXAxisGrid(x);
    GetGraphGridDefaults().SetYAxisGrid(y);
    y.reversed = 0;
}

CDataSetColumn* LabelledColumn(CReportModel& model, unsigned int nameId, const CStr& label)
{
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetName(WithLabel(nameId, label));
    return column;
}

// Two new data-set columns holding the pairs, with the curve's usual column names.
std::pair<CDataSetColumn*, CDataSetColumn*> PairColumns(CReportModel& model, const std::vector<double>& x,
                                                        const std::vector<double>& y)
{
    CDataSetColumn* xs = LabelledColumn(model, kBETXColumnName, DPressureRel().GetUnitText());
    CDataSetColumn* ys = LabelledColumn(model, kBETYColumnName, DVolumeAds().GetUnitText());
    xs->AppendValues(x.data(), x.size());
    ys->AppendValues(y.data(), y.size());
    return {xs, ys};
}

// Shared start of both plot pages: the graph gets its rectangle before it is linked to the item it
// follows. Axes and curves are the caller's work.
CReportGraphData* NewGraph(CReportTypeData* report, CReportDataItemBase* after, unsigned int titleId)
{
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(kBETGraphRect, true);
    LinkBelowOrAlone(*graph, after);
    graph->SetTitle(CStr(titleId));
    return graph;
}

}  // namespace

// Has to count the same pages that PageKind lists, or a page index within the count would have no
// kind. With no error page, Table off and both plots on, the count is 2.
int CBETReportType::GetPageCount() const
{
    return (m_errorPage ? 1 : 0) + (m_pageFlags[Table] ? 1 : 0) + (m_pageFlags[BETPlot] ? 1 : 0) +
           (m_pageFlags[IsothermPlot] ? 1 : 0);
}

// Turns a running page index into the kind of page, skipping the pages that are off. With no error
// page, Table off and both plots on, page 0 is BETPlot, page 1 is IsothermPlot and page 2 is
// kNoPage.
int CBETReportType::PageKind(int page) const
{
    std::vector<int> kinds;
    if (m_errorPage)
        kinds.push_back(kErrorPage);
    // The order of this list is the order of the pages. The values pushed are also the indices
    // into m_pageFlags and m_pagePending.
    for (int flag : {Table, BETPlot, IsothermPlot})
        if (m_pageFlags[flag])
            kinds.push_back(flag);
    // The sign is tested first because the cast would turn a negative page into a huge index.
    return page >= 0 && static_cast<std::size_t>(page) < kinds.size() ? kinds[page] : kNoPage;
}

// Goes through PageKind as WritePage does, so title and content of an index agree. An index
// without a page gives an empty string.
CStr CBETReportType::GetPageTitle(int page) const
{
    unsigned int own = 0;
    switch (PageKind(page)) {
    case kErrorPage: own = kBETErrorPageTitle; break;
    case Table: own = kBETTablePageTitle; break;
    case BETPlot: own = kBETPlotTitle; break;
    case IsothermPlot: own = kBETIsothermPlotTitle; break;
    default: return CStr();
    }
    return CStr(kBETTitleLead) + CStr(own);
}

// Writes one page below the item after and returns the item that the next one follows. The checks
// run in a fixed order: error page, missing data, too few points, then the page itself. When
// nothing is written, the incoming item is returned, so the caller can chain calls without
// testing.
CReportDataItemBase* CBETReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                               GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The notice may become the new anchor, so this has to come before anything is linked below
    // after.
    after = AddValidationNotice(isotherms, report, after);
    // The error page holds the error table alone; every other index is the page its
    // title names.
    const int kind = PageKind(page);
    // Tested before the isotherm count and the fitted points, since the error table must also
    // appear when there is no usable data.
    if (kind == kErrorPage)
        return DoError(report, model, after);
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    // A straight line needs two points. With 0 or 1 fitted points in the sample, this text stands
    // in place of the table or plot; overlays are not asked. The pending mark stays untouched, so
    // each page requested in this state gets the line.
    if (GetCalculation(0).fitPressures.GetCount() <= 1) {
        CReportTextData* line = report->AddTextItem();
        line->SetText(CStr(kBETTooFewPointsLine));
        line->SetRect(kLineRect, true);
        LinkBelowOrAlone(*line, after);
        return line;
    }
    // kNoPage is tested first, so it is never used as an index into m_pagePending.
    if (kind == kNoPage || !m_pagePending[kind])
        return after;
    // Cleared before writing: a second call for the same kind adds nothing until the mark is set
    // again elsewhere.
    m_pagePending[kind] = 0;
    switch (kind) {
    case Table: return WriteTablePage(model, report, after);
    case BETPlot: return WriteBETPlotPage(model, report, isotherms, after);
    default: return WriteIsothermPage(model, report, isotherms, after);
    }
}

// Writes two tables, the results of the sample and below them its fitted points, and returns the
// lower one as the anchor for what follows. Overlays do not appear here.
CReportDataItemBase* CBETReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                    CReportDataItemBase* after)
{
    const CNumBETCalculation& bet = GetCalculation(0);
    CReportDataItemBase* last = after;
    {
        CReportParamTable results(report, &last, CStr(kBETResultsTitle), kTableLeft, kTableRight, model);
        LinkBelowOrAlone(*results.GetTable(), after);
        AddResultRows(results, 0);
    }
    // Keeps the results table as anchor. The next constructor receives the address of last and may
    // change it, so the link below must use this copy.
    CReportDataItemBase* previous = last;
    CReportColumnTable points(report, &last, CStr(), 3, kTableLeft, kTableRight, model);
    LinkBelowOrAlone(*points.GetTable(), previous);
    struct SColumn {
        CStr title;
        std::int32_t width;
        SNumberFormat format;
    };
    // The transform's heading writes p°/p in the user's notation and then its own unit, that of 1/Q.
    const SColumn columns[] = {
        {WithLabel(kBETPressureHeader, UnitLabel(GasRelativePressure_T::Instance())), kPressureColumnWidth,
         DPressureRel::StaticFormatter().GetSecondFormat()},
        {WithLabel(kBETQuantityHeader, DVolumeAds().GetUnitText()), kQuantityColumnWidth,
         DVolumeAds::StaticFormatter().GetSecondFormat()},
        {CStr(LoadFormat(kBETTransformHeader) % UnitLabel(GasInvRelativePressure_T::Instance()).ToWide() %
              DBETTransform().GetUnitText().ToWide()),
         kTransformColumnWidth, DBETTransform::StaticFormatter().GetSecondFormat()},
    };
    // The position in columns is the column number, and the AddNumber calls below rely on the same
    // order: pressure, quantity, transform.
    for (std::uint16_t c = 0; c < 3; ++c) {
        points.SetColumnTitle(c, columns[c].title);
        if (STableColumnInfo* info = points.GetColumnInfo(c)) {
            SetColumnNumberFormat(*info, columns[c].format);
            info->columnWidth = columns[c].width;
        }
    }
    const CDisplay relative = RelativeDisplay();
    const CDisplay quantity = QuantityDisplay();
    const CDisplay transform = BETTransformDisplay();
    // The three fit arrays run in parallel; the count of fitPressures governs them all.
    for (unsigned int i = 0; i < bet.fitPressures.GetCount(); ++i) {
        points.AddNumber(0, relative(bet.fitPressures[i]));
        points.AddNumber(1, quantity(bet.fitQuantities[i]));
        points.AddNumber(2, transform(bet.fitTransform[i]));
    }
    return points.GetTable();
}

// Caption of a curve in the legend. A null isotherm gives an empty caption, and a failed data item
// gets the failure text in front, so it can still be recognised in the plot.
CStr CBETReportType::CurveCaption(const GADList& isotherms, int index) const
{
    const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
    const CStr caption = isotherm != nullptr ? isotherm->GetSampleCaption() : CStr();
    return IsDataItemFailed(index) ? CStr(kBETFailedCaption) + caption : caption;
}

// Number of data items that can be drawn, the sample at index 0 included. With one isotherm the
// overlay loops, which start at 1, do not run.
int CBETReportType::CurveCount(const GADList& isotherms) const
{
    return std::min<int>(isotherms.GetCount(), kMaxDataItems);
}

// Draws the transform of the sample and, if Overlay is on, of the other data items. The axes are
// scaled before the curves are added.
CReportDataItemBase* CBETReportType::WriteBETPlotPage(CReportModel& model, CReportTypeData* report,
                                                      const GADList& isotherms, CReportDataItemBase* after)
{
    CReportGraphData* graph = NewGraph(report, after, kBETGraphTitle);
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr());
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr());
    SetBETAxisTitles(x, y, false);
    // Autoscaling pins the lower end at 0 and leaves only the upper end automatic, so the
    // intercept on the y axis stays in view when it is positive.
    if (m_graphFlags[AutoX])
        x->SetPresetRange(0.0, false, x->maximum, true);
    else
        x->SetFixedRange(m_scale[Min].X(), m_scale[Max].X());
    // The y corners are stored in internal units and are converted here, unlike the x corners
    // above, which are passed as they are.
    if (m_graphFlags[AutoY])
        y->SetPresetRange(0.0, false, y->maximum, true);
    else
        y->SetPresetRange(BETTransformDisplay()(m_scale[Min].Y()), false, BETTransformDisplay()(m_scale[Max].Y()),
                          false);
    ApplyGrid(*x, *y);

    AddBETCurve(*graph, model, CurveCaption(isotherms, 0), 0);
    // AddBETCurve gives every curve the fitted symbol; overlays replace it by one of their own
    // index, so that they differ in shape as well as colour.
    if (m_graphFlags[Overlay])
        for (int i = 1; i < CurveCount(isotherms); ++i)
            AddBETCurve(*graph, model, CurveCaption(isotherms, i), i)
                ->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
    return graph;
}

// Draws measured isotherms with their model curves. It uses the second set of flags and scale
// corners, so its scaling is independent of the BET plot's.
CReportDataItemBase* CBETReportType::WriteIsothermPage(CReportModel& model, CReportTypeData* report,
                                                       const GADList& isotherms, CReportDataItemBase* after)
{
    CReportGraphData* graph = NewGraph(report, after, kBETIsothermGraphTitle);
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr());
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr());
    SetBETAxisTitles(x, y, true);
    if (m_graphFlags[AutoX2])
        x->SetPresetRange(x->minimum, true, x->maximum, true);
    else
        x->SetFixedRange(m_scale[Min2].X(), m_scale[Max2].X());
    const CNumBETCalculation& sample = GetCalculation(0);
    // The upper end is computed from the sample alone. Without quantities there is no highest
    // point, and the next branch leaves both ends automatic.
    if (m_graphFlags[AutoY2] && sample.quantities.GetCount() > 0) {
        // Both start at the opposite end of the quantity's range, so the first value replaces
        // them.
        double highest = DVolumeAds::StaticFormatter().GetMinimum();
        double lowest = DVolumeAds::StaticFormatter().GetMaximum();
        for (unsigned int i = 0; i < sample.quantities.GetCount(); ++i) {
            highest = std::max(highest, sample.quantities[i]);
            lowest = std::min(lowest, sample.quantities[i]);
        }
        // The margin is taken from the sum of the two magnitudes, not from their difference. With
        // lowest 10 and highest 100 the axis ends at 100 + 110 * 0.05 = 105.5, then converted to
        // display units.
        y->SetPresetRange(y->minimum, true,
                 QuantityDisplay()(highest + (std::fabs(lowest) + std::fabs(highest)) * kHeadroom), false);
    } else if (m_graphFlags[AutoY2]) {
        y->SetPresetRange(y->minimum, true, y->maximum, true);
    } else {
        y->SetPresetRange(QuantityDisplay()(m_scale[Min2].Y()), false, QuantityDisplay()(m_scale[Max2].Y()), false);
    }
    ApplyGrid(*x, *y);

    AddIsothermCurve(*graph, model, CurveCaption(isotherms, 0), 0);
    if (m_graphFlags[Overlay2])
        for (int i = 1; i < CurveCount(isotherms); ++i)
            AddIsothermCurve(*graph, model, CurveCaption(isotherms, i), i)
                ->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
    return graph;
}

// Adds the fitted points as the main curve, the points outside the fit range as a curve linked to
// it, and the fit line as an overlay on the main curve. Returns the main curve, which the caller
// may restyle.
CRSGraphCurveData* CBETReportType::AddBETCurve(CReportGraphData& graph, CReportModel& model, const CStr& caption,
                                               int index)
{
    const CNumBETCalculation& bet = GetCalculation(index);
    // A negative index would wrap to a huge number in the unsigned type, so it is raised to 0.
    const auto curveIndex = static_cast<std::uint32_t>(std::max(index, 0));
    const std::uint32_t color = CurveColorFromIndex(curveIndex);
    const CDisplay relative = RelativeDisplay();
    const CDisplay transform = BETTransformDisplay();

    std::vector<double> x;
    std::vector<double> y;
    for (unsigned int i = 0; i < bet.fitPressures.GetCount(); ++i) {
        x.push_back(relative(bet.fitPressures[i]));
        y.push_back(transform(bet.fitTransform[i]));
    }
    const auto fitted = PairColumns(model, x, y);
    graph.GetLegend().placement = kLegendMode;
    CRSGraphCurveData* curve = graph.AddCurve(caption, fitted.first, kXAxis, fitted.second, kYAxis);
    curve->SetColor(color);
    curve->SetSymbol(kFittedSymbol);
    curve->SetDrawMode(kDrawPoints);
    curve->SetLineStyle(0);
    curve->Show();

    // Emptied so that the second pair does not begin with the fitted points.
    x.clear();
    y.clear();
    for (unsigned int i = 0; i < bet.otherPressures.GetCount(); ++i) {
        x.push_back(relative(bet.otherPressures[i]));
        y.push_back(transform(bet.otherTransform[i]));
    }
    const auto other = PairColumns(model, x, y);
    auto owned = std::make_unique<CRSGraphCurveData>();
    owned->SetColumn(kSlotX, other.first, kXAxis);
    owned->SetColumn(kSlotY, other.second, kYAxis);
    // Ownership passes to the main curve and owned is empty afterwards; further settings go
    // through the returned pointer.
    CRSGraphCurveData* outside = curve->LinkCurve(std::move(owned));
    outside->SetDrawMode(kDrawPoints);
    outside->SetTitle(CStr(kLeftOutTitle));
    outside->SetColor(ScaleColorSaturation(color, kLeftOutShade));
    outside->SetLineStyle(0);
    // The sample's outside points use symbol 0; an overlay's use the symbol after its own. For
    // index 2 the caller sets symbol 2 on the fitted points and this line sets 3 on the others.
    outside->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(index == 0 ? 0 : curveIndex + 1)));
    outside->Show();

    // The largest double, with either sign, marks a slope that does not exist; no line is drawn
    // then.
    if (std::fabs(bet.slope) != std::numeric_limits<double>::max()) {
        // The line in the plotted units: y scales by the transform's factor, x by the
        // relative pressure's.
        const double slope = transform(bet.slope) / relative(1.0);
        // If the transform's factor were 2 and the relative pressure's 100, a slope of 3 would
        // become 6 / 100 = 0.06. At pressure 0.5, plotted at 50, the line then rises by 3, which
        // is 0.5 * 3 in displayed units.
        CRSGraphOverlayData* line = curve->SetFitLine(slope, transform(bet.intercept));
        line->color = ScaleColorSaturation(color, kLineShade);
        line->lineStyle = 0;
        line->visible = 1;
    }
    return curve;
}

// Adds the measured points as the main curve and the BET model at the same pressures as a linked
// line. Returns the main curve.
CRSGraphCurveData* CBETReportType::AddIsothermCurve(CReportGraphData& graph, CReportModel& model,
                                                    const CStr& caption, int index)
{
    const CNumBETCalculation& bet = GetCalculation(index);
    const std::uint32_t color = CurveColorFromIndex(static_cast<std::uint32_t>(std::max(index, 0)));
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> modelValues;
    const CDisplay relative = RelativeDisplay();
    const CDisplay quantity = QuantityDisplay();
    // A failed item contributes no points, but its empty curve is still added, so the caption
    // appears and the caller has a curve to set the symbol on.
    if (!IsDataItemFailed(index)) {
        // Up to the first point that turns back or reaches saturation.
        double previous = -1.0;
        for (unsigned int i = 0; i < bet.relativePressures.GetCount(); ++i) {
            const double p = bet.relativePressures[i];
            // Equal pressures are kept, only a drop ends the loop. From 0.1, 0.3, 0.3, 0.2 the
            // first three are drawn; from 0.5, 1.0 only the first, as the BET equation has a pole
            // at 1.
            if (p < previous || p >= 1.0)
                break;
            previous = p;
            x.push_back(relative(p));
            y.push_back(quantity(bet.quantities[i]));
            // The model curve may be shorter than the data; missing values become 0, which keeps
            // the three vectors equally long.
            modelValues.push_back(quantity(i < bet.curve.GetCount() ? bet.curve[i] : 0.0));
        }
    }
    const auto points = PairColumns(model, x, y);
    CRSGraphCurveData* curve = graph.AddCurve(caption, points.first, kXAxis, points.second, kYAxis);
    curve->SetColor(color);
    curve->SetDrawMode(kDrawPoints);
    curve->SetLineStyle(0);
    curve->Show();
    graph.GetLegend().placement = kLegendMode;

    // Reuses the x values of the measured points, so every model value stands at the pressure of
    // its point.
    const auto modelled = PairColumns(model, x, modelValues);
    auto owned = std::make_unique<CRSGraphCurveData>();
    owned->SetColumn(kSlotX, modelled.first, kXAxis);
    owned->SetColumn(kSlotY, modelled.second, kYAxis);
    CRSGraphCurveData* line = curve->LinkCurve(std::move(owned));
    line->SetDrawMode(kDrawLine);
    line->SetFlagA(1);
    line->SetTitle(CStr(kModelCurveTitle));
    line->SetColor(ScaleColorSaturation(color, kLineShade));
    line->SetLineStyle(0);
    line->Show();
    return curve;
}

// Writes the results of one data item into a table the caller has opened.
void CBETReportType::AddResultRows(CReportParamTable& results, int index) const
{
    const CNumBETCalculation& bet = GetCalculation(index);
    // Five exact zeros together mean that no fit was made. One nonzero value is enough for the
    // full list, so a slope of 0 with a correlation of 0.9 is still reported.
    if (bet.slope != 0.0 || bet.slopeError != 0.0 || bet.intercept != 0.0 || bet.interceptError != 0.0 ||
        bet.correlation != 0.0) {
        // A named object because AddRangeRow takes the unit by address; the cross-section row
        // below does the same.
        const CStr areaUnit(kBETAreaUnit);
        results.AddRangeRow(kBETAreaRow, 4, bet.surfaceArea, bet.surfaceAreaError, &areaUnit);
        AddValueUncertaintyRow(results, CStr(kBETSlopeRow), Quantity<DBETTransform>(bet.slope),
                               Quantity<DBETTransform>(bet.slopeError));
        AddValueUncertaintyRow(results, CStr(kBETInterceptRow), Quantity<DBETTransform>(bet.intercept),
                               Quantity<DBETTransform>(bet.interceptError));
        results.AddNumberRow(kBETConstantRow, 6, bet.constantC);
        AddValueLine(results, CStr(kMonolayerRow), Quantity<DVolumeAds>(bet.monolayerQuantity));
        results.AddNumberRow(kBETCorrelationRow, 7, bet.correlation);
        const CStr areaOfMolecule(kCrossSectionUnit);
        results.AddNumberRow(kBETCrossSectionRow, 4, bet.crossSection, &areaOfMolecule);
    } else {
        // A single row says that there are no results, so the table is not left empty.
        results.AddRow(static_cast<int>(kBETNoResultsRow), static_cast<int>(kNoResultsValue));
    }
}
