// The Dubinin report's run, page model, tables and plots over samples made in the
// test, and the values the summary reads.
#include <gtest/gtest.h>

#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/micropore/DubininSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace dubinin_test;

// Runs the Dubinin report over isotherms added by the fixture and checks the results, page list,
// tables and plots that follow. A test adds samples and sets the report's switches, then calls
// Run; pages, columns and summary values are read from the results of that run. The page list
// depends on the switches and on whether a data set failed, and the summary values can be read
// through the report or through its ISummaryResults interface.
std::vector<int> Kinds(const CDubininReportType& t)
{
    std::vector<int> kinds;
    for (int page = 0; page < t.GetPageCount(); ++page)
        kinds.push_back(t.GetPageKind(page));
    return kinds;
}

// Collects the raw pointers held by the graph's nodes, in graph order, so they are valid only
// while the graph lives.
std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// An own fixture class gives these tests their own suite name. The page model test needs no
// samples and uses plain TEST, which googletest does not allow in the same suite as TEST_F.
class DubininPages : public DubininRun {};

}  // namespace

TEST(DubininPageModel, PagesByMethodsAndSwitches)
{
    // The methods are Astakhov, Radushkevich and the exponent search. The first report switch adds
    // the tables (kinds 0 and 1), the second the line plots (2 and 3), the third the distribution
    // (4), which needs the Astakhov method. With methods 1, 0 and all three switches on, that
    // leaves 1, 3, 4; with neither method there are no pages at all.
    struct SCase {
        std::array<std::uint16_t, 3> methods;
        std::array<std::uint16_t, 4> reports;
        std::vector<int> kinds;
    };
    const SCase cases[] = {
        {{1, 0, 1}, {1, 0, 0, 0}, {1}},
        {{1, 1, 1}, {1, 1, 1, 0}, {0, 1, 2, 3, 4}},
        {{0, 1, 1}, {1, 1, 1, 0}, {0, 2}},
        {{1, 0, 1}, {1, 1, 1, 0}, {1, 3, 4}},
        {{1, 1, 1}, {0, 1, 0, 0}, {2, 3}},
        {{0, 0, 1}, {1, 1, 1, 0}, {}},
    };
    for (const SCase& c : cases) {
        CDubininReportType t(nullptr, 0);
        t.methodSelection = c.methods;
        t.reportSelection = c.reports;
        EXPECT_EQ(Kinds(t), c.kinds);
    }
}

TEST_F(DubininPages, DefaultsGiveTheAstakhovTableAndTheSampleResult)
{
    AddIsotherm();
    Report().methodSelection[DUBOptimizeExponent] = 0;
    Report().astakhovExponent[0] = 2.5;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Kinds(Report()), (std::vector<int>{1}));
    // The same volume and area as in the fit test with exponent 2.5, now reached through a whole
    // run.
    EXPECT_NEAR(Report().GetAstakhovPoreVolume().GetValue(), 0.216552, 1e-12);
    EXPECT_NEAR(Report().GetAstakhovSurfaceArea().GetValue(), 512.840217390132, 1e-9);
    EXPECT_DOUBLE_EQ(Report().GetDubininArea(ISummaryResults::FirstFlagAnalysis),
                     Report().GetAstakhovSurfaceArea().GetValue());
    // The first flag stands for Astakhov and the second for Radushkevich, which is off by default.
    EXPECT_TRUE(Report().IsDubininAnalysisOn(ISummaryResults::FirstFlagAnalysis));
    EXPECT_FALSE(Report().IsDubininAnalysisOn(ISummaryResults::SecondFlagAnalysis));
    // A successful run leaves messages too, so a filled error list does not by itself mean
    // failure.
    const auto& errors = Report().GetErrors();
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], CStr(5422u));
    EXPECT_EQ(errors.back(), CStr(5420u));
}

TEST_F(DubininPages, SummaryValuesWithoutAResultAreZero)
{
    // No run yet, and a run whose sample has too few points: no sample result.
    AddIsotherm({0.001});
    // Read before the run, when there is no result yet; the getters must cope with that as well as
    // with a failed run.
    EXPECT_EQ(Report().GetRadushkevichPoreVolume().GetValue(), 0.0);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Report().GetAstakhovSurfaceArea().GetValue(), 0.0);
    EXPECT_EQ(Report().GetAstakhovPoreVolume().GetValue(), 0.0);
    EXPECT_EQ(Report().GetRadushkevichSurfaceArea().GetValue(), 0.0);
    EXPECT_EQ(Report().GetDubininValue(ISummaryResults::SecondFlagAnalysis), 0.0);
    EXPECT_EQ(Report().GetErrors().back(), CStr(33059u));
}

