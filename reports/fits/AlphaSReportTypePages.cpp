// The pages of the alpha-s report: the error page when a data set failed, the table of
// results with the points and their alpha-s values, and the alpha-s plot.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/Format.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

using NFitPages::WithLabel;
using NFitPages::Quantity;

constexpr unsigned int kAlphaSTitleLead = 7291;

constexpr unsigned int kAlphaSResultsTitle = 7287;
constexpr unsigned int kAlphaSSlopeRow = 7304;
constexpr unsigned int kAlphaSInterceptRow = 7305;
constexpr int kAlphaSCorrelationRow = 7307;
constexpr int kAlphaSNoResultsValue = 5065;
constexpr unsigned int kAlphaSPressureHeader = 7293;
constexpr unsigned int kAlphaSQuantityHeader = 7302;
constexpr unsigned int kAlphaSHeader = 7303;
constexpr unsigned int kAlphaSFittedHeader = 7318;

constexpr std::uint32_t kGraphLink = 12;

}  // namespace

int CAlphaSReportType::GetPageCount() const
{
    // The error page, the table and the graph each add one page: a failed run with both switches
    // on has 3 pages, a good run with both off has 0.
    return (m_failed ? 1 : 0) + (m_tableSwitch != 0 ? 1 : 0) + (m_graphSwitch != 0 ? 1 : 0);
}

CStr CAlphaSReportType::GetPageTitle(int page) const
{
    // The page order here must stay the same as in WritePage, or titles and contents drift apart.
    // After a failure page 0 is the error page and page 1 is renumbered to 0, which is the table
    // if it is switched on and the plot if not.
    if (m_failed) {
        if (page == 0)
            return CStr(kAlphaSTitleLead) + CStr(NFitTexts::kErrorPageTitle);
        --page;
    }
    const bool table = m_tableSwitch != 0 && page == 0;
    return CStr(kAlphaSTitleLead) + CStr(table ? NFitTexts::kTablePageTitle : NFitTexts::kPlotPageTitle);
}

CReportDataItemBase* CAlphaSReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                  GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // Tested before the empty list, so the error page can be written even when no isotherm is left
    // to report.
    if (m_failed && page == 0)
        return DoError(report, model, after);
    // The table and graph pages dereference the first isotherm without a check, so an empty list
    // has to stop here.
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    // Page number without the error page: 0 is the table when that is on, and whatever is not the
    // table is the graph.
    const int b = m_failed ? page - 1 : page;
    if (m_tableSwitch != 0 && b == 0)
        return WriteTablePage(model, report, isotherms, after);
    return WriteGraphPage(model, report, isotherms, after);
}

CReportDataItemBase* CAlphaSReportType::AddResultTable(CReportModel& model, CReportTypeData* report,
                                                       GADList& isotherms, CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    CReportParamTable table(report, &last, CStr(kAlphaSResultsTitle), NFitPages::kLeft, NFitPages::kRight, model);
    // The rows advance last through the table, and that becomes the item the next one follows.
    AddResultRows(table, isotherms);
    return last;
}

void CAlphaSReportType::AddResultRows(CReportParamTable& table, GADList& isotherms)
{
    // Only the first isotherm gets result rows; overlays appear on the graph alone. Its fit is
    // calculated here again, since the working state may belong to another isotherm.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    if (sample != nullptr)
        Calculate(*sample);
    const SLinearFit& fit = m_fit;
    // All five numbers must be exactly zero to count as no result. A level line with slope 0 and
    // intercept 5 is still listed.
    if (fit.slope == 0.0 && fit.slopeError == 0.0 && fit.intercept == 0.0 && fit.interceptError == 0.0 &&
        fit.correlation == 0.0) {
        table.AddRow(NFitTexts::kNoResultsRow, kAlphaSNoResultsValue);
        return;
    }
    AddValueUncertaintyRow(table, CStr(kAlphaSSlopeRow), Quantity<DVolumeAds>(fit.slope),
                           Quantity<DVolumeAds>(fit.slopeError));
    AddValueUncertaintyRow(table, CStr(kAlphaSInterceptRow), Quantity<DVolumeAds>(fit.intercept),
                           Quantity<DVolumeAds>(fit.interceptError));
    table.AddNumberRow(kAlphaSCorrelationRow, 6, fit.correlation);
    // The area is measured against the reference surface area, so with the default of 0 the row is
    // left out. When ComputeSurfaceArea cannot give a value the row stays and shows a text
    // instead.
    if (m_referenceArea.GetValue() > 0.0) {
        DSurfaceArea0 area;
        table.AddRow(kAreaRow, ComputeSurfaceArea(area) ? area.FormatWithUnits() : CStr(kNoAreaText));
    }
    // The intercept is an adsorbed quantity, and the density factor turns it into a pore volume:
    // an intercept of 10 with a factor of 0.0015 gives 0.015. Without a sample the factor is 0.
    const double density = sample != nullptr ? sample->DensityFactor : 0.0;
    AddValueLine(table, CStr(kMicroporeLine), Quantity<DPoreVolume>(fit.intercept * density));
    table.AddNumberRow(NFitTexts::kDensityRow, 7, density);
}

