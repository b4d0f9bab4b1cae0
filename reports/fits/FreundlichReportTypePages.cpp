// The Freundlich pages: the error page when a data set failed, the results with the
// points and their logarithms, the log-log plot with the fitted line and the isotherm
// with the fitted curve.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FreundlichReportType.h"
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
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"

namespace {

using NFitPages::NewColumn;
using NFitPages::UnitLabel;
using NFitPages::WithPressureSymbolAndUnit;

constexpr unsigned int kOverlayCaption = 5059;

constexpr unsigned int kFreundlichResultsTitle = 7212;
constexpr unsigned int kFreundlichCapacityLine = 7217;
constexpr unsigned int kFreundlichCorrelationRow = 7221;
constexpr unsigned int kFreundlichPressureHeader = 7222;
constexpr unsigned int kFreundlichQuantityHeader = 7223;
constexpr unsigned int kLogPressureHeader = 7224;
constexpr unsigned int kLogQuantityHeader = 7225;
constexpr unsigned int kPlotTitle = 7213;
constexpr unsigned int kIsothermTitle = 7236;
constexpr unsigned int kLogPressureAxis = 7226;
constexpr unsigned int kLogQuantityAxis = 7227;
constexpr unsigned int kFittedColumn = 5114;
constexpr unsigned int kFittedQuantityColumn = 7218;

constexpr std::int32_t kLinkedGraphBottom = 630;
constexpr int kCorrelationDecimals = 6;
// Flag byte of the point table's columns: bit 2 set, bit 1 clear.
constexpr std::uint8_t kColumnFlagSet = 0x04;
constexpr std::uint8_t kColumnFlagClear = 0x02;

// The text behind the id has to be a format with a single placeholder, which receives the given
// text.
CStr WithText(unsigned int formatId, const CStr& text)
{
    return CStr(LoadFormat(formatId) % text.ToWide());
}

// Looks the active unit up on each call, which suits single values such as axis limits; loops over
// points use TDisplay instead.
template <class Q>
double DisplayOf(double value)
{
    return Q::StaticFormatter().ToDisplay(value);
}

// A quantity's conversion into display units, looked up once per curve or table: the
// units differ by a factor and an offset, and looking the active unit up for every point
// of a long isotherm costs more than the fit.
template <class Q>
class TDisplay {
public:
    // Two conversions are enough to recover a linear rule. If a unit showed v as 1.8 v + 32,
    // converting 0 gives the offset 32 and converting 1 gives 33.8, so the factor is 33.8 - 32 =
    // 1.8. The result is a snapshot: an object does not notice a later change of unit, so it
    // should live no longer than the curve or table it serves.
    TDisplay() : m_offset(DisplayOf<Q>(0.0)), m_factor(DisplayOf<Q>(1.0) - m_offset) {}
    double operator()(double value) const { return m_offset + m_factor * value; }

private:
    // Must stay declared before m_factor. Members are initialised in order of declaration, and the
    // factor is worked out from the offset.
    double m_offset;
    double m_factor;
};

// XQ and YQ must be the quantities the plot's corners are stored in, because they choose the
// conversion into display units. An automatic axis gets back the limits it already has, with both
// flags true; entered limits are converted first. The two axes are decided separately, so one can
// be automatic while the other is not.
template <class XQ, class YQ>
void ScaleFreundlichAxes(CRSGraphAxisData& x, CRSGraphAxisData& y, const CPlotData& plot)
{
    if (plot.IsXAutomatic())
        x.SetPresetRange(x.minimum, true, x.maximum, true);
    else
        x.SetFixedRange(DisplayOf<XQ>(plot.GetMinimum().X()), DisplayOf<XQ>(plot.GetMaximum().X()));
    if (plot.IsYAutomatic())
        y.SetPresetRange(y.minimum, true, y.maximum, true);
    else
        y.SetPresetRange(DisplayOf<YQ>(plot.GetMinimum().Y()), false, DisplayOf<YQ>(plot.GetMaximum().Y()), false);
}

}  // namespace

