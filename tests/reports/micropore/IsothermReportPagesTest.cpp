// The isotherm report's run, page list and pages over samples made in the test.
#include <gtest/gtest.h>

#include <vector>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/reports/micropore/GraphReadBack.h"
#include "tests/reports/micropore/IsothermSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace isotherm_test;
using graph_read_back::Axis;
using graph_read_back::Curves;

// Runs the isotherm report over samples built in memory, writes its pages into a report model and
// reads the items back. A test adds samples to the shared list, sets the pressure range, adjusts
// options, runs the report and then writes a page, casting its items to a table, graph or text to
// see what was produced. Most page tests need a successful run first; the conditions table is
// written straight from the list. The cases cover page order, failed runs, overlays, quantity
// factors, axes and curves, and data sets of many cycles.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// Adds page helpers to the run fixture. Report, list and model are shared by all helpers within a
// test, so changes to options or range last until the test changes them again.
class IsothermPages : public IsothermRun {
protected:
    // Replaces the base class's set-up with nothing: each test here adds its own samples first and
    // then calls Prepare.
    void SetUp() override {}
    // Clears all six items before setting the named ones, because the switches are on by default
    // and would otherwise add pages.
    void Select(std::initializer_list<int> items)
    {
        for (int i = 0; i < 6; ++i)
            Report().SetReportItem(static_cast<EIsothermReportEnum>(i), 0);
        for (int item : items)
            Report().SetReportItem(static_cast<EIsothermReportEnum>(item), 1);
    }
    // The range has to contain adsorption points or the run fails. The full 0 to 1 admits the
    // two-branch sample, whose top of 400 mmHg is a relative pressure of 0.526.
    void Prepare() { Report().GetPressureRange()->Set(0.0, 1.0, 1); }
    // Each call writes to a page of its own, so a test can draw several plots without their items
    // mixing.
    CReportGraphData* Plot(int item)
    {
        CReportTypeData* page = model.AddReportType(CStr(u"p"));
        return Report().WritePlotPage(model, page, list, nullptr, item);
    }
};

}  // namespace

TEST_F(IsothermPages, PageListAndTitles)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    Select({Tabular, LogPlot});
    ASSERT_TRUE(Run());
    // Without collected data the compressibility is 0: a problem line, so a message page.
    ASSERT_TRUE(Report().HasMessages());
    ASSERT_TRUE(Report().CanPlot());
    // The message page, the table and the log plot. The message page comes first and moves the
    // others up by one.
    ASSERT_EQ(Report().GetPageCount(), 3);
    EXPECT_EQ(Report().GetPageTitle(0), CStr(5488u) + CStr(3070u));
    EXPECT_EQ(Report().GetPageTitle(1), CStr(5489u));
    EXPECT_EQ(Report().GetPageTitle(2), CStr(7616u));
    // Index 3 is one past the last page: it still gets a title, and the loop below checks that
    // writing it leaves the page empty.
    EXPECT_EQ(Report().GetPageTitle(3), CStr(5488u) + L" Unknown");

    const char16_t* titles[] = {u"m", u"t", u"g", u"x"};
    std::vector<CReportTypeData*> pages;
    for (int p = 0; p < 4; ++p) {
        pages.push_back(model.AddReportType(CStr(titles[p])));
        Report().WritePage(p, model, pages.back(), list, nullptr);
    }
    ASSERT_EQ(Items(*pages[0]).size(), 1u);
    EXPECT_NE(dynamic_cast<CReportTableData*>(Items(*pages[0])[0]), nullptr);
    ASSERT_FALSE(Items(*pages[1]).empty());
    // Other items may come before the table on this page, so the last one is examined.
    EXPECT_EQ(dynamic_cast<CReportTableData*>(Items(*pages[1]).back())->GetTitle(), CStr(5489u));
    ASSERT_EQ(Items(*pages[2]).size(), 1u);
    EXPECT_NE(dynamic_cast<CReportGraphData*>(Items(*pages[2])[0]), nullptr);
    EXPECT_TRUE(Items(*pages[3]).empty());
}

