// The graph item's output: the rows it plots, its x quantities, curves, axis colours and
// draw modes, a column the recording lacks, its place in the page and its description.
#include <gtest/gtest.h>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/items/ScrGraphItems.h"
#include "service/items/ScrRptGraph.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/items/ScrItemFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_items;

namespace {

// Generates graph items into a report page and reads back the curves, axes and columns they
// produced. Generate wraps the common path: it hands the fixture's page, a column list and a table
// to the item and casts the result to CReportGraphData. Repeated calls write into the same page,
// so tests that want a separate one make a local SPage. Axis 1 is x and series n has axis n + 1,
// which the lookups by axis number depend on.
class ScrRptGraphOutput : public ::testing::Test {
protected:
    void SetUp() override { scr_stats::RegisterLibraries(); }

    CReportGraphData& Generate(const CScrRptGraph& graph, const ScrColumnList& columns, CScrCollTableData& table)
    {
        return *static_cast<CReportGraphData*>(graph.Generate(page.Output(&columns, &table)));
    }

    SPage page;
};

// The columns handed to the item along with the table. SecondRows puts r + v / 10 in value v of
// row r, so column 0 reads as the row number itself.
const ScrColumnList kOne{0};
const ScrColumnList kThree{0, 1, 2};

}  // namespace

// Column 0 equals the row number, so the y values show directly which rows were taken: 5000 - 2000
// = 3000 up to 4999. Row 3000 is 3,000 seconds in, or 50 minutes.
TEST_F(ScrRptGraphOutput, DefaultsPlotTheLast2000OfFiveThousandRows)
{
    const auto data = SecondRows(5000);
    CScrRptGraph graph(kAnalyserKind);
    CReportGraphData& item = Generate(graph, kOne, data->GetTable(0));
    const auto curves = ScrCurvesOf(item);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<double> x = Numbers(curves[0]->GetColumn(kSlotX));
    const std::vector<double> y = Numbers(curves[0]->GetColumn(kSlotY));
    ASSERT_EQ(y.size(), 2000u);
    EXPECT_EQ(y.front(), 3000.0);
    EXPECT_EQ(y.back(), 4999.0);
    // xMode 1: minutes since the first row.
    EXPECT_EQ(x.front(), 50.0);
}

TEST_F(ScrRptGraphOutput, StepThreePlotsWholeStepsOnly)
{
    const auto data = SecondRows(5000);
    CScrRptGraph graph(kAnalyserKind);
    graph.rows.step = 3;
    CReportGraphData& item = Generate(graph, kOne, data->GetTable(0));
    const std::vector<double> y = Numbers(ScrCurvesOf(item)[0]->GetColumn(kSlotY));
    // 1,666 steps cover rows 0 to 4997, and the last two rows form a partial step that is not
    // plotted. Each step gives its first row, not a mean: the second point is row 3, and the last
    // is 1665 * 3 = 4995.
    ASSERT_EQ(y.size(), 1666u);
    EXPECT_EQ(y[1], 3.0);
    EXPECT_EQ(y.back(), 4995.0);
}

// The first row is recorded at 50 seconds, not 0, so elapsed and recorded time give different
// numbers. The second value is 2r, which makes x by column 34 at row 17 and tells it apart from
// the y values.
TEST_F(ScrRptGraphOutput, XQuantities)
{
    std::vector<scr_stats::SRow> rows;
    for (int r = 0; r < 20; ++r)
        rows.push_back({(50.0 + 7.0 * r) / 60.0, {static_cast<float>(r), static_cast<float>(2 * r)}});
    const auto data = scr_stats::TableOf(rows);
    const ScrColumnList columns{0, 1};
    struct SCase {
        std::uint16_t xMode;
        double first;
        double row17;
    } const cases[] = {// Row 17 was recorded at 169/60, 119/60 after the first row.
                       {CScrRptGraph::kElapsedTime, 0.0, 1.98333333333},
                       {CScrRptGraph::kRecordedTime, 0.83333333333, 2.81666666667},
                       {CScrRptGraph::kColumn, 0.0, 34.0}};
    for (const SCase& c : cases) {
        CScrRptGraph graph(kAnalyserKind);
        graph.xMode = c.xMode;
        // Set in all three cases, but only kColumn takes x from it.
        graph.column[0] = 1;
        SPage out;
        auto& item = *static_cast<CReportGraphData*>(graph.Generate(out.Output(&columns, &data->GetTable(0))));
        const std::vector<double> x = Numbers(ScrCurvesOf(item)[0]->GetColumn(kSlotX));
        ASSERT_EQ(x.size(), 20u) << c.xMode;
        EXPECT_NEAR(x[0], c.first, 1e-10) << c.xMode;
        EXPECT_NEAR(x[17], c.row17, 1e-10) << c.xMode;
    }
}