// Counts the same switches, in the same order, that GetPageKind walks through. A page added to one
// has to be added to the other. With a failed data set, the results and the log plot switched on
// there are three pages, the error page first.
int CFreundlichReportType::GetPageCount() const
{
    return (m_failed ? 1 : 0) + (showResults == 1 ? 1 : 0) + (showFreundlichPlot == 1 ? 1 : 0) +
           (showIsothermPlot == 1 ? 1 : 0);
}

// Turns a page number into the kind of the page at that place among those switched on. With no
// failure, the results off and both plots on, page 0 is kind 2, page 1 is kind 3 and page 2 gives
// -1.
int CFreundlichReportType::GetPageKind(int page) const
{
    const bool set[] = {m_failed == 1, showResults == 1, showFreundlichPlot == 1, showIsothermPlot == 1};
    int seen = 0;
    // The entries of `set` follow EPageKind, so the index is the kind. `seen` grows only for a
    // kind that is switched on, because the left operand is tested first.
    for (int kind = ErrorPage; kind <= IsothermPlotPage; ++kind)
        if (set[kind] && seen++ == page)
            return kind;
    return -1;
}

CStr CFreundlichReportType::GetPageTitle(int page) const
{
    // Indexed by EPageKind, so the titles must keep the order of that enumeration.
    static constexpr unsigned int kTitles[] = {NFitTexts::kErrorPageTitle, NFitTexts::kTablePageTitle,
                                               NFitTexts::kPlotPageTitle, NFitTexts::kIsothermPageTitle};
    const int kind = GetPageKind(page);
    return kind < 0 ? CStr() : CStr(kNameText) + CStr(kTitles[kind]);
}

CStr CFreundlichReportType::GetKUnitText() const
{
    return useMonolayerCapacity != 0 ? CStr() : DVolumeAds().GetUnitText();
}

// Writes one page and returns the item that the next one follows. The results and graph writers
// read the members that Calculate fills, so Calculate has to run for a data set before that data
// set is written.
CReportDataItemBase* CFreundlichReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                      GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The page goes below the item returned here, so that a validation notice stays above it. The
    // error page is the exception and follows `after`.
    CReportDataItemBase* previous = AddValidationNotice(isotherms, report, after);
    const int kind = GetPageKind(page);
    // Kind 0 and anything past the pages are the error page, after the caller's item.
    if (kind <= ErrorPage)
        return DoError(report, model, after);
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return previous;
    }
    // Repeated for every page because the members hold only the data set computed last. After a
    // graph with overlays that is an overlay, and the next page would otherwise show its numbers
    // as the sample's.
    Calculate(isotherms, 0);
    if (kind == ResultsPage)
        return WriteResultsPage(report, model, previous);

    // The error page and the results page have returned by now, so the kind is one of the two
    // plots.
    const bool isothermMode = kind == IsothermPlotPage;
    // Draws the sample's own curve as well, which is why the overlay loop starts at 1.
    CReportGraphData* graph = WriteGraphPage(isotherms.GetAt(0)->GetSampleCaption(), model, report, previous,
                                             isothermMode);
    if (UsesAllDataItems()) {
        // Item 0 is the sample. The limit of 26 matches the fixed array of failure flags, which
        // leaves room for 25 overlays.
        for (int i = 1; i < std::min<int>(isotherms.GetCount(), kMaxDataItems); ++i) {
            const GAD* overlay = isotherms.GetAt(static_cast<std::uint16_t>(i));
            CStr name = overlay->GetFileSpec().GetName();
            if (IsDataSetFailed(i))
                name = CStr(NFitTexts::kFailedCaption) + name;
            const CSampleBase* sample = overlay->GetSample();
            // An overlay without a sample, or without sample information, gets an empty
            // description instead of stopping the page.
            const CSampleInformationBase* info = sample != nullptr ? sample->GetSampleInformation() : nullptr;
            const CStr description = info != nullptr ? info->GetDescription(1) : CStr();
            // Has to come before the curve is added: AddFreundlichCurves takes its points and its
            // line from the members, not from the list.
            Calculate(isotherms, i);
            CRSGraphCurveData* curve = AddFreundlichCurves(model, i, isothermMode);
            // Replaces the numbered title that AddFreundlichCurves gave the curve.
            curve->SetTitle(CStr(LoadFormat(kOverlayCaption) % name.ToWide() % description.ToWide()));
        }
    }
    return graph;
}