TEST_F(IsothermPages, NoDataSetsAndAnUnusableSample)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    // A count of 0 data sets must fail even though the list itself holds one.
    EXPECT_FALSE(Report().DoInitReport(list, 0));
    EXPECT_TRUE(Report().HasMessages());
    ASSERT_GE(Report().GetErrorCount(), 2u);
    EXPECT_EQ(Report().GetErrors()[0].ToUtf8(), "1056-  INTERNAL: no GADs in CIsothermReportType::DoPlotReport.");

    // No adsorption points in the report's range: the report is not generated.
    Report().ClearErrors();
    // The sample ends at 400 / 760 = 0.526, so nothing of it falls between 0.9 and 1.0.
    Report().GetPressureRange()->Set(0.9, 1.0, 1);
    EXPECT_FALSE(Run());
    const std::vector<CStr>& errors = Report().GetErrors();
    EXPECT_EQ(errors[errors.size() - 2], CStr(8147u));
    EXPECT_EQ(errors.back(), CStr(5071u));
}

TEST_F(IsothermPages, OverlaysOnlyNotedOnceAndCountsCapped)
{
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm({{100, 10}}, 0);  // no adsorption points: skipped
    Prepare();
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Report().IsSkipped(1));
    EXPECT_TRUE(Report().IsSkipped(2));
    // Counts the lines that begin with text 5416; a line with that text further in is not counted.
    const auto headers = [this] {
        int count = 0;
        for (const CStr& line : Report().GetErrors())
            count += line.ToUtf8().rfind(CStr(5416u).ToUtf8(), 0) == 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(headers(), 2);
    Report().ClearErrors();
    // A count above the list's length never reaches past it.
    ASSERT_TRUE(Run(200));
    EXPECT_EQ(headers(), 0) << "the second run adds no overlay header again";
    EXPECT_EQ(Report().GetPointSet(3), nullptr);
}

TEST_F(IsothermPages, OnlyDesorptionWithOnePointGivesNoPlot)
{
    // Two of the three points are adsorption, which leaves a single desorption point. With
    // adsorption switched off below, nothing can be drawn, yet the run itself still succeeds.
    AddIsotherm({{100, 10}, {200, 20}, {150, 16}}, 2);
    Prepare();
    Report().SetBranch(Adsorption, 0);
    Select({LinearPlot});
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Report().CanPlot());
    ASSERT_FALSE(Report().GetErrors().empty());
    EXPECT_EQ(Report().GetErrors().back().ToUtf8(),
              "1055-  INTERNAL: Neither the adsorption nor desorption isotherm is selected for plotting.");
    EXPECT_EQ(Report().GetPageCount(), 1);  // the message page only
}

TEST_F(IsothermPages, QuantityFactor)
{
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm(TwoBranches(), 4, false);
    Prepare();
    // Starts at a value no basis gives, so a call that returned true without writing the factor
    // would be noticed.
    double factor = -1;
    EXPECT_TRUE(Report().GetQuantityFactor(list, 0, factor));
    EXPECT_EQ(factor, 1.0);
    Report().SetVolAdsBasis(PerEnteredArea);
    Report().GetSurfaceArea().SetRawValue(250.0);
    EXPECT_TRUE(Report().GetQuantityFactor(list, 0, factor));
    // 1 / 250 = 0.004.
    EXPECT_DOUBLE_EQ(factor, 0.004);
    Report().GetSurfaceArea().SetRawValue(0.0);
    // An area of 0 is not an error: the call succeeds and gives 0 instead of dividing by it.
    EXPECT_TRUE(Report().GetQuantityFactor(list, 0, factor));
    EXPECT_EQ(factor, 0.0);
    // The overlay's sample has no isotherm report: no factor, and it is left out of the plot.
    EXPECT_FALSE(Report().GetQuantityFactor(list, 1, factor));
    // The area must be put back before plotting, since the 0 set above would turn every plotted
    // quantity into 0.
    Report().GetSurfaceArea().SetRawValue(250.0);
    Report().GetPlotOptions(0).SetFlag(kPlotInteractive, true);  // the run takes the overlays
    ASSERT_TRUE(Run());
    CReportGraphData* graph = Plot(LinearPlot);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(Curves(*graph).size(), 1u) << "only the sample's adsorption curve, desorption linked to it";
    ASSERT_NE(Curves(*graph)[0]->GetLinkedCurve(), nullptr);
    // The first point's quantity of 10 is plotted as 10 * 0.004 = 0.04, so the factor reaches the
    // curve data.
    EXPECT_NEAR(Curves(*graph)[0]->GetColumn(kSlotY)->GetNumbers()[0], 10 * 0.004, 1e-12);
    EXPECT_EQ(Report().GetMolWeight(list, 0), 28.01);
}

