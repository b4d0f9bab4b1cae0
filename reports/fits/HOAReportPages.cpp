// The heat-of-adsorption report's document: the table of the isosteres and their heats,
// the isostere graph (ln P against 1/T, each with its fitted line) and the heat graph,
// each on its own page under a header from the editor, handed to the report output.
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "core/quantities/NumberFormat.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "reports/fits/HOAReport.h"
#include "reports/fits/HOAReportRemaker.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/reportgen/ReportHeaderFill.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "storage/cache/WaitCursorGuard.h"
#include "storage/reportservices/ReportDestRecord.h"

namespace {

using NFitPages::UnitLabel;

constexpr unsigned kMakerInProgramName = 2557;
constexpr unsigned kReportTimeLabel = 6870;
constexpr unsigned kDocumentTitle = 7159;
constexpr unsigned kTableTitle = 7160;
constexpr unsigned kHOAQuantityColumn = 7161;  // filled with the quantity unit label
constexpr unsigned kSlopeColumn = 7162;
constexpr unsigned kInterceptColumn = 7163;
constexpr unsigned kHeatColumn = 7164;
constexpr unsigned kUncertaintyColumn = 7165;
constexpr unsigned kIsostereGraphTitle = 7180;
constexpr unsigned kInverseTemperatureAxis = 7181;
constexpr unsigned kLnPressureAxis = 7182;  // ln of the pressure in the user's unit: symbol and unit
constexpr unsigned kHeatGraphTitle = 7183;
constexpr unsigned kQuantityAxis = 7184;    // filled with the quantity unit label
constexpr unsigned kHeatAxis = 7190;
constexpr unsigned kHeatCurveTitle = 7191;

constexpr int kPageCount = 3;
constexpr std::uint16_t kScreen = 0;
constexpr std::uint8_t kCurveSymbol = 1;
constexpr std::uint8_t kCurveDrawMode = 2;
constexpr std::uint8_t kHeatLegend = 2;
// Column option bits: centring off, right alignment on.
constexpr std::uint8_t kCentreBit = 2;
constexpr std::uint8_t kRightBit = 4;

// Loads the string of this id and fills its one placeholder with the label of the unit type, so a
// title names the unit its numbers are shown in.
CStr WithUnitLabel(unsigned id, const CUnitsType& type)
{
    return CStr(LoadFormat(id) % UnitLabel(type).ToWide());
}

// The given file when it is there, else the same name in the program folder.
CStr LogoPath(const CStr& name)
{
    // The path is tried as given first, so a logo kept elsewhere wins over one of the same name in
    // the program folder.
    const CFileSpec given(name);
    if (given.Exists())
        return given.GetFullPath();
    // Only the file name of the given path is kept: art/logo.bmp is looked for as logo.bmp beside
    // the program. The result is not tested here, so it may name a file that does not exist.
    return CStr::FromUtf8((platform::ProgramFolder() / given.GetFileName().ToUtf8()).string());
}

// Starts from the heat's own format so that what is not set here stays as there; only the mode and
// the decimals differ. With one decimal a slope of -2405.47 is shown as -2405.5.
SNumberFormat FixedDecimals(int decimals)
{
    SNumberFormat format = DHeatOfAdsorption::StaticFormatter().GetSecondFormat();
    format.mode = number_format_mode::Fixed;
    format.decimals = decimals;
    return format;
}

// Both axes of a graph: not reversed, the user's default grid, automatic at both ends.
void AddAxes(CReportGraphData& graph, const CStr& xTitle, const CStr& yTitle)
{
    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, NFitPages::kXAxis, xTitle);
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, NFitPages::kYAxis, yTitle);
    // Either axis may be missing without stopping the other from being set up.
    for (CRSGraphAxisData* axis : {x, y}) {
        if (axis == nullptr)
            continue;
        axis->reversed = 0;
        if (axis == x)
            GetGraphGridDefaults().SetXAxisGrid(*axis);
        else
            GetGraphGridDefaults().SetYAxisGrid(*axis);
        // Nothing here sets a minimum or a maximum, so the ends of both axes are left to the
        // graph.
        axis->autoMinimum = 1;
        axis->autoMaximum = 1;
    }
}

