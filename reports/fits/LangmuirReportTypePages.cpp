// The pages of the Langmuir report: the error page when a data set failed, the results
// with the fitted points, the Langmuir plot and the isotherm with the fitted curve; and
// the graph and result list of its interactive editor.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/range/PointBounds.h"
#include "reports/fits/BETLangmuirPageParts.h"
#include "reports/fits/BETLangmuirTablePlace.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/LangmuirTexts.h"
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
using NFitPages::PressureSymbol;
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
using NBETLangmuirPages::Fill;
using NBETLangmuirPages::QuantityDisplay;
using NBETLangmuirPages::SampleCaption;

constexpr unsigned int kLangmuirErrorPageTitle = 8161;
constexpr unsigned int kLangmuirResultsPageTitle = 8162;
constexpr unsigned int kLangmuirPageTitle = 8163;
constexpr unsigned int kLangmuirIsothermPageTitle = 8164;
constexpr unsigned int kLangmuirTooFewPointsLine = 5065;

constexpr unsigned int kLangmuirResultsTitle = 5100;
constexpr unsigned int kLangmuirAreaRow = 5101;
constexpr unsigned int kLangmuirAreaUnit = 1861;
constexpr unsigned int kLangmuirSlopeRow = 5104;
constexpr unsigned int kLangmuirInterceptRow = 5105;
constexpr unsigned int kLangmuirConstantRow = 5106;
constexpr unsigned int kLangmuirCorrelationRow = 5110;
constexpr unsigned int kLangmuirCrossSectionRow = 5111;
constexpr unsigned int kLangmuirPressureHeader = 5114;
constexpr unsigned int kLangmuirQuantityHeader = 5115;
constexpr unsigned int kLangmuirTransformHeader = 5116;

constexpr unsigned int kLangmuirGraphTitle = 5132;
constexpr unsigned int kLangmuirIsothermGraphTitle = 5133;
constexpr unsigned int kOverlayGraphTitle = 5134;
constexpr unsigned int kTransformColumn = 5136;
constexpr unsigned int kLangmuirFittedCurveTitle = 5137;
constexpr unsigned int kLangmuirQuantityColumn = 5502;

constexpr SReportRect kLangmuirGraphRect{75, 0, 775, 630};

CStr PressureTitle() { return WithLabel(kLangmuirPressureHeader, DPressureAbs().GetUnitText()); }
CStr AdsorbedQuantityTitle(unsigned int formatId) { return WithLabel(formatId, DVolumeAds().GetUnitText()); }
// p/Q with p in the user's notation, in the pressure unit over the quantity-adsorbed unit: the
// units its values are shown in.
CStr TransformTitle(unsigned int formatId)
{
    // The arguments fill the format in a fixed order: pressure symbol, pressure unit, quantity
    // unit. A text used with this function needs its placeholders in that order.
    return CStr(LoadFormat(formatId) % PressureSymbol().ToWide() %
                DPressureAbs().GetUnitText().ToWide() % DVolumeAds().GetUnitText().ToWide());
}

CDisplay PressureDisplay() { return CDisplay(DPressureAbs::StaticFormatter()); }
CDisplay LangmuirTransformDisplay() { return CDisplay(DLangmuirTransform::StaticFormatter()); }

// Inside the bounds, where a pressure printing like a bound counts as that bound.
bool InsideListed(double p, double minimum, double maximum)
{
    // The numeric test comes first, so the texts are built only for a pressure that fails it.
    if (IsWithinAtStoredPrecision(p, minimum, maximum))
        return true;
    const auto text = [](double value) { return Quantity<DPressureAbs>(value).GetSecondText(); };
    const CStr shown = text(p);
    // Each side passes either by value or by equal text. If the bound 100 and a pressure of
    // 99.9996 both print as 100.00, the point is accepted, so the table does not drop a row that
    // reads as lying on the bound.
    return (p >= minimum || shown == text(minimum)) && (p <= maximum || shown == text(maximum));
}

void FillCurve(CRSGraphCurveData* curve, const std::vector<double>& x, const std::vector<double>& y)
{
    // Callers may pass on a linked curve without testing it first. Empty vectors are used to clear
    // a curve.
    if (curve == nullptr)
        return;
    Fill(curve->GetColumn(kSlotX), x);
    Fill(curve->GetColumn(kSlotY), y);
}

