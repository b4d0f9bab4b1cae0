// The control chart's page over sample results given here: graphs, axes, points, the
// centre and limit lines and the figures under each graph.
#include <gtest/gtest.h>

#include "core/text/Format.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCSampleOrder.h"
#include "tests/spc/report/SPCChartFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_chart_test;

// Runs a control chart from made-up sample values to finished page items and inspects those items.
// A test adds samples, assigns variables and settings to slots of control.graphs, then calls
// Generate, which builds the sample list and lays out the page; settings made after that call
// would not reach the page. The results are read back by type with ItemsOf, and by Levels and
// Cells for line heights and table texts. The expected numbers follow from the few values each
// test supplies.
constexpr std::uint32_t kRed = 0x0000FF;
// Colours hold red in the lowest byte and blue in the third, as a Windows COLORREF does.
constexpr std::uint32_t kBlue = 0xFF0000;

// GoogleTest makes a new fixture object for each test, so samples, graph settings and page items
// do not carry over from one test to the next.
class SPCControlOutputTest : public ::testing::Test {
protected:
    SPCControlOutputTest() : control(nullptr, ListOf({kC, kR, kB})) {}

    // Samples one minute apart, path order = time order, with a value of C each.
    void AddValues(std::initializer_list<double> values)
    {
        // The time is stepped before use, so the first sample lies at 1,700,000,060. Paths run
        // from sa.SMP onwards; a second call in the same test would start again at the same paths
        // and times, so pass all values at once.
        std::int64_t t = 1'700'000'000;
        int i = 0;
        for (const double value : values)
            AddSample(control, factory, u"/d/s" + std::u16string(1, u'a' + i++) + u".SMP", {t += 60, {{kC, value}}});
    }

    void Generate()
    {
        // The build has to come first: it asks the report which variables its graphs use and
        // fetches their values, which GenerateReport then draws.
        Build(control, factory);
        control.GenerateReport(page, model);
    }

    static std::vector<double> Levels(const CReportGraphData& graph)
    {
        // Each overlay is a horizontal line whose height is its first coefficient. The order is
        // that of the page: centre, upper limit, lower limit, with lines that are switched off
        // missing from the list.
        std::vector<double> levels;
        for (const auto& node : graph.GetOverlays())
            levels.push_back(node.GetObject()->model.coefficients[0]);
        return levels;
    }

    static std::vector<CStr> Cells(CReportTableData& table)
    {
        // The statistics table has one row with one figure per column, so row 0 holds all of its
        // texts.
        std::vector<CStr> cells;
        for (std::size_t c = 0; c < table.GetColumnCount(); ++c)
            cells.push_back(table.GetColumn(c)->GetCellText(0));
        return cells;
    }

    CSPCControl control;
    CFakeMakeSPCData factory;
    CReportModel model;
    CReportTypeData page{CStr(u"chart")};
};