// One run serves all cases. The plot options change after it, so these expectations hold only if a
// plot page reads its options when it is written.
TEST_F(IsothermPages, PlotAxesAndCurves)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    ASSERT_TRUE(Run());
    struct SCase {
        const char* what;
        int item;
        bool xAutomatic;
        double xFrom, xTo;
        std::uint8_t xLinear, yLinear;
        bool xAutoMinimum;  // expected
        double xMinimum, xMaximum;
        std::uint8_t reversed;
        std::uint8_t pointFlag;
    };
    // A range given as 0.9 to 0.1 is stored in rising order with the reversed mark set. An
    // automatic linear pressure axis has its minimum fixed at 0, while a logarithmic one, which
    // cannot show 0, keeps an automatic minimum.
    const SCase cases[] = {
        {"linear, reversed range", LinearPlot, false, 0.9, 0.1, 1, 1, false, 0.1, 0.9, 1, 1},
        {"linear automatic from 0", LinearPlot, true, 0, 1, 1, 1, false, 0.0, 0.0, 0, 1},
        {"log automatic", LogPlot, true, 0, 1, 0, 1, true, 0.0, 0.0, 0, 1},
        {"linear absolute automatic from 0", LinearAbsolutePlot, true, 0, 1, 1, 1, false, 0.0, 0.0, 0, 1},
        {"weight percent", WeightPercentPlot, true, 0, 1, 1, 0, true, 0.0, 0.0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Item 0 is the table, so plot item n has its options at n - 1.
        CPlotData& options = Report().GetPlotOptions(c.item - 1);
        options.SetFlag(kPlotXAutomatic, c.xAutomatic);
        options.SetMinimum(CVXPoint(c.xFrom, 0));
        options.SetMaximum(CVXPoint(c.xTo, 1000));
        CReportGraphData* graph = Plot(c.item);
        ASSERT_NE(graph, nullptr);
        CRSGraphAxisData* x = Axis(*graph, 1);
        CRSGraphAxisData* y = Axis(*graph, 2);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->linear, c.xLinear);
        EXPECT_EQ(y->linear, c.yLinear);
        EXPECT_EQ(x->autoMinimum != 0, c.xAutoMinimum);
        // A fixed range is checked at both ends. With an automatic axis only a minimum pinned to 0
        // is compared, and the case's other limits are unused.
        if (!c.xAutomatic) {
            EXPECT_EQ(x->minimum, c.xMinimum);
            EXPECT_EQ(x->maximum, c.xMaximum);
        } else if (!c.xAutoMinimum) {
            EXPECT_EQ(x->minimum, 0.0);
        }
        EXPECT_EQ(x->reversed, c.reversed);
        const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(curves[0]->GetPointFlag(), c.pointFlag);
    }
    // One sample, both branches: symbols 0 and 1, the desorption colour half saturated.
    CReportGraphData* graph = Plot(LinearPlot);
    // Curve 0 is the adsorption branch and curve 1 the desorption branch, as the 4 and 2 points
    // below show.
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    EXPECT_EQ(curves[0]->GetSymbol(), CurveSymbolFromIndex(0));
    EXPECT_EQ(curves[1]->GetSymbol(), CurveSymbolFromIndex(1));
    EXPECT_EQ(curves[0]->GetColor(), CurveColorFromIndex(0));
    EXPECT_EQ(curves[1]->GetColor(), ScaleColorSaturation(CurveColorFromIndex(0), 0.5));
    EXPECT_EQ(curves[0]->GetColumn(kSlotX)->GetNumbers().size(), 4u);
    EXPECT_EQ(curves[1]->GetColumn(kSlotX)->GetNumbers().size(), 2u);
    // Weight percent: x = q / 22414 * M * 100, y the absolute pressure.
    CReportGraphData* weight = Plot(WeightPercentPlot);
    const std::vector<double>& xs = Curves(*weight)[0]->GetColumn(kSlotX)->GetNumbers();
    // For the first point, 10 / 22414 * 28.01 * 100 is about 1.25 percent.
    EXPECT_NEAR(xs[0], 10.0 / 22414.0 * 28.01 * 100.0, 1e-12);
}