// With one series shown the y axis stays in its default style. With three, the axes take the
// colours of their curves. All seven axes exist even for a single curve.
TEST_F(ScrRptGraphOutput, OneShownSeriesKeepsTheDefaultAxisColoursThreeTakeTheCurveColours)
{
    const auto data = SecondRows(4, 3);
    CScrRptGraph one(kAnalyserKind);
    CReportGraphData& single = Generate(one, kThree, data->GetTable(0));
    EXPECT_EQ(ScrCurvesOf(single).size(), 1u);
    EXPECT_EQ(single.GetAxes().GetCount(), 7u);
    const CRSGraphAxisData* y1 = single.FindAxis(2);
    ASSERT_TRUE(y1);
    EXPECT_EQ(y1->color, 0u);
    EXPECT_EQ(y1->tickFont.useDefaultStyle, 1);
    EXPECT_EQ(single.GetLegend().placement, 2);
    // The x axis: gray line and numbers, black title.
    const CRSGraphAxisData* x = single.FindAxis(1);
    EXPECT_EQ(x->color, ColorWord(128, 128, 128));
    EXPECT_EQ(x->tickFont.GetTextColor(), ColorWord(128, 128, 128));
    EXPECT_EQ(x->titleFont.GetTextColor(), 0u);

    CScrRptGraph three(kAnalyserKind);
    // Series 1 is shown by default, so these two flags bring the number to three.
    three.shown[2] = three.shown[3] = 1;
    three.column = {0xFFFF, 0, 1, 2, 1, 1, 1};
    SPage out;
    auto& coloured = *static_cast<CReportGraphData*>(three.Generate(out.Output(&kThree, &data->GetTable(0))));
    const auto curves = ScrCurvesOf(coloured);
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0]->GetColor(), 255u);
    // Runs over all six y axes, so those of the series that are not shown must be coloured too.
    for (std::uint32_t i = 1; i <= 6; ++i) {
        const CRSGraphAxisData* y = coloured.FindAxis(1 + i);
        ASSERT_TRUE(y) << i;
        EXPECT_EQ(y->color, CurveColorFromIndex(i - 1)) << i;
        EXPECT_EQ(y->titleFont.GetTextColor(), CurveColorFromIndex(i - 1)) << i;
    }
    EXPECT_EQ(curves[2]->GetColor(), CurveColorFromIndex(2));
    // 32-bit values widened.
    EXPECT_EQ(Numbers(curves[2]->GetColumn(kSlotY)), (std::vector<double>{0.2f, 1.2f, 2.2f, 3.2f}));
}

// Series 2 still has a column, so it is the shown flag that leaves it out. The gap closes in the
// list of curves but not in the axes: series 3 becomes the second curve and stays on axis 1 + 3 =
// 4.
TEST_F(ScrRptGraphOutput, SeriesTwoNoneAndThreeChosenGiveTwoCurves)
{
    const auto data = SecondRows(3, 3);
    CScrRptGraph graph(kAnalyserKind);
    graph.column = {0xFFFF, 0, 1, 2, 1, 1, 1};
    graph.shown[2] = 0;
    graph.shown[3] = 1;
    const auto curves = ScrCurvesOf(Generate(graph, kThree, data->GetTable(0)));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1]->GetTitle(), ScrColumnName(2, kAnalyserKind));
    EXPECT_EQ(curves[1]->GetColumnId(kSlotY) != curves[0]->GetColumnId(kSlotY), true);
    const std::vector<double> y = Numbers(curves[1]->GetColumn(kSlotY));
    ASSERT_EQ(y.size(), 3u);
    // The table holds 32-bit values, and 2.2 widened from one is off by about 5e-8, hence the
    // tolerance.
    EXPECT_NEAR(y[2], 2.2, 1e-6);
    // On the y axis of series 3.
    EXPECT_EQ(curves[1]->GetAxisId(kSlotY), 4u);
}

