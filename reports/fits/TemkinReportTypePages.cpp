// The pages of the Temkin report: the error page when a data set failed, the results
// with the table of points, the Temkin plot (V against ln P with the fitted line) and the
// isotherm with the fitted curve.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/units/UnitTypes.h"
#include "reports/fits/TemkinReportType.h"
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
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

using NFitPages::CDisplay;
using NFitPages::NewColumn;
using NFitPages::UnitLabel;
using NFitPages::WithPressureSymbolAndUnit;
using NFitPages::WithLabel;

// Turns the fit results held by the report type into report pages. A page number is first mapped
// to a page kind through the options that are switched on, then WritePage computes the sample and
// passes control to the results page or to a graph page. The result members hold one data set at a
// time, so each Calculate has to be followed by the output that uses it before the next data set
// is computed. Values stay in stored units in the members and are converted to display units as
// they go into tables, columns and axes.
constexpr unsigned int kTemkinResultsTitle = 7242;
constexpr unsigned int kTemkinCapacityLine = 7253;
constexpr unsigned int kTemkinHeatLine = 7254;
constexpr unsigned int kHeatUnit = 1082;
constexpr int kScaledRow = 7250;
constexpr int kTemkinCapacityRow = 7246;
constexpr int kHeatRow = 7247;
constexpr int kPlainRow = 7244;
constexpr unsigned int kPlainUnitFormat = 7245;
constexpr int kTemkinCorrelationRow = 7255;
constexpr unsigned int kTemkinPressureHeader = 7256;
constexpr unsigned int kTemkinQuantityHeader = 7257;
constexpr unsigned int kLnPressureHeader = 7270;

constexpr unsigned int kTemkinGraphTitle = 7243;
constexpr unsigned int kTemkinIsothermGraphTitle = 7283;
constexpr unsigned int kTemkinLnPressureAxis = 7271;
constexpr unsigned int kTemkinQuantityAxis = 7272;
constexpr unsigned int kFittedPressureColumn = 5114;
constexpr unsigned int kTemkinFittedCurveTitle = 7258;

constexpr SReportRect kLinkedGraphRect{75, 0, 775, 630};

double DisplayIn(const TFormatter<double>& formatter, double value) { return formatter.ToDisplay(value); }

// One axis from a plot's options: automatic, or the corners in display units (x reversed
// when its minimum is the larger).
void ScaleTemkinAxes(CRSGraphAxisData& x, CRSGraphAxisData& y, const CPlotData& plot, const TFormatter<double>& xUnits)
{
    // An automatic axis passes its present limits back with both flags true; otherwise the corners
    // of the plot options, kept in stored units, are converted first.
    if (plot.IsXAutomatic())
        x.SetPresetRange(x.minimum, true, x.maximum, true);
    else
        x.SetFixedRange(DisplayIn(xUnits, plot.GetMinimum().X()), DisplayIn(xUnits, plot.GetMaximum().X()));
    const TFormatter<double>& quantity = DVolumeAds::StaticFormatter();
    if (plot.IsYAutomatic())
        y.SetPresetRange(y.minimum, true, y.maximum, true);
    else
        y.SetPresetRange(DisplayIn(quantity, plot.GetMinimum().Y()), false, DisplayIn(quantity, plot.GetMaximum().Y()),
                         false);
}

}  // namespace

// A failed data set adds a page of its own, whatever the options say: with m_failed set and only
// the results switched on, the count is 2.
int CTemkinReportType::GetPageCount() const
{
    return (m_failed != 0 ? 1 : 0) + (showResults != 0 ? 1 : 0) + (showTemkinPlot != 0 ? 1 : 0) +
           (showIsothermPlot != 0 ? 1 : 0);
}

// Finds the kind of the page-th page among those switched on. With only the two plots on, page 1
// skips kinds 0 and 1, counts the Temkin plot as page 0 and returns IsothermPlotPage.
int CTemkinReportType::GetPageKind(int page) const
{
    // Indexed by page kind, so the order has to follow the enum; GetPageCount has to count the
    // same four flags.
    const std::uint16_t flags[] = {m_failed, showResults, showTemkinPlot, showIsothermPlot};
    int seen = 0;
    for (int kind = ErrorPage; kind <= IsothermPlotPage; ++kind) {
        if (flags[kind] == 0)
            continue;
        if (seen == page)
            return kind;
        ++seen;
    }
    // A page number beyond the pages switched on also ends up here, so this result alone does not
    // prove that a data set failed.
    return ErrorPage;
}