// Relies on the caller having just calculated the sample: the constants, the correlation and the
// points are read from the members.
CReportDataItemBase* CFreundlichReportType::WriteResultsPage(CReportTypeData* report, CReportModel& model,
                                                             CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    {
        CReportParamTable results(report, &last, CStr(kFreundlichResultsTitle), NFitPages::kLeft, NFitPages::kRight,
                                  model);
        // With a capacity in use K has already been divided by it, so it goes into the relative
        // row without a unit, next to the capacity used. Otherwise K carries the unit of the
        // quantity adsorbed.
        if (useMonolayerCapacity != 0) {
            AddValueLine(results, CStr(kFreundlichCapacityLine), monolayerCapacity);
            results.AddRangeRow(kRelativeKRow, kConstantDecimals, m_constantK, m_constantKError);
        } else {
            const CStr unit = GetKUnitText();
            results.AddRangeRow(kKRow, kConstantDecimals, m_constantK, m_constantKError, &unit);
        }
        results.AddRangeRow(kNRow, kConstantDecimals, m_exponentN, m_exponentNError);
        results.AddNumberRow(kFreundlichCorrelationRow, kCorrelationDecimals, m_fit.correlation);
    }
    // Created after the block above has ended the first table, so `last` is the item to go below.
    CReportColumnTable points(report, &last, CStr(), 4, NFitPages::kLeft, NFitPages::kRight, model);
    struct SColumn {
        CStr title;
        SNumberFormat format;
        std::int32_t width;
    };
    const SColumn columns[] = {
        {WithText(kFreundlichPressureHeader, DPressureAbs().GetUnitText()),
         DPressureAbs::StaticFormatter().GetSecondFormat(), 100},
        {WithText(kFreundlichQuantityHeader, DVolumeAds().GetUnitText()),
         DVolumeAds::StaticFormatter().GetSecondFormat(), 80},
        {WithPressureSymbolAndUnit(kLogPressureHeader),
         DLogPressureAbs::StaticFormatter().GetSecondFormat(), 100},
        {CStr(kLogQuantityHeader), DLogVolumeAds::StaticFormatter().GetSecondFormat(), 80},
    };
    // The column number ties together the title, the number format and the width, and the
    // AddNumber calls below use the same numbers. A change in the order of `columns` has to be
    // made there too.
    for (std::uint16_t c = 0; c < 4; ++c) {
        points.SetColumnTitle(c, columns[c].title);
        if (STableColumnInfo* info = points.GetColumnInfo(c)) {
            SetColumnNumberFormat(*info, columns[c].format);
            info->columnWidth = columns[c].width;
            // Only the two bits are touched, and the others keep their value: 0x03 becomes 0x07
            // and then 0x05.
            info->flags = static_cast<std::uint8_t>((info->flags | kColumnFlagSet) & ~kColumnFlagClear);
        }
    }
    // Each row's logarithms are its own point's; a point the fit left out shows those of
    // the point (0, 0).
    const TDisplay<DPressureAbs> pressure;
    const TDisplay<DVolumeAds> quantity;
    const TDisplay<DLogPressureAbs> logPressure;
    const TDisplay<DLogVolumeAds> logQuantity;
    // Goes through all of m_points, so points that could not enter the fit are listed too.
    for (std::uint16_t i = 0; i < m_points.GetCount(); ++i) {
        const CVXPoint& point = m_points.GetAt(i);
        // Both values must be above zero, or neither logarithm is taken. A point with pressure 100
        // and quantity 0 is entered as 0 in both logarithm columns, although log10 of 100 is 2.
        // The test also keeps log10 from returning minus infinity or NaN.
        const bool logged = point.X() > 0.0 && point.Y() > 0.0;
        points.AddNumber(0, pressure(point.X()));
        points.AddNumber(1, quantity(point.Y()));
        // The logarithm is taken of the stored value and then converted by the log quantity, as
        // the log plot does, so the table and the plot agree in any unit.
        points.AddNumber(2, logPressure(logged ? std::log10(point.X()) : 0.0));
        points.AddNumber(3, logQuantity(logged ? std::log10(point.Y()) : 0.0));
    }
    return points.GetTable();
}

