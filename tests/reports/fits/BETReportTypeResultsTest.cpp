// What the rest of the program reads of a BET run: the result map, the sample's area,
// the area of any isotherm with its own sample's options, the checks over real runs and
// their table in the validation report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/BETCalculation.h"
#include "calc/thickness/ThicknessFunction.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/reports/fits/BETSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using bet_test::Points;
using bet_test::S1;

// The tolerance scales with the expected value: at 260.99 the default allows about 2.6e-10. An
// expected zero leaves a tolerance of zero, so only an exact match would pass.
void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// The t-plot engine's hand-checked isotherm: Q = 15 + 12 t(x) + e, t by Harkins-Jura.
Points TPlotSet()
{
    const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
    const double x[] = {0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    const double e[] = {0.3, -0.2, 0.1, 0.25, -0.15, 0.05, -0.1, 0.2, -0.3, 0};
    Points points;
    // The disturbances here are absolute amounts added to the quantity, unlike those of S1, which
    // are relative factors. Changing any number moves the expected area and C of the
    // negative-constant test below.
    for (int i = 0; i < 10; ++i)
        points.emplace_back(x[i], 15.0 + 12.0 * harkins.Evaluate(x[i]) + e[i]);
    return points;
}

// The lowest point, 0.35, already lies above the default upper fit bound of 0.30, so the BET fit
// has nothing to work on. The tests use this set as an isotherm whose run gives no result.
const Points kAboveFitRange{{0.35, 80}, {0.45, 90}, {0.60, 110}};

using Rows = std::vector<std::pair<std::string, std::string>>;

// A table without exactly two columns gives no rows, so the comparison fails instead of reading a
// missing column. The name column sets the row count, and the value column must have at least as
// many cells.
Rows RowsOf(const CReportTableData& table)
{
    Rows rows;
    if (table.GetColumnCount() != 2)
        return rows;
    STableColumnInfo* names = table.GetColumn(0);
    STableColumnInfo* values = table.GetColumn(1);
    for (std::size_t i = 0; i < names->GetRowCount(); ++i)
        rows.emplace_back(names->GetCellText(i).ToUtf8(), values->GetCellText(i).ToUtf8());
    return rows;
}

class BETResults : public bet_test::BETRun {};

}  // namespace

TEST_F(BETResults, ChecksOverRuns)
{
    // The four flags tell which check is expected to fail, in the order of the calls below:
    // constant, correlation, area, range.
    const struct {
        const char* what;
        Points points;  // none: a run over an empty list (the shared empty calculation)
        bool constant, correlation, area, range;
    } cases[] = {
        {"S1", S1(), false, false, false, false},
        // A good status is not a sound fit: C is negative.
        {"t-plot set", TPlotSet(), true, false, false, false},
        {"empty calculation", {}, false, true, false, false},
    };
    // The cases share one fixture, so each round must end with an empty list and no samples.
    // Otherwise Report() would still return the first case's report type.
    for (const auto& c : cases) {
        // The report's own sample holds the points; an empty list runs over nothing.
        AddIsotherm(c.points.empty() ? S1() : c.points);
        CBETReportType& bet = Report();
        // For the empty case S1 is added merely because Report() needs a first sample; the run
        // itself gets this empty list.
        GADList none;
        // The single checks below take no list and judge the calculation this call leaves behind,
        // so it has to come first.
        const bool failed = bet.ValidationFailed(c.points.empty() ? none : list);
        // One failing check fails the whole validation: the t-plot set fails by its constant
        // alone, the empty calculation by its correlation alone.
        EXPECT_EQ(failed, c.constant || c.correlation || c.area || c.range) << c.what;
        EXPECT_EQ(bet.CheckBETConstant(), c.constant) << c.what;
        EXPECT_EQ(bet.CheckCorrelation(), c.correlation) << c.what;
        EXPECT_EQ(bet.CheckSurfaceArea(), c.area) << c.what;
        EXPECT_EQ(bet.CheckFitRange(), c.range) << c.what;
        // The isotherms were built on pointers to the samples and references to the table lists,
        // so they go first. The reference bet dangles once the samples are cleared, which is why
        // it is fetched anew in each round.
        list.Clear();
        samples.clear();
        tableLists.clear();
    }
}

TEST_F(BETResults, TheTPlotSetFitsWithANegativeConstant)
{
    AddIsotherm(TPlotSet());
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CNumBETCalculation& bet = Report().GetCalculation(0);
    // Status 4 accompanies a run that DoInitReport accepts. It says nothing about the sign of C,
    // so code that needs a meaningful constant must also ask the checks.
    EXPECT_EQ(bet.status, 4);
    ExpectRel(bet.surfaceArea, 230.29012339020983);
    ExpectRel(bet.constantC, -1017.7810367366599);
    ExpectRel(Report().GetSurfaceArea(), 230.29012339020983);
}