TEST_F(DubininPages, FailedOverlayPutsTheErrorPageFirst)
{
    AddIsotherm();
    // Three equal quantities give a level line, which has no valid energy. The first sample still
    // succeeds, so the run as a whole returns true and only item 1 is marked as failed.
    AddIsotherm({0.001, 0.01, 0.02}, [](double) { return 50.0; });
    Report().methodSelection = {1, 1, 1};
    Report().reportSelection = {1, 1, 1, 0};
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Report().AnyFailed());
    EXPECT_TRUE(Report().ItemFailed(1));
    // Kind 5 is the error page; it goes in front and moves the usual pages back by one.
    EXPECT_EQ(Kinds(Report()), (std::vector<int>{5, 0, 1, 2, 3, 4}));
}

TEST_F(DubininPages, RadushkevichColumnsDropTheDistributionColumns)
{
    AddIsotherm();
    Report().methodSelection = {0, 1, 1};
    // Choices 6 and 7 belong to the distribution, which Radushkevich does not have. They are
    // dropped, the rest close up in order and zeros fill the end: 2, 6, 1, 7, 3, 4 becomes 2, 1,
    // 3, 4, 0, 0.
    const std::uint16_t choices[6] = {2, 6, 1, 7, 3, 4};
    for (int p = 0; p < 6; ++p)
        Report().columns.SetColumn(p, choices[p]);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(Report().GenerateColumns());
    EXPECT_EQ(Report().GetRadushkevichColumns().GetSelection(), (std::array<std::uint16_t, 6>{2, 1, 3, 4, 0, 0}));
    // One point seen in two columns: relative pressure 1e-4 here, absolute pressure 0.076 below.
    EXPECT_DOUBLE_EQ(Report().GetColumnValues(1, true)[3], 1e-4);
    EXPECT_DOUBLE_EQ(Report().GetColumnValues(0, true)[3], 1e-4 * 760.0);
}

TEST_F(DubininPages, TablesAndPlotsAreWritten)
{
    AddIsotherm();
    AddIsotherm();
    Report().methodSelection = {1, 1, 0};
    Report().astakhovExponent[0] = 2.5;
    // With both methods on this gives five pages, kinds 0 to 4, and each must write an item.
    Report().reportSelection = {1, 1, 1, 0};
    ASSERT_TRUE(Run());
    CReportTypeData* page = model.AddReportType(CStr(u"p"));
    for (int p = 0; p < Report().GetPageCount(); ++p)
        EXPECT_NE(Report().WritePage(p, model, page, list, nullptr), nullptr) << p;
    // The distribution plot: the sample's curve only (the overlay flag is clear).
    CReportTypeData* plotPage = model.AddReportType(CStr(u"q"));
    auto* graph = dynamic_cast<CReportGraphData*>(
        Report().WritePlot(CDubininReportType::DistributionPlot, model, plotPage, list, nullptr));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(Curves(*graph).size(), 1u);
    // The DA linearisation with the overlay flag: a curve per data set, the fitted points
    // in the curve and the others in its linked curve.
    Report().fitPlot.SetFlag(kPlotInteractive, true);
    auto* fit = dynamic_cast<CReportGraphData*>(
        Report().WritePlot(CDubininReportType::AstakhovPlot, model, plotPage, list, nullptr));
    ASSERT_NE(fit, nullptr);
    const auto curves = Curves(*fit);
    ASSERT_EQ(curves.size(), 2u);
    // Of the twelve points, seven lie in the default range 0.0001 to 0.05 and are fitted; the
    // other five go to the linked curve.
    EXPECT_EQ(curves[0]->GetColumn(kSlotX)->GetCount(), 7u);
    ASSERT_NE(curves[0]->GetLinkedCurve(), nullptr);
    EXPECT_EQ(curves[0]->GetLinkedCurve()->GetColumn(kSlotX)->GetCount(), 5u);
    EXPECT_NE(curves[0]->GetFitLine(), nullptr);
}