// Builds the graph with its axes and the sample's curve. Overlays are added by the caller through
// the graph remembered in m_currentGraph.
CReportGraphData* CFreundlichReportType::WriteGraphPage(const CStr& caption, CReportModel& model,
                                                        CReportTypeData* report, CReportDataItemBase* after,
                                                        bool isothermMode)
{
    CReportGraphData* graph = report->AddGraphItem();
    SReportRect rect = NFitPages::kGraphRect;
    if (after != nullptr) {
        // Below another item the graph gets its own bottom limit and a link to that item. A graph
        // that follows nothing takes the full rectangle and has its links reset.
        rect.bottom = kLinkedGraphBottom;
        graph->SetRect(rect, true);
        graph->LinkTo(after, NFitPages::kBelowLink);
    } else {
        graph->SetRect(rect, true);
        graph->ResetLinks();
    }
    graph->SetTitle(CStr(isothermMode ? kIsothermTitle : kPlotTitle));
    // Must be set before any curve is added, because AddFreundlichCurves dereferences it without a
    // check. It stays set so that the overlays land on the same graph.
    m_currentGraph = graph;

    const CStr quantityUnit = DVolumeAds().GetUnitText();
    CRSGraphAxisData* x =
        graph->AddAxis(kAxisBottomX, NFitPages::kXAxis,
                       isothermMode ? WithText(NFitTexts::kPressureAxis, UnitLabel(GasPressure_T::Instance()))
                                    : WithPressureSymbolAndUnit(kLogPressureAxis));
    CRSGraphAxisData* y =
        graph->AddAxis(kAxisLeftY, NFitPages::kYAxis,
                       WithText(isothermMode ? kFreundlichQuantityHeader : kLogQuantityAxis, quantityUnit));
    if (isothermMode)
        ScaleFreundlichAxes<DPressureAbs, DVolumeAds>(*x, *y, isothermPlot);
    else
        ScaleFreundlichAxes<DLogPressureAbs, DLogVolumeAds>(*x, *y, freundlichPlot);
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->GetLegend().placement = NFitPages::kLegendMode;

    AddFreundlichCurves(model, 0, isothermMode)->SetTitle(caption);
    return graph;
}