TEST_F(BETResults, ValidationTableOfTheSampleChecks)
{
    AddIsotherm(TPlotSet());
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Validation");
    CReportTextData* before = page->AddTextItem();
    // No DoInitReport comes before this call: the table writer gets the list and works out the
    // results itself. It returns the last item it put on the page, which is how the test reaches
    // the table.
    CReportDataItemBase* last = Report().WriteValidationTable(model, page, list, before);
    auto* table = dynamic_cast<CReportTableData*>(last);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), Report().GetReportName());
    EXPECT_EQ(table->GetRect().left, 75);
    EXPECT_EQ(table->GetRect().right, 775);
    const std::string passed = "Passed";
    // Four checks with three rows apiece (result, remark, blank) and one closing blank row make
    // thirteen. A name of one space marks a remark row and one of two spaces a blank row, so the
    // spaces are part of the comparison.
    EXPECT_EQ(RowsOf(*table),
              (Rows{{"BET C Value:", "C is negative"},
                    {" ", "A negative C means the BET model does not describe these points; choose another fit range."},
                    {"  ", "  "},
                    {"Correlation Coefficient:", passed},
                    {" ", ""},
                    {"  ", "  "},
                    {"Surface Area:", passed},
                    {" ", ""},
                    {"  ", "  "},
                    {"Fit Range:", passed},
                    {" ", ""},
                    {"  ", "  "},
                    {"  ", "  "}}));
}

TEST_F(BETResults, ValidationTableOfAReportNotGeneratedIsItsNotice)
{
    AddIsotherm(kAboveFitRange);
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Validation");
    CReportTextData* before = page->AddTextItem();
    CReportDataItemBase* last = Report().WriteValidationTable(model, page, list, before);
    // The type of the returned item tells the two outcomes apart: a text item when there is no
    // result, a parameter table otherwise.
    auto* notice = dynamic_cast<CReportTextData*>(last);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetText().ToUtf8(), "BET Surface Area Report not generated.");
    // The notice and the item before it; no table.
    EXPECT_EQ(page->GetItems().GetCount(), 2u);
}

TEST_F(BETResults, ResultMapOfGoodDataSetsOnly)
{
    AddIsotherm(S1());
    AddIsotherm(kAboveFitRange);
    Report().SetGraphFlag(CBETReportType::Overlay, 1);
    // The run succeeds although the second isotherm has no point in the fit range; one good data
    // set is enough here.
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    // Index 0 is the good data set, 1 the one that could not be fitted, and 26 and -1 lie outside
    // the two isotherms. The last three must leave the map as it was.
    for (int index : {0, 1, 26, -1}) {
        SReportResults results(CStr(u"BET"));
        results.values["surface area"] = -5.0;  // replaced for a good data set
        Report().ExportResults(results, index);
        if (index == 0) {
            EXPECT_EQ(results.values.size(), 3u);
            // S1 was built with C = 120 and a capacity of 60; its disturbances shift the fit to
            // 121.22 and 59.96. The area follows from the capacity: 59.9626 * 0.162 nm2 *
            // 6.02214e23 / 22414 gives about 260.99.
            ExpectRel(results.values["surface area"], 260.99186501603083);
            ExpectRel(results.values["bet constant"], 121.22329887011324);
            ExpectRel(results.values["monolayer capacity"], 59.96258999119494);
        } else {
            EXPECT_EQ(results.values.size(), 1u) << index;
            EXPECT_EQ(results.values["surface area"], -5.0) << index;
        }
    }
}

TEST_F(BETResults, SurfaceAreaOfTheLastRun)
{
    AddIsotherm(S1());
    // Before the first run the area reads as zero, so callers can ask for it at any time.
    EXPECT_EQ(Report().GetSurfaceArea(), 0.0);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    ExpectRel(Report().GetSurfaceArea(), 260.99186501603083);
}

TEST_F(BETResults, AreaOfAnyIsothermWithItsOwnSamplesOptions)
{
    // The report's own sample fits 0.08 to 0.20; the other isotherm's sample keeps the
    // default 0.05 to 0.30 and so gives the hand-checked area.
    AddIsotherm(S1()).BET().SetFitBounds(0.08, 0.20);
    AddIsotherm(S1());
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    // The area is kept from the run instead of being written out, because the test needs just two
    // facts: recalculating isotherm 0 gives it again, and it differs from the area of the default
    // bounds.
    const double ownArea = Report().GetSurfaceArea();
    ExpectRel(Report().CalcSurfaceArea(Isotherm(1)), 260.99186501603083);
    ExpectRel(Report().CalcSurfaceArea(Isotherm(0)), ownArea);
    EXPECT_NE(ownArea, 260.99186501603083);
    // The run's calculations are left as they were.
    EXPECT_EQ(Report().GetSurfaceArea(), ownArea);
    // The run covered one isotherm, so the second calculation still has the status of one that was
    // not run. CalcSurfaceArea must not store its result there.
    EXPECT_EQ(Report().GetCalculation(1).status, 1);

    // This sample comes with an empty table list and no points, so there are no BET options to
    // calculate with. The area is then 0 and not a failure. The sample and the list are declared
    // before the isotherm because it is built on both and must be destroyed first.
    sample_base_test::CTestSample bare(manager, sample_base_test::SpecOf(folder / "bare.SMP"), 4);
    CTableReportList noReports;
    GAD other(&bare, noReports);
    other.CrossSectionalArea = 0.162;
    EXPECT_EQ(Report().CalcSurfaceArea(other), 0.0);
}

}  // namespace VESTRA_TEST_FILE
