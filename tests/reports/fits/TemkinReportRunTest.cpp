// The Temkin run and pages over a sample: the fit of V against ln P and the constants b
// and A with their uncertainties (numbers worked out by an independent least-squares
// fit), the results rows as printed, the page list, failing data sets and the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/fits/AllZeroIsotherm.h"
#include "tests/reports/fits/TemkinSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using temkin_test::Points;
using temkin_test::T1;
using temkin_test::TemkinRun;

// The allowed deviation is a fraction of the expected value. fabs keeps it positive for the
// negative intercept: -5.527 at 1e-12 gives about 5.5e-12. An expected value of 0 would leave no
// tolerance at all.
void ExpectRelative(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Gives the page's items in page order as borrowed pointers, which the callers must not delete.
// ResultRows() depends on the order, as it takes the first item for the results table.
std::vector<CReportDataItemBase*> Items(const CReportTypeData& page)
{
    std::vector<CReportDataItemBase*> items;
    for (const auto& node : page.GetItems())
        items.push_back(node.GetObject());
    return items;
}

// The rows of a name/value table as "name|value".
std::vector<std::string> Rows(CReportDataItemBase* item)
{
    // A null item or an item of another kind ends as an empty list, so a test fails on its missing
    // row instead of crashing here.
    auto* table = dynamic_cast<CReportTableData*>(item);
    std::vector<std::string> rows;
    if (table == nullptr)
        return rows;
    // The row count comes from column 0 and is used for column 1 too, so the table needs two
    // columns of equal length.
    for (std::size_t r = 0; r < table->GetColumn(0)->GetRowCount(); ++r)
        rows.push_back(table->GetColumn(0)->GetCellText(r).ToUtf8() + "|" + table->GetColumn(1)->GetCellText(r).ToUtf8());
    return rows;
}

// Compares the start of the row: rfind with position 0 can match at the beginning and nowhere
// else. A case may therefore leave off the unit, and the bar in "b|" keeps it from matching "b x
// Qm|".
bool HasRow(const std::vector<std::string>& rows, const std::string& start)
{
    for (const std::string& row : rows)
        if (row.rfind(start, 0) == 0)
            return true;
    return false;
}

// The model is a member of the derived class, so it is destroyed before the samples, table lists
// and isotherms of the base fixture.
class TemkinReport : public TemkinRun {
protected:
    // Needs a successful Init() before it. A new page is added at each call, so rows of an earlier
    // call cannot answer for the present one. Page 0 is the results page as long as results are
    // shown and no error page comes first.
    std::vector<std::string> ResultRows()
    {
        CReportTypeData* page = model.AddReportType(CStr(u"results"));
        Report().WritePage(0, model, page, list, nullptr);
        return Rows(Items(*page).front());
    }
    CReportModel model;
};

}  // namespace

// T1() scatters around V = 8 ln(0.5 P), so the fit has to come out near slope 8, intercept 8 ln
// 0.5 = -5.545 and A 0.5, but not exactly on them.
TEST_F(TemkinReport, FitsTheLineAndGivesTheConstants)
{
    AddIsotherm(T1());
    ASSERT_TRUE(Init());
    const SLinearFit& fit = Report().GetFit();
    ExpectRelative(fit.slope, 7.996101685667496, 1e-12, "B");
    ExpectRelative(fit.intercept, -5.527090154770298, 1e-12, "c");
    // The standard errors and what follows from them agree with scipy's linregress
    // to 1e-10.
    ExpectRelative(fit.slopeError, 0.007773969840382572, 1e-10, "sB");
    ExpectRelative(fit.interceptError, 0.03623420810344095, 1e-10, "sc");
    ExpectRelative(fit.correlation, 0.9999966917754868, 1e-12, "r");
    // b is RT over the slope: at 77.35 K RT is 0.64312 kJ/mol, and 0.64312 / 7.9961 = 0.080429.
    // Its error keeps the slope's relative error, 0.080429 * 0.007774 / 7.9961 = 0.0000782.
    ExpectRelative(Report().GetHeatConstant(), 0.08042914394807547, 1e-12, "b");
    ExpectRelative(Report().GetHeatConstantError(), 7.819482091640415e-05, 1e-10, "sigma b");
    // A is exp(intercept / slope) = exp(-5.52709 / 7.99610) = exp(-0.69122) = 0.50096.
    ExpectRelative(Report().GetConstantA(), 0.5009629689209352, 1e-12, "A");
    // The errors of slope and intercept are combined as independent ones: the root of 0.0045315² +
    // 0.0006720² is 0.0045811, and times A that is 0.002295. Adding their covariance would change
    // this number.
    ExpectRelative(Report().GetConstantAError(), 0.002294933218676964, 1e-10, "sigma A");
    EXPECT_EQ(Report().GetFittedPoints().GetCount(), 9);
    // The fitted curve holds the line's value, 7.9961 * ln 5 - 5.5271 = 7.3421, not the measured
    // quantity of about 7.3803.
    ExpectRelative(Report().GetFittedPoints()[0].Y(), 7.996101685667496 * std::log(5.0) - 5.527090154770298, 1e-12,
                   "fitted V at 5 mmHg");
}

