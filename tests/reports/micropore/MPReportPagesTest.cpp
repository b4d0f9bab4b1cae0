// The MP pages: which pages a run writes and their titles, the table page's rows, the
// graph pages' axes and curves with overlays, second axes and imported distributions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Format.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/reports/micropore/MPSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using mp_test::Example;
using mp_test::MPRun;

// Collects the page's items in page order, so that tests can reach them by index. The pointers are
// borrowed from the page's nodes and are not deleted here.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// Gives the curves in the order they were added: the graph's own curve comes first and an overlay
// after it.
std::vector<const CRSGraphCurveData*> Curves(const CReportGraphData& graph)
{
    std::vector<const CRSGraphCurveData*> curves;
    for (const auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// Counts a curve's points by its x values, so a curve without data gives 0. The x column itself
// must exist, as it is not checked for null.
std::size_t Points(const CRSGraphCurveData* curve)
{
    return curve->GetColumn(kSlotX)->GetNumbers().size();
}

// Builds a page title from text 5951, which is also the report's name, and the text of the plot
// kind. A number for repeated titles is not part of it; tests append that themselves.
CStr KindTitle(unsigned int kindText)
{
    return CStr(boost::wformat(L"%s %s") % CStr(5951u).ToWide() % CStr(kindText).ToWide());
}

// Adds a model to the run of MPRun. A test sets the options, runs Init and then writes pages,
// since what a page shows comes from the results of that run.
class MPPages : public MPRun {
protected:
    CReportTypeData* Write(int page)
    {
        // A new report type is added to the model on each call, so writing the same page twice
        // gives two separate sets of items.
        CReportTypeData* report = model.AddReportType(CStr(u"mp"));
        Report().WritePage(page, model, report, list, nullptr);
        return report;
    }
    // Writes the page and gives its first graph, or null when the page has none. Tests keep the
    // pointer instead of calling again, because a second call would write the page anew.
    CReportGraphData* Graph(int page)
    {
        for (CReportDataItemBase* item : Items(*Write(page)))
            if (auto* graph = dynamic_cast<CReportGraphData*>(item))
                return graph;
        return nullptr;
    }
    CReportModel model;
};

}  // namespace

TEST_F(MPPages, PageOrderAndTitles)
{
    AddIsotherm(Example());
    // One point is too few for a result. As the overlay chosen below brings this data set into the
    // run, the error flag is set and an error page comes first.
    AddIsotherm({{0.1, 10}});
    CMPMethodReportType& mp = Report();
    mp.SetReportItem(MPTable, 1);
    mp.SetReportItem(1, 1);
    mp.SetReportItem(3, 1);
    mp.SetReportItem(MPSummaryItem, 1);
    mp.GetPlot(0).overlaySelection = MPOverlaySamples;
    ASSERT_TRUE(Init());
    ASSERT_TRUE(mp.HasErrorFlag());
    ASSERT_EQ(mp.GetPageCount(), 4);
    struct Case {
        int page;
        int item;
        CStr title;
    };
    // Page 0 is the error page, followed by the table and the graphs that are switched on, so item
    // 2 is passed over. Index 4 equals the page count and gives item 5 again, with a title
    // numbered 1 because page 0 already has that text.
    const Case cases[] = {{0, 5, KindTitle(3070)},
                          {1, 0, KindTitle(5960)},
                          {2, 1, KindTitle(5961)},
                          {3, 3, KindTitle(5963)},
                          {4, 5, KindTitle(3070) + u" 1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(mp.GetPageItem(c.page), c.item) << c.page;
        EXPECT_EQ(mp.GetPageTitle(c.page), c.title) << c.page;
    }
    // Two graphs of one plot kind: the second title counts the first.
    mp.GetPlot(2).graphKind = MPCumulativeVolume;
    EXPECT_EQ(mp.GetPageTitle(3), KindTitle(5961) + u" 1");
    // The error page is the error list.
    EXPECT_NE(dynamic_cast<CReportTableData*>(Items(*Write(0)).front()), nullptr);
}

TEST_F(MPPages, TablePage)
{
    AddIsotherm(Example());
    Report().SetReportItem(MPTable, 1);
    ASSERT_TRUE(Init());
    const std::vector<CReportDataItemBase*> items = Items(*Write(0));
    ASSERT_EQ(items.size(), 3u);
    auto* values = dynamic_cast<CReportTableData*>(items[1]);
    ASSERT_NE(values, nullptr);
    // Only the first eight characters are compared, which leaves out further digits and whatever
    // follows the number.
    EXPECT_EQ(values->GetColumn(1)->GetCellText(0).ToUtf8().substr(0, 8), "778.5289");
    auto* table = dynamic_cast<CReportTableData*>(items[2]);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 6u);
    EXPECT_EQ(table->GetColumn(0)->GetRowCount(), 21u);
    // The limits are the first and last widths of the run, 2.6226 and 6.4620, to three decimals.
    // The first interval starts at 0, and its mean width in column 1 is 2.6226 / 2 = 1.3113.
    EXPECT_EQ(table->GetColumn(0)->GetCellText(0).ToUtf8(), "0.000 -   2.623");
    EXPECT_EQ(table->GetColumn(0)->GetCellText(20).ToUtf8(), "6.400 -   6.462");
    EXPECT_EQ(table->GetColumn(1)->GetCellText(0).ToUtf8(), "1.3113");
}

TEST_F(MPPages, TheFixedColumnsAloneGiveOneRowPerInterval)
{
    AddIsotherm(Example());
    Report().SetReportItem(MPTable, 1);
    // A column set to none is dropped from the table, not shown empty: of six columns the two
    // fixed ones remain, still with 21 rows.
    for (int column = 2; column < 6; ++column)
        Report().GetColumns().SetColumn(column, MPNoColumn);
    ASSERT_TRUE(Init());
    auto* table = dynamic_cast<CReportTableData*>(Items(*Write(0)).back());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 2u);
    EXPECT_EQ(table->GetColumn(0)->GetRowCount(), 21u);
    EXPECT_EQ(table->GetColumn(1)->GetRowCount(), 21u);
}

