// The regression chart's page over sample results given here: one graph per y variable,
// the points both variables have, the least-squares line and its figures.
#include <gtest/gtest.h>

#include "core/text/Format.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "spc/report/SPCRegression.h"
#include "tests/spc/report/SPCChartFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_chart_test;

// Draws regression pages from a few hand-placed points and checks the graphs, the curves, the
// fitted line and the table of figures. Add registers a sample, the test then puts the x variable
// on axis 0 and y variables on axes 1 to 3, and Generate builds the results and writes them into
// the page. The axes have to be set before Generate, because it builds and draws in one go. The
// tests then pick the graphs and tables out of the page by type.
class SPCRegressionOutputTest : public ::testing::Test {
protected:
    SPCRegressionOutputTest() : regression(nullptr, ListOf({kC, kR, kB})) {}

    // A variable left out of the values is missing from that sample, which is how the tests make
    // gaps. The short name becomes a full path under /d/.
    void Add(const std::u16string& name, std::int64_t t, std::vector<std::pair<std::int16_t, double>> values)
    {
        AddSample(regression, factory, u"/d/" + name + u".SMP", {t, std::move(values)});
    }

    // Build has to come first, since the page is drawn from the sample results it collects.
    void Generate()
    {
        Build(regression, factory);
        regression.GenerateReport(page, model);
    }

    // Takes the first curve without checking that there is one, so it suits only graphs known to
    // have points. The test of the empty graph counts the curves instead.
    static const CRSGraphCurveData& CurveOf(const CReportGraphData& graph)
    {
        return *graph.GetCurves().begin()->GetObject();
    }

    CSPCRegression regression;
    CFakeMakeSPCData factory;
    CReportModel model;
    CReportTypeData page{CStr(u"chart")};
};

TEST_F(SPCRegressionOutputTest, TheLeastSquaresLineAndItsFigures)
{
    Add(u"a", 100, {{kC, 1.0}, {kR, 2.0}});
    Add(u"b", 200, {{kC, 2.0}, {kR, 4.1}});
    Add(u"c", 300, {{kC, 3.0}, {kR, 5.9}});
    regression.axes[0].variable = Var(kC).Clone();
    regression.axes[1].variable = Var(kR).Clone();
    Generate();

    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 1u);
    ASSERT_EQ(graphs[0]->GetOverlays().GetCount(), 1u);
    const CRSGraphOverlayData& line = *graphs[0]->GetOverlays().begin()->GetObject();
    // The means are x 2 and y 4. The products of the deviations sum to 2 + 0 + 1.9 = 3.9 and the
    // squared x deviations to 2, so the slope is 1.95 and the intercept 4 - 1.95 * 2 = 0.1.
    // Coefficient 1 is the slope, coefficient 0 the intercept.
    EXPECT_NEAR(line.model.coefficients[1], 1.950000000000001, 1e-12);
    EXPECT_NEAR(line.model.coefficients[0], 0.09999999999999787, 1e-12);
    EXPECT_EQ(line.color, 0x0000FFu);
    const CRSGraphCurveData& curve = CurveOf(*graphs[0]);
    EXPECT_EQ(curve.GetDrawMode(), 2);
    EXPECT_EQ(curve.GetColor(), 0xFF0000u);
    EXPECT_EQ(curve.GetColumn(kSlotX)->GetNumbers(), (std::vector<double>{1.0, 2.0, 3.0}));
    // The labels column is absent, not empty, while labelPoints is off, so code that reads it must
    // check for null.
    EXPECT_EQ(curve.GetColumn(kSlotLabels), nullptr);

    const auto tables = ItemsOf<CReportTableData>(page);
    ASSERT_EQ(tables.size(), 1u);
    std::vector<std::int32_t> widths;
    for (std::size_t c = 0; c < tables[0]->GetColumnCount(); ++c)
        widths.push_back(tables[0]->GetColumn(c)->columnWidth);
    EXPECT_EQ(widths, (std::vector<std::int32_t>{150, 150, 250, 150}));
    // The last cell gives the number of points behind the line, here all 3.
    EXPECT_EQ(tables[0]->GetColumn(3)->GetCellText(0), CStr(LoadFormat(2314) % std::size_t{3}));
}

