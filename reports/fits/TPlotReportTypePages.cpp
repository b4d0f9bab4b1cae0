// The pages of the t-plot report: the error page when a data set was flagged, the table
// page (results, thickness curve, points) and the graph page (quantity adsorbed against
// thickness with the fit line), and the graph of its interactive editor.
#include <algorithm>
#include <sstream>
#include <vector>

#include "calc/TPlotCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FitReportTexts.h"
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

// Draws finished results; nothing is fitted here. WritePage maps a page number to the error, table
// or graph page, and GetPageCount and GetPageTitle must follow the same order. The table page
// shows result 0 only, while the graph can add a curve for each overlay. AddCurve makes the empty
// curves of the graph page and FillCurve puts the points and the line into them; the interactive
// graph likewise is built first and filled by RefreshInteractiveGraph. Results stay in stored
// units and are converted on their way out, so range tests come before conversion.
constexpr unsigned int kTPlotResultsTitle = 5542;
constexpr unsigned int kTPlotVolumeRow = 5543;
constexpr unsigned int kMicroporeAreaRow = 5544;
constexpr unsigned int kExternalAreaRow = 5545;
constexpr unsigned int kTPlotSlopeRow = 5550;
constexpr unsigned int kTPlotInterceptRow = 5551;
constexpr unsigned int kTPlotCorrelationRow = 5552;
constexpr unsigned int kCorrectionFactorRow = 5555;
constexpr unsigned int kSourceRowFormat = 5560;
constexpr unsigned int kThicknessRangeRow = 5553;
constexpr unsigned int kCurveRow = 5570;
constexpr unsigned int kSurfaceAreaUnit = 1861;
constexpr unsigned int kPerAreaLead = 1860;
constexpr unsigned int kPerAreaTail = 1209;
constexpr unsigned int kNoBETArea = 5577;
constexpr unsigned int kTPlotNoResultsValue = 5066;
constexpr unsigned int kThicknessCurveTitle = 5620;
constexpr unsigned int kTPlotPressureHeader = 5565;
constexpr unsigned int kThicknessHeader = 5566;
constexpr unsigned int kTPlotQuantityHeader = 5567;
constexpr unsigned int kTPlotFittedHeader = 5621;
constexpr unsigned int kPointsTitle = 5073;
constexpr unsigned int kFootnote = 5601;
constexpr unsigned int kTPlotGraphTitle = 5612;
constexpr unsigned int kTPlotXTitle = 5615;
constexpr unsigned int kTPlotYTitle = 5614;
constexpr unsigned int kThicknessColumnName = 5500;
constexpr unsigned int kQuantityColumnName = 5502;
// The quantity unit whose slope unit reads "quantity·thickness".
constexpr std::uint16_t kMolarQuantityChoice = 26;

constexpr SReportRect kFootnoteRect{75, 0, 775, 0};

// The display object converts a value when called. Its Factor() gives the bare multiplier, needed
// for slopes and intercepts, which are no plain thickness or quantity.
CDisplay ThicknessDisplay() { return CDisplay(DThickness::StaticFormatter()); }
CDisplay AdsorbedQuantityDisplay() { return CDisplay(DVolumeAds::StaticFormatter()); }

CStr ThicknessLabel() { return UnitLabel(SmallLength_T::Instance()); }
CStr QuantityLabel() { return UnitLabel(GasAmountAdsorbed_T::Instance()); }

// Reads the active unit choice on each call, so the label follows a change of units. It must
// describe the same scaling as the slope row, which multiplies by the quantity factor and divides
// by the thickness factor.
CStr SlopeUnit()
{
    if (GetBaseUnits().GetActiveChoice(GasAmountAdsorbed_T::Instance()) == kMolarQuantityChoice)
        return CStr(boost::wformat(L"%s\u00B7%s") % QuantityLabel().ToWide() % ThicknessLabel().ToWide());
    return CStr(boost::wformat(L"%s\u00B7%s %s") % CStr(kPerAreaLead).ToWide() % ThicknessLabel().ToWide() %
                CStr(kPerAreaTail).ToWide());
}