// Adds the points of the data set calculated last, with its fit, to the current graph. The index
// only picks the colour, the symbol and the number in the title; it does not select the data. The
// curve is returned so that the caller can give it its final title.
CRSGraphCurveData* CFreundlichReportType::AddFreundlichCurves(CReportModel& model, int index, bool isothermMode)
{
    CReportGraphData& graph = *m_currentGraph;
    // The isotherm shows the points as measured, the log plot the logarithms the fit worked with.
    const TDynamicTableBase<CVXPoint, 0>& source = isothermMode ? m_points : m_logPoints;
    const TDisplay<DPressureAbs> pressure;
    const TDisplay<DVolumeAds> quantity;
    const TDisplay<DLogPressureAbs> logPressure;
    const TDisplay<DLogVolumeAds> logQuantity;
    std::vector<double> xs;
    std::vector<double> ys;
    for (std::uint16_t i = 0; i < source.GetCount(); ++i) {
        const CVXPoint& point = source.GetAt(i);
        xs.push_back(isothermMode ? pressure(point.X()) : logPressure(point.X()));
        ys.push_back(isothermMode ? quantity(point.Y()) : logQuantity(point.Y()));
    }
    CDataSetColumn* xColumn = NewColumn(model, CStr(isothermMode ? NFitTexts::kPressureAxis : kLogPressureAxis), xs);
    CDataSetColumn* yColumn = NewColumn(model, CStr(isothermMode ? kFreundlichQuantityHeader : kLogQuantityAxis), ys);

    // A negative index is drawn as 0. Colour and symbol depend on the index alone, so a data set
    // looks the same on both plots.
    const auto curveIndex = static_cast<std::uint32_t>(std::max(index, 0));
    const std::uint32_t color = CurveColorFromIndex(curveIndex);
    // The callers replace this title on the points' curve, but the fitted isotherm curve below
    // keeps it.
    const CStr title(boost::wformat(L"%s %d") % CStr(isothermMode ? kIsothermTitle : kPlotTitle).ToWide() % index);
    CRSGraphCurveData* curve = graph.AddCurve(title, xColumn, NFitPages::kXAxis, yColumn, NFitPages::kYAxis);
    curve->SetDrawMode(NFitPages::kDrawPoints);
    curve->SetColor(color);
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(curveIndex)));
    curve->Show();
    const std::uint32_t lighter = ScaleColorSaturation(color, NFitPages::kLineShade);

    if (isothermMode) {
        std::vector<double> fx;
        std::vector<double> fy;
        // The fitted points are worked out at this call from the current fit. They are copied into
        // fx and fy because the next Calculate is free to replace them.
        const TDynamicTableBase<CVXPoint, 0>& fittedPoints = GetFittedPoints();
        for (std::uint16_t i = 0; i < fittedPoints.GetCount(); ++i) {
            fx.push_back(pressure(fittedPoints.GetAt(i).X()));
            fy.push_back(quantity(fittedPoints.GetAt(i).Y()));
        }
        graph.GetLegend().placement = NFitPages::kLegendMode;
        auto owned = std::make_unique<CRSGraphCurveData>();
        owned->SetColumn(kSlotX, NewColumn(model, WithText(kFittedColumn, UnitLabel(GasPressure_T::Instance())), fx),
                         NFitPages::kXAxis);
        owned->SetColumn(kSlotY, NewColumn(model, CStr(kFittedQuantityColumn), fy), NFitPages::kYAxis);
        // The fitted curve hangs on the curve of its points instead of standing in the graph by
        // itself. The move leaves `owned` empty, so the styling below has to go through the
        // returned pointer.
        CRSGraphCurveData* fitted = curve->LinkCurve(std::move(owned));
        fitted->SetDrawMode(NFitPages::kDrawLine);
        fitted->SetFlagA(1);
        fitted->SetTitle(title);
        fitted->SetColor(lighter);
        fitted->SetLineStyle(0);
        fitted->Show();
    } else if (std::fabs(m_fit.slope) != std::numeric_limits<double>::max() && m_logPoints.GetCount() >= 2) {
        // A line needs at least two logged points, and a slope as large as the largest double
        // counts as no line. A change of unit only shifts a logarithm, so the slope holds in
        // display units while the intercept moves. At display x = 0 the stored x is -shiftP, where
        // the line is at intercept - slope * shiftP; that value is then converted. With slope 0.5,
        // intercept 1 and shiftP 2 it is 1 - 0.5 * 2 = 0 before conversion.
        const double shiftP = DLogPressureAbs::StaticFormatter().ToDisplay(0.0);
        CRSGraphOverlayData* line =
            curve->SetFitLine(m_fit.slope, DisplayOf<DLogVolumeAds>(m_fit.intercept - m_fit.slope * shiftP));
        line->color = lighter;
        line->lineStyle = 0;
        line->visible = 1;
    }
    return curve;
}
