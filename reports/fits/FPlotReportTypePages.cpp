// The pages of the F-plot report: the error page when a data set failed, the table of the
// comparison with the reference isotherm and the graph of the ratio f, with overlays.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "reports/fits/FPlotReportType.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

using NFitPages::LinkBelowOrAlone;
using NFitPages::WithLabel;

constexpr unsigned int kFPlotTitleLead = 7321;

constexpr unsigned int kReferenceTableTitle = 7323;
constexpr unsigned int kFPlotPressureHeader = 7330;
constexpr unsigned int kFPlotQuantityHeader = 7331;
constexpr unsigned int kReferenceHeader = 7340;
constexpr unsigned int kRatioHeader = 7341;
constexpr int kRatioDecimals = 4;

constexpr unsigned int kFPlotGraphTitle = 7324;
constexpr unsigned int kFPlotXTitle = 7325;
constexpr unsigned int kFPlotYTitle = 7326;
constexpr unsigned int kFPlotCurveTitle = 7349;

constexpr std::uint8_t kDrawMode = 3;

// Whether the quantity's report text in the user's units reads as 0. A value of at least
// 1 in those units never does, which spares most rows the text.
bool PrintsAsZero(double quantity)
{
    const TFormatter<double>& formatter = DVolumeAds::StaticFormatter();
    if (std::fabs(formatter.ToDisplay(quantity)) >= 1.0)
        return false;
    double shown = quantity;
    // The text is parsed back, so the answer follows the rounding the reader sees. With a format
    // of two decimals, 0.004 is written 0.00 and counts as zero, while 0.006 is written 0.01 and
    // does not. Text that cannot be parsed does not count as zero.
    return formatter.Parse(formatter.FormatSecond(quantity), shown) && shown == 0.0;
}

// Names one comparison in the legend: the sample's caption, the text of the reference row, and the
// reference file's name without its path.
CStr ComparisonCaption(const CStr& sample, const CFileSpec& reference)
{
    return CStr(boost::wformat(L"%s : %s  = %s") % sample.ToWide() %
                CStr(static_cast<unsigned int>(CFPlotReportType::kReferenceRow)).ToWide() %
                reference.GetFileName().ToWide());
}

}  // namespace

// Lists the pages that are switched on, in the order error, table, graph, and picks the one at the
// index. With no failure and the table off, page 0 is the graph; after a failure with both
// switches on, the graph is page 2. A negative index or one past the end gives None.
CFPlotReportType::EPage CFPlotReportType::PageKind(int page) const
{
    std::vector<EPage> kinds;
    if (m_failed)
        kinds.push_back(EPage::Error);
    if (m_showTablePage)
        kinds.push_back(EPage::Table);
    if (m_showFPlot)
        kinds.push_back(EPage::Graph);
    return page >= 0 && static_cast<std::size_t>(page) < kinds.size() ? kinds[static_cast<std::size_t>(page)]
                                                                        : EPage::None;
}

// Counts the same three conditions that PageKind lists, so a new kind of page has to be added to
// both. The failure flag comes from DoInitReport, so the count can change with a run.
int CFPlotReportType::GetPageCount() const
{
    return (m_failed ? 1 : 0) + (m_showTablePage ? 1 : 0) + (m_showFPlot ? 1 : 0);
}

CStr CFPlotReportType::GetPageTitle(int page) const
{
    switch (PageKind(page)) {
    case EPage::Error: return CStr(kFPlotTitleLead) + CStr(NFitTexts::kErrorPageTitle);
    case EPage::Table: return CStr(kFPlotTitleLead) + CStr(NFitTexts::kTablePageTitle);
    case EPage::Graph: return CStr(kFPlotTitleLead) + CStr(NFitTexts::kPlotPageTitle);
    default: return CStr();
    }
}