CReportDataItemBase* CAlphaSReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                       GADList& isotherms, CReportDataItemBase* after)
{
    const GAD& sample = *isotherms.GetAt(0);
    // The point rows below read the working state, which must belong to this sample.
    // AddResultTable calculates the same isotherm again, so the state still fits when the rows are
    // written.
    Calculate(sample);
    CReportDataItemBase* last = AddResultTable(model, report, isotherms, after);

    CReportColumnTable points(report, &last, m_tableTitle, 4, NFitPages::kLeft, NFitPages::kRight, model);
    // The position in this array is the column number used when the rows are added, so both must
    // change together. The mark column holds text and gets no number format.
    const struct {
        CStr title;
        SNumberFormat format;
        bool numeric;
    } columns[] = {
        {WithLabel(kAlphaSPressureHeader, DPressureRel().GetUnitText()),
         DPressureRel::StaticFormatter().GetSecondFormat(), true},
        {WithLabel(kAlphaSQuantityHeader, DVolumeAds().GetUnitText()), DVolumeAds::StaticFormatter().GetSecondFormat(),
         true},
        {CStr(kAlphaSHeader), DAlphaS::StaticFormatter().GetSecondFormat(), true},
        {CStr(kAlphaSFittedHeader), SNumberFormat{}, false},
    };
    // The bound has to equal both the length of the array and the column count given to the table.
    for (std::uint16_t c = 0; c < 4; ++c) {
        points.SetColumnTitle(c, columns[c].title);
        if (STableColumnInfo* info = points.GetColumnInfo(c); info != nullptr && columns[c].numeric)
            SetColumnNumberFormat(*info, columns[c].format);
    }
    const NFitPages::CDisplay relative(DPressureRel::StaticFormatter());
    const NFitPages::CDisplay quantity(DVolumeAds::StaticFormatter());
    const CStr mark(u"*");
    for (std::uint16_t i = 0; i < m_isothermPoints.GetCount(); ++i) {
        const CVXPoint& point = m_isothermPoints.GetAt(i);
        points.AddNumber(0, relative(point.X()));
        points.AddNumber(1, quantity(point.Y()));
        // A point outside the reference curve has no alpha-s value; not-a-number marks that, where
        // a 0 would read as a result.
        points.AddNumber(2, m_inReference[i] != 0 ? m_alphaPoints.GetAt(i).X()
                                                  : std::numeric_limits<double>::quiet_NaN());
        // An empty text is added for points left out of the fit, so each point gives all four
        // columns an entry and the rows stay level.
        points.AddText(3, m_fitted[i] != 0 ? mark : CStr());
    }
    return points.GetTable();
}

void CAlphaSReportType::ScaleAxes(CRSGraphAxisData& x, CRSGraphAxisData& y) const
{
    // An automatic axis is pinned at 0 at its lower end, and only the upper end is flagged as
    // free. Set limits are used as stored, because alpha-s values are plotted without conversion.
    if (m_plot.IsXAutomatic())
        x.SetPresetRange(0.0, false, x.maximum, true);
    else
        x.SetFixedRange(m_plot.GetMinimum().X(), m_plot.GetMaximum().X());
    const auto& quantity = DVolumeAds::StaticFormatter();
    // The plotted quantities are in display units, so the stored limits are converted too;
    // unconverted limits would frame the wrong part of the curve in other units.
    if (m_plot.IsYAutomatic())
        y.SetPresetRange(0.0, false, y.maximum, true);
    else
        y.SetPresetRange(quantity.ToDisplay(m_plot.GetMinimum().Y()), false,
                         quantity.ToDisplay(m_plot.GetMaximum().Y()), false);
    GetGraphGridDefaults().SetXAxisGrid(x);
    GetGraphGridDefaults().SetYAxisGrid(y);
}

CReportDataItemBase* CAlphaSReportType::WriteGraphPage(CReportModel& model, CReportTypeData* report,
                                                       GADList& isotherms, CReportDataItemBase* after)
{
    // AddCurves draws whatever was calculated last, so each isotherm is calculated just before its
    // curves are added.
    Calculate(*isotherms.GetAt(0));
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(NFitPages::kGraphRect, true);
    // The graph is placed relative to the item before it; as the first item it has none and its
    // links are cleared.
    if (after != nullptr)
        graph->LinkTo(after, kGraphLink);
    else
        graph->ResetLinks();
    graph->SetTitle(CStr(kGraphTitle));
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, NFitPages::kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, NFitPages::kYAxis, CStr(u"Y-Axis"));
    SetAxisTitles(x, y);
    ScaleAxes(*x, *y);
    graph->GetLegend().placement = NFitPages::kLegendMode;

    AddCurves(model, *graph, 0, NFitPages::kXAxis, NFitPages::kYAxis, isotherms.GetAt(0)->GetSampleCaption());
    if (m_plot.GetFlag(kPlotInteractive)) {
        // The limit of 26 covers the first isotherm and 25 overlays, which matches the sizes of
        // the per-position failure and notice arrays.
        const int count = std::min<int>(isotherms.GetCount(), kMaxDataItems);
        // Position 0 is already drawn. A null isotherm is skipped without closing the gap, so the
        // others keep the curve colour of their own position.
        for (int i = 1; i < count; ++i) {
            const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
            if (isotherm == nullptr)
                continue;
            const CStr caption = IsDataItemFailed(i) ? CStr(NFitTexts::kFailedCaption) + isotherm->GetSampleCaption()
                                                     : isotherm->GetSampleCaption();
            // This replaces the first isotherm's results: after the page is written, the working
            // state belongs to the last overlay drawn, and code that needs the first one must
            // calculate it again.
            Calculate(*isotherm);
            AddCurves(model, *graph, i, NFitPages::kXAxis, NFitPages::kYAxis, caption);
        }
    }
    return graph;
}