// Answers null when the report gives no graph item; the page writers then return at once, and the
// page keeps only its header.
CReportGraphData* AddGraph(CReportTypeData& report, unsigned title)
{
    CReportGraphData* graph = report.AddGraphItem();
    if (graph == nullptr)
        return nullptr;
    graph->SetTitle(CStr(title));
    SReportRect rect;
    rect.left = 30;
    rect.top = 0;
    rect.right = 775;
    rect.bottom = 600;
    graph->SetRect(rect, false);
    return graph;
}

// A curve over two new columns in the style of every curve of these graphs.
CRSGraphCurveData* AddStyledCurve(CReportModel& model, CReportGraphData& graph, const CStr& title,
                                  const std::vector<double>& x, const std::vector<double>& y)
{
    // The columns are made by the model, not by the graph, which is why every function that draws
    // a curve is handed the model as well. The callers fill x and y in step, one pair a point, so
    // both columns have the same length.
    CDataSetColumnNode* xNode = model.NewDataSetColumn();
    CDataSetColumnNode* yNode = model.NewDataSetColumn();
    if (xNode == nullptr || yNode == nullptr)
        return nullptr;
    CDataSetColumn* xColumn = xNode->GetObject();
    CDataSetColumn* yColumn = yNode->GetObject();
    xColumn->AppendValues(x.data(), x.size());
    yColumn->AppendValues(y.data(), y.size());
    CRSGraphCurveData* curve = graph.AddCurve(title, xColumn, NFitPages::kXAxis, yColumn, NFitPages::kYAxis);
    if (curve == nullptr)
        return nullptr;
    // Every curve takes the colour of index 0, so the isosteres of one graph do not differ in
    // colour.
    const std::uint32_t color = CurveColorFromIndex(0);
    curve->SetColor(color);
    curve->SetSecondColor(color);
    curve->SetLineStyle(0);
    curve->SetSymbol(kCurveSymbol);
    curve->SetDrawMode(kCurveDrawMode);
    curve->Show();
    return curve;
}

}  // namespace

// The page numbers 0 to 2 are shared with the flags in FillDocument and the switch in WritePage: a
// page added or moved must change in all three, and in kPageCount. Other numbers give an empty
// title.
CStr CHOAReport::GetPageTitle(int page)
{
    switch (page) {
    case 0: return CStr(kTableTitle);
    case 1: return CStr(kIsostereGraphTitle);
    case 2: return CStr(kHeatGraphTitle);
    default: return CStr();
    }
}

// Calculate has to run first: the pages show the isosteres it fitted, and the remaker is given the
// contributions it recorded. A document that cannot be filled is dropped without reaching the
// output.
void CHOAReport::Generate()
{
    CWaitCursorGuard waitCursor;
    auto model = std::make_shared<CReportModel>();
    CReportDest* destination = m_editor != nullptr ? m_editor->GetReportDest() : nullptr;
    // No editor, or an editor without a destination, counts as the screen.
    const bool onScreen = destination == nullptr || destination->GetDestination() == kScreen;
    if (!FillDocument(*model, onScreen))
        return;
    // The remaker takes its copy of the editor now, while the editor is still there. It also takes
    // which samples added points, so that a later remake can tell whether it rests on the same
    // ones.
    if (onScreen && m_editor != nullptr)
        model->SetRemaker(HOAReportRemaker(*m_editor, m_contributed));
    // A file export lands beside the first sample.
    CFileSpec output = m_samples.GetAt(0).file;
    output.SetName(CStr(u"HOAReport"));
    // The output is a hook that may not be set; the model is then simply released on return.
    if (const SampleReportOutput& outputReport = GetSampleReportOutput())
        outputReport(std::move(model), destination, output);
}