CStr CTemkinReportType::GetPageTitle(int page) const
{
    // Without this check an invalid page number would get the error page's title, because
    // GetPageKind falls back to that kind.
    if (page < 0 || page >= GetPageCount())
        return CStr();
    static constexpr unsigned int kTitles[] = {NFitTexts::kErrorPageTitle, NFitTexts::kTablePageTitle,
                                               NFitTexts::kPlotPageTitle, NFitTexts::kIsothermPageTitle};
    return CStr(kNameText) + CStr(kTitles[GetPageKind(page)]);
}

// The unit follows from the scaling in ApplyLine. RT divided by the slope is a heat per quantity;
// multiplying by the capacity cancels the quantity and leaves a heat, while dividing by the
// reference heat cancels the heat and leaves an inverse quantity. With both applied the value is a
// plain ratio and has no unit.
CStr CTemkinReportType::HeatConstantUnitText() const
{
    if (useMonolayerCapacity != 0 && useReferenceHeat != 0)
        return CStr();
    if (useMonolayerCapacity != 0)
        return CStr(kHeatUnit);
    if (useReferenceHeat != 0)
        return DInverseVolume().GetUnitText();
    return WithLabel(kPlainUnitFormat, DVolumeAds().GetUnitText());
}

// Writes one page below the given item and returns the item that the next output can follow.
// Without a report, or when the sample is null, nothing of the page itself is added and the last
// item so far is returned.
CReportDataItemBase* CTemkinReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                  GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The error page is placed after the item the caller passed in, not after the validation
    // notice, so that item is kept before it is replaced.
    CReportDataItemBase* const callers = after;
    after = AddValidationNotice(isotherms, report, after);
    const int kind = GetPageKind(page);
    if (kind == ErrorPage)
        return DoError(report, model, callers);
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    const GAD* sample = isotherms.GetAt(0);
    if (sample == nullptr)
        return after;
    // The members may still hold another data set, such as the last overlay, so the sample is
    // computed again before anything is written from them. FitIsotherm reuses the kept line when
    // the points are unchanged.
    Calculate(*sample);
    if (kind == ResultsPage)
        return WriteResultsPage(report, model, after);

    const bool isotherm = kind == IsothermPlotPage;
    CReportGraphData* graph = WriteGraphPage(sample->GetSampleCaption(), model, report, after, isotherm);
    if (UsesAllDataItems()) {
        // Starts at 1 because WriteGraphPage has already drawn the sample as curve 0. Null entries
        // are skipped, yet the others keep their own index and with it their colour and symbol.
        for (std::uint16_t i = 1; i < isotherms.GetCount() && i < kMaxDataSets; ++i) {
            const GAD* overlay = isotherms.GetAt(i);
            if (overlay == nullptr)
                continue;
            // This replaces the results of the data set before it, which is possible only because
            // that set's curves have already been copied into columns.
            Calculate(*overlay);
            // An overlay that failed in the run still gets its curve; the prefix in its caption
            // marks it.
            const CStr caption = IsDataSetFailed(i) ? CStr(NFitTexts::kFailedCaption) + overlay->GetSampleCaption()
                                                    : overlay->GetSampleCaption();
            AddTemkinCurves(model, i, isotherm, caption);
        }
    }
    return graph;
}