CDataSetColumn* NamedDataColumn(CReportModel& model, const CStr& name)
{
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetName(name);
    return column;
}

// x, y: the stored plot range when the axis is not automatic, in display units.
void ScaleAxis(CRSGraphAxisData& axis, bool automatic, bool fromZero, double low, double high,
               const CDisplay& display)
{
    // With fromZero the low end is preset to 0.0 with its flag false; otherwise the axis's own
    // minimum goes in with the flag true. The high end is treated alike in both cases. A fixed
    // range is stored in base units and has to pass through display, or it would not match the
    // plotted values.
    if (automatic)
        axis.SetPresetRange(fromZero ? 0.0 : axis.minimum, !fromZero, axis.maximum, true);
    else
        axis.SetFixedRange(display(low), display(high));
}

}  // namespace

int CLangmuirReportType::GetPageCount() const
{
    // The four conditions must stay the same as those in GetPageKind, or a page number would be
    // counted that has no kind. With the default options the count is 0 + 1 + 1 + 0 = 2, and a
    // failed data set makes it 3.
    return (m_failed ? 1 : 0) + (m_showResultsPage ? 1 : 0) + (m_showLangmuirPlot ? 1 : 0) +
           (m_showIsothermPlot ? 1 : 0);
}

CLangmuirReportType::EPageKind CLangmuirReportType::GetPageKind(int page) const
{
    // Page numbers run without gaps over the pages that are present, so the same number can mean
    // different pages. With the default options page 0 is the results page and page 1 the Langmuir
    // plot; after a failure page 0 is the error page and the others move up by one.
    std::vector<EPageKind> kinds;
    if (m_failed)
        kinds.push_back(ErrorPage);
    if (m_showResultsPage)
        kinds.push_back(ResultsPage);
    if (m_showLangmuirPlot)
        kinds.push_back(LangmuirPage);
    if (m_showIsothermPlot)
        kinds.push_back(IsothermPage);
    // A number outside the list, negative ones included, answers ErrorPage, so GetPageTitle can
    // index its table with any result.
    return page >= 0 && static_cast<std::size_t>(page) < kinds.size() ? kinds[page] : ErrorPage;
}

CStr CLangmuirReportType::GetPageTitle(int page) const
{
    // Indexed by the value of EPageKind, so the order here must follow that enum.
    constexpr unsigned int titles[] = {kLangmuirErrorPageTitle, kLangmuirResultsPageTitle, kLangmuirPageTitle,
                                       kLangmuirIsothermPageTitle};
    return CStr(titles[GetPageKind(page)]);
}

CReportDataItemBase* CLangmuirReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                    GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The error page is dealt with before any data set is looked at, so it can be written even
    // when the list is empty.
    const EPageKind kind = GetPageKind(page);
    if (kind == ErrorPage) {
        // The banner heads the page; the error table follows the given item all the same.
        AddValidationNotice(isotherms, report, after);
        return DoError(report, model, after);
    }
    // Only the first data set is required here; gaps further on are skipped by the graph loop.
    if (isotherms.GetCount() == 0 || isotherms.GetAt(0) == nullptr) {
        ErrorNoSampleData();
        return after;
    }
    after = AddValidationNotice(isotherms, report, after);
    // The page writers below read the result members and do not calculate the first data set
    // themselves. Calculating for each page also replaces what an overlay plot may have left there
    // from its last data set.
    Calculate(*isotherms.GetAt(0));
    // A straight line needs two points; with fewer, a line of text takes the place of the table or
    // graph.
    if (m_fitPoints.GetCount() < 2) {
        CReportTextData* line = report->AddTextItem();
        line->SetText(CStr(kLangmuirTooFewPointsLine));
        line->SetRect(kLineRect, true);
        LinkBelowOrAlone(*line, after);
        return after;
    }
    // ErrorPage has already returned above, so the default case stands for IsothermPage.
    switch (kind) {
    case ResultsPage: return WriteResultsPage(model, report, after);
    case LangmuirPage: return WriteGraphPage(report, model, isotherms, after, LangmuirPlot);
    default: return WriteGraphPage(report, model, isotherms, after, IsothermPlot);
    }
}

