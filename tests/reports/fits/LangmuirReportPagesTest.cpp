// The Langmuir report's pages over a run: page kinds and titles, the results rows of
// sample L1, the point table limited to the fit range, the Langmuir plot with overlays,
// the isotherm plot stopping where the pressures turn back, and the interactive results.
#include <gtest/gtest.h>

#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/reports/fits/LangmuirSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using langmuir_test::L1;
using langmuir_test::LangmuirRun;
using langmuir_test::Points;

// Gathers the page's items in page order as raw pointers, so tests can index them: on the results
// page [0] is the results table and [1] the point table. The vector owns nothing; the pointers are
// good for as long as the page keeps its items.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// The item must be a table, because the cast result is dereferenced directly. Column 0 holds the
// row's caption and column 1 its formatted value.
CStr Cell(CReportDataItemBase* item, std::size_t column, std::size_t row)
{
    return dynamic_cast<CReportTableData*>(item)->GetColumn(column)->GetCellText(row);
}

// Curves come back in drawing order, sample first and then the overlays, which is why tests can
// use the position as the data set index. Linked curves (excluded points, fitted isotherm) are not
// in this list; they are reached through GetLinkedCurve().
std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// Adds a report model to the run fixture. A test adds isotherms, sets the options on Report(),
// then calls Generate() and inspects the pages written into the model.
class LangmuirPages : public LangmuirRun {
protected:
    // Runs the calculation first and then writes the pages in index order, each into a report type
    // created under that page's title. The returned pointers refer to objects obtained from the
    // model.
    std::vector<CReportTypeData*> Generate()
    {
        // EXPECT rather than ASSERT, since a Google Test ASSERT needs a function returning void.
        // After a failed run the loop still covers whatever pages the report counts.
        EXPECT_TRUE(Run());
        std::vector<CReportTypeData*> pages;
        for (int p = 0; p < Report().GetPageCount(); ++p) {
            pages.push_back(model.AddReportType(Report().GetPageTitle(p)));
            Report().WritePage(p, model, pages.back(), list, nullptr);
        }
        return pages;
    }

    // Declared here and not in the base fixture, so Restart() does not clear it: pages from a run
    // before a Restart() can still be compared with later ones.
    CReportModel model;
};

}  // namespace

// Checks which pages exist and in what order: the error page (8161) leads when an overlay failed,
// then results, Langmuir plot and isotherm plot as far as their flags are set. With {1, 0, 1} and
// a failed overlay this gives 8161, 8162, 8164, so the error page appears even when the Langmuir
// plot is off.
TEST_F(LangmuirPages, KindsAndTitlesFollowTheFlags)
{
    struct SCase {
        bool failedOverlay;
        std::vector<std::uint16_t> flags;  // results, Langmuir plot, isotherm plot
        std::vector<unsigned int> titles;
    };
    const SCase cases[] = {
        {false, {1, 1, 1}, {8162, 8163, 8164}},
        {true, {0, 1, 0}, {8161, 8163}},
        {true, {1, 0, 1}, {8161, 8162, 8164}},
        {false, {0, 0, 0}, {}},
    };
    for (const SCase& c : cases) {
        Restart();
        AddIsotherm(L1());
        // A single point is too few for a line, so this overlay fails while the sample itself can
        // still be fitted.
        AddIsotherm(c.failedOverlay ? Points{{100, 40}} : L1());
        Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
        Report().SetShowResultsPage(c.flags[0]);
        Report().SetShowLangmuirPlot(c.flags[1]);
        Report().SetShowIsothermPlot(c.flags[2]);
        // The report asks for the overlays' data only when the Langmuir plot is shown; the results
        // and isotherm pages do not need it.
        EXPECT_EQ(Report().UsesAllDataItems(), c.flags[1] != 0);
        Report().DoInitReport(list, 2);
        ASSERT_EQ(Report().GetPageCount(), static_cast<int>(c.titles.size()));
        for (std::size_t p = 0; p < c.titles.size(); ++p)
            EXPECT_EQ(Report().GetPageTitle(static_cast<int>(p)), CStr(c.titles[p]));
        // An index past the pages is the error kind.
        EXPECT_EQ(Report().GetPageKind(static_cast<int>(c.titles.size())), CLangmuirReportType::ErrorPage);
    }
}