// Used for the first report and again by the remaker on a fresh model. Whatever a page needs must
// therefore come from the editor's interface or the computed isosteres, or a remade window would
// differ from the first one.
bool CHOAReport::FillDocument(CReportModel& model, bool onScreen)
{
    if (onScreen)
        model.SetTitle(CStr(kDocumentTitle));
    // Without an editor no page is asked for; the model stays without pages and this still counts
    // as success.
    if (m_editor == nullptr)
        return true;
    // The position in this array is the page number passed to GetPageTitle and WritePage.
    const std::uint16_t flags[kPageCount] = {m_editor->GetTablePageFlag(), m_editor->GetIsostereGraphFlag(),
                                             m_editor->GetHeatGraphFlag()};
    for (int page = 0; page < kPageCount; ++page) {
        if (flags[page] == 0)
            continue;
        CReportTypeData* report = model.AddReportType(GetPageTitle(page));
        // A report that could not be added gives a null header too, so the one test below covers
        // both failures. Pages added before the failure stay in the model.
        CReportHeaderData* header = report != nullptr ? report->AddHeaderItem() : nullptr;
        if (header == nullptr)
            return false;
        FillHeader(*header);
        // The writers below hand the 0 back unchanged, and it is not looked at.
        WritePage(page, model, *report, 0);
    }
    return true;
}

// Called once for each page, as each page is a report with its own header. Without an editor the
// title and logo are left as they are, while program name, page number and time are still set.
void CHOAReport::FillHeader(CReportHeaderData& header)
{
    if (m_editor != nullptr) {
        header.SetTitle(m_editor->GetHeaderText());
        header.ShowTitle(m_editor->GetHeaderFlag() != 0);
        header.SetLogoFile(LogoPath(m_editor->GetLogoFile()));
        header.ShowLogo(m_editor->GetLogoFlag() != 0);
        header.SetLogoSize(m_editor->GetLogoHeight(), m_editor->GetLogoWidth());
    }
    header.SetProgramName(WithoutFirstOccurrence(CStr::FromUtf8(VESTRA_PRODUCT_NAME), CStr(kMakerInProgramName)));
    // Each page is a report of its own, so its numbering starts at 1.
    header.SetPageNumber(1);
    // The time is taken when the header is filled, so a remade report shows when it was remade,
    // not when it was first calculated.
    CTimeStamp now;
    header.AddParameter(CStr(kReportTimeLabel), now.GetDateTimeText());
}

// The writers are virtual, so a derived report can replace one page and keep the rest. Title id 0
// asks WriteTablePage for its usual title; an unknown page writes nothing.
int CHOAReport::WritePage(int page, CReportModel& model, CReportTypeData& report, int value)
{
    switch (page) {
    case 0: return WriteTablePage(model, report, value, m_isosteres, 0);
    case 1: return WriteIsostereGraph(model, report, value);
    case 2: return WriteHeatGraph(model, report, value);
    default: return value;
    }
}

// Tables the isosteres it is given, which need not be the report's own, one row each. The titles
// and formats below follow the same column order as the numbers.
int CHOAReport::WriteTablePage(CReportModel& model, CReportTypeData& report, int value,
                               const TDynamicTableBase<CHOAIsostere, 0>& isosteres, unsigned titleId)
{
    CReportDataItemBase* last = nullptr;
    CReportColumnTable table(&report, &last, CStr(titleId != 0 ? titleId : kTableTitle), 5, NFitPages::kLeft,
                             NFitPages::kRight, model);
    const auto& quantity = DVolumeAds::StaticFormatter();
    const auto& heat = DHeatOfAdsorption::StaticFormatter();
    for (const CHOAIsostere& isostere : isosteres) {
        table.AddNumber(0, quantity.ToDisplay(isostere.quantity));
        // Slope and intercept go in as fitted, while quantity and heat are converted to the
        // display unit. A slope of -2400 gives 2400 * 0.00831441 = 19.95 kJ/mol before that
        // conversion; a fit that is not valid shows 0 for heat and uncertainty.
        table.AddNumber(1, isostere.fit.slope);
        table.AddNumber(2, isostere.fit.intercept);
        table.AddNumber(3, heat.ToDisplay(isostere.GetHeatOfAdsorption()));
        table.AddNumber(4, heat.ToDisplay(isostere.GetHeatUncertainty()));
    }
    const CStr titles[] = {WithUnitLabel(kHOAQuantityColumn, GasAmountAdsorbed_T::Instance()), CStr(kSlopeColumn),
                           CStr(kInterceptColumn), CStr(kHeatColumn), CStr(kUncertaintyColumn)};
    const SNumberFormat formats[] = {quantity.GetSecondFormat(), FixedDecimals(1), FixedDecimals(3),
                                     heat.GetSecondFormat(), heat.GetSecondFormat()};
    for (std::uint16_t c = 0; c < 5; ++c) {
        table.SetColumnTitle(c, titles[c]);
        if (STableColumnInfo* info = table.GetColumnInfo(c)) {
            SetColumnNumberFormat(*info, formats[c]);
            // Only the two alignment bits change: flags of 3 become 1 without the centring bit and
            // 5 with the right one.
            info->flags = static_cast<std::uint8_t>((info->flags & ~kCentreBit) | kRightBit);
        }
    }
    return value;
}

