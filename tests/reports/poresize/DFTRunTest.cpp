// The DFT run over samples built from the fit tests' kernel: the results at the
// defaults and with candidate 8, the messages and pages of failed fits, the stepwise
// mode of the interactive editor, the nearest candidate, the page titles, the conditions
// and the exported distribution, against values worked out for the kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/reports/poresize/DFTRunFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using dft_run_fixture::CDFTRunFixture;
using table_read_back::SReportPage;

// The tolerance is a fraction of the expected value: at the default, 0.0063 may differ by 6.3e-12.
// An expected 0 would allow no difference at all, so zeros are compared in another way.
void ExpectRel(double actual, double expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// Expected texts are looked up by resource id at run time, so a reworded string needs no change in
// the tests that use this.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

// For format strings with exactly one placeholder; the argument passes through a wide string
// because the formatter works on those.
std::string Fill(unsigned int id, const std::string& a)
{
    return CStr(LoadFormat(id) % CStr::FromUtf8(a).ToWide()).ToUtf8();
}

// A copy as a standard vector lets one EXPECT_EQ compare the whole series and print it when it
// differs.
std::vector<double> Values(const CNumVector<double>& v) { return {v.begin(), v.end()}; }

// Counts whole-string matches only: a heading that goes on with a sample's name is not counted by
// its opening words.
int CountOf(const std::vector<CStr>& errors, const std::string& text)
{
    return static_cast<int>(
        std::count_if(errors.begin(), errors.end(), [&](const CStr& e) { return e.ToUtf8() == text; }));
}

// The base installs the kernel before the length unit is switched to Å. On the way out the unit is
// put back first, then the models are deleted.
class DFTRun : public ::testing::Test, public CDFTRunFixture {
protected:
    // The expected widths 5, 7, 10 ... are stored values, so without an Å choice no width
    // comparison could hold. A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(lengths.found) << "no length choice in Angstrom"; }
    dft_run_fixture::CAngstromLengths lengths;
};

}  // namespace