// Lines add 1 and symbols add 2. With both off the result would be 0, but the graph falls back to
// 3 and draws both.
TEST_F(ScrRptGraphOutput, DrawModesOfLinesAndSymbols)
{
    struct SCase {
        std::uint16_t lines;
        std::uint16_t symbols;
        std::uint8_t mode;
    } const cases[] = {{1, 1, 3}, {1, 0, 1}, {0, 1, 2}, {0, 0, 3}};
    const auto data = SecondRows(2);
    for (const SCase& c : cases) {
        CScrRptGraph graph(kAnalyserKind);
        graph.lines = c.lines;
        graph.symbols = c.symbols;
        EXPECT_EQ(ScrCurvesOf(Generate(graph, kOne, data->GetTable(0)))[0]->GetDrawMode(), c.mode)
            << c.lines << c.symbols;
    }
}

// The curve is still created, but x and y are emptied together: a missing y column clears the
// times as well, and a missing x column clears y values that do exist.
TEST_F(ScrRptGraphOutput, AColumnTheRecordingLacksLeavesTheCurvesEmpty)
{
    const auto data = SecondRows(5, 3);
    CScrRptGraph graph(kAnalyserKind);
    // Only columns 0 to 2 are in the list, so 9 cannot be found.
    graph.column[1] = 9;
    const auto curves = ScrCurvesOf(Generate(graph, kThree, data->GetTable(0)));
    EXPECT_TRUE(Numbers(curves[0]->GetColumn(kSlotX)).empty());
    EXPECT_TRUE(Numbers(curves[0]->GetColumn(kSlotY)).empty());
    // The same for the x column of xMode 2.
    CScrRptGraph byColumn(kAnalyserKind);
    byColumn.xMode = CScrRptGraph::kColumn;
    byColumn.column[0] = 9;
    SPage out;
    auto& item = *static_cast<CReportGraphData*>(byColumn.Generate(out.Output(&kThree, &data->GetTable(0))));
    EXPECT_TRUE(Numbers(ScrCurvesOf(item)[0]->GetColumn(kSlotY)).empty());
}

// Passing `previous` is what links the new item: its link 0 must carry the id of the text item
// added before it.
TEST_F(ScrRptGraphOutput, APageGraphBelowThePreviousItem)
{
    const auto data = SecondRows(2);
    CReportDataItemBase* previous = page.page->AddTextItem();
    CScrRptGraph graph(kAnalyserKind);
    CReportDataItemBase* item = graph.Generate(page.Output(&kOne, &data->GetTable(0), previous));
    EXPECT_EQ(item->GetRect(), (SReportRect{75, 0, 775, 650}));
    EXPECT_EQ(item->GetLinkKind(0), 6u);
    EXPECT_EQ(item->GetLinkId(0), static_cast<std::int32_t>(previous->GetId()));
    auto& drawn = static_cast<CReportGraphData&>(*item);
    EXPECT_EQ(drawn.FindAxis(1)->GetTitle(), ScrAxisLabel(CStr(2157), CStr(1128)));
    // Axis 2 belongs to series 1, whose default column is 0.
    EXPECT_EQ(drawn.FindAxis(2)->GetTitle(), ScrColumnAxisLabel(0, kAnalyserKind));
}

TEST_F(ScrRptGraphOutput, Description)
{
    CScrRptGraph graph(kAnalyserKind);
    graph.title = CStr(u"Pressures");
    graph.shown[4] = 1;
    graph.column[4] = 2;
    // Set to opposite values, so that rows 2 and 3 of the description must differ and a swap
    // between them would show.
    graph.symbols = 1;
    graph.lines = 0;
    ASSERT_TRUE(graph.Describe(page.model, *page.page, nullptr));
    // Relies on the names and values being columns 0 and 1 of the model, so nothing else may add
    // data columns to this page first.
    const std::vector<CStr>& names = page.model.FindDataSetColumn(0)->GetStrings();
    const std::vector<CStr>& values = page.model.FindDataSetColumn(1)->GetStrings();
    // Five general rows and then one for each of the six series, so series n is in row 4 + n:
    // series 2, not shown, gives "(none)" in row 6, and series 4 names its column in row 8.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(values[0], CStr(u"Pressures"));
    EXPECT_EQ(names[2], CStr(2104));
    EXPECT_EQ(values[2], CStr(1480));
    EXPECT_EQ(values[3], CStr(1481));
    EXPECT_EQ(values[4], CStr(2157));
    EXPECT_EQ(names[5], CStr(u"Series 1"));
    EXPECT_EQ(values[5], ScrColumnName(0, kAnalyserKind));
    EXPECT_EQ(values[6], CStr(u"(none)"));
    EXPECT_EQ(values[8], ScrColumnName(2, kAnalyserKind));
}

}  // namespace VESTRA_TEST_FILE