TEST_F(MPPages, ATableWithoutIntervalsSaysSo)
{
    // The quantity falls from 132 to 120 as the pressure rises. Two points are enough for Init to
    // succeed, but no interval comes out, so the page holds one table with message 5966 in place
    // of the results.
    AddIsotherm({{0.01, 132}, {0.05, 120}});
    Report().SetReportItem(MPTable, 1);
    ASSERT_TRUE(Init());
    const std::vector<CReportDataItemBase*> items = Items(*Write(0));
    ASSERT_EQ(items.size(), 1u);
    auto* table = dynamic_cast<CReportTableData*>(items[0]);
    EXPECT_EQ(table->GetColumn(1)->GetCellText(1), CStr(5966u));
}

TEST_F(MPPages, GraphAxesAndOverlays)
{
    AddIsotherm(Example());
    AddIsotherm({{0.1, 10}});
    CMPMethodReportType& mp = Report();
    mp.SetReportItem(MPTable, 0);
    mp.SetReportItem(1, 1);
    MPPlotData& plot = mp.GetPlot(0);
    plot.overlaySelection = MPOverlaySamples;
    // Automatic scaling is switched off so that the limits set here give the axis. Minimum 20 and
    // maximum 5 become an axis from 5 to 20 that is marked as reversed.
    plot.SetFlag(kPlotXAutomatic, false);
    plot.SetMinimum(CVXPoint(20, 0));
    plot.SetMaximum(CVXPoint(5, 1));
    ASSERT_TRUE(Init());
    // With the table off, the graph follows directly after the error page that the second data set
    // causes, hence page 1.
    CReportGraphData* graph = Graph(1);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetTitleItem()->GetText(), KindTitle(5961));
    const CRSGraphAxisData* x = graph->FindAxis(1);
    EXPECT_EQ(x->minimum, 5.0);
    EXPECT_EQ(x->maximum, 20.0);
    EXPECT_EQ(x->reversed, 1);
    const std::vector<const CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(Points(curves[0]), 21u);
    // The failed overlay still gets a curve, without points, whose title begins with text 5421.
    // The rfind from position 0 tests for that beginning.
    EXPECT_EQ(Points(curves[1]), 0u);
    EXPECT_EQ(curves[1]->GetTitle().ToUtf8().rfind(CStr(5421u).ToUtf8(), 0), 0u);
}

TEST_F(MPPages, ASecondQuantityOnASecondAxis)
{
    AddIsotherm(Example());
    Report().SetReportItem(MPTable, 0);
    Report().SetReportItem(3, 1);
    Report().GetPlot(2).overlaySelection = MPVolumeDistribution;
    ASSERT_TRUE(Init());
    // No data set fails here and the table is off, so the graph is page 0.
    CReportGraphData* graph = Graph(0);
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->FindAxis(3), nullptr);
    const std::vector<const CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1]->GetTitle(), KindTitle(5962));
    EXPECT_EQ(Points(curves[1]), 21u);
}

TEST_F(MPPages, ImportedDistributionsOnlyOnVolumeGraphs)
{
    mp_test::CSampleWithMP& sample = AddIsotherm(Example());
    CImportedPoreDataSet imported;
    imported.name = CStr(u"other instrument");
    // There is one size more than there are increments, as for the ends of two adjoining
    // intervals.
    imported.sizes = {4, 6, 8};
    imported.increments = {0.01, 0.02};
    sample.options.GetImportedPoreDataSets().Append(imported);
    Report().SetReportItem(MPTable, 0);
    Report().SetReportItem(1, 1);
    Report().SetReportItem(3, 1);
    Report().GetPlot(0).overlaySelection = MPImportedData;
    Report().GetPlot(2).overlaySelection = MPImportedData;
    ASSERT_TRUE(Init());
    CReportGraphData* volume = Graph(0);
    ASSERT_EQ(Curves(*volume).size(), 2u);
    EXPECT_EQ(Curves(*volume)[0]->GetTitle(), KindTitle(5961));
    CReportGraphData* area = Graph(1);
    // Plot 2 has the same overlay choice as plot 0 but shows an area, so the imported volumes are
    // left out and its own curve stands alone.
    EXPECT_EQ(Curves(*area).size(), 1u);
}

}  // namespace VESTRA_TEST_FILE