// Shared by the results page and the interactive editor. It shows the members as they stand, so
// Calculate must have run before.
void CLangmuirReportType::AddResultRows(CReportParamTable& table) const
{
    const CStr areaUnit(kLangmuirAreaUnit);
    table.AddRangeRow(static_cast<int>(kLangmuirAreaRow), 4, m_surfaceArea, m_surfaceAreaError, &areaUnit);
    // The quantity types follow from the fitted equation: the slope 1/Qm is an inverse volume, the
    // intercept 1/(b Qm) a pressure over a volume, and the constant b, slope over intercept, an
    // inverse pressure. With Qm = 20 and b = 0.5 the slope is 0.05, the intercept 0.1, and 0.05 /
    // 0.1 gives 0.5 again.
    AddValueUncertaintyRow(table, CStr(kLangmuirSlopeRow), Quantity<DInverseVolume>(m_fit.slope),
                           Quantity<DInverseVolume>(m_fit.slopeError));
    AddValueUncertaintyRow(table, CStr(kLangmuirInterceptRow), Quantity<DLangmuirTransform>(m_fit.intercept),
                           Quantity<DLangmuirTransform>(m_fit.interceptError));
    AddValueLine(table, CStr(kLangmuirConstantRow), Quantity<DInversePressure>(m_constant));
    AddValueLine(table, CStr(kMonolayerRow), Quantity<DMonolayerCapacity>(m_monolayerCapacity));
    table.AddNumberRow(static_cast<int>(kLangmuirCorrelationRow), 6, m_fit.correlation);
    const CStr areaOfMolecule(kCrossSectionUnit);
    table.AddNumberRow(static_cast<int>(kLangmuirCrossSectionRow), 4, m_crossSection, &areaOfMolecule);
}

CReportDataItemBase* CLangmuirReportType::WriteResultsPage(CReportModel& model, CReportTypeData* report,
                                                           CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    {
        // The table lives in its own scope, so it is finished before last is read for placing the
        // next one.
        CReportParamTable results(report, &last, CStr(kLangmuirResultsTitle), kTableLeft, kTableRight, model);
        LinkBelowOrAlone(*results.GetTable(), after);
        AddResultRows(results);
    }
    // The item is kept in a copy because the second table also receives the address of last and
    // may change it before the link is made.
    CReportDataItemBase* previous = last;
    CReportColumnTable points(report, &last, CStr(), 3, kTableLeft, kTableRight, model);
    LinkBelowOrAlone(*points.GetTable(), previous);
    const CStr titles[] = {PressureTitle(), AdsorbedQuantityTitle(kLangmuirQuantityHeader),
                           TransformTitle(kLangmuirTransformHeader)};
    // Same order as the titles and the three AddNumber calls below; a column moved in one place
    // must be moved in all of them.
    const SNumberFormat formats[] = {DPressureAbs::StaticFormatter().GetSecondFormat(),
                                     DVolumeAds::StaticFormatter().GetSecondFormat(),
                                     DLangmuirTransform::StaticFormatter().GetSecondFormat()};
    for (std::uint16_t c = 0; c < 3; ++c) {
        points.SetColumnTitle(c, titles[c]);
        if (STableColumnInfo* info = points.GetColumnInfo(c))
            SetColumnNumberFormat(*info, formats[c]);
    }
    const CDisplay pressure = PressureDisplay();
    const CDisplay quantity = QuantityDisplay();
    const CDisplay transform = LangmuirTransformDisplay();
    // One index reads both tables, so entry i of each must belong to the same point and
    // m_fitPoints must be at least as long as m_transformPoints.
    for (std::uint16_t i = 0; i < m_transformPoints.GetCount(); ++i) {
        const double p = m_fitPoints[i].X();
        // The transform points can include some outside the fit range; these get no row. Pressures
        // that print like a bound are still listed, which is wider than the test
        // FillTransformCurve uses.
        if (!InsideListed(p, m_fitMinimum, m_fitMaximum))
            continue;
        points.AddNumber(0, pressure(p));
        points.AddNumber(1, quantity(m_fitPoints[i].Y()));
        points.AddNumber(2, transform(m_transformPoints[i].Y()));
    }
    return points.GetTable();
}