// Writes the entered values, the heat constant, A and the correlation, then a table of the points.
// It reads the result members as they are, so Calculate must have run for the sample.
CReportDataItemBase* CTemkinReportType::WriteResultsPage(CReportTypeData* report, CReportModel& model,
                                                         CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    {
        CReportParamTable results(report, &last, CStr(kTemkinResultsTitle), NFitPages::kLeft, NFitPages::kRight, model);
        if (after != nullptr)
            results.GetTable()->LinkTo(after, NFitPages::kBelowLink);
        const CStr heatUnit(kHeatUnit);
        const CStr unit = HeatConstantUnitText();
        if (useMonolayerCapacity != 0)
            AddValueLine(results, CStr(kTemkinCapacityLine), monolayerCapacity);
        if (useReferenceHeat != 0)
            AddValueLine(results, CStr(kTemkinHeatLine), referenceHeat, &heatUnit);
        // The cases match those of HeatConstantUnitText: the row label, the scaling and the unit
        // have to change together. The test for both options comes first, since either single test
        // would also be true then.
        if (useMonolayerCapacity != 0 && useReferenceHeat != 0)
            results.AddRangeRow(kScaledRow, 4, m_heatConstant, m_heatConstantError);
        else if (useMonolayerCapacity != 0)
            results.AddRangeRow(kTemkinCapacityRow, 4, m_heatConstant, m_heatConstantError, &unit);
        else if (useReferenceHeat != 0)
            results.AddRangeRow(kHeatRow, 6, m_heatConstant, m_heatConstantError, &unit);
        else
            results.AddRangeRow(kPlainRow, 6, m_heatConstant, m_heatConstantError, &unit);
        // A is per pressure: its unit is the inverse of the pressure unit.
        const CStr perPressure = UnitLabel(GasPressureInv_T::Instance());
        results.AddRangeRow(kConstantARow, 4, m_constantA, m_constantAError, &perPressure);
        results.AddNumberRow(kTemkinCorrelationRow, 6, m_fit.correlation);
    }
    // Taken before the second table is built, because that table is given the address of last and
    // the link has to go to the item above it.
    CReportDataItemBase* previous = last;
    CReportColumnTable points(report, &last, CStr(), 3, NFitPages::kLeft, NFitPages::kRight, model);
    points.GetTable()->LinkTo(previous, NFitPages::kBelowLink);
    struct SColumn {
        CStr title;
        std::int32_t width;
        SNumberFormat format;
    };
    // The order fixes the column numbers: 0 is pressure, 1 is quantity and 2 is ln P, and the
    // AddNumber calls below rely on it.
    const SColumn columns[] = {
        {WithLabel(kTemkinPressureHeader, DPressureAbs().GetUnitText()), 100,
         DPressureAbs::StaticFormatter().GetSecondFormat()},
        {WithLabel(kTemkinQuantityHeader, DVolumeAds().GetUnitText()), 80,
         DVolumeAds::StaticFormatter().GetSecondFormat()},
        {WithPressureSymbolAndUnit(kLnPressureHeader), 100,
         DLnPressureAbs::StaticFormatter().GetSecondFormat()},
    };
    for (std::uint16_t c = 0; c < 3; ++c) {
        points.SetColumnTitle(c, columns[c].title);
        if (STableColumnInfo* info = points.GetColumnInfo(c)) {
            SetColumnNumberFormat(*info, columns[c].format);
            info->columnWidth = columns[c].width;
            info->SetAlignment(kColumnAlignRight);
        }
    }
    const CDisplay pressure(DPressureAbs::StaticFormatter());
    const CDisplay quantity(DVolumeAds::StaticFormatter());
    const CDisplay lnPressure(DLnPressureAbs::StaticFormatter());
    for (std::uint16_t i = 0; i < m_points.GetCount(); ++i) {
        points.AddNumber(0, pressure(m_points[i].X()));
        points.AddNumber(1, quantity(m_points[i].Y()));
        points.AddNumber(2, lnPressure(m_lnPoints[i].X()));
    }
    return points.GetTable();
}

// Creates the graph with its axes and draws the data set now held in the members. Overlays are
// added afterwards by WritePage through AddTemkinCurves.
CReportGraphData* CTemkinReportType::WriteGraphPage(const CStr& caption, CReportModel& model,
                                                    CReportTypeData* report, CReportDataItemBase* after,
                                                    bool isotherm)
{
    CReportGraphData* graph = report->AddGraphItem();
    // Below another item the graph gets its own rectangle and a link; as the first item it takes
    // the standard rectangle and has its links reset.
    if (after != nullptr) {
        graph->SetRect(kLinkedGraphRect, true);
        graph->LinkTo(after, NFitPages::kBelowLink);
    } else {
        graph->SetRect(NFitPages::kGraphRect, true);
        graph->ResetLinks();
    }
    graph->SetTitle(CStr(isotherm ? kTemkinIsothermGraphTitle : kTemkinGraphTitle));
    // AddTemkinCurves draws into this member, so it must be set before the call below and must
    // still point to this graph when the overlays follow.
    m_currentGraph = graph;

    const CStr xTitle = isotherm ? WithLabel(NFitTexts::kPressureAxis, UnitLabel(GasPressure_T::Instance()))
                                 : WithLabel(kTemkinLnPressureAxis, UnitLabel(GasPressure_T::Instance()));
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, NFitPages::kXAxis, xTitle);
    CRSGraphAxisData* y =
        graph->AddAxis(kAxisLeftY, NFitPages::kYAxis, WithLabel(kTemkinQuantityAxis, DVolumeAds().GetUnitText()));
    if (x != nullptr && y != nullptr) {
        // Options and formatter are chosen by the same condition, since the x corners are
        // pressures for the isotherm but ln P values for the Temkin plot.
        ScaleTemkinAxes(*x, *y, isotherm ? isothermPlot : temkinPlot,
                  isotherm ? DPressureAbs::StaticFormatter() : DLnPressureAbs::StaticFormatter());
        GetGraphGridDefaults().SetXAxisGrid(*x);
        GetGraphGridDefaults().SetYAxisGrid(*y);
    }
    graph->GetLegend().placement = NFitPages::kLegendMode;
    AddTemkinCurves(model, 0, isotherm, caption);
    return graph;
}