// Whether the micropore area means nothing: no micropore volume, or a total area not
// above the external one.
bool MicroporeAreaVoid(const CTPlotCalc& result)
{
    // The negated comparison also catches equal areas and an area that is not a number. With no
    // reference area (0) and an external area of 50, the result is void, as it is for 100 against
    // 120.
    return result.microporeVolume <= 0.0 || !(result.referenceArea > result.externalArea);
}

CDataSetColumn* NewTitledColumn(CReportModel& model, unsigned int nameId, const CStr& label)
{
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetName(WithLabel(nameId, label));
    return column;
}

void RefillColumn(CDataSetColumn* column, const std::vector<double>& values)
{
    // The size goes along with the pointer, so an empty vector is passed as zero values and its
    // pointer is not relied on.
    if (column != nullptr)
        column->SetValues(values.data(), values.size());
}

CStr DataSetCaption(const GADList& isotherms, int index)
{
    // An index for which the list has no isotherm gives an empty caption, so a curve can still be
    // made for it.
    const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
    return isotherm != nullptr ? isotherm->GetSampleCaption() : CStr();
}

}  // namespace

int CTPlotReportType::GetPageCount() const
{
    // Must count by the same three switches that GetPageTitle and WritePage go by. Flagged, with
    // the table off and the graph on, gives 2: page 0 is the error page and page 1 the graph.
    return (m_flagged ? 1 : 0) + (m_showTable ? 1 : 0) + (m_showGraph ? 1 : 0);
}

CStr CTPlotReportType::GetPageTitle(int page) const
{
    // Collects only the titles of the pages in use, in page order, so the page number indexes them
    // directly. With no error page and the table off, page 0 is the graph title. A number outside
    // the list gives an empty title.
    std::vector<unsigned int> titles;
    if (m_flagged)
        titles.push_back(NFitTexts::kErrorPageTitle);
    if (m_showTable)
        titles.push_back(NFitTexts::kTablePageTitle);
    if (m_showGraph)
        titles.push_back(NFitTexts::kPlotPageTitle);
    if (page < 0 || static_cast<std::size_t>(page) >= titles.size())
        return CStr();
    return CStr(kNameText) + CStr(titles[page]);
}

CReportDataItemBase* CTPlotReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                 GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // Keeps the item that came in, because after is replaced by what the notice call returns. The
    // error page is placed from this earlier item, the other pages from the new one.
    CReportDataItemBase* const passed = after;
    after = AddValidationNotice(isotherms, report, after);
    if (m_flagged && page == 0)
        return DoError(report, model, passed);
    // Takes the error page out of the numbering, so k counts from the first normal page. Flagged
    // and page 1 gives k = 0, the table page if it is shown.
    const int k = m_flagged ? page - 1 : page;
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    // Whatever is not the table page becomes the graph page: k = 1 with the table on, k = 0 with
    // it off. The page number must therefore stay below GetPageCount().
    if (m_showTable && k == 0)
        return WriteTablePage(model, report, after);
    return WriteGraphPage(model, report, isotherms, after);
}