TEST_F(LangmuirPages, ResultsRowsOfSampleL1AndThePointsInsideTheFitRange)
{
    AddIsotherm(L1());
    Report().SetShowLangmuirPlot(0);
    // 400 prints as the bound: listed; 500 is outside.
    Report().SetFitRange(0, 400.0000000001);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CReportDataItemBase*> items = Items(*pages[0]);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(dynamic_cast<CReportTableData*>(items[0])->GetTitle(), CStr(5100u));

    Restart();
    AddIsotherm(L1());
    Report().SetShowLangmuirPlot(0);
    // The second run uses the default fit range, so its table lists all eleven points. The first
    // run's items are kept for the comparison at the end.
    const std::vector<CReportTypeData*> all = Generate();
    const std::vector<CReportDataItemBase*> rows = Items(*all[0]);
    // These are the figures of the default fit, rounded for display: slope 0.0199876 becomes
    // 0.019988 and its error 3.263e-05 becomes 0.000033. The correlation has no unit, yet its text
    // keeps the space that separates value and unit.
    const CStr values[] = {
        CStr(u"217.7641 \u00B1 0.3555 ") + CStr(1861u),
        CStr(u"0.019988 \u00B1 0.000033 ") + DInverseVolume().GetUnitText(),
        CStr(u"0.401 \u00B1 0.012 ") + DLangmuirTransform().GetUnitText(),
        CStr(u"0.049875 ") + DInversePressure().GetUnitText(),
        CStr(u"50.0311 ") + DMonolayerCapacity().GetUnitText(),
        CStr(u"0.999988 "),
        CStr(u"0.1620 ") + CStr(5112u),
    };
    // Captions in row order, matching the values above one to one. The order is part of what is
    // tested.
    const unsigned int names[] = {5101, 5104, 5105, 5106, 5177, 5110, 5111};
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(Cell(rows[0], 0, row), CStr(names[row])) << row;
        EXPECT_EQ(Cell(rows[0], 1, row), values[row]) << row;
    }
    auto* points = dynamic_cast<CReportTableData*>(rows[1]);
    ASSERT_EQ(points->GetColumnCount(), 3u);
    // p/Q in the pressure unit over the quantity-adsorbed unit, p in the page's notation.
    EXPECT_EQ(points->GetColumn(2)->title.ToUtf8(), "p/Q (mmHg/(cm³/g STP))");
    EXPECT_EQ(points->GetColumn(0)->GetRowCount(), 11u);
    // Restricted to 0 to 400 (+ a hair): eight points, the one at 400 included.
    auto* restricted = dynamic_cast<CReportTableData*>(items[1]);
    EXPECT_EQ(restricted->GetColumn(0)->GetRowCount(), 8u);
}

TEST_F(LangmuirPages, TooFewPointsGiveTheSingleLine)
{
    AddIsotherm(L1());
    Report().SetShowLangmuirPlot(0);
    ASSERT_TRUE(Run());
    // The sample's options change after the run: the page calculates again.
    Report().GetPressureRange()->Set(0, 20, 0);
    CReportTypeData* page = model.AddReportType(CStr(u"p"));
    // A null return means that no table was written; the page then holds just the line of text
    // checked below.
    EXPECT_EQ(Report().WritePage(0, model, page, list, nullptr), nullptr);
    const std::vector<CReportDataItemBase*> items = Items(*page);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(dynamic_cast<CReportTextData*>(items[0])->GetText(), CStr(5065u));
    EXPECT_EQ(items[0]->GetRect().left, 30);
    EXPECT_EQ(items[0]->GetRect().bottom, 25);
}