// A run that fails must leave readable constants, 0.0 here, beside the message that tells why.
TEST_F(TemkinReport, AnIsothermWithNothingAdsorbedSaysSoAndGivesNoConstant)
{
    AddIsotherm(all_zero_test::ZeroIsotherm(760.0));
    EXPECT_FALSE(Init());
    const std::vector<CStr> errors = Report().GetErrors();
    // The message is looked for anywhere in the list, so further errors beside it do not fail the
    // test.
    EXPECT_NE(std::find(errors.begin(), errors.end(), CStr(38466u)), errors.end());
    EXPECT_EQ(Report().GetHeatConstant(), 0.0);
    EXPECT_EQ(Report().GetConstantA(), 0.0);
}

TEST_F(TemkinReport, AIsPerDisplayPressureUnit)
{
    AddIsotherm(T1());
    CBaseUnits& units = GetBaseUnits();
    // The unit choices belong to the shared units object and outlast this test, so both are kept
    // here and put back below.
    const std::uint16_t pressure = units.GetActiveChoice(GasPressure_T::Instance());
    const std::uint16_t lnPressure = units.GetActiveChoice(GasLnPressure_T::Instance());
    units.SetActiveChoice(GasPressure_T::Instance(), 32);  // kPa
    units.SetActiveChoice(GasLnPressure_T::Instance(), 32);
    // The result is kept instead of asserted here: a failing ASSERT returns from the test at once
    // and would leave kPa set for the tests that follow. A is read before the units go back for
    // the same reason of order, as it belongs to the kPa run.
    const bool ok = Init();
    const double a = Report().GetConstantA();
    units.SetActiveChoice(GasPressure_T::Instance(), pressure);
    units.SetActiveChoice(GasLnPressure_T::Instance(), lnPressure);
    ASSERT_TRUE(ok);
    ExpectRelative(a, 3.757530384398534, 1e-9, "A per kPa");
}

TEST_F(TemkinReport, ResultRowsFollowTheScalingFlags)
{
    AddIsotherm(T1());
    struct SCase {
        std::uint16_t capacity, heat;
        std::vector<std::string> rows;  // each row's start
    } cases[] = {
        {0, 0, {"b|0.080429 ± 0.000078", "A|0.5010 ± 0.0023", "Correlation coefficient|0.999997"}},
        {1, 0, {"Monolayer capacity (Qm)|2", "b x Qm|0.1609 ± 0.0002 kJ/mol"}},
        {0, 1, {"Heat of adsorption (q)|4", "b / q|0.020107 ± 0.000020"}},
        {1, 1, {"Monolayer capacity (Qm)|2", "Heat of adsorption (q)|4", "b x Qm / q|0.0402 ± 0.0000"}},
    };
    for (const auto& c : cases) {
        Report().useMonolayerCapacity = c.capacity;
        // The capacity and the heat are set even when their flag is 0, so the first case also
        // shows that a number whose flag is off changes nothing.
        Report().monolayerCapacity.SetRawValue(2.0);
        Report().useReferenceHeat = c.heat;
        Report().referenceHeat.SetRawValue(4.0);
        // The run is repeated on the same isotherm after the options change, so the rows written
        // next come from a run made under the present flags.
        ASSERT_TRUE(Init());
        const std::vector<std::string> rows = ResultRows();
        for (const std::string& row : c.rows)
            EXPECT_TRUE(HasRow(rows, row)) << c.capacity << c.heat << " " << row;
    }
}

