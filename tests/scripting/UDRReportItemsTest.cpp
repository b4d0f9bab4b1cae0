// Script outputs as report items: order, links and rectangles of the items, the axes,
// the automatic curve colours and the tables of tables and summaries.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/reporttypes/Report.h"
#include "scripting/report/UDRReportItems.h"
#include "scripting/udr/UDROutput.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// The report whose error list the text outputs fill.
class CErrorReport : public CReport {
public:
    // The tests read nothing but the error list from this report, so the answers of these three
    // overrides do not affect the checks.
    CStr GetTypeName() const override { return CStr(u"CErrorReport"); }
    CStr GetOptionsTitle() const override { return CStr(); }
    bool CanEdit() const override { return false; }
};

// An output item has four slots, in the order text, graph, table and summary, and the one that is
// filled decides what gets written. Here it is the second.
SUDROutputItem GraphItem(std::vector<SUDRCurve> curves)
{
    auto graph = std::make_shared<SUDRGraph>();
    graph->title = CStr(u"G");
    graph->xLabel = CStr(u"x");
    graph->yLabel = CStr(u"y");
    graph->yyLabel = CStr(u"yy");
    graph->curves = std::move(curves);
    return SUDROutputItem{nullptr, graph, nullptr, nullptr};
}

// A negative colour asks for an automatic one, while 255 is used as given. With onYAxis false the
// curve belongs to the second y axis, which takes its title from yyLabel.
SUDRCurve Curve(std::int32_t colour, bool onYAxis = true)
{
    SUDRCurve curve;
    curve.name = CStr(u"c");
    curve.colour = colour;
    curve.onYAxis = onYAxis;
    curve.points = {{1.0, 2.0}, {3.0, 4.0}};
    return curve;
}

// The pointers still belong to the page and are valid only as long as it lives.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

}  // namespace

TEST(UDRReportItems, GraphsAndTablesStackInOrder)
{
    // The page carries the state between calls: each call receives page.last, the item to link to,
    // and moves it on to what it has just written. The calls must therefore be made in page order.
    SReportPage page;
    CErrorReport report;
    auto table = std::make_shared<SUDRTable>();
    // Each inner list is one column with its header first: "h" with the cells 1 and 2, and "k"
    // with no cells. Each of the three sub-tables becomes a report table of its own.
    for (const char16_t* name : {u"a", u"b", u"c"})
        table->tables.push_back(SUDRSubTable{CStr(name), {{CStr(u"h"), CStr(u"1"), CStr(u"2")}, {CStr(u"k")}}});
    WriteUDROutputItem(report, GraphItem({Curve(-1)}), page.model, page.page, page.last);
    WriteUDROutputItem(report, GraphItem({Curve(-1)}), page.model, page.page, page.last);
    // One output can write several items, and the return value is the last of them. Two graphs and
    // three tables make five items, so it is items[4].
    CReportDataItemBase* last =
        WriteUDROutputItem(report, SUDROutputItem{nullptr, nullptr, table, nullptr}, page.model, page.page, page.last);
    const std::vector<CReportDataItemBase*> items = Items(*page.page);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(last, items[4]);
    EXPECT_NE(dynamic_cast<CReportGraphData*>(items[0]), nullptr);
    EXPECT_NE(dynamic_cast<CReportGraphData*>(items[1]), nullptr);
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_NE(dynamic_cast<CReportTableData*>(items[i]), nullptr) << i;
    // Each item links to the id of the one before it, across the change from graphs to tables as
    // well. The loop starts at 1 because the first item has no predecessor.
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(items[i]->GetLinkId(0), static_cast<std::int32_t>(items[i - 1]->GetId())) << i;
    const SReportRect first = items[0]->GetRect();
    const SReportRect second = items[1]->GetRect();
    // Both graphs have top 0, so their order shows in the link ids and not in the rectangles. The
    // second is as wide as the first but 20 lower in height. Comparing vectors prints all four
    // numbers when a check fails.
    EXPECT_EQ((std::vector<std::int32_t>{first.left, first.top, first.right, first.bottom}),
              (std::vector<std::int32_t>{75, 0, 775, 650}));
    EXPECT_EQ((std::vector<std::int32_t>{second.left, second.top, second.right, second.bottom}),
              (std::vector<std::int32_t>{75, 0, 775, 630}));
    // The header is the column title; the cells follow; a header alone has no cells.
    EXPECT_EQ(ColumnTitles(*Tables(*page.page)[0]), (std::vector<std::string>{"h", "k"}));
    EXPECT_EQ(Columns(*Tables(*page.page)[0])[0], (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Columns(*Tables(*page.page)[0])[1].empty());
}

TEST(UDRReportItems, AxesAndAutomaticColours)
{
    SReportPage page;
    CErrorReport report;
    // The three curves cover three cases: an automatic colour, a fixed one, and an automatic one
    // on the second y axis. That last curve is also what makes axis 3 appear.
    WriteUDROutputItem(report, GraphItem({Curve(-1), Curve(255), Curve(-5, false)}), page.model, page.page,
                       page.last);
    // The call has replaced page.last with the graph it wrote.
    auto* graph = dynamic_cast<CReportGraphData*>(page.last);
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->FindAxis(3), nullptr);
    EXPECT_EQ(graph->FindAxis(3)->GetTitle(), CStr(u"yy"));
    EXPECT_EQ(graph->FindAxis(3)->kind, 3);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 3u);
    // Palette (224, 0, 0) at 0.4 saturation, red + 256 green + 65536 blue: the shared
    // saturation scaling rounds green and blue to 44.
    EXPECT_EQ(CurveColorFromIndex(0), 224u);
    // A colour of -1 gives the palette colour at reduced saturation, while -5 further down gives
    // the palette colour unchanged.
    EXPECT_EQ(curves[0]->GetColor(), ScaleColorSaturation(224u, 0.4));
    // The mask keeps the low byte, which is the red part.
    EXPECT_EQ(curves[0]->GetColor() & 0xFFu, 134u);
    EXPECT_EQ(curves[1]->GetColor(), 255u);
    // The palette index is the position of the curve in the graph, not a count of the automatic
    // ones: the third curve gets index 2 although the fixed colour before it took nothing from the
    // palette.
    EXPECT_EQ(curves[2]->GetColor(), CurveColorFromIndex(2));
    EXPECT_EQ(curves[2]->GetColor(), 65536u * 225u);
    // The curve is tied to its axis by id, the same 3 that FindAxis was asked for above.
    EXPECT_EQ(curves[2]->GetAxisId(1), 3u);
    EXPECT_EQ(curves[0]->GetColumn(1)->GetCount(), 2u);
    // The y column is named after the axis label and not after the curve, whose name is "c".
    EXPECT_EQ(curves[2]->GetColumn(1)->GetName(), CStr(u"yy"));

    // The counter-case: with all curves on the first y axis, axis 3 is not created, even though
    // the graph has a yyLabel.
    SReportPage single;
    WriteUDROutputItem(report, GraphItem({Curve(-1)}), single.model, single.page, single.last);
    EXPECT_EQ(dynamic_cast<CReportGraphData*>(single.last)->FindAxis(3), nullptr);
}