// The isotherm is the kernel summed over a known area distribution, so an unsmoothed fit has to
// return that distribution, and every expected number follows from it.
TEST_F(DFTRun, DefaultsFitTheDistributionAgain)
{
    AddIsotherm();
    // Results exist only after this call; outside interactive mode one call does the whole run.
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    ASSERT_EQ(Report().GetResultCount(), 1u);
    const CDFTCalc& result = *Report().GetCalculation(0);
    ASSERT_EQ(result.GetStatus(), 0);
    CNumVector<double> v;
    result.GetPoreSizes(v);
    EXPECT_EQ(Values(v), (std::vector<double>{5, 7, 10, 14, 20, 28}));
    struct SSeries {
        void (CDFTCalc::*get)(CNumVector<double>&) const;
        std::vector<double> expected;
    };
    // Each volume is area times width / 2 times 1e-4: width 10 has area 5, giving 2.5e-3. The
    // volume distribution divides by half the distance between the neighbouring widths: 2.5e-3 /
    // ((14 - 7) / 2) = 7.142857e-4. The logarithmic one divides by half the log10 of the
    // neighbours' ratio, which is 2 for each inner width: 2.5e-3 / 0.150515 = 0.0166096.
    const SSeries series[] = {
        {&CDFTCalc::GetIncrementalVolume, {0, 7e-4, 2.5e-3, 2.1e-3, 1e-3, 0}},
        {&CDFTCalc::GetCumulativeArea, {0, 2, 7, 10, 11, 11}},
        {&CDFTCalc::GetVolumeDistribution, {0, 2.8e-4, 7.142857142857e-4, 4.2e-4, 1.428571428571e-4, 0}},
        {&CDFTCalc::GetLogVolumeDistribution,
         {0, 0.004650699332842307, 0.016609640474436825, 0.013952097998526907, 0.006643856189774746, 0}},
    };
    // One vector serves all the getters, so each has to replace what the one before left in it.
    for (const SSeries& s : series) {
        (result.*s.get)(v);
        // Fatal, because the loop below indexes the expected values by the count of the actual
        // ones.
        ASSERT_EQ(v.GetCount(), s.expected.size());
        // A relative tolerance would be 0 at the empty end widths, so those get an absolute 1e-12.
        for (unsigned i = 0; i < v.GetCount(); ++i)
            EXPECT_NEAR(v[i], s.expected[i], s.expected[i] == 0 ? 1e-12 : 1e-9 * s.expected[i]) << i;
    }
    // The totals are the sums of the distribution: 2 + 5 + 3 + 1 = 11 for the area, and 7e-4 +
    // 2.5e-3 + 2.1e-3 + 1e-3 = 0.0063 for the volume.
    ExpectRel(Report().GetTotalSurfaceArea(), 11);
    ExpectRel(Report().GetTotalPoreVolume(), 0.0063);

    // The name x is a marker: it shows below whether the export wrote to the record.
    SReportResults exported(CStr(u"x"));
    Report().ExportResults(exported, 0);
    EXPECT_EQ(exported.name.ToUtf8(), "incremental distribution");
    EXPECT_EQ(exported.xValues, (std::vector<double>{5, 7, 10, 14, 20, 28}));
    ASSERT_EQ(exported.yValues.size(), 6u);
    const double volumes[] = {0, 7e-4, 2.5e-3, 2.1e-3, 1e-3, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(exported.yValues[i], volumes[i], 1e-12) << i;
    // An index equal to the number of results leaves the record alone.
    SReportResults untouched(CStr(u"x"));
    Report().ExportResults(untouched, 1);
    EXPECT_EQ(untouched.name.ToUtf8(), "x");
    EXPECT_TRUE(untouched.xValues.empty());
}

// With smoothing the fit no longer meets the data exactly: the area becomes 11.0039 instead of 11,
// and a deviation remains.
TEST_F(DFTRun, CandidateEightSmooths)
{
    AddIsotherm();
    // Set before the run, since the fit takes its smoothing from the type stored at that time.
    Report().GetRegularization().SetType(8);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CDFTCalc& result = *Report().GetCalculation(0);
    ExpectRel(result.GetLambda(), 0.0316);
    ExpectRel(Report().GetTotalSurfaceArea(), 11.003948121457196);
    ExpectRel(Report().GetTotalPoreVolume(), 0.006293222944523753);
    ExpectRel(result.GetFitDeviation(), 0.12635184046021167);
    // The fit starts at kernel row 2, the first row AddIsotherm uses by default.
    ExpectRel(result.GetFitPressures()[0], 1e-05);
    ExpectRel(result.GetFitMeasured()[0], 0.00016245769761259559);
    ExpectRel(result.GetFitValues()[0], 0.00016670310234207734);
    // The residual is measured minus fitted: 1.62458e-4 - 1.66703e-4 = -4.2454e-6. The relative
    // one divides that by the measured value, giving -0.02613.
    ExpectRel(result.GetResidual(0), -4.245404729481751e-06);
    ExpectRel(result.GetRelativeResidual(0), -0.02613237040700618);
}

// A range that ends early cannot resolve the wide pores: only widths 5 and 7 are reported, and the
// rest is given as one area above them.
TEST_F(DFTRun, AShortRangeReportsTwoWidthsAndTheAreaAbove)
{
    AddIsotherm();
    // Rows 2 to 6: relative pressures 1e-5 to 1e-3.
    Report().GetPressureRange()->Set(0.0, 0.0011, 1);
    ASSERT_TRUE(Report().DoInitReport(list, 1));
    const CDFTCalc& result = *Report().GetCalculation(0);
    ASSERT_EQ(result.GetStatus(), 0);
    CNumVector<double> widths;
    result.GetPoreSizes(widths);
    EXPECT_EQ(Values(widths), (std::vector<double>{5, 7}));
    EXPECT_TRUE(result.HasAreaAbove());
    // The total includes this area: 8.24035 - 6.24090 leaves 1.99946 for the two reported widths,
    // close to the 2 that the distribution puts there. The area above is an estimate and not the
    // true 5 + 3 + 1 = 9.
    ExpectRel(result.GetAreaAbove(), 6.2408979175204564);
    ExpectRel(Report().GetTotalSurfaceArea(), 8.24035498507, 1e-11);
}

// A fit that fails does not make DoInitReport fail: the call still returns true, and the failure
// shows in the status, the messages and the error page.
TEST_F(DFTRun, FailuresAsATable)
{
    struct SCase {
        const char* what;
        const char* identifier;  // of the sample's model
        const char* gas;
        bool overlayFails;
        int status;
        unsigned int message;
        int pages;  // with the twelve default pages of the pore-size type
    };
    // A null identifier keeps the installed kernel's name. When the sample itself fails, the error
    // page is the only page; when just the overlay fails, the error page comes before the twelve
    // default pages, which makes 13.
    const SCase cases[] = {
        {"unknown model", "No such kernel", "N2", false, 1, 7381, 1},
        {"wrong gas", nullptr, "Ar", false, 5, 32940, 1},
        {"failing overlay", nullptr, "N2", true, 0, 32940, 13},
    };
    for (const SCase& c : cases) {
        // A fixture per case keeps messages and samples apart. The model list is shared by the
        // whole program, so this one replaces the outer fixture's kernel and leaves the list empty
        // when it goes.
        CDFTRunFixture run;
        run.AddIsotherm(2, 11, c.gas);
        if (c.overlayFails)
            run.AddIsotherm(2, 11, "Ar");
        CDFTReportType& report = run.Report();
        if (c.identifier != nullptr)
            report.GetModelSpec().SetIdentifier(CStr::FromUtf8(c.identifier));
        // The count covers the whole list, so a second isotherm is fitted as an overlay.
        ASSERT_TRUE(report.DoInitReport(run.list, run.list.GetCount())) << c.what;
        EXPECT_EQ(report.GetCalculation(0)->GetStatus(), c.status) << c.what;
        EXPECT_TRUE(report.HasErrorPage()) << c.what;
        EXPECT_EQ(report.GetPageCount(), c.pages) << c.what;
        EXPECT_EQ(report.GetPageTitle(0).ToUtf8(), Text(7392) + " " + Text(8118)) << c.what;
        // Only message 7381 has a placeholder, and the one case that uses it also gives an
        // identifier.
        const std::string message = c.message == 7381 ? Fill(7381, c.identifier) : Text(c.message);
        const std::vector<CStr>& errors = report.GetErrors();
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(errors.back().ToUtf8(), message) << c.what;
        if (c.overlayFails) {
            // The overlay's heading, then its message; its pages follow the error page.
            ASSERT_GE(errors.size(), 3u);
            // rfind with position 0 tests whether the text starts with the heading; what follows
            // it is left open.
            EXPECT_EQ(errors[errors.size() - 2].ToUtf8().rfind(Text(5416), 0), 0u);
            EXPECT_EQ(report.GetPageTitle(1).ToUtf8(), Text(7392) + " " + Text(7431));
        }
        SReportPage page;
        // Page 0 is the error page whenever there is one, and it holds a single table.
        report.WritePage(0, page.model, page.page, run.list, nullptr);
        const auto tables = table_read_back::Tables(*page.page);
        ASSERT_EQ(tables.size(), 1u) << c.what;
    }
}

// Messages collect in the report over its runs. A heading already there is not added again, but
// the message about the empty library is added by each run.
TEST_F(DFTRun, HeadingsComeOncePerObjectAndTheEmptyLibraryEveryRun)
{
    AddIsotherm();
    AddIsotherm();
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(Report().DoInitReport(list, 2));
    const std::vector<CStr>& errors = Report().GetErrors();
    EXPECT_EQ(CountOf(errors, Text(5422)), 1);
    EXPECT_EQ(CountOf(errors, Text(5417)), 1);
    EXPECT_EQ(CountOf(errors, Text(3351)), 0);

    // Only the list in memory is emptied, and nothing loads the kernel file again, so the next
    // runs find no model.
    ClearModels();
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    ASSERT_TRUE(Report().DoInitReport(list, 2));
    EXPECT_EQ(CountOf(Report().GetErrors(), Text(3351)), 2);
    // Status 1 is also what an unknown model name gives.
    EXPECT_EQ(Report().GetCalculation(0)->GetStatus(), 1);
    // The failing sample stops the run: the overlay is not fitted.
    EXPECT_EQ(Report().GetResultCount(), 1u);
}

// Covers the limits of the count: 0 and 65536 are refused, while a count of 3 over a list of one
// is accepted.
TEST_F(DFTRun, CountsAndPositionsPastTheList)
{
    AddIsotherm();
    EXPECT_FALSE(Report().DoInitReport(list, 0));
    // One more than 16 bits can hold; cut to 16 bits it would be 0.
    EXPECT_FALSE(Report().DoInitReport(list, 65536));
    // A count past the list: the missing isotherms are fitted from empty inputs, which fail.
    ASSERT_TRUE(Report().DoInitReport(list, 3));
    // Every requested position gets a result, even those with no isotherm behind them.
    ASSERT_EQ(Report().GetResultCount(), 3u);
    EXPECT_EQ(Report().GetCalculation(0)->GetStatus(), 0);
    EXPECT_EQ(Report().GetCalculation(2)->GetStatus(), 1);
    EXPECT_TRUE(Report().HasErrorPage());
    // Past the results: a failed fit without series.
    EXPECT_EQ(Report().GetCalculation(7)->GetStatus(), 1);
}

// In interactive mode each call does one step. Calls 1 to 3 fit one isotherm each and calls 4 to
// 18 one smoothing candidate each, 15 in all.
TEST_F(DFTRun, Stepwise)
{
    for (int i = 0; i < 3; ++i)
        AddIsotherm();
    CDFTReportType& report = Report();
    report.SetInteractive(true);
    report.SetShowOverlays(true);
    // With overlays shown, the count takes in the sample and its two overlays.
    const auto count = static_cast<unsigned>(report.GetDataItemCount(list));
    ASSERT_EQ(count, 3u);
    for (int call = 1; call <= 18; ++call) {
        ASSERT_TRUE(report.DoInitReport(list, count));
        // On call 5, for example, there are min(5, 3) = 3 results and max(5 - 3, 0) = 2
        // candidates.
        EXPECT_EQ(report.GetResultCount(), static_cast<std::size_t>(std::min(call, 3))) << call;
        EXPECT_EQ(report.GetCandidateCount(), static_cast<std::size_t>(std::max(call - 3, 0))) << call;
    }
    EXPECT_TRUE(report.IsCalculationComplete(list));
    // The same lambda that a run with type 8 reports.
    ExpectRel(report.GetCandidate(8)->GetLambda(), 0.0316);
    // Candidate 0 is the fit without smoothing, so its lambda is compared exactly.
    EXPECT_EQ(report.GetCandidate(0)->GetLambda(), 0.0);

    struct SNearest {
        double x;
        std::uint16_t index;
    };
    // The indexes do not rise with x: 0.25 finds candidate 14, yet 100, far past the end, finds
    // 13. A search that took the last index as the largest value would fail here.
    for (const SNearest& n : {SNearest{0, 0}, SNearest{0.02, 7}, SNearest{0.15, 9}, SNearest{0.25, 14},
                              SNearest{100, 13}})
        EXPECT_EQ(report.NearestCandidate(n.x), n.index) << n.x;

    // Call 19 comes after everything is done, so it starts over: one result and no candidates.
    ASSERT_TRUE(report.DoInitReport(list, count));
    EXPECT_EQ(report.GetResultCount(), 1u);
    EXPECT_EQ(report.GetCandidateCount(), 0u);
    // While there are no candidates to search, the stored type is the answer whatever x is.
    report.GetRegularization().SetType(4);
    EXPECT_EQ(report.NearestCandidate(0.3), 4);

    // Overlays switched off since: more results than the count start over.
    for (int call = 0; call < 2; ++call)
        report.DoInitReport(list, count);
    ASSERT_EQ(report.GetResultCount(), 3u);
    ASSERT_TRUE(report.DoInitReport(list, 1));
    EXPECT_EQ(report.GetResultCount(), 1u);
    EXPECT_EQ(report.GetCandidateCount(), 0u);
    // With a count of 1 the isotherms are already done, so the second call moves on to the
    // candidates.
    ASSERT_TRUE(report.DoInitReport(list, 1));
    EXPECT_EQ(report.GetCandidateCount(), 1u);

    // The dual-model type never shows overlays: the sample alone.
    CDFTReportType& dual = Report(125);
    dual.SetInteractive(true);
    dual.SetShowOverlays(true);
    // The count stays 1 although the list holds three samples and overlays are switched on.
    EXPECT_EQ(dual.GetDataItemCount(list), 1);
    ASSERT_TRUE(dual.DoInitReport(list, static_cast<unsigned>(dual.GetDataItemCount(list))));
    ASSERT_TRUE(dual.DoInitReport(list, static_cast<unsigned>(dual.GetDataItemCount(list))));
    EXPECT_EQ(dual.GetResultCount(), 1u);
    EXPECT_EQ(dual.GetCandidateCount(), 1u);
}

// Taking over a candidate puts the existing fit in the result's place instead of fitting again.
TEST_F(DFTRun, UseSelectedCandidateSharesIt)
{
    AddIsotherm();
    CDFTReportType& report = Report();
    report.SetInteractive(true);
    // One call for the sample and nine for candidates 0 to 8, so candidate 8 is the last one made.
    for (int call = 0; call < 10; ++call)
        report.DoInitReport(list, 1);
    report.GetRegularization().SetType(8);
    report.UseSelectedCandidate();
    // The candidate is held through a pointer, so equality means the same object and not just
    // equal numbers.
    EXPECT_EQ(report.GetResult(0), report.GetCandidate(8));
}

// Deselected entries take no page, so page numbers and positions in the list drift apart.
TEST_F(DFTRun, PageTitles)
{
    AddIsotherm();
    CDFTReportType& report = Report();
    report.GetSubReports().GetAt(0)->SetSelected(false);
    report.GetSubReports().GetAt(3)->SetSelected(false);
    ASSERT_TRUE(report.DoInitReport(list, 1));
    // Twelve entries less the two switched off.
    EXPECT_EQ(report.GetPageCount(), 10);
    const std::string name = Text(7392) + " ";
    struct SCase {
        int page;
        std::uint16_t position;
        std::string title;
    };
    // With entries 0 and 3 off, page 0 is entry 1, page 1 is entry 2 and page 2 is already entry
    // 4.
    const SCase cases[] = {
        {0, 1, name + Text(7400)},
        {1, 2, name + Fill(7402, Text(7562))},
        {2, 4, name + Fill(7402, Text(7575))},
        {8, 10, name + Text(7396)},
        {9, 11, name + Text(7397)},
        // Past the pages: the first entry's position.
        {10, 0, name + Text(7431)},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(report.FindEnabledSubReport(c.page), c.position) << c.page;
        EXPECT_EQ(report.GetPageTitle(c.page).ToUtf8(), c.title) << c.page;
    }
    // The default graphs draw a second plot that needs the overlays; once no graph has one, the
    // sample alone is enough.
    EXPECT_TRUE(report.UsesAllDataItems());
    for (CBaseReport* entry : report.GetSubReports())
        if (auto* graph = dynamic_cast<CDFTResultGraph*>(entry))
            graph->SetSecondPlot(CDFTResultGraph::NoExtra);
    EXPECT_FALSE(report.UsesAllDataItems());
}

// The conditions are judged from the isotherm and the pressure range, with no fit run before.
TEST_F(DFTRun, Conditions)
{
    struct SCase {
        const char* what;
        std::uint16_t number;
        double lower;
        double extraLast;  // a further last point, 0 for none
        bool flagged;
        std::vector<std::string> statuses;
    };
    const std::string passed = Text(32302);
    // The upper limits themselves still pass: 0.9 is accepted and 0.95 flagged for type 118, 0.6
    // accepted and 0.7 flagged for type 119. A lower bound of 2e-4 drops the first rows, so the
    // data start at 3.16e-4.
    const SCase cases[] = {
        {"fixture", 118, 0.0, 0, false, {passed, passed}},
        {"starts at 3.16e-4", 118, 2e-4, 0, true, {Text(8046), passed}},
        {"ends at 0.9", 118, 0.0, 0.9, false, {passed, passed}},
        {"ends above 0.9", 118, 0.0, 0.95, true, {passed, Text(8048)}},
        {"energy ends at 0.6", 119, 0.0, 0.6, false, {passed, passed}},
        {"energy ends above 0.6", 119, 0.0, 0.7, true, {passed, Text(8050)}},
    };
    for (const SCase& c : cases) {
        CDFTRunFixture run;
        run.AddIsotherm(2, c.number == 119 ? 10 : 11);
        if (c.extraLast > 0) {
            GAD& sample = *run.list.GetAt(0);
            // Inserting at the row count appends the point.
            sample.Points.InsertRow(CPressureData(760.0 * c.extraLast, c.extraLast, 1.0), sample.Points.GetCount());
            // The count has to follow the rows, since it says how many of them belong to the
            // adsorption branch.
            ++sample.AdsorptionCount;
        }
        CDFTReportType& report = run.Report(c.number);
        // The upper end of 1.0 keeps the added last point inside the range.
        report.GetPressureRange()->Set(c.lower, 1.0, 1);
        EXPECT_EQ(report.HasConditions(run.list), c.flagged) << c.what;
        SReportPage page;
        CReportParamTable table(page.page, &page.last, CStr(), 75, 775, page.model);
        // Writes the table and returns the same verdict as HasConditions, so the two are checked
        // against each other.
        EXPECT_EQ(report.EvaluateConditions(run.list, &table), c.flagged) << c.what;
        const auto rows = table_read_back::Rows(*table_read_back::Tables(*page.page).front());
        // Each condition: label and status, its comment, a blank row.
        ASSERT_EQ(rows.size(), 6u) << c.what;
        EXPECT_EQ(rows[0].first, Text(8013)) << c.what;
        EXPECT_EQ(rows[0].second, c.statuses[0]) << c.what;
        // Only the first condition carries the label; the second has a blank in its place.
        EXPECT_EQ(rows[3].first, " ") << c.what;
        EXPECT_EQ(rows[3].second, c.statuses[1]) << c.what;
    }
}

// Statuses 1 and 2 share the message with the model's name, 3 and 4 have their own, and 5 to 8 map
// onto four consecutive ids.
TEST_F(DFTRun, MessagesOfTheStatuses)
{
    // A model named K of the installed kernel's kind (porosity, DFT, slit).
    CDFTModelSpecBase id;
    id.Set(DFTCategoryPorosity, DFTTypeDFT, DFTGeometrySlit, 77.35, CStr(u"N2"), CStr(u"K"));
    EXPECT_EQ(CDFTReportType::GetCalcErrorText(1, id).ToUtf8(), Fill(7381, "K"));
    EXPECT_EQ(CDFTReportType::GetCalcErrorText(2, id).ToUtf8(), Fill(7381, "K"));
    EXPECT_EQ(CDFTReportType::GetCalcErrorText(3, id).ToUtf8(), Text(7382));
    EXPECT_EQ(CDFTReportType::GetCalcErrorText(4, id).ToUtf8(), Text(7383));
    // Status 5 gives 32940 and status 8 gives 32943. The text must also not be empty, or a missing
    // string would equal itself.
    for (int status = 5; status <= 8; ++status) {
        const std::string text = CDFTReportType::GetCalcErrorText(status, id).ToUtf8();
        EXPECT_EQ(text, Text(32940 + static_cast<unsigned>(status) - 5));
        EXPECT_FALSE(text.empty());
    }
    // A status outside the known ones has no text.
    EXPECT_TRUE(CDFTReportType::GetCalcErrorText(9, id).IsEmpty());
}

TEST_F(DFTRun, AModelTypeWithNoKernelInstalledIsNamedAsTheCause)
{
    // The installed kernel's model chosen, then the type or geometry turned to one of
    // which no kernel is installed: the record keeps the installed model's name, which is
    // not what is missing.
    const char* const noClassicalSlit = "No model of type \"Classical\" for the geometry \"Slit\" is installed.";
    // Spelled out instead of looked up by id, so the wording the user reads is tested too.
    const char* const noDFTCylinder = "No model of type \"DFT\" for the geometry \"Cylinder\" is installed.";
    struct SCase {
        std::uint16_t number;
        std::int32_t dftType;
        std::int32_t geometry;
        const char* message;
    };
    const SCase cases[] = {
        {118, DFTTypeClassical, DFTGeometrySlit, noClassicalSlit},
        {118, DFTTypeDFT, DFTGeometryCylinder, noDFTCylinder},
        // Only a porosity kernel is installed; the surface-energy editor shows no geometry.
        {119, DFTTypeDFT, DFTGeometrySlit, "No surface-energy model of type \"DFT\" is installed."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.message);
        CDFTRunFixture run;
        run.AddIsotherm();
        CDFTReportType& report = run.Report(c.number);
        report.GetModelSpec().SetDFTType(c.dftType);
        report.GetModelSpec().SetGeometry(c.geometry);
        // Checks the premise: turning the type or geometry leaves the stored name alone, so the
        // name matches an installed model while the kind does not.
        ASSERT_EQ(report.GetModelSpec().GetIdentifier().ToUtf8(), "N2 slit test");
        ASSERT_TRUE(report.DoInitReport(run.list, 1));
        EXPECT_EQ(report.GetCalculation(0)->GetStatus(), 1);
        ASSERT_FALSE(report.GetErrors().empty());
        EXPECT_EQ(report.GetErrors().back().ToUtf8(), c.message) << "the error page";

        // The report page's goodness-versus-smoothing graph says the same once every
        // candidate failed.
        report.SetInteractive(true);
        // Each pass does one step. Failed candidates count as done too, otherwise this loop would
        // not end.
        while (!report.IsCalculationComplete(run.list))
            ASSERT_TRUE(report.DoInitReport(run.list, 1));
        CReportModel model;
        CReportGraphData graph;
        // The graph is set up first and filled after; a run without usable candidates puts its
        // message in the subtitle.
        report.AddSmoothingGraph(model, graph);
        report.FillSmoothingGraph(graph);
        ASSERT_NE(graph.GetSubtitleItem(), nullptr);
        EXPECT_EQ(graph.GetSubtitleItem()->GetText().ToUtf8(), c.message) << "the smoothing graph";
    }
    // Of the installed kind, a name not installed is the model missing.
    CDFTRunFixture run;
    run.AddIsotherm();
    // The name says classical, but the type and geometry are still those of the installed kernel,
    // so the message is about the name.
    run.Report().GetModelSpec().SetIdentifier(CStr(u"N2 Carbon Slit, classical"));
    ASSERT_TRUE(run.Report().DoInitReport(run.list, 1));
    EXPECT_EQ(run.Report().GetErrors().back().ToUtf8(),
              "The DFT model \"N2 Carbon Slit, classical\" is not installed, or its kernel file cannot be read.");
    // No model chosen: of the installed kind the user is asked to choose one; of a kind
    // with no kernel there is none to choose.
    CDFTModelSpecBase unchosen;
    // These static calls depend on the installed models, so the run above must still be alive: its
    // kernel is what makes the porosity kind an installed one.
    unchosen.Set(DFTCategoryPorosity, DFTTypeDFT, DFTGeometrySlit, 0.0, CStr(), CStr());
    EXPECT_EQ(CDFTReportType::GetCalcErrorText(1, unchosen).ToUtf8(),
              "No DFT model is chosen: choose one in the report's options.");
    unchosen.Set(DFTCategorySurfaceEnergy, DFTTypeDFT, DFTGeometrySlit, 0.0, CStr(), CStr());
    EXPECT_EQ(CDFTReportType::GetCalcErrorText(1, unchosen).ToUtf8(),
              "No surface-energy model of type \"DFT\" is installed.");
}

// The page title names the error page as well, while the table's own title is the report's name
// alone.
TEST_F(DFTRun, TheErrorTableIsTitledWithTheReportsName)
{
    AddIsotherm();
    ASSERT_TRUE(Report().DoInitReport(list, 3));  // the isotherms past the list fail
    ASSERT_TRUE(Report().HasErrorPage());
    CReportModel model;
    CReportTypeData* page = model.AddReportType(Report().GetPageTitle(0));
    // WritePage returns the item it wrote; the cast gives null if that is not a table.
    auto* table = dynamic_cast<CReportTableData*>(Report().WritePage(0, model, page, list, nullptr));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle().ToUtf8(), Text(7392));  // "DFT Pore Size Report"
    // Find returns -1 when the text does not occur.
    EXPECT_EQ(table->GetTitle().Find(u"Options"), -1);
}

}  // namespace VESTRA_TEST_FILE