TEST_F(SPCControlOutputTest, MeanDeviationAndSigmaLimits)
{
    AddValues({10, 12, 14});
    control.graphs[0].SetVariable(Var(kC));
    control.graphs[0].centreKind = CControlGraph::kMeanCenter;
    control.graphs[0].limitKind = CControlGraph::kSigmaLimits;
    Generate();

    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 1u);
    const CReportGraphData& graph = *graphs[0];
    EXPECT_EQ(graph.GetRect().left, 75);
    EXPECT_EQ(graph.GetRect().right, 775);
    EXPECT_EQ(graph.GetRect().bottom, 650);
    // The mean is 12 and the deviation 2; the sigma count is left at its default of 3, so the
    // limits are 12 + 6 and 12 - 6.
    EXPECT_EQ(Levels(graph), (std::vector<double>{12.0, 18.0, 6.0}));
    std::vector<std::uint32_t> styles;
    for (const auto& node : graph.GetOverlays()) {
        EXPECT_EQ(node.GetObject()->color, kRed);
        EXPECT_EQ(node.GetObject()->visible, 1);
        styles.push_back(node.GetObject()->lineStyle);
    }
    // Style 0 belongs to the centre line and style 1 to both limits, in the same order as the
    // levels.
    EXPECT_EQ(styles, (std::vector<std::uint32_t>{0, 1, 1}));

    ASSERT_EQ(graph.GetCurves().GetCount(), 1u);
    const CRSGraphCurveData& curve = *graph.GetCurves().begin()->GetObject();
    EXPECT_EQ(curve.GetColor(), kBlue);
    EXPECT_EQ(curve.GetSymbol(), 1);
    EXPECT_EQ(curve.GetDrawMode(), 3);
    EXPECT_EQ(curve.GetColumn(kSlotY)->GetNumbers(), (std::vector<double>{10, 12, 14}));
    EXPECT_EQ(curve.GetColumn(kSlotX)->GetNumbers(), (std::vector<double>{1, 2, 3}));
    // Sort kind 0: the sample number axis is fixed from 0 to the count plus 1.
    const CRSGraphAxisData* x = graph.FindAxis(1);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->kind, 0);
    EXPECT_EQ(x->autoMinimum, 0);
    EXPECT_DOUBLE_EQ(x->minimum, 0.0);
    // Three samples plus 1; the points at 1, 2 and 3 thus keep clear of both ends of the axis.
    EXPECT_DOUBLE_EQ(x->maximum, 4.0);
    EXPECT_EQ(x->title, CStr(2300u));

    const auto tables = ItemsOf<CReportTableData>(page);
    ASSERT_EQ(tables.size(), 1u);
    // The table is tied to its graph by the graph's id, which is how the figures stay with the
    // right chart when a page has several.
    EXPECT_EQ(tables[0]->GetLinkId(0), static_cast<std::int32_t>(graph.GetId()));
    EXPECT_EQ(tables[0]->GetLinkKind(0), 6u);
    EXPECT_FALSE(tables[0]->IsTitleShown());
    EXPECT_FALSE(tables[0]->AreColumnTitlesShown());
    // The expected texts go through the same format resources as the page: mean, deviation,
    // coefficient 2 / 12 and count. The count is passed as std::size_t, not as a plain int.
    EXPECT_EQ(Cells(*tables[0]), (std::vector<CStr>{CStr(LoadFormat(2302) % 12.0), CStr(LoadFormat(2303) % 2.0),
                                                      CStr(LoadFormat(2304) % 0.16666666666666666),
                                                      CStr(LoadFormat(2306) % std::size_t{3})}));
    std::vector<std::int32_t> widths;
    for (std::size_t c = 0; c < tables[0]->GetColumnCount(); ++c)
        widths.push_back(tables[0]->GetColumn(c)->columnWidth);
    // The widths add up to 700, the width of the graph above from 75 to 775.
    EXPECT_EQ(widths, (std::vector<std::int32_t>{160, 220, 160, 160}));
}

TEST_F(SPCControlOutputTest, LimitsStayAroundTheMeanWithTheUsersCentre)
{
    AddValues({10, 12, 14});
    control.graphs[0].SetVariable(Var(kC));
    control.graphs[0].centreKind = CControlGraph::kValueCenter;
    control.graphs[0].centreValue.SetRawValue(11.0);
    control.graphs[0].limitKind = CControlGraph::kSigmaLimits;
    control.graphs[0].nSigma.SetRawValue(1.0);
    Generate();
    // The centre line sits at the entered 11, but the limits are 12 + 2 and 12 - 2 around the
    // mean; around the entered centre they would be 13 and 9.
    EXPECT_EQ(Levels(*ItemsOf<CReportGraphData>(page)[0]), (std::vector<double>{11.0, 14.0, 10.0}));
}

TEST_F(SPCControlOutputTest, OneValueHasItsLimitsOnTheMean)
{
    AddValues({7});
    control.graphs[0].SetVariable(Var(kC));
    control.graphs[0].limitKind = CControlGraph::kSigmaLimits;
    Generate();
    // No centre kind is set, so the two levels are the limits alone, both 7 + 0 and 7 - 0 because
    // a single value has no deviation.
    EXPECT_EQ(Levels(*ItemsOf<CReportGraphData>(page)[0]), (std::vector<double>{7.0, 7.0}));
}