int CHOAReport::WriteIsostereGraph(CReportModel& model, CReportTypeData& report, int value)
{
    CReportGraphData* graph = AddGraph(report, kIsostereGraphTitle);
    if (graph == nullptr)
        return value;
    AddAxes(*graph, CStr(kInverseTemperatureAxis), NFitPages::WithPressureSymbolAndUnit(kLnPressureAxis));
    // One curve for each isostere. The first that cannot be made ends the loop, and those already
    // drawn stay.
    for (const CHOAIsostere& isostere : m_isosteres)
        if (!AddIsostereCurve(isostere, model, *graph))
            break;
    return value;
}

bool CHOAReport::AddIsostereCurve(const CHOAIsostere& isostere, CReportModel& model, CReportGraphData& graph)
{
    std::vector<double> x;
    std::vector<double> y;
    // The points are plotted just as they were fitted, so that the line from slope and intercept
    // runs through them. A conversion applied here alone would pull the two apart.
    for (const CVXPoint& point : isostere.points) {
        x.push_back(point.X());
        y.push_back(point.Y());
    }
    CRSGraphCurveData* curve = AddStyledCurve(model, graph, CStr(), x, y);
    if (curve == nullptr)
        return false;
    // A slope of plus or minus the largest double is not drawn as a line; the points are still
    // shown and the curve still counts as made.
    if (std::fabs(isostere.fit.slope) != std::numeric_limits<double>::max())
        if (CRSGraphOverlayData* line = curve->SetFitLine(isostere.fit.slope, isostere.fit.intercept))
            line->color = ColorWord(0, 0, 255);
    return true;
}

int CHOAReport::WriteHeatGraph(CReportModel& model, CReportTypeData& report, int value)
{
    CReportGraphData* graph = AddGraph(report, kHeatGraphTitle);
    if (graph == nullptr)
        return value;
    graph->GetLegend().placement = kHeatLegend;
    AddAxes(*graph, WithUnitLabel(kQuantityAxis, GasAmountAdsorbed_T::Instance()), CStr(kHeatAxis));
    AddHeatCurve(model, *graph);
    return value;
}

// A single curve through all isosteres, in the order of the editor's quantities and not sorted
// here. Both coordinates are converted to display units, as the table's are.
bool CHOAReport::AddHeatCurve(CReportModel& model, CReportGraphData& graph)
{
    const auto& quantity = DVolumeAds::StaticFormatter();
    const auto& heat = DHeatOfAdsorption::StaticFormatter();
    std::vector<double> x;
    std::vector<double> y;
    for (const CHOAIsostere& isostere : m_isosteres) {
        x.push_back(quantity.ToDisplay(isostere.quantity));
        y.push_back(heat.ToDisplay(isostere.GetHeatOfAdsorption()));
    }
    return AddStyledCurve(model, graph, CStr(kHeatCurveTitle), x, y) != nullptr;
}