TEST_F(IsothermPages, SeveralSetsAreTitledAndLinked)
{
    AddIsotherm(TwoBranches(), 4);
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    // Without this flag the run would not take the second data set as an overlay.
    Report().GetPlotOptions(0).SetFlag(kPlotInteractive, true);
    ASSERT_TRUE(Run());
    CReportGraphData* graph = Plot(LinearPlot);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    // Two sets with two branches each still count as two curves, because each desorption curve
    // hangs on its adsorption curve as the linked one.
    ASSERT_EQ(curves.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const GAD& isotherm = *list.GetAt(static_cast<std::uint16_t>(i));
        EXPECT_EQ(curves[i]->GetTitle(), isotherm.GetSampleCaption() + L"   ");
        ASSERT_NE(curves[i]->GetLinkedCurve(), nullptr);
        EXPECT_EQ(curves[i]->GetLinkedCurve()->GetTitle(), CStr(5507u));
        // Symbols go by data set here, 0 and 1, whereas a single set's plot gives each branch its
        // own.
        EXPECT_EQ(curves[i]->GetSymbol(), CurveSymbolFromIndex(static_cast<std::uint16_t>(i)));
    }
}

TEST_F(IsothermPages, ConditionsTable)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    // No data sets: the report cannot be initialised and says so instead of a table.
    GADList empty;
    CReportTypeData* page = model.AddReportType(CStr(u"c"));
    // An empty list still yields an item, but not a table; the cast below tells the two apart.
    CReportDataItemBase* notice = Report().WriteValidationTable(model, page, empty, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(dynamic_cast<CReportTableData*>(notice), nullptr);

    // Without collected data the free space is 0 to 0 and passes; no readings pass; the
    // shape passes; the desorption rows lie below the adsorption branch by 1 or more:
    // without a reference material that warns.
    CReportTypeData* second = model.AddReportType(CStr(u"d"));
    CReportDataItemBase* last = Report().WriteValidationTable(model, second, list, nullptr);
    auto* table = dynamic_cast<CReportTableData*>(last);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), CStr(5517u));
    // One warning among the checks is enough to fail the validation as a whole; here it is the
    // hysteresis check.
    EXPECT_TRUE(Report().ValidationFailed(list));
}

TEST_F(IsothermPages, ARunThatCannotBeInitialisedGivesTheNotGeneratedLine)
{
    AddIsotherm(TwoBranches(), 4);
    Prepare();
    // The report's range holds no adsorption point: the run fails.
    Report().GetPressureRange()->Set(0.9, 1.0, 1);
    CReportTypeData* page = model.AddReportType(CStr(u"c"));
    CReportDataItemBase* last = Report().WriteValidationTable(model, page, list, nullptr);
    auto* line = dynamic_cast<CReportTextData*>(last);
    ASSERT_NE(line, nullptr);
    // The line is the conditions table's own title followed by the notice.
    EXPECT_EQ(line->GetText().ToUtf8(), CStr(5517u).ToUtf8() + " not generated.");
    ASSERT_EQ(Items(*page).size(), 1u) << "no table after the line";
}

TEST_F(IsothermPages, ADataSetOfManyCyclesDrawsSetsOneToNinetyNine)
{
    // Each cycle rises 0.05, 0.5, 0.9 and falls 0.5, 0.1 (relative pressure); the first
    // cycle is the isotherm's own table, all 120 the table of every cycle.
    const double cycle[] = {0.05, 0.5, 0.9, 0.5, 0.1};
    Points first;
    for (double x : cycle)
        first.emplace_back(760.0 * x, 100.0 * x);
    // Only the first three of the five points, up to 0.9, are adsorption; 0.5 and 0.1 are the way
    // down.
    AddIsotherm(first, 3);
    GAD& isotherm = *list.GetAt(0);
    for (int c = 0; c < 120; ++c)
        for (double x : cycle)
            isotherm.AllPoints.InsertRow(CPressureData(760.0 * x, x, 100.0 * x), isotherm.AllPoints.GetCount());
    isotherm.HasCyclesFlag = 1;
    Prepare();
    ASSERT_TRUE(Run());
    ASSERT_NE(Report().GetPointSet(0), nullptr);
    // 120 cycles of 5 points. A count of 5 would mean that the isotherm's own table was used
    // instead of the table of all cycles.
    ASSERT_EQ(Report().GetPointSet(0)->relative.GetCount(), 600u);

    CReportGraphData* graph = Plot(LinearPlot);
    ASSERT_NE(graph, nullptr);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    // Set n, counted from 1, has its adsorption curve at 2n - 2 and its desorption curve at 2n -
    // 1, so the last curve, index 197, is the fall of set 99. Cycles 100 to 120 are not drawn.
    ASSERT_EQ(curves.size(), 2u * 99u) << "an adsorption and a desorption curve of sets 1 to 99";
    const std::string caption = isotherm.GetSampleCaption().ToUtf8();
    EXPECT_EQ(curves[0]->GetTitle().ToUtf8(), caption + " : " + CStr(5506u).ToUtf8() + "-1");
    EXPECT_EQ(curves[1]->GetTitle().ToUtf8(), caption + " : " + CStr(5507u).ToUtf8() + "-1");
    EXPECT_EQ(curves[2]->GetTitle().ToUtf8(), caption + " : " + CStr(5506u).ToUtf8() + "-2");
    EXPECT_EQ(curves.back()->GetTitle().ToUtf8(), caption + " : " + CStr(5507u).ToUtf8() + "-99");
    // The first cycle: its three adsorption points, then its two desorption points.
    EXPECT_EQ(curves[0]->GetColumn(kSlotX)->GetNumbers().size(), 3u);
    EXPECT_EQ(curves[1]->GetColumn(kSlotX)->GetNumbers().size(), 2u);
    // A further cycle's rise starts at the point before it: the previous cycle's lowest.
    const std::vector<double>& rise = curves[2]->GetColumn(kSlotX)->GetNumbers();
    ASSERT_FALSE(rise.empty());
    EXPECT_NEAR(rise.front(), 0.1, 1e-12);
    EXPECT_NEAR(rise.back(), 0.9, 1e-12);
    // Symbols of further cycle k: 2k and 2k + 1.
    EXPECT_EQ(curves[2]->GetSymbol(), CurveSymbolFromIndex(2));
    EXPECT_EQ(curves[3]->GetSymbol(), CurveSymbolFromIndex(3));
}