TEST_F(SPCControlOutputTest, GraphsOneAndThreeShareThePageWithTheirOwnSettings)
{
    std::int64_t t = 1'700'000'000;
    AddSample(control, factory, u"/d/a.SMP", {t, {{kC, 1.0}, {kB, 5.0}}});
    AddSample(control, factory, u"/d/b.SMP", {t + 60, {{kC, 3.0}, {kB, 7.0}}});
    control.sortKind = spc_sort::kMinutes;
    control.graphs[0].SetVariable(Var(kC));
    // The slot at index 1 stays without a variable. It must yield neither a graph nor a gap, so
    // the third slot becomes the second graph on the page.
    control.graphs[2].SetVariable(Var(kB));
    control.graphs[2].axisOptions.autoScale = 0;
    control.graphs[2].axisOptions.minimum.SetRawValue(2.0);
    control.graphs[2].axisOptions.maximum.SetRawValue(9.0);
    control.graphs[2].limitKind = CControlGraph::kEnteredLimits;
    control.graphs[2].upperLimit.SetRawValue(8.0);
    control.graphs[2].lowerLimit.SetRawValue(4.0);
    Generate();

    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 2u);
    // The full height of 650 is split between the two graphs that have a variable, 325 each. Both
    // have the same bottom, as the second one's place comes from its link and not from its
    // rectangle.
    EXPECT_EQ(graphs[0]->GetRect().bottom, 325);
    EXPECT_EQ(graphs[1]->GetRect().bottom, 325);
    // A negative link id means the first graph is not attached to another item.
    EXPECT_LT(graphs[0]->GetLinkId(0), 0);
    EXPECT_TRUE(Levels(*graphs[0]).empty());
    // Entered limits are drawn as given, without regard to the values 5 and 7, and no centre line
    // precedes them.
    EXPECT_EQ(Levels(*graphs[1]), (std::vector<double>{8.0, 4.0}));
    const CRSGraphAxisData* y = graphs[1]->FindAxis(2);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->kind, 2);
    EXPECT_EQ(y->autoMinimum, 0);
    EXPECT_DOUBLE_EQ(y->minimum, 2.0);
    EXPECT_DOUBLE_EQ(y->maximum, 9.0);
    // Minutes: the x axis scales itself; the points at 1 and 2 minutes.
    EXPECT_EQ(graphs[1]->FindAxis(1)->autoMinimum, 1);
    // Minutes count from the earliest sample, which itself lies at 1: 0 / 60 + 1 = 1 and 60 / 60 +
    // 1 = 2.
    EXPECT_EQ(graphs[1]->GetCurves().begin()->GetObject()->GetColumn(kSlotX)->GetNumbers(),
              (std::vector<double>{1.0, 2.0}));
    // The second graph goes below the first graph's statistics (link kind 18).
    const auto tables = ItemsOf<CReportTableData>(page);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(graphs[1]->GetLinkId(0), static_cast<std::int32_t>(tables[0]->GetId()));
    EXPECT_EQ(graphs[1]->GetLinkKind(0), 18u);
}

TEST_F(SPCControlOutputTest, TenSamplesFixTheAxisFromZeroToEleven)
{
    AddValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Using the second slot alone also shows that a graph need not start at index 0 to come first
    // on the page.
    control.graphs[1].SetVariable(Var(kC));
    Generate();
    const CRSGraphAxisData* x = ItemsOf<CReportGraphData>(page)[0]->FindAxis(1);
    ASSERT_NE(x, nullptr);
    EXPECT_DOUBLE_EQ(x->minimum, 0.0);
    EXPECT_DOUBLE_EQ(x->maximum, 11.0);
}

TEST_F(SPCControlOutputTest, AVariableWithoutValidSamplesGivesATitledEmptyGraph)
{
    AddValues({1, 2});
    AddSample(control, factory, u"/d/unreadable.SMP", {});
    // AddSample enters the path in both the report's list and the factory. Erasing the factory's
    // entry leaves a listed sample that answers with a failure status and no section.
    factory.samples.erase(u"/d/unreadable.SMP");
    // The samples that can be read hold C alone, so this variable is known to the report but has
    // no value in any of them.
    control.graphs[0].SetVariable(Var(kR));
    Generate();
    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 1u);
    // The title still tells the reader which chart is empty; curves, axes and the statistics table
    // are left out altogether.
    EXPECT_FALSE(graphs[0]->GetTitleItem()->GetText().IsEmpty());
    EXPECT_EQ(graphs[0]->GetCurves().GetCount(), 0u);
    EXPECT_EQ(graphs[0]->GetAxes().GetCount(), 0u);
    EXPECT_TRUE(ItemsOf<CReportTableData>(page).empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