TEST_F(DubininPages, ColumnTitlesAndPageTitles)
{
    AddIsotherm();
    Report().methodSelection[DUBOptimizeExponent] = 0;
    Report().astakhovExponent[0] = 2.5;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Report().GetColumnTitle(4, false), CStr(5740u));
    // 0 and 8 give an empty title rather than an error.
    EXPECT_TRUE(Report().GetColumnTitle(0, false).IsEmpty());
    EXPECT_TRUE(Report().GetColumnTitle(8, false).IsEmpty());
    EXPECT_EQ(Report().PageKindTitle(CDubininReportType::AstakhovTable), CStr(5705u));
    EXPECT_EQ(Report().PageKindTitle(CDubininReportType::ErrorPage), CStr(5628u));
    // The distribution title carries the exponent in use; Find gives -1 when the text is absent.
    EXPECT_NE(Report().PageKindTitle(CDubininReportType::DistributionPlot).Find(CStr(u"2.5")), -1);
}

TEST_F(DubininPages, SummaryReadsBothAnalysesThroughItsInterface)
{
    AddIsotherm();
    Report().methodSelection = {1, 1, 1};
    ASSERT_TRUE(Run());
    // The summary sees the report through this interface, so the cast must succeed on the report
    // object itself.
    ISummaryResults* results = dynamic_cast<ISummaryResults*>(&Report());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->IsDubininAnalysisOn(ISummaryResults::SecondFlagAnalysis));
    EXPECT_EQ(results->GetDubininValue(ISummaryResults::SecondFlagAnalysis),
              Report().GetRadushkevichPoreVolume().GetValue());
    EXPECT_EQ(results->GetDubininArea(ISummaryResults::SecondFlagAnalysis),
              Report().GetRadushkevichSurfaceArea().GetValue());
    EXPECT_EQ(results->GetDubininValue(ISummaryResults::FirstFlagAnalysis),
              Report().GetAstakhovPoreVolume().GetValue());
    // Rules out that the equalities above hold merely because both sides are 0, the value returned
    // without a result.
    EXPECT_GT(Report().GetRadushkevichPoreVolume().GetValue(), 0.0);
}

TEST_F(DubininPages, ConditionsTableNamesTheNarrowRange)
{
    AddIsotherm();
    // Without data sets the report says it was not generated instead of a table.
    GADList empty;
    CReportTypeData* page = model.AddReportType(CStr(u"c"));
    CReportDataItemBase* notice = Report().WriteValidationTable(model, page, empty, nullptr);
    EXPECT_EQ(dynamic_cast<CReportTableData*>(notice), nullptr);
    struct SCase {
        double lower;
        const CStr value;
    };
    // Raising the lower bound from 0.0001 to 0.001 changes the first value cell from 32866 to 8044
    // and makes ValidationFailed return true.
    for (const SCase& c : {SCase{0.0001, CStr(32866u)}, SCase{0.001, CStr(8044u)}}) {
        Report().radushkevichRange[0] = c.lower;
        CReportTypeData* conditions = model.AddReportType(CStr(u"d"));
        auto* table = dynamic_cast<CReportTableData*>(Report().WriteValidationTable(model, conditions, list, nullptr));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetTitle(), CStr(5629u));
        ASSERT_GE(table->GetColumnCount(), 2u);
        EXPECT_EQ(table->GetColumn(0)->GetCellText(0), CStr(8013u));
        EXPECT_EQ(table->GetColumn(1)->GetCellText(0), c.value);
        // The exact comparison is sound, since c.lower holds the very same literal.
        EXPECT_EQ(Report().ValidationFailed(list), c.lower == 0.001);
    }
}

TEST_F(DubininPages, RunCountBeyondTheListTakesTheList)
{
    AddIsotherm();
    // A count above the list's length (and above the 26 data sets) reaches no further.
    EXPECT_TRUE(Run(40));
    EXPECT_NE(Report().GetResult(0), nullptr);
    // With one sample in the list, index 1 has no result, and asking for it gives null.
    EXPECT_EQ(Report().GetResult(1), nullptr);
    EXPECT_FALSE(Report().AnyFailed());
}

}  // namespace VESTRA_TEST_FILE