// Adds the points and the fit of the data set last computed. The index selects only colour and
// symbol, not data, so the caller has to run Calculate for the matching set first. Returns null
// when there is no current graph.
CRSGraphCurveData* CTemkinReportType::AddTemkinCurves(CReportModel& model, int index, bool isotherm,
                                                      const CStr& caption)
{
    if (m_currentGraph == nullptr)
        return nullptr;
    CReportGraphData& graph = *m_currentGraph;
    const TFormatter<double>& quantityUnits = DVolumeAds::StaticFormatter();
    const CDisplay quantity(quantityUnits);
    const CDisplay xUnits(isotherm ? DPressureAbs::StaticFormatter() : DLnPressureAbs::StaticFormatter());
    const TDynamicTableBase<CVXPoint, 0>& shown = isotherm ? m_points : m_lnPoints;
    std::vector<double> xs;
    std::vector<double> ys;
    for (std::uint16_t i = 0; i < shown.GetCount(); ++i) {
        xs.push_back(xUnits(shown[i].X()));
        ys.push_back(quantity(shown[i].Y()));
    }
    // ln P is taken of the pressure in the user's unit, which both columns name.
    const CStr pressureLabel = UnitLabel(GasPressure_T::Instance());
    const CStr quantityLabel = DVolumeAds().GetUnitText();
    CDataSetColumn* xColumn =
        NewColumn(model, WithLabel(isotherm ? NFitTexts::kPressureAxis : kTemkinLnPressureAxis, pressureLabel), xs);
    CDataSetColumn* yColumn =
        NewColumn(model, WithLabel(isotherm ? kTemkinQuantityHeader : kTemkinQuantityAxis, quantityLabel), ys);

    const auto curveIndex = static_cast<std::uint16_t>(index < 0 ? 0 : index);
    const std::uint32_t color = CurveColorFromIndex(curveIndex);
    CRSGraphCurveData* curve = graph.AddCurve(caption, xColumn, NFitPages::kXAxis, yColumn, NFitPages::kYAxis);
    curve->SetDrawMode(NFitPages::kDrawPoints);
    curve->SetColor(color);
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(curveIndex));
    curve->Show();
    const std::uint32_t lighter = ScaleColorSaturation(color, NFitPages::kLineShade);

    // The fitted isotherm is bent in pressure, so it is drawn through the values ApplyLine
    // computed at the measured pressures. When no line was applied, m_fittedPoints is empty and so
    // are these two columns.
    if (isotherm) {
        std::vector<double> fx;
        std::vector<double> fy;
        for (std::uint16_t i = 0; i < m_fittedPoints.GetCount(); ++i) {
            fx.push_back(xUnits(m_fittedPoints[i].X()));
            fy.push_back(quantity(m_fittedPoints[i].Y()));
        }
        CDataSetColumn* fxColumn = NewColumn(model, WithLabel(kFittedPressureColumn, pressureLabel), fx);
        CDataSetColumn* fyColumn = NewColumn(model, WithLabel(kTemkinFittedCurveTitle, quantityLabel), fy);
        graph.GetLegend().placement = NFitPages::kLegendMode;
        auto owned = std::make_unique<CRSGraphCurveData>();
        owned->SetColumn(kSlotX, fxColumn, NFitPages::kXAxis);
        owned->SetColumn(kSlotY, fyColumn, NFitPages::kYAxis);
        // Ownership moves to the measured curve here; the returned pointer is used only to finish
        // the set-up.
        CRSGraphCurveData* fitted = curve->LinkCurve(std::move(owned));
        fitted->SetDrawMode(NFitPages::kDrawLine);
        fitted->SetFlagA(1);
        fitted->SetTitle(WithLabel(kTemkinFittedCurveTitle, quantityLabel));
        fitted->SetColor(lighter);
        fitted->SetLineStyle(0);
        fitted->Show();
        return curve;
    }
    const double slope = m_fit.slope;
    // Doubles near the maximum lie about 2e292 apart, so the epsilon comparison amounts to asking
    // whether the slope's magnitude is exactly the largest double. Such a slope gets no line.
    const bool huge = std::fabs(std::fabs(slope) - std::numeric_limits<double>::max()) <=
                      std::numeric_limits<double>::epsilon();
    if (!huge && m_lnPoints.GetCount() >= 2) {
        const double displaySlope = DisplayIn(quantityUnits, slope);
        // The x axis shows ln P shifted by LnPressureOffset(), so the intercept has to move as
        // well. With slope 2, intercept 5 and offset 1 it becomes 3: a stored ln P of 1 is shown
        // at 2, and 2 * 2 + 3 equals 2 * 1 + 5.
        const double intercept = DisplayIn(quantityUnits, m_fit.intercept - slope * LnPressureOffset());
        CRSGraphOverlayData* line = curve->SetFitLine(displaySlope, intercept);
        line->color = lighter;
        line->lineStyle = 0;
        line->visible = 1;
    }
    return curve;
}