void CTPlotReportType::WriteResultsTable(CReportParamTable& table) const
{
    const CTPlotCalc& result = GetResult(0);
    // Three statuses get the full set of rows, among them a fit without a reference area and one
    // with too few points in range. For the rest a single "no results" row stands in, so no
    // meaningless numbers are printed.
    if (result.status != CTPlotCalc::Computed && result.status != CTPlotCalc::ComputedNoReferenceArea &&
        result.status != CTPlotCalc::TooFewPointsInRange) {
        table.AddRow(NFitTexts::kNoResultsRow, static_cast<int>(kTPlotNoResultsValue));
        return;
    }
    const CStr areaUnit(kSurfaceAreaUnit);
    const double qf = AdsorbedQuantityDisplay().Factor();
    const double tf = ThicknessDisplay().Factor();
    AddValueLine(table, CStr(kTPlotVolumeRow), Quantity<DPoreVolume>(result.microporeVolume));
    // The star points to the footnote that WriteTablePage adds under the points table. Both places
    // use MicroporeAreaVoid, so a change to the test reaches both.
    if (MicroporeAreaVoid(result))
        table.AddRow(static_cast<int>(kMicroporeAreaRow), CStr(u"*"));
    else
        table.AddNumberRow(static_cast<int>(kMicroporeAreaRow), 4, result.microporeArea, &areaUnit);
    table.AddNumberRow(static_cast<int>(kExternalAreaRow), 4, result.externalArea, &areaUnit);
    const CStr slopeUnit = SlopeUnit();
    // The slope is quantity per thickness, so it is multiplied by the quantity factor and divided
    // by the thickness factor. With factors 2 and 0.1, a stored slope of 3 shows as 60. The error
    // scales the same way; the intercept below is a quantity and takes the quantity factor only.
    table.AddRangeRow(static_cast<int>(kTPlotSlopeRow), 6, result.slope * qf / tf, result.slopeError * qf / tf,
                      &slopeUnit);
    const CStr quantityUnit = QuantityLabel();
    table.AddRangeRow(static_cast<int>(kTPlotInterceptRow), 6, result.intercept * qf, result.interceptError * qf,
                      &quantityUnit);
    table.AddNumberRow(static_cast<int>(kTPlotCorrelationRow), 6, result.correlation);
    table.AddNumberRow(static_cast<int>(kCorrectionFactorRow), 3, GetCorrectionFactor());
    table.AddNumberRow(NFitTexts::kDensityRow, 7, result.densityFactor);
    const CStr sourceCaption(LoadFormat(kSourceRowFormat) % GetAreaSourceText().ToWide());
    // Without a positive reference area the row keeps its caption but gives a reason instead of a
    // number: one text for the BET source, another for the other sources.
    if (result.referenceArea > 0.0)
        table.AddNumberRow(sourceCaption, 4, result.referenceArea, &areaUnit);
    else
        table.AddRow(sourceCaption, CStr(m_areaSource == BETArea ? kNoBETArea : kNoAreaText));
    // Prints the range set in the options, whereas the stars in the points table go by the limits
    // held in the result.
    FormatRangeText(table, CStr(kThicknessRangeRow), Quantity<DThickness>(GetThicknessMin()),
                    Quantity<DThickness>(GetThicknessMax()));
    table.AddRow(static_cast<int>(kCurveRow), GetCurveName());
}