TEST_F(TemkinReport, AGetsTheInversePressureLabel)
{
    AddIsotherm(T1());
    ASSERT_TRUE(Init());
    const std::string perPressure =
        GetBaseUnits().GetLabel(CUnitsTypeList(GasPressureInv_T::Instance()), false).ToUtf8();
    // With an empty label the check below would match the A row whatever unit it shows, since
    // HasRow() compares just the start.
    ASSERT_FALSE(perPressure.empty());
    EXPECT_TRUE(HasRow(ResultRows(), "A|0.5010 ± 0.0023 " + perPressure));
}

// ln P is of the pressure in the user's unit: the column names the symbol and that unit.
TEST_F(TemkinReport, TheLnPressureColumnNamesThePressureUnit)
{
    AddIsotherm(T1());
    ASSERT_TRUE(Init());
    CReportTypeData* page = model.AddReportType(CStr(u"results"));
    Report().WritePage(0, model, page, list, nullptr);
    std::vector<std::string> titles;
    // The title is searched in all tables of the page, so the test does not depend on which item
    // holds the ln P column. Items that are no tables are skipped by the cast.
    for (CReportDataItemBase* item : Items(*page))
        if (auto* table = dynamic_cast<CReportTableData*>(item))
            for (std::size_t c = 0; c < table->GetColumnCount(); ++c)
                titles.push_back(table->GetColumn(c)->title.ToUtf8());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "ln(p/mmHg)"), titles.end()) << testing::PrintToString(titles);
}