// The sample's narrowed fit range must not reach the overlays. Of L1's eleven points the sample
// fits five and moves six to the linked curve, while each overlay fits eleven and has an empty
// linked curve.
TEST_F(LangmuirPages, LangmuirPlotWithOverlaysSymbolsAndExcludedPoints)
{
    AddIsotherm(L1());
    AddIsotherm(L1());
    AddIsotherm(L1());
    Report().SetShowResultsPage(0);
    Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    Report().SetFitRange(100, 400);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    auto* graph = dynamic_cast<CReportGraphData*>(Items(*pages[0])[0]);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetTitleItem()->GetText(), CStr(5134u));
    EXPECT_EQ(graph->GetRect().bottom, 630);
    // Automatic axes of the Langmuir plot start at 0.
    EXPECT_EQ(graph->FindAxis(1)->minimum, 0.0);
    EXPECT_EQ(graph->FindAxis(1)->autoMinimum, 0);
    EXPECT_EQ(graph->FindAxis(2)->autoMinimum, 0);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 3u);
    for (std::uint16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(curves[i]->GetColor(), CurveColorFromIndex(i));
        // The sample has symbol 1 by rule; the overlays take theirs from their index.
        EXPECT_EQ(curves[i]->GetSymbol(), i == 0 ? 1 : CurveSymbolFromIndex(i));
        EXPECT_NE(curves[i]->GetFitLine(), nullptr);
        // Sample: its own range 100 to 400 (5 points); overlays: their files' 0 to 760.
        const std::size_t inside = i == 0 ? 5 : 11;
        EXPECT_EQ(curves[i]->GetColumn(kSlotX)->GetNumbers().size(), inside);
        // The linked curve carries the points left out of the fit. It exists even when nothing was
        // excluded, so it can be read here without a null check.
        EXPECT_EQ(curves[i]->GetLinkedCurve()->GetColumn(kSlotX)->GetNumbers().size(), 11 - inside);
        EXPECT_EQ(curves[i]->GetLinkedCurve()->GetTitle(), CStr(5062u));
    }
}

// L1 ends at 700 mmHg, so the added points at 650 and 500 run downwards. The plot must end at the
// eleventh point, and the fitted curve must have the same eleven positions.
TEST_F(LangmuirPages, IsothermPlotStopsWhereThePressuresTurnBack)
{
    Points points = L1();
    points.emplace_back(650, 48);
    points.emplace_back(500, 47);
    AddIsotherm(points, 0.162, 11);
    Report().SetShowResultsPage(0);
    Report().SetShowLangmuirPlot(0);
    Report().SetShowIsothermPlot(1);
    const std::vector<CReportTypeData*> pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    auto* graph = dynamic_cast<CReportGraphData*>(Items(*pages[0])[0]);
    EXPECT_EQ(graph->GetTitleItem()->GetText(), CStr(5133u));
    EXPECT_EQ(graph->FindAxis(1)->autoMinimum, 1);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0]->GetColumn(kSlotX)->GetNumbers().size(), 11u);
    const std::vector<double> fitted = curves[0]->GetLinkedCurve()->GetColumn(kSlotY)->GetNumbers();
    ASSERT_EQ(fitted.size(), 11u);
    // The fit at 100 mmHg: 100 / (0.0199876 x 100 + 0.400758) = 41.675. That is the value for L1
    // alone, so the two descending points did not alter the fit. ToDisplay puts it in the unit the
    // curve is stored in.
    EXPECT_NEAR(fitted[3], DVolumeAds::StaticFormatter().ToDisplay(41.675074429239), 1e-9);
    EXPECT_EQ(curves[0]->GetLinkedCurve()->GetTitle(), CStr(5137u));
}

// Here the graph is built without a preceding Run(). Both calls return the number of data sets
// drawn, and refreshing replaces the curves: two remain afterwards, not four.
TEST_F(LangmuirPages, InteractiveGraphAndResults)
{
    AddIsotherm(L1());
    AddIsotherm(L1());
    Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    CReportGraphData graph;
    EXPECT_EQ(Report().BuildInteractiveGraph(model, graph, list), 2);
    EXPECT_EQ(graph.GetTitleItem()->GetText(), CStr(5132u));
    EXPECT_EQ(Report().RefreshInteractiveCurves(graph, list), 2);
    const std::vector<CRSGraphCurveData*> curves = Curves(graph);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1]->GetColumn(kSlotX)->GetNumbers().size(), 11u);

    CReportTypeData* page = model.AddReportType(CStr(u"p"));
    CReportDataItemBase* last = nullptr;
    {
        // The inner scope ends the table's lifetime before its cells are read through last, which
        // the table sets to the item it adds.
        CReportParamTable table(page, &last, CStr(), 75, 775, model);
        Report().WriteInteractiveResults(table, list);
    }
    // The first and the last of the same seven rows that the printed results page shows.
    EXPECT_EQ(Cell(last, 0, 0), CStr(5101u));
    EXPECT_EQ(Cell(last, 0, 6), CStr(5111u));
}

}  // namespace VESTRA_TEST_FILE