CReportDataItemBase* CLangmuirReportType::WriteGraphPage(CReportTypeData* report, CReportModel& model,
                                                         GADList& isotherms, CReportDataItemBase* after, EPlot plot)
{
    // Repeated from WritePage because this method is public and can be called on its own. The
    // first data set must then have been calculated by the caller.
    if (isotherms.GetCount() == 0 || isotherms.GetAt(0) == nullptr)
        return after;
    const SLangmuirPlotOptions& options = GetPlot(plot);
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(kLangmuirGraphRect, true);
    LinkBelowOrAlone(*graph, after);
    // The overlay title takes precedence over the plot's own title.
    graph->SetTitle(CStr(options.showOverlays ? kOverlayGraphTitle
                         : plot == LangmuirPlot ? kLangmuirGraphTitle
                                                : kLangmuirIsothermGraphTitle));
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y, plot);
    // Automatic axes of the Langmuir plot begin at 0.0, which brings the intercept at zero
    // pressure into the range; those of the isotherm plot begin at the axis's own minimum.
    const bool fromZero = plot == LangmuirPlot;
    ScaleAxis(*x, options.xAutomatic != 0, fromZero, options.minimum.X(), options.maximum.X(), PressureDisplay());
    ScaleAxis(*y, options.yAutomatic != 0, fromZero, options.minimum.Y(), options.maximum.Y(),
              plot == LangmuirPlot ? LangmuirTransformDisplay() : QuantityDisplay());
    for (CRSGraphAxisData* axis : {x, y})
        axis->reversed = 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->GetLegend().placement = kLegendMode;

    // Without overlays only the sample is drawn. With them the number is capped at the size of the
    // per-data-set failure table: 30 data sets give 26 curves.
    const int count = options.showOverlays ? std::min<int>(isotherms.GetCount(), kMaxDataItems) : 1;
    // There is a single set of result members, so each data set must be drawn before the next one
    // is calculated. When overlays are drawn, the members afterwards hold the results of the last
    // data set calculated, not those of the sample.
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        // A gap does not shift the numbering: later data sets keep the colour and symbol of their
        // own index.
        if (isotherm == nullptr)
            continue;
        // The sample was calculated by the page writer.
        if (i > 0)
            Calculate(*isotherm);
        CRSGraphCurveData* curve = AddCurvePair(*graph, model, i, SampleCaption(isotherms, i), plot);
        if (plot == LangmuirPlot)
            FillTransformCurve(curve, *isotherm);
        else
            FillIsothermCurve(curve, i);
        // Overlays replace the symbol set by AddCurvePair with one of their own; the sample keeps
        // the first.
        if (i > 0)
            curve->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
    }
    return graph;
}

// Creates two curves for a data set, without values: the measured points, and linked to them
// either the fitted isotherm or the points left out of the fit. The matching Fill method supplies
// the numbers later and finds the second curve through GetLinkedCurve.
CRSGraphCurveData* CLangmuirReportType::AddCurvePair(CReportGraphData& graph, CReportModel& model, int index,
                                                     const CStr& caption, EPlot plot)
{
    // A negative index takes the first colour; cast directly it would become a very large number.
    const std::uint32_t color = CurveColorFromIndex(static_cast<std::uint32_t>(std::max(index, 0)));
    const bool isotherm = plot == IsothermPlot;
    const CStr yName = isotherm ? AdsorbedQuantityTitle(kLangmuirQuantityColumn) : TransformTitle(kTransformColumn);
    CRSGraphCurveData* curve = graph.AddCurve(caption, NamedDataColumn(model, PressureTitle()), kXAxis,
                                              NamedDataColumn(model, yName), kYAxis);
    curve->SetDrawMode(kDrawPoints);
    curve->SetColor(color);
    curve->SetLineStyle(0);
    curve->Show();
    graph.GetLegend().placement = kLegendMode;

    // The second curve gets its columns before it is handed over, because owned is empty after the
    // move and only the returned pointer may be used.
    auto owned = std::make_unique<CRSGraphCurveData>();
    if (isotherm) {
        owned->SetColumn(kSlotX, NamedDataColumn(model, PressureTitle()), kXAxis);
        owned->SetColumn(kSlotY, NamedDataColumn(model, yName), kYAxis);
    } else {
        owned->SetColumn(kSlotX, model.NewDataSetColumn()->GetObject(), kXAxis);
        owned->SetColumn(kSlotY, model.NewDataSetColumn()->GetObject(), kYAxis);
    }
    CRSGraphCurveData* second = curve->LinkCurve(std::move(owned));
    second->SetLineStyle(0);
    if (isotherm) {
        second->SetDrawMode(kDrawLine);
        second->SetTitle(CStr(kLangmuirFittedCurveTitle));
        second->SetColor(ScaleColorSaturation(color, kLineShade));
    } else {
        curve->SetSymbol(kFittedSymbol);
        second->SetSymbol(0);
        second->SetDrawMode(kDrawPoints);
        second->SetTitle(CStr(kLeftOutTitle));
        second->SetContinuation(1);  // the marker of the points left out
        second->SetColor(ScaleColorSaturation(color, kLeftOutShade));
        // The zeros are placeholders until FillTransformCurve knows the fit. Colour and style are
        // set here and remain, since that method exchanges only the model of an existing line.
        CRSGraphOverlayData* line = curve->SetFitLine(0.0, 0.0);
        line->color = ScaleColorSaturation(color, kLineShade);
        line->lineStyle = 0;
        line->visible = 1;
    }
    second->Show();
    return curve;
}