// A failed overlay does not fail the run: DoInitReport() still returns true, and the error page is
// put before the pages that the flags ask for.
TEST_F(TemkinReport, PagesFollowTheFlagsWithTheErrorPageFirst)
{
    struct SCase {
        bool failedOverlay;
        std::uint16_t results, plot, isotherm;
        std::vector<std::string> titles;
    } cases[] = {
        {false, 1, 1, 0, {"Temkin Report - Tabular Report", "Temkin Report - Plot"}},
        {false, 0, 0, 1, {"Temkin Report - Isotherm Plot"}},
        {true, 1, 0, 1, {"Temkin Report - Errors", "Temkin Report - Tabular Report", "Temkin Report - Isotherm Plot"}},
        {false, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // The options live in the sample, so dropping the samples also gives the next case a new
        // report with default flags.
        Reset();
        AddIsotherm(T1());
        // The failing overlay starts at zero pressure, where ln P does not exist. The sample's own
        // isotherm, data set 0, is good in all cases.
        AddIsotherm(c.failedOverlay ? Points{{0.0, 1.0}, {10.0, 2.0}} : T1());
        Report().showResults = c.results;
        Report().showTemkinPlot = c.plot;
        Report().showIsothermPlot = c.isotherm;
        Report().isothermPlot.SetFlag(kPlotInteractive, true);
        // The count of two is passed directly, so the overlay is part of the run whichever plots
        // are shown. Init() would ask the report for the count instead.
        ASSERT_TRUE(Report().DoInitReport(list, 2));
        ASSERT_EQ(Report().GetPageCount(), static_cast<int>(c.titles.size()));
        for (std::size_t p = 0; p < c.titles.size(); ++p)
            EXPECT_EQ(Report().GetPageTitle(static_cast<int>(p)).ToUtf8(), c.titles[p]);
        // The index one past the last page gives an empty title. In the case without pages that is
        // index 0.
        EXPECT_TRUE(Report().GetPageTitle(static_cast<int>(c.titles.size())).IsEmpty());
        EXPECT_EQ(Report().IsDataSetFailed(1), c.failedOverlay);
    }
}

// One point at zero pressure fails the whole data set, even when the two others would be enough
// for a line. Two points are the fewest that can be fitted.
TEST_F(TemkinReport, DataSetsThatCannotBeFitted)
{
    struct SCase {
        const char* what;
        Points points;
        bool ok;
    } cases[] = {
        {"a point at zero pressure", {{0.0, 1.0}, {10.0, 5.0}, {20.0, 7.0}}, false},
        {"one point", {{10.0, 5.0}}, false},
        {"no point", {}, false},
        {"two points", {{10.0, 5.0}, {20.0, 7.0}}, true},
    };
    for (const auto& c : cases) {
        Reset();
        AddIsotherm(c.points);
        EXPECT_EQ(Init(), c.ok) << c.what;
        EXPECT_EQ(Report().HasFailed(), !c.ok) << c.what;
    }
    // Two points: a valid fit without errors.
    EXPECT_EQ(Report().GetHeatConstantError(), 0.0);
    // With two points n - 2 is 0 and a standard error would be 0 / 0, so 0 is given for it. Both
    // checks read the report left by the loop, so the two-point case has to stay the last one.
    EXPECT_EQ(Report().GetConstantAError(), 0.0);
}

// A true result from a check means that the value is flagged: A below 1, or b below 0. The falling
// line reaches V = 0 at P = 5000, so its A is 1 / 5000 = 0.0002 and both checks flag it.
TEST_F(TemkinReport, ChecksFlagSmallAAndNegativeB)
{
    struct SCase {
        const char* what;
        Points points;
        bool aFlagged, bFlagged;
    } cases[] = {
        {"A 0.5", T1(), true, false},
        // V = 8 ln(2 P): A 2.
        {"A 2", {{5, 8 * std::log(10.0)}, {50, 8 * std::log(100.0)}, {500, 8 * std::log(1000.0)}}, false, false},
        // V falls with P: negative slope and b (and, with V above 0, A P below 1).
        {"negative slope", {{5, 30}, {50, 20}, {500, 10}}, true, true},
        // V = ln P exactly: A 1.0, not flagged.
        {"A 1", {{5, std::log(5.0)}, {50, std::log(50.0)}, {500, std::log(500.0)}}, false, false},
    };
    for (const auto& c : cases) {
        Reset();
        AddIsotherm(c.points);
        // A negative slope is still a valid fit. It is for the checks, not for the run, to object
        // to it.
        ASSERT_TRUE(Init()) << c.what;
        EXPECT_EQ(Report().CheckConstantA(), c.aFlagged) << c.what;
        EXPECT_EQ(Report().CheckHeatConstant(), c.bFlagged) << c.what;
        EXPECT_EQ(Report().ValidationFailed(list), c.aFlagged || c.bFlagged) << c.what;
    }
}

TEST_F(TemkinReport, ChecksJudgeTheSampleNotTheLastOverlay)
{
    AddIsotherm({{5, 8 * std::log(10.0)}, {50, 8 * std::log(100.0)}, {500, 8 * std::log(1000.0)}});  // A 2
    AddIsotherm(T1());                                                                                 // A 0.5
    // With this flag the run goes on to the overlay, which leaves the overlay's constants in the
    // report.
    Report().temkinPlot.SetFlag(kPlotInteractive, true);
    ASSERT_TRUE(Init());
    EXPECT_LT(Report().GetConstantA(), 1.0);  // the overlay computed last
    // The check must compute the sample again before it judges, as the report holds the overlay's
    // A of 0.5 at this point. That is why the overlay's value is tested before this call and the
    // sample's A of 2 after it.
    EXPECT_FALSE(Report().ValidationFailed(list));
    ExpectRelative(Report().GetConstantA(), 2.0, 1e-12, "the sample's A");
}

// Equal quantities give a slope of exactly 0, so b = RT / 0 is infinite. The run still counts as
// good, and both pages must be written from such values.
TEST_F(TemkinReport, FlatLineGivesInfiniteConstantsWithoutCrash)
{
    AddIsotherm({{5, 10}, {50, 10}, {500, 10}});
    ASSERT_TRUE(Init());
    EXPECT_TRUE(std::isinf(Report().GetHeatConstant()));
    const std::vector<std::string> rows = ResultRows();
    EXPECT_FALSE(rows.empty());
    CReportTypeData* page = model.AddReportType(CStr(u"plot"));
    // Page 1 is the Temkin plot, as the defaults show the results and then that plot.
    EXPECT_NE(Report().WritePage(1, model, page, list, nullptr), nullptr);
}

// Init() is not called here, so the summary has to compute the sample by itself. The sample's A is
// 0.5 and the overlay's 2, so an A row of 0.5010 shows which of them was used. b is 0.080429 * 2 =
// 0.160858, and divided by 4 it is 0.040215.
TEST_F(TemkinReport, SummaryBlockShowsTheSampleWithTheResultsPageUnits)
{
    AddIsotherm(T1());
    AddIsotherm({{5, 8 * std::log(10.0)}, {50, 8 * std::log(100.0)}, {500, 8 * std::log(1000.0)}});
    Report().temkinPlot.SetFlag(kPlotInteractive, true);  // the run ends on the overlay
    const std::string perPressure =
        GetBaseUnits().GetLabel(CUnitsTypeList(GasPressureInv_T::Instance()), false).ToUtf8();
    struct SCase {
        std::uint16_t capacity, heat;
        std::string bRow;
    } cases[] = {
        {0, 0, "b|0.080429 ± 0.000078 " + Report().HeatConstantUnitText().ToUtf8()},
        {1, 0, "b|0.160858 ± 0.000156 kJ/mol"},
        {1, 1, "b|0.040215 ± 0.000039"},
    };
    for (const auto& c : cases) {
        Report().useMonolayerCapacity = c.capacity;
        Report().monolayerCapacity.SetRawValue(2.0);
        Report().useReferenceHeat = c.heat;
        Report().referenceHeat.SetRawValue(4.0);
        CReportTypeData* page = model.AddReportType(CStr(u"summary"));
        CReportDataItemBase* last = nullptr;
        ASSERT_TRUE(AddTemkinSummaryRows(&Report(), list, page, model, &last));
        // The call hands back the item it added last, and the summary's rows are read from that
        // one.
        const std::vector<std::string> rows = Rows(last);
        EXPECT_TRUE(HasRow(rows, c.bRow)) << c.bRow << " / " << (rows.empty() ? "" : rows[0]);
        EXPECT_TRUE(HasRow(rows, "A|0.5010 ± 0.0023 " + perPressure));
    }
    // Without a report there is nothing to add and the call says so. The null last argument must
    // be accepted as well.
    EXPECT_FALSE(AddTemkinSummaryRows(nullptr, list, model.AddReportType(CStr(u"none")), model, nullptr));
}

TEST_F(TemkinReport, EachIsothermIsFittedWithItsOwnPointsAsTheyStand)
{
    // V = 3 + 2 ln P and V = 1 + 4 ln P over the same pressures; then the first
    // isotherm's quantities become V = 5 + 4 ln P.
    const double p[] = {1, 10, 100};
    AddIsotherm({{p[0], 3 + 2 * std::log(p[0])}, {p[1], 3 + 2 * std::log(p[1])}, {p[2], 3 + 2 * std::log(p[2])}});
    AddIsotherm({{p[0], 1 + 4 * std::log(p[0])}, {p[1], 1 + 4 * std::log(p[1])}, {p[2], 1 + 4 * std::log(p[2])}});
    const auto expect = [&](int isotherm, double slope, double intercept) {
        SCOPED_TRACE(isotherm);
        ASSERT_TRUE(Report().Calculate(*list.GetAt(static_cast<std::uint16_t>(isotherm))));
        EXPECT_NEAR(Report().GetFit().slope, slope, 1e-12 * slope);
        EXPECT_NEAR(Report().GetFit().intercept, intercept, 1e-12 * intercept);
        ASSERT_EQ(Report().GetFittedPoints().GetCount(), 3);
        EXPECT_NEAR(Report().GetFittedPoints()[1].Y(), intercept + slope * std::log(10.0), 1e-12 * 10);
    };
    expect(0, 2, 3);
    expect(1, 4, 1);
    // Going back to the first isotherm shows that nothing of the second one's fit is left over.
    expect(0, 2, 3);
    GAD& first = *list.GetAt(0);
    for (std::uint16_t row = 0; row < 3; ++row) {
        // The row is a reference, so the new quantity lands in the isotherm itself. The next fit
        // must see it although the isotherm was fitted before, which rules out a fit remembered
        // for each isotherm.
        CPressureData& point = first.Points.GetRow(row);
        *point.GetColumn(NPressureData::volumeAdsorbed) = 5 + 4 * std::log(p[row]);
    }
    expect(0, 4, 5);
    expect(1, 4, 1);
}

}  // namespace VESTRA_TEST_FILE