TEST(UDRReportItems, ASummarySectionIsAParameterTable)
{
    SReportPage page;
    CErrorReport report;
    auto summary = std::make_shared<SUDRSummary>();
    // A section is a title and a list of name and value pairs. The pairs become the rows of one
    // table in the order given.
    summary->sections.push_back(SUDRSummarySection{
        CStr(u"S"), {{CStr(u"a"), CStr(u"1")}, {CStr(u"b"), CStr(u"2")}, {CStr(u"c"), CStr(u"3")}}});
    WriteUDROutputItem(report, SUDROutputItem{nullptr, nullptr, nullptr, summary}, page.model, page.page, page.last);
    ASSERT_EQ(Tables(*page.page).size(), 1u);
    EXPECT_EQ(Rows(*Tables(*page.page)[0]),
              (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

TEST(UDRReportItems, ATextOutputIsTheErrorTableAndAnEmptyOneNothing)
{
    SReportPage page;
    CErrorReport report;
    // An output without text returns null and leaves the page without items, so a caller has to be
    // ready for a null result.
    auto empty = std::make_shared<SUDROutput>();
    EXPECT_EQ(WriteUDROutputItem(report, SUDROutputItem{empty, nullptr, nullptr, nullptr}, page.model, page.page,
                                 page.last),
              nullptr);
    EXPECT_TRUE(Items(*page.page).empty());
    auto text = std::make_shared<SUDROutput>();
    text->combined = CStr(u"bad line\n");
    EXPECT_NE(WriteUDROutputItem(report, SUDROutputItem{text, nullptr, nullptr, nullptr}, page.model, page.page,
                                 page.last),
              nullptr);
    // The text goes in as a single entry with its line break kept. Exactly one entry also shows
    // that the empty output before it added no error.
    EXPECT_EQ(report.GetErrors(), std::vector<CStr>{CStr(u"bad line\n")});
    // The page is the one used for the empty output, so a call that wrote nothing does not disturb
    // the next one.
    EXPECT_EQ(Tables(*page.page).size(), 1u);
}

}  // namespace VESTRA_TEST_FILE
