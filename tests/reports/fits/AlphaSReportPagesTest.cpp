// The alpha-s pages: count and titles, the results rows of the worked example, the point
// table, the graph's scaling and curves, failed overlays and the summary block.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reports/fits/AlphaSSummaryRows.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/fits/AlphaSSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using alphas_test::AlphaSRun;
using alphas_test::Example;
using alphas_test::CSampleWithAlphaS;

// Lists the page's items in page order without taking ownership. The tests rely on that order: on
// the table page the results come first and the points second.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// Takes the column before the row, and only works on an item that is a table.
CStr Cell(CReportDataItemBase* item, std::size_t column, std::size_t row)
{
    return dynamic_cast<CReportTableData*>(item)->GetColumn(column)->GetCellText(row);
}

// For cells and titles whose tail is not under test, such as the unit behind a value and its
// error.
bool StartsWith(const CStr& text, const CStr& start)
{
    return text.Left(start.GetLength()) == start;
}

class AlphaSPages : public AlphaSRun {
protected:
    // Runs the calculation first, because the page count and titles depend on whether it failed.
    // The result of Init is left aside: a failed run still has pages to write. The returned
    // pointers come from the fixture's model, in page order, so an index here is the page number.
    std::vector<CReportTypeData*> Generate()
    {
        Init();
        std::vector<CReportTypeData*> pages;
        for (int p = 0; p < Report().GetPageCount(); ++p) {
            pages.push_back(model.AddReportType(Report().GetPageTitle(p)));
            Report().WritePage(p, model, pages.back(), list, nullptr);
        }
        return pages;
    }

    CReportModel model;
};

}  // namespace

// A failure puts page 3070 in front of the pages that are switched on, and it appears even with
// both switches off. So a failed run with table and graph has three pages, and each title is text
// 7291 followed by the page's own text.
TEST_F(AlphaSPages, CountAndTitlesFollowTheSwitchesAndTheFailure)
{
    struct SCase {
        bool fails;
        std::uint16_t table, graph;
        std::vector<unsigned int> titles;
    };
    const SCase cases[] = {
        {false, 1, 1, {3071, 3072}},
        {false, 0, 1, {3072}},
        {true, 1, 1, {3070, 3071, 3072}},
        {true, 0, 0, {3070}},
        {false, 1, 0, {3071}},
    };
    for (const SCase& c : cases) {
        list.Clear();
        samples.clear();
        // A single point cannot carry a line, which makes the run fail.
        AddIsotherm(c.fails ? alphas_test::Points{{0.1, 10}} : Example());
        Report().SetTableSwitch(c.table);
        Report().SetGraphSwitch(c.graph);
        Init();
        ASSERT_EQ(Report().GetPageCount(), static_cast<int>(c.titles.size()));
        for (std::size_t p = 0; p < c.titles.size(); ++p)
            EXPECT_EQ(Report().GetPageTitle(static_cast<int>(p)), CStr(7291u) + CStr(c.titles[p]));
    }
}

// Results are read as label in column 0 and value in column 1. Rows 0 to 2 hold slope, intercept
// and correlation, row 3 the area. Row 5 is the density factor that turns the intercept into a
// volume: 20.1354 x 0.0015468 gives about 0.03115.
TEST_F(AlphaSPages, TablePageShowsTheWorkedExample)
{
    AddIsotherm(Example());
    Report().SetGraphSwitch(0);
    const auto pages = Generate();
    ASSERT_EQ(pages.size(), 1u);
    const auto items = Items(*pages[0]);
    ASSERT_EQ(items.size(), 2u);
    CReportDataItemBase* results = items[0];
    EXPECT_EQ(Cell(results, 0, 0), CStr(7304u));
    EXPECT_TRUE(StartsWith(Cell(results, 1, 0), CStr(u"149.7957 ± 0.4194 "))) << Cell(results, 1, 0);
    EXPECT_TRUE(StartsWith(Cell(results, 1, 1), CStr(u"20.1354 ± 0.3630 "))) << Cell(results, 1, 1);
    // A number row without a unit ends with the blank before the (empty) unit.
    EXPECT_EQ(Cell(results, 1, 2), CStr(u"0.999976 "));
    EXPECT_EQ(Cell(results, 0, 3), CStr(8153u));
    EXPECT_EQ(Cell(results, 1, 3), CStr(u"176.1784 m²/g"));
    EXPECT_EQ(Cell(results, 0, 4), CStr(8154u));
    EXPECT_EQ(Cell(results, 1, 5), CStr(u"0.0015468 "));

    // One row per point; 0.02 outside the reference shows no alpha-s and no mark.
    CReportDataItemBase* points = items[1];
    // Column 3 marks the fitted points. Row 0 is 0.02 and row 13 is 0.9, both outside the
    // reference, while row 2 is 0.1, the first point of the fit.
    EXPECT_EQ(Cell(points, 3, 0), CStr());
    EXPECT_EQ(Cell(points, 3, 2), CStr(u"*"));
    EXPECT_EQ(Cell(points, 3, 13), CStr());
    EXPECT_NE(Cell(points, 2, 1), Cell(points, 2, 0));
}

// With the default options nothing is fitted, so the failure page comes first and the table page
// is pages[1]. Its results table then starts with a row that says so instead of the slope.
TEST_F(AlphaSPages, NoFitGivesTheNoResultsRow)
{
    CSampleWithAlphaS& sample = AddIsotherm(Example());
    sample.AlphaS().SetDefaults();
    Report().SetGraphSwitch(0);
    const auto pages = Generate();
    ASSERT_EQ(pages.size(), 2u);
    const auto items = Items(*pages[1]);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(Cell(items[0], 0, 0), CStr(5063u));
    EXPECT_EQ(Cell(items[0], 1, 0), CStr(5065u));
}