void CLangmuirReportType::FillTransformCurve(CRSGraphCurveData* curve, const GAD& isotherm) const
{
    if (curve == nullptr)
        return;
    // Both curves are emptied before anything can return early, so a data set without Langmuir
    // options shows no points instead of those of an earlier refresh.
    FillCurve(curve, {}, {});
    FillCurve(curve->GetLinkedCurve(), {}, {});
    // The fit range comes from the data set's own report options, not from this object, so each
    // overlay is divided by its own bounds. The cast gives null when there is no report of this
    // type.
    const auto* options = dynamic_cast<const CLangmuirReportType*>(isotherm.GetReportType(kReportNumber));
    if (options == nullptr)
        return;
    const CDisplay pressure = PressureDisplay();
    const CDisplay transform = LangmuirTransformDisplay();
    std::vector<double> x, y, outX, outY;
    // Splits the points over the pair. With a fit range of 100 to 500, pressures 50, 300 and 600
    // send 300 to the main curve and the other two to the linked one.
    for (const CVXPoint& point : m_transformPoints) {
        const bool inside = IsWithinAtStoredPrecision(point.X(), options->m_fitMinimum, options->m_fitMaximum);
        (inside ? x : outX).push_back(pressure(point.X()));
        (inside ? y : outY).push_back(transform(point.Y()));
    }
    FillCurve(curve, x, y);
    FillCurve(curve->GetLinkedCurve(), outX, outY);
    // With fewer than two points there is no line to describe, and the overlay is left as it was.
    if (m_fitPoints.GetCount() > 1) {
        const double intercept = transform(m_fit.intercept);
        // The slope needs only the quantity factor: y is shown in pressure over quantity and x in
        // pressure, so the pressure factor cancels. With a pressure factor of 2 and a quantity
        // factor of 4, a slope of 0.08 becomes 0.02: a step of 10 in p is shown as 20, its rise of
        // 0.8 as 0.8 * 2 / 4 = 0.4, and 0.4 / 20 = 0.02.
        const double slope = m_fit.slope / QuantityDisplay().Factor();
        // StraightLine takes the intercept first, SetFitLine the slope first; swapping them would
        // still compile.
        if (CRSGraphOverlayData* line = curve->GetFitLine())
            line->model = SLinearModelRecord::StraightLine(intercept, slope);
        else
            curve->SetFitLine(slope, intercept);
    }
}

