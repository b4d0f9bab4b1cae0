// The BJH reports a method wizard ticks: reset to their defaults and set as the wizard
// sets them, each prints its table and its pore-volume distributions over sample S
// instead of nothing.
#include <gtest/gtest.h>

#include <vector>

#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/method/MethodWizardAnswers.h"
#include "tests/reports/poresize/BJHSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bjh_test::BJHRun;
using bjh_test::Curves;

// Compares what a BJH report prints with its record defaults and after the wizard's adjuster has
// changed it. ItemOf finds the first item of a given class on a page and returns null when there
// is none, so callers check the pointer before using it. The order matters: the defaults are set,
// the page count is taken, and only then does the adjuster run and the report get generated.
template <class Item>
Item* ItemOf(const CReportTypeData* page)
{
    for (const auto& node : page->GetItems())
        if (auto* item = dynamic_cast<Item*>(node.GetObject()))
            return item;
    return nullptr;
}

}  // namespace

TEST_F(BJHRun, TheWizardsBJHReportsPrintTheirTableAndDistributions)
{
    struct SCase {
        std::uint16_t number;
        bool adsorption;
    };
    // The branch has to suit the type: 106 reads adsorption points and 107 desorption points.
    for (const SCase c : {SCase{106, true}, SCase{107, false}}) {
        SCOPED_TRACE(c.number);
        samples.clear();
        tableLists.clear();
        list.Clear();
        AddIsotherm(c.adsorption);
        CBJHBaseReportType& report = Report(c.number);
        report.SetDefaults();
        ASSERT_TRUE(report.DoInitReport(list, 1));
        EXPECT_EQ(report.GetPageCount(), 1) << "the record's defaults print the table";

        SMethodWizardAnswers answers;
        answers.material = 1;  // mesoporous
        answers.adsorptiveKind = EMethodAdsorptiveKind::Nitrogen;
        BJHWizardAdjuster()(report, answers);
        EXPECT_EQ(report.GetReportSelection(BJHSummarySwitch), 1) << "its results reach the summary";

        const std::vector<CReportTypeData*> pages = Generate(c.number);
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(report.GetPageTitle(0), report.PageKindTitle(0));
        const CReportTableData* table = ItemOf<CReportTableData>(pages[0]);
        ASSERT_NE(table, nullptr);
        EXPECT_GT(table->GetColumnCount(), 0);
        // Cumulative pore volume, then dV/dlog(D), each with the sample's curve.
        const int kinds[] = {1, 3};
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(report.GetPageTitle(g + 1), report.PageKindTitle(kinds[g]));
            CReportGraphData* graph = ItemOf<CReportGraphData>(pages[static_cast<std::size_t>(g + 1)]);
            ASSERT_NE(graph, nullptr);
            const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
            ASSERT_FALSE(curves.empty());
            EXPECT_GT(bjh_test::Numbers(curves.front(), 1).size(), 5u);
        }
    }
}

}  // namespace VESTRA_TEST_FILE