// Writes one page below the given item and returns the item that the next one should follow. Where
// nothing is written, the given item comes back unchanged, so the caller's chain stays whole.
CReportDataItemBase* CFPlotReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                 GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The error page comes before the check for a sample, because it needs no isotherm. PageKind
    // puts it first too, so page 0 means the same in both places.
    if (m_failed && page == 0)
        return DoError(report, model, after);
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    if (sample == nullptr) {
        ErrorNoSampleData();
        return after;
    }
    // Both page writers read the result from the shared vectors, and the overlays of a graph page
    // overwrite them, so the sample is compared again for each page. A comparison that fails
    // leaves the vectors empty, and the page then has no points.
    Compare(*sample, m_referencePoints);
    switch (PageKind(page)) {
    case EPage::Table: return WriteTablePage(model, report, after);
    case EPage::Graph: return WriteGraphPage(model, report, isotherms, after);
    default: return after;
    }
}

CReportDataItemBase* CFPlotReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                      CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    {
        CReportParamTable reference(report, &last, CStr(kReferenceTableTitle), NFitPages::kLeft, NFitPages::kRight,
                                    model);
        LinkBelowOrAlone(*reference.GetTable(), after);
        reference.AddRow(kReferenceRow, m_referenceFile.GetFullPath());
    }
    // The item above is kept in its own variable because the next table also receives the address
    // of last and may change it before the link is made.
    CReportDataItemBase* previous = last;
    CReportColumnTable points(report, &last, CStr(u" "), 4, NFitPages::kLeft, NFitPages::kRight, model);
    LinkBelowOrAlone(*points.GetTable(), previous);
    const CStr relativeLabel = DPressureRel().GetUnitText();
    const CStr quantityLabel = DVolumeAds().GetUnitText();
    // The order here must match the column numbers in the AddNumber calls below. Sample and
    // reference share one unit and one format, which keeps them comparable by eye; the ratio has
    // no unit.
    const struct {
        CStr title;
        SNumberFormat format;
    } columns[] = {
        {WithLabel(kFPlotPressureHeader, relativeLabel), DPressureRel::StaticFormatter().GetSecondFormat()},
        {WithLabel(kFPlotQuantityHeader, quantityLabel), DVolumeAds::StaticFormatter().GetSecondFormat()},
        {WithLabel(kReferenceHeader, quantityLabel), DVolumeAds::StaticFormatter().GetSecondFormat()},
        {CStr(kRatioHeader), FixedFormat(0, kRatioDecimals)},
    };
    for (std::uint16_t c = 0; c < 4; ++c) {
        points.SetColumnTitle(c, columns[c].title);
        if (STableColumnInfo* info = points.GetColumnInfo(c))
            SetColumnNumberFormat(*info, columns[c].format);
    }
    const TFormatter<double>& relative = DPressureRel::StaticFormatter();
    const TFormatter<double>& quantity = DVolumeAds::StaticFormatter();
    // Compare fills both vectors in pairs, so one index gives the sample and the reference
    // quantity at the same pressure.
    for (std::size_t i = 0; i < m_comparison.size(); ++i) {
        const double sampleQuantity = m_comparison[i].Y();
        const double referenceQuantity = m_referenceQuantities[i].Y();
        points.AddNumber(0, relative.ToDisplay(m_comparison[i].X()));
        points.AddNumber(1, quantity.ToDisplay(sampleQuantity));
        points.AddNumber(2, quantity.ToDisplay(referenceQuantity));
        // The ratio is taken from the base values, before any conversion or rounding: 12 over 10
        // gives 1.2000. Where the reference prints as 0 the ratio is not a number, since a
        // quotient beside a printed zero would make no sense to the reader.
        points.AddNumber(3, PrintsAsZero(referenceQuantity) ? std::numeric_limits<double>::quiet_NaN()
                                                            : sampleQuantity / referenceQuantity);
    }
    return points.GetTable();
}