// Reads the members of the last calculation, so index must be the data set that was calculated
// last; it serves here only to look up the failure mark.
void CLangmuirReportType::FillIsothermCurve(CRSGraphCurveData* curve, int index) const
{
    if (curve == nullptr)
        return;
    std::vector<double> x, y, fitted;
    // For a failed data set the vectors stay empty, and the calls at the end then clear both
    // curves.
    if (!IsDataItemFailed(index)) {
        const CDisplay pressure = PressureDisplay();
        const CDisplay quantity = QuantityDisplay();
        // The adsorption branch only: up to the first point whose pressure falls back.
        double previous = -1.0;
        // The start value of -1.0 lets a first pressure of 0 through. Equal pressures are kept:
        // 10, 50, 50, 90, 70, 95 gives the first four points, stops at 70 and does not reach 95.
        for (std::uint16_t i = 0; i < m_isothermPoints.GetCount(); ++i) {
            const double p = pressure(m_isothermPoints[i].X());
            if (p < previous)
                break;
            previous = p;
            x.push_back(p);
            y.push_back(quantity(m_isothermPoints[i].Y()));
            // The fitted quantities are read by the isotherm's index, so Calculate must leave one
            // for each isotherm point used here.
            fitted.push_back(quantity(m_fittedQuantities[i]));
        }
    }
    FillCurve(curve, x, y);
    // Measured and fitted curve share the same pressures, so the fit is drawn at the measured
    // points and ends where the branch ends.
    FillCurve(curve->GetLinkedCurve(), x, fitted);
}

void CLangmuirReportType::SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, EPlot plot)
{
    // Both axes are needed; if one is missing, the other keeps its title too.
    if (x == nullptr || y == nullptr)
        return;
    x->title = PressureTitle();
    y->title = plot == IsothermPlot ? AdsorbedQuantityTitle(kLangmuirQuantityColumn) : TransformTitle(kTransformColumn);
}

// Sets up title, axes and one curve per data set. It does not call Calculate itself;
// RefreshInteractiveCurves calculates and fills the curves, and can be repeated when the fit range
// moves.
int CLangmuirReportType::BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms)
{
    graph.SetTitle(CStr(kLangmuirGraphTitle));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y, LangmuirPlot);
    // Unlike on the report page, fromZero is false, so an automatic axis begins at its own minimum
    // and not at 0.0.
    ScaleAxis(*x, m_langmuirPlot.xAutomatic != 0, false, m_langmuirPlot.minimum.X(), m_langmuirPlot.maximum.X(),
              PressureDisplay());
    ScaleAxis(*y, m_langmuirPlot.yAutomatic != 0, false, m_langmuirPlot.minimum.Y(), m_langmuirPlot.maximum.Y(),
              LangmuirTransformDisplay());
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    const int count = GetDataItemCount(isotherms);
    // The curves are added in data set order, which RefreshInteractiveCurves relies on to match
    // them by position.
    for (int i = 0; i < count; ++i)
        AddGraphCurve(graph, model, SampleCaption(isotherms, i), kXAxis, kYAxis, static_cast<std::uint16_t>(i), 1,
                      true, 0);
    return count;
}

int CLangmuirReportType::RefreshInteractiveCurves(CReportGraphData& graph, GADList& isotherms)
{
    SetAxisTitles(graph.FindAxis(kXAxis), graph.FindAxis(kYAxis), LangmuirPlot);
    // The curves are collected into a vector so that data set i can be paired with curve i. Curves
    // added to the graph in another order would receive the wrong points.
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    const int count = GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (isotherm == nullptr)
            continue;
        // Calculation and filling have to alternate, because FillTransformCurve reads the members
        // that the next Calculate overwrites.
        Calculate(*isotherm);
        // Guards against a graph with fewer curves than data sets; the surplus ones are calculated
        // but not drawn.
        if (static_cast<std::size_t>(i) < curves.size())
            FillTransformCurve(curves[i], *isotherm);
    }
    return count;
}

void CLangmuirReportType::WriteInteractiveResults(CReportParamTable& table, GADList& isotherms)
{
    // A refresh leaves the results of its last data set in the members, so the first one is
    // calculated again before its numbers are listed.
    if (isotherms.GetCount() > 0 && isotherms.GetAt(0) != nullptr)
        Calculate(*isotherms.GetAt(0));
    // A fit whose five numbers are all zero counts as no result and gets a single row saying so.
    // One value other than zero is enough to list the full set, so a flat line with slope 0 and an
    // intercept of 0.1 is still shown.
    if (m_fit.slope != 0.0 || m_fit.slopeError != 0.0 || m_fit.intercept != 0.0 || m_fit.interceptError != 0.0 ||
        m_fit.correlation != 0.0)
        AddResultRows(table);
    else
        table.AddRow(static_cast<int>(NLangmuirTexts::kResults), static_cast<int>(kNoResultsValue));
}