TEST_F(AlphaSPages, GraphScalesAndMarksFailedOverlays)
{
    AddIsotherm(Example());
    // One point, inside the reference below the fit range: a curve of its own, no fit.
    AddIsotherm({{0.05, 10}});
    Report().SetTableSwitch(0);
    CPlotData& plot = Report().GetPlotData();
    plot.SetFlag(kPlotInteractive, true);
    plot.SetFlag(kPlotXAutomatic, false);
    // The bounds are given the wrong way round on purpose. The axis still gets its smaller value
    // as the minimum, 0.2, and its larger as the maximum, 1.0, and keeps the direction in the
    // reversed flag.
    plot.SetMinimum(CVXPoint(1.0, 0.0));
    plot.SetMaximum(CVXPoint(0.2, 500.0));
    const auto pages = Generate();
    // The table is off, yet there are two pages: the failed overlay brings in the failure page,
    // which pushes the graph to index 1.
    ASSERT_EQ(pages.size(), 2u);
    auto* graph = dynamic_cast<CReportGraphData*>(Items(*pages[1]).at(0));
    ASSERT_NE(graph, nullptr);
    CRSGraphAxisData* x = graph->FindAxis(1);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->minimum, 0.2);
    EXPECT_EQ(x->maximum, 1.0);
    EXPECT_EQ(x->reversed, 1);
    EXPECT_EQ(x->title, CStr(7291u));

    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph->GetCurves())
        curves.push_back(node.GetObject());
    ASSERT_EQ(curves.size(), 2u);
    // The sample: 8 fitted points with the fit line, the 4 others inside the reference linked.
    EXPECT_EQ(curves[0]->GetColumn(kSlotX)->GetNumbers().size(), 8u);
    // Of the 14 points, indexes 1 to 12 lie inside the reference and 2 to 9 are fitted, which
    // leaves 1, 10, 11 and 12 for the linked curve.
    ASSERT_NE(curves[0]->GetFitLine(), nullptr);
    ASSERT_NE(curves[0]->GetLinkedCurve(), nullptr);
    EXPECT_EQ(curves[0]->GetLinkedCurve()->GetColumn(kSlotX)->GetNumbers().size(), 4u);
    // The failed overlay is still drawn, with its title led by text 5421 and without a fit line.
    EXPECT_TRUE(StartsWith(curves[1]->GetTitle(), CStr(5421u)));
    EXPECT_EQ(curves[1]->GetFitLine(), nullptr);
    EXPECT_EQ(curves[1]->GetColumn(kSlotX)->GetNumbers().size(), 1u);
}

// The overlay lacks the point at 0.4, so its quantity there is interpolated to about 172.13 where
// the sample has 170.05. The area of 176.1784 therefore shows that the rows describe the sample
// and not the overlay calculated last. No Init comes before the call.
TEST_F(AlphaSPages, SummaryBlockReadsTheSampleAfterTheOverlays)
{
    AddIsotherm(Example());
    AddIsotherm(Example(false));
    Report().GetPlotData().SetFlag(kPlotInteractive, true);
    CReportTypeData* page = model.AddReportType(CStr(u"Summary"));
    CReportDataItemBase* last = nullptr;
    ASSERT_TRUE(AddAlphaSSummaryRows(&Report(), list, page, model, &last));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Cell(last, 0, 0), CStr(8153u));
    EXPECT_EQ(Cell(last, 1, 0), CStr(u"176.1784 m²/g"));
    EXPECT_EQ(Cell(last, 0, 1), CStr(8154u));
    // Without a report the function adds nothing and says so by its result.
    EXPECT_FALSE(AddAlphaSSummaryRows(nullptr, list, page, model, &last));
}

// Five rows are present in each case, and the graph adds three more. An axis with fixed bounds
// gets one further row right behind its own: 6381 after 6376 and 6382 after 6377, which makes ten
// rows with both axes fixed.
TEST_F(AlphaSPages, OptionsListingRowsFollowTheSwitches)
{
    struct SCase {
        const char* what;
        std::uint16_t graph;
        bool autoX, autoY;
        std::vector<unsigned int> names;
    };
    const SCase cases[] = {
        {"graph off", 0, true, true, {7310, 7311, 7316, 7287, 7290}},
        {"automatic axes", 1, true, true, {7310, 7311, 7316, 7287, 7290, 6380, 6376, 6377}},
        {"fixed axes", 1, false, false, {7310, 7311, 7316, 7287, 7290, 6380, 6376, 6381, 6377, 6382}},
    };
    AddIsotherm(Example());
    // The cases share one report, so each sets the graph switch and both axis flags and inherits
    // nothing from the case before.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CAlphaSReportType& report = Report();
        report.SetTableTitle(CStr(u"Ref"));
        report.SetGraphSwitch(c.graph);
        report.GetPlotData().SetFlag(kPlotXAutomatic, c.autoX);
        report.GetPlotData().SetFlag(kPlotYAutomatic, c.autoY);
        CReportTypeData* page = model.AddReportType(CStr(u"Options"));
        CExportOptions shown;
        shown.flags[0] = 1;
        CReportDataItemBase* table = report.AddOptionsSummary(page, model, shown, nullptr);
        ASSERT_NE(table, nullptr);
        for (std::size_t row = 0; row < c.names.size(); ++row)
            EXPECT_EQ(Cell(table, 0, row), CStr(c.names[row])) << row;
        EXPECT_EQ(Cell(table, 1, 0), CStr(u"Ref"));
        // The loop above looks only at the expected rows; the count catches extra ones at the end.
        EXPECT_EQ(dynamic_cast<CReportTableData*>(table)->GetColumn(0)->GetRowCount(), c.names.size());
    }
}

}  // namespace VESTRA_TEST_FILE