CReportDataItemBase* CTPlotReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                      CReportDataItemBase* after)
{
    const CTPlotCalc& result = GetResult(0);
    // Each table on this page is given the address of last, which is how they are chained one
    // below the other. The inner block ends the results table before the next one starts.
    CReportDataItemBase* last = after;
    {
        CReportParamTable results(report, &last, CStr(kTPlotResultsTitle), NFitPages::kLeft, NFitPages::kRight, model);
        LinkBelowOrAlone(*results.GetTable(), after);
        WriteResultsTable(results);
    }
    const CStr pressureTitle = WithLabel(kTPlotPressureHeader, UnitLabel(GasRelativePressure_T::Instance()));
    const CStr thicknessTitle = WithLabel(kThicknessHeader, ThicknessLabel());
    const CDisplay thickness = ThicknessDisplay();
    // A user table has no formula to print, so its pressure and thickness pairs are listed. The
    // other curve types get one row with the formula text and an empty caption.
    if (m_curveType == CThicknessFunction::UserTable) {
        CReportColumnTable curve(report, &last, CStr(kThicknessCurveTitle), 2, NFitPages::kLeft, NFitPages::kRight,
                                 model);
        curve.SetColumnTitle(0, pressureTitle);
        curve.SetColumnTitle(1, thicknessTitle);
        if (STableColumnInfo* info = curve.GetColumnInfo(0))
            SetColumnNumberFormat(*info, DPressureRel::StaticFormatter().GetSecondFormat());
        if (STableColumnInfo* info = curve.GetColumnInfo(1))
            SetColumnNumberFormat(*info, DThickness::StaticFormatter().GetSecondFormat());
        const auto& pressures = m_user.GetPressures();
        const auto& thicknesses = m_user.GetThicknesses();
        // Stops at the shorter of the two arrays, so a pressure without a thickness is not listed.
        for (unsigned int i = 0; i < pressures.GetCount() && i < thicknesses.GetCount(); ++i) {
            curve.AddNumber(0, pressures[i]);
            curve.AddNumber(1, thickness(thicknesses[i]));
        }
    } else {
        CReportParamTable curve(report, &last, CStr(kThicknessCurveTitle), NFitPages::kLeft, NFitPages::kRight, model);
        curve.AddRow(CStr(), ThicknessFormulaText(GetCurrentEquation()));
    }

    CReportColumnTable points(report, &last, CStr(LoadFormat(kPointsTitle) % CStr(kTPlotResultsTitle).ToWide()), 4,
                              NFitPages::kLeft, NFitPages::kRight, model);
    struct SColumn {
        CStr title;
        std::int32_t width;
        bool number;
        SNumberFormat format;
    };
    // The order here is the column order used by the AddNumber and AddText calls below. The last
    // column holds only a star or nothing, so it carries no number format.
    const SColumn columns[] = {
        {pressureTitle, 100, true, DPressureRel::StaticFormatter().GetSecondFormat()},
        {thicknessTitle, 100, true, DThickness::StaticFormatter().GetSecondFormat()},
        {WithLabel(kTPlotQuantityHeader, DVolumeAds().GetUnitText()), 80, true,
         DVolumeAds::StaticFormatter().GetSecondFormat()},
        {CStr(kTPlotFittedHeader), 50, false, {}},
    };
    for (std::uint16_t c = 0; c < 4; ++c) {
        points.SetColumnTitle(c, columns[c].title);
        if (STableColumnInfo* info = points.GetColumnInfo(c)) {
            if (columns[c].number)
                SetColumnNumberFormat(*info, columns[c].format);
            info->columnWidth = columns[c].width;
        }
    }
    const CDisplay relative(DPressureRel::StaticFormatter());
    const CDisplay quantity = AdsorbedQuantityDisplay();
    for (std::size_t i = 0; i < result.thicknesses.size() && i < result.quantities.size(); ++i) {
        const double t = result.thicknesses[i];
        // Skips points without a usable thickness. Written this way, the test drops not-a-number
        // along with zero and negative values, as FillCurve does, so table and graph show the same
        // points.
        if (!(t > 0.0))
            continue;
        points.AddNumber(0, relative(result.relativePressures[i]));
        points.AddNumber(1, thickness(t));
        points.AddNumber(2, quantity(result.quantities[i]));
        // Both limits belong to the range. With limits 3.5 and 5.0, points at 3.5 and 5.0 get a
        // star and one at 5.1 does not. The test uses the stored thickness t, not the displayed
        // one, because the limits are in stored units.
        const bool fitted = result.thicknessLow <= t && t <= result.thicknessHigh;
        points.AddText(3, fitted ? CStr(u"*") : CStr());
    }
    // Explains the star of the micropore area row. The two statuses left out here print no such
    // row, so a footnote would refer to nothing.
    if (result.status != CTPlotCalc::TooFewPressures && result.status != CTPlotCalc::NoThicknessCurve &&
        MicroporeAreaVoid(result)) {
        CReportTextData* note = report->AddTextItem();
        note->SetText(CStr(boost::wformat(L"* %s") % CStr(kFootnote).ToWide()));
        note->SetRect(kFootnoteRect, true);
        LinkBelowOrAlone(*note, last);
        last = note;
    }
    // An empty text item closes the page and is returned, so whatever comes next is linked below
    // it and not to the footnote or table.
    CReportTextData* blank = report->AddTextItem();
    blank->SetText(CStr());
    LinkBelowOrAlone(*blank, last);
    return blank;
}

void CTPlotReportType::SetAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y)
{
    // Either axis may be null, since RefreshInteractiveGraph passes on what FindAxis returns. The
    // labels are looked up anew, so a second call brings the titles up to the current units.
    if (x != nullptr)
        x->title = WithLabel(kTPlotXTitle, ThicknessLabel());
    if (y != nullptr)
        y->title = WithLabel(kTPlotYTitle, QuantityLabel());
}