// Expects the vectors to hold the sample's comparison already, and the list to have a first
// isotherm; WritePage sees to both.
CReportDataItemBase* CFPlotReportType::WriteGraphPage(CReportModel& model, CReportTypeData* report,
                                                      const GADList& isotherms, CReportDataItemBase* after)
{
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(NFitPages::kGraphRect, true);
    LinkBelowOrAlone(*graph, after);
    graph->SetTitle(CStr(kFPlotGraphTitle));
    CRSGraphAxisData* x =
        graph->AddAxis(kAxisBottomX, NFitPages::kXAxis, WithLabel(kFPlotXTitle, DPressureRel().GetUnitText()));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, NFitPages::kYAxis, CStr(kFPlotYTitle));
    // An automatic axis still starts at 0; only its upper end is left open.
    if (m_fPlot.IsXAutomatic()) {
        x->SetPresetRange(0.0, false, x->maximum, true);
    } else {
        // Equal bounds count as exchanged: the axis is marked reversed.
        const double from = m_fPlot.GetMinimum().X();
        const double to = m_fPlot.GetMaximum().X();
        // Bounds may be entered in either order. From 0.8 to 0.2 the axis gets the range 0.2 to
        // 0.8 and is drawn reversed.
        const bool ascending = to > from;
        x->SetPresetRange(ascending ? from : to, false, ascending ? to : from, false);
        x->reversed = ascending ? 0 : 1;
    }
    if (m_fPlot.IsYAutomatic())
        y->SetPresetRange(0.0, false, y->maximum, true);
    else
        y->SetPresetRange(m_fPlot.GetMinimum().Y(), false, m_fPlot.GetMaximum().Y(), false);
    GetGraphGridDefaults().SetXAxisGrid(*x);
    y->reversed = 0;
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->GetLegend().placement = NFitPages::kLegendMode;

    // The sample's curve has to be added before the loop below, because the first overlay's
    // comparison replaces the values it is made from.
    AddFPlotCurve(model, *graph, 0, NFitPages::kXAxis, NFitPages::kYAxis)
        ->SetTitle(ComparisonCaption(isotherms.GetAt(0)->GetSampleCaption(), m_referenceFile));
    if (m_fPlot.GetFlag(kPlotSecondCurves)) {
        const int count = std::min<int>(isotherms.GetCount(), kMaxDataItems);
        for (int i = 1; i < count; ++i) {
            const GAD* overlay = isotherms.GetAt(static_cast<std::uint16_t>(i));
            // Each overlay is compared with the reference stored in its own file.
            auto* own = overlay != nullptr ? dynamic_cast<CFPlotReportType*>(overlay->GetReportType(kReportNumber))
                                           : nullptr;
            // An overlay without F-plot options of its own has no reference to compare with, so it
            // gets no curve. The others keep their index: if overlay 1 is skipped, overlay 2 still
            // has the number, colour and symbol of index 2.
            if (own == nullptr)
                continue;
            Compare(*overlay, own->GetReferencePoints());
            AddFPlotCurve(model, *graph, i, NFitPages::kXAxis, NFitPages::kYAxis)
                ->SetTitle(ComparisonCaption(overlay->GetSampleCaption(), own->GetReferenceFile()));
        }
    }
    return graph;
}

// Turns the comparison now in the vectors into a curve over two new columns of the model. The
// curve is returned so that the caller can give it its title.
CRSGraphCurveData* CFPlotReportType::AddFPlotCurve(CReportModel& model, CReportGraphData& graph, int index,
                                                   std::uint16_t xAxis, std::uint16_t yAxis)
{
    CDataSetColumn* xs = model.NewDataSetColumn()->GetObject();
    xs->SetName(WithLabel(kFPlotXTitle, DPressureRel().GetUnitText()));
    CDataSetColumn* ys = model.NewDataSetColumn()->GetObject();
    ys->SetName(CStr(kFPlotYTitle));
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t i = 0; i < m_comparison.size(); ++i) {
        const double reference = m_referenceQuantities[i].Y();
        // Only an exact zero is dropped here, to avoid the division. The table is stricter: a tiny
        // reference that prints as 0 has no ratio there but still gives a point in the graph. Both
        // values are skipped together, so the columns stay equally long.
        if (reference == 0.0)
            continue;
        x.push_back(m_comparison[i].X());
        y.push_back(m_comparison[i].Y() / reference);
    }
    xs->AppendValues(x.data(), x.size());
    ys->AppendValues(y.data(), y.size());
    // A negative index is raised to 0 before it is narrowed; otherwise -1 would become 65535.
    const auto curveIndex = static_cast<std::uint16_t>(std::max(index, 0));
    CRSGraphCurveData* curve = graph.AddCurve(CStr(LoadFormat(kFPlotCurveTitle) % index), xs, xAxis, ys, yAxis);
    curve->SetDrawMode(kDrawMode);
    curve->SetColor(CurveColorFromIndex(curveIndex));
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(curveIndex));
    curve->Show();
    return curve;
}