TEST_F(IsothermPages, QuantityFactorPerBETAreaOfEachDataSet)
{
    // A BET isotherm with C = 120 and Qm = 60 (nitrogen, 0.162 nm2), each point disturbed
    // slightly: over the BET report's default range 0.05 to 0.30 its area is
    // 260.99186501603083 m2/g, the figure the BET report's own tests check by hand.
    const double x[] = {0.02, 0.05, 0.08, 0.11, 0.14, 0.17, 0.20, 0.25, 0.30, 0.40, 0.60, 0.80, 0.95};
    // Relative errors of at most 0.4 percent. They are 0 above 0.30, where the points lie outside
    // the range the area is fitted over.
    const double e[] = {0.004, -0.003, 0.002, -0.001, 0.003, -0.004, 0.001, 0.002, -0.002, 0, 0, 0, 0};
    Points bet;
    for (int i = 0; i < 13; ++i)
        bet.emplace_back(760.0 * x[i], 120.0 * 60.0 * x[i] / ((1.0 - x[i]) * (1.0 + 119.0 * x[i])) * (1.0 + e[i]));
    constexpr double kArea = 260.99186501603083;
    AddIsotherm(bet, -1, true, true).Isotherm().SetVolAdsBasis(PerBetArea);
    AddIsotherm(bet, -1, true, true).Isotherm().SetVolAdsBasis(PerBetArea);
    AddIsotherm(bet, -1, true, false).Isotherm().SetVolAdsBasis(PerBetArea);  // no BET report
    Prepare();
    Report().SetVolAdsBasis(PerBetArea);
    double factor = -1;
    // Both sets hold the same points, so each must reach the same factor, about 0.00383, from its
    // own BET report.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(Report().GetQuantityFactor(list, index, factor));
        EXPECT_NEAR(factor, 1.0 / kArea, 1e-12 / kArea);
    }
    EXPECT_FALSE(Report().GetQuantityFactor(list, 2, factor));
    // A failed call also resets the factor, so the value left by the loop does not survive.
    EXPECT_EQ(factor, 0.0);
    // The table shows q / area: the first point of the sample.
    ASSERT_TRUE(Run());
    CReportTypeData* page = model.AddReportType(CStr(u"t"));
    auto* table = dynamic_cast<CReportTableData*>(Report().WriteTablePage(model, page, list, nullptr));
    ASSERT_NE(table, nullptr);
    // The quantity is the third column, so the table must have at least three before index 2 is
    // used.
    ASSERT_GE(table->GetColumnCount(), 3u);
    const std::vector<double>& quantities = table->GetColumn(2)->dataSetColumn->GetNumbers();
    ASSERT_FALSE(quantities.empty());
    // 43.647 / 260.99 is about 0.1672. The stored numbers are already per area, and the column
    // title has to carry the matching unit.
    EXPECT_NEAR(quantities[0], bet[0].second / kArea, 1e-9);
    EXPECT_NE(table->GetColumn(2)->title.ToUtf8().find("/(m\u00b2/g)"), std::string::npos);
}

}  // namespace VESTRA_TEST_FILE