void CTPlotReportType::SetAxisScaling(CRSGraphAxisData& x, CRSGraphAxisData& y) const
{
    // In automatic mode the axis starts at 0 and only the maximum is left open. Entered limits are
    // kept in stored units and must be converted, because the curve columns hold displayed values.
    if (m_plot.IsXAutomatic())
        x.SetPresetRange(0.0, false, x.maximum, true);
    else
        x.SetFixedRange(ThicknessDisplay()(m_plot.GetMinimum().X()), ThicknessDisplay()(m_plot.GetMaximum().X()));
    if (m_plot.IsYAutomatic())
        y.SetPresetRange(0.0, false, y.maximum, true);
    else
        y.SetPresetRange(AdsorbedQuantityDisplay()(m_plot.GetMinimum().Y()), false,
                         AdsorbedQuantityDisplay()(m_plot.GetMaximum().Y()), false);
    GetGraphGridDefaults().SetXAxisGrid(x);
    GetGraphGridDefaults().SetYAxisGrid(y);
    y.reversed = 0;
}

CReportDataItemBase* CTPlotReportType::WriteGraphPage(CReportModel& model, CReportTypeData* report,
                                                      const GADList& isotherms, CReportDataItemBase* after)
{
    CReportGraphData* graph = report->AddGraphItem();
    // The graph is 650 high when it stands alone and 630 when an item, such as the notice, comes
    // before it.
    graph->SetRect(SReportRect{NFitPages::kLeft, 0, NFitPages::kRight, after == nullptr ? 650 : 630}, true);
    LinkBelowOrAlone(*graph, after);
    graph->SetTitle(CStr(kTPlotGraphTitle));
    graph->SetSubtitle(GetCurveName());
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, NFitPages::kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, NFitPages::kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y);
    SetAxisScaling(*x, *y);
    graph->GetLegend().placement = NFitPages::kLegendMode;

    // Without overlays only the sample, index 0, is drawn. The cap of 26 matches the size of the
    // per-item arrays in the class. The same index picks the caption from the isotherms and the
    // result in FillCurve, so both lists must be in the same order.
    const int count = ShowsOverlays() ? std::min<int>(isotherms.GetCount(), kMaxDataItems) : 1;
    for (int i = 0; i < count; ++i)
        FillCurve(AddCurve(*graph, model, i, DataSetCaption(isotherms, i)), i);
    return graph;
}

// Makes a pair of curves for one data set: the main curve for the fitted points, with the fit
// line, and a linked one for the points left out. Their columns get no values here; FillCurve
// supplies them.
CRSGraphCurveData* CTPlotReportType::AddCurve(CReportGraphData& graph, CReportModel& model, int index,
                                              const CStr& caption)
{
    const auto n = static_cast<std::uint32_t>(std::max(index, 0));
    const std::uint32_t color = CurveColorFromIndex(n);
    CDataSetColumn* x = NewTitledColumn(model, kThicknessColumnName, ThicknessLabel());
    CDataSetColumn* y = NewTitledColumn(model, kQuantityColumnName, QuantityLabel());
    CRSGraphCurveData* curve = graph.AddCurve(caption, x, NFitPages::kXAxis, y, NFitPages::kYAxis);
    curve->SetColor(color);
    curve->SetDrawMode(NFitPages::kDrawPoints);
    curve->SetLineStyle(0);
    curve->SetSymbol(NFitPages::kFittedSymbol);
    curve->Show();
    // The zero slope and intercept are placeholders. Colour and visibility have to be set here,
    // because FillCurve later replaces only the line's model.
    CRSGraphOverlayData* line = curve->SetFitLine(0.0, 0.0);
    line->color = color;
    line->visible = 1;

    // The main curve takes over the linked curve through the move. From then on owned is empty,
    // and outside is a plain pointer to be used without deleting it.
    auto owned = std::make_unique<CRSGraphCurveData>();
    owned->SetColumn(kSlotX, NewTitledColumn(model, kThicknessColumnName, ThicknessLabel()), NFitPages::kXAxis);
    owned->SetColumn(kSlotY, NewTitledColumn(model, kQuantityColumnName, QuantityLabel()), NFitPages::kYAxis);
    CRSGraphCurveData* outside = curve->LinkCurve(std::move(owned));
    outside->SetTitle(CStr(NFitTexts::kLeftOutTitle));
    outside->SetColor(ScaleColorSaturation(color, NFitPages::kLeftOutShade));
    outside->SetDrawMode(NFitPages::kDrawPoints);
    outside->SetLineStyle(0);
    // Index 0 takes symbol 0 and later ones take index + 1, so index 1 gets symbol 2 and index 2
    // gets symbol 3; symbol 1 is passed over.
    outside->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(index == 0 ? 0 : n + 1)));
    outside->Show();
    return curve;
}