TEST_F(SPCRegressionOutputTest, OnlyYThreeGivesOneFullGraphWithItsAxisOptions)
{
    Add(u"a", 100, {{kC, 1.0}, {kB, 3.0}});
    Add(u"b", 200, {{kC, 3.0}, {kB, 1.0}});
    regression.axes[0].variable = Var(kC).Clone();
    // Axes 1 and 2 are left unset on purpose: a y variable on the last axis alone must neither
    // leave room for the others nor produce empty graphs for them.
    regression.axes[3].variable = Var(kB).Clone();
    // With automatic scaling off, the stored minimum and maximum are used as the limits of the y
    // axis. The x axis has its own options and stays automatic.
    regression.axes[3].options.autoScale = 0;
    regression.axes[3].options.minimum.SetRawValue(-1.0);
    regression.axes[3].options.maximum.SetRawValue(4.0);
    Generate();

    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 1u);
    // A single graph reaches down to 650; with two graphs the first one ends at half of that, 325.
    EXPECT_EQ(graphs[0]->GetRect().bottom, 650);
    const CRSGraphAxisData* y = graphs[0]->FindAxis(2);
    ASSERT_NE(y, nullptr);
    EXPECT_DOUBLE_EQ(y->minimum, -1.0);
    EXPECT_DOUBLE_EQ(y->maximum, 4.0);
    EXPECT_EQ(graphs[0]->FindAxis(1)->autoMinimum, 1);
    // Two points falling: r -1, shown in the third figure.
    const auto tables = ItemsOf<CReportTableData>(page);
    ASSERT_EQ(tables.size(), 1u);
    // Both means are 2, the products of the deviations sum to -2 and the squares to 2 on each
    // axis, so r = -2 / sqrt(2 * 2) = -1 exactly.
    EXPECT_EQ(tables[0]->GetColumn(2)->GetCellText(0), CStr(LoadFormat(2313) % -1.0));
}

TEST_F(SPCRegressionOutputTest, ASampleWithoutOneYIsLeftOutOfThatGraphOnly)
{
    Add(u"a", 100, {{kC, 1.0}, {kR, 2.0}, {kB, 5.0}});
    // This sample has x and the second y but no kR, so just one of the two graphs can use it.
    Add(u"b", 200, {{kC, 2.0}, {kB, 6.0}});
    Add(u"c", 300, {{kC, 3.0}, {kR, 4.0}, {kB, 7.0}});
    regression.axes[0].variable = Var(kC).Clone();
    regression.axes[1].variable = Var(kR).Clone();
    regression.axes[2].variable = Var(kB).Clone();
    regression.labelPoints = 1;
    Generate();

    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0]->GetRect().bottom, 325);
    EXPECT_EQ(CurveOf(*graphs[0]).GetColumn(kSlotX)->GetNumbers(), (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(CurveOf(*graphs[1]).GetColumn(kSlotX)->GetNumbers(),
              (std::vector<double>{1.0, 2.0, 3.0}));
    // Labels are the sample numbers in chart order.
    const CDataSetColumn* labels = CurveOf(*graphs[0]).GetColumn(kSlotLabels);
    ASSERT_NE(labels, nullptr);
    // Dropping the middle sample does not renumber the rest: the third sample keeps label 3, so
    // one label means the same sample in both graphs.
    EXPECT_EQ(labels->GetStrings(), (std::vector<CStr>{CStr(u"1"), CStr(u"3")}));
    EXPECT_EQ(CurveOf(*graphs[1]).GetColumn(kSlotLabels)->GetStrings(),
              (std::vector<CStr>{CStr(u"1"), CStr(u"2"), CStr(u"3")}));
}

TEST_F(SPCRegressionOutputTest, AYVariableNoSampleHasGivesATitledEmptyGraph)
{
    Add(u"a", 100, {{kC, 1.0}});
    regression.axes[0].variable = Var(kC).Clone();
    // The variable is in the report's list but no sample holds a value for it, so there is no pair
    // to plot.
    regression.axes[2].variable = Var(kR).Clone();
    Generate();
    const auto graphs = ItemsOf<CReportGraphData>(page);
    ASSERT_EQ(graphs.size(), 1u);
    EXPECT_FALSE(graphs[0]->GetTitleItem()->GetText().IsEmpty());
    EXPECT_EQ(graphs[0]->GetCurves().GetCount(), 0u);
    // Without points there is no line, and so no table of figures either.
    EXPECT_TRUE(ItemsOf<CReportTableData>(page).empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