// Replaces the points and the line of an existing curve and adds no columns, so it can be run
// again after each new calculation. The index selects the result, while the curve is the caller's
// choice, so the two must belong together.
void CTPlotReportType::FillCurve(CRSGraphCurveData* curve, int index) const
{
    if (curve == nullptr)
        return;
    const CTPlotCalc& result = GetResult(index);
    const CDisplay thickness = ThicknessDisplay();
    const CDisplay quantity = AdsorbedQuantityDisplay();
    std::vector<double> inX, inY, outX, outY;
    for (std::size_t i = 0; i < result.thicknesses.size() && i < result.quantities.size(); ++i) {
        const double t = result.thicknesses[i];
        if (!(t > 0.0))
            continue;
        // Must stay the same test as the one for the stars on the table page. With limits 3.5 and
        // 5.0, a point at 4.2 goes to the main curve and one at 5.6 to the linked curve.
        const bool fitted = result.thicknessLow <= t && t <= result.thicknessHigh;
        (fitted ? inX : outX).push_back(thickness(t));
        (fitted ? inY : outY).push_back(quantity(result.quantities[i]));
    }
    RefillColumn(curve->GetColumn(kSlotX), inX);
    RefillColumn(curve->GetColumn(kSlotY), inY);
    // The line made with the curve keeps its colour; only its model follows the result.
    const double slope = result.slope * quantity.Factor() / thickness.Factor();
    // The line is drawn over displayed values, so slope and intercept need the same factors as the
    // points. Left in stored units, the line would miss them whenever a factor is not 1.
    const double intercept = result.intercept * quantity.Factor();
    // Mind the argument order: StraightLine takes the intercept first, SetFitLine the slope first.
    // Swapping them compiles without complaint, as both are doubles.
    if (CRSGraphOverlayData* line = curve->GetFitLine())
        line->model = SLinearModelRecord::StraightLine(intercept, slope);
    else
        curve->SetFitLine(slope, intercept);
    // A curve without a linked partner simply does not show its left-out points.
    if (CRSGraphCurveData* outside = curve->GetLinkedCurve()) {
        RefillColumn(outside->GetColumn(kSlotX), outX);
        RefillColumn(outside->GetColumn(kSlotY), outY);
    }
}

// Sets up the title, axes and one curve per data item, but passes no results to them;
// RefreshInteractiveGraph does that. Unlike the printed graph page, it sets no subtitle with the
// curve name.
int CTPlotReportType::BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms)
{
    graph.SetRect(SReportRect{NFitPages::kLeft, 0, NFitPages::kRight, 650}, true);
    graph.SetTitle(CStr(kTPlotGraphTitle));
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, NFitPages::kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, NFitPages::kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y);
    SetAxisScaling(*x, *y);
    // The refresh takes its count from the same call, so that curve i stands for data item i in
    // both.
    const int count = GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i)
        AddGraphCurve(graph, model, DataSetCaption(isotherms, i), NFitPages::kXAxis, NFitPages::kYAxis,
                      static_cast<std::uint16_t>(i), NFitPages::kWithLeftOutPoints, true, 0);
    return count;
}

int CTPlotReportType::RefreshInteractiveGraph(CReportGraphData& graph, GADList& isotherms)
{
    // Gathers the curve pointers so they can be reached by position. This relies on the graph
    // still holding the curves in the order they were built.
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    CRSGraphAxisData* x = graph.FindAxis(NFitPages::kXAxis);
    CRSGraphAxisData* y = graph.FindAxis(NFitPages::kYAxis);
    // Only the titles are renewed; the axis ranges stay as BuildInteractiveGraph set them.
    SetAxisTitles(x, y);
    const int count = GetDataItemCount(isotherms);
    // Data items beyond the curves present are skipped, yet the returned count includes them: 3
    // items and 2 curves fill 2 and return 3.
    for (int i = 0; i < count; ++i)
        if (static_cast<std::size_t>(i) < curves.size())
            FillCurve(curves[i], i);
    return count;
}
