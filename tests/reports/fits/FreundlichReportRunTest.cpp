// The Freundlich fit against numbers worked out from the points by hand (and by an
// independent least-squares fit), its edge cases, the result checks and the rows of the
// results page and of the summary.
#include <cmath>
#include <limits>
#include <memory>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/fits/FreundlichSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using freundlich_test::FreundlichRun;
using freundlich_test::IssueSet;
using freundlich_test::Points;

// The tolerance is a fraction of the expected value, so 1e-12 on 2.5 allows a difference of
// 2.5e-12. An expected value of zero would leave no room at all, which is why zero results are
// compared directly.
void ExpectRel(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Returns null for a page with no items, so callers check the result before reading cells from it.
CReportDataItemBase* FirstItem(const CReportTypeData& page)
{
    for (const auto& node : page.GetItems())
        return node.GetObject();
    return nullptr;
}

// The column comes before the row. The cast is not checked, so the item has to be a table.
CStr Cell(CReportDataItemBase* item, std::size_t column, std::size_t row)
{
    return dynamic_cast<CReportTableData*>(item)->GetColumn(column)->GetCellText(row);
}

// The active choice of a unit type, put back at the end of the test.
class CUnitChoice {
public:
    // The initializer list reads the active choice before the body replaces it; with the two
    // swapped, the destructor would put back the new choice instead of the old one.
    CUnitChoice(const CUnitsType& type, std::uint16_t choice)
        : m_type(type), m_old(GetBaseUnits().GetActiveChoice(type))
    {
        GetBaseUnits().SetActiveChoice(type, choice);
    }
    ~CUnitChoice() { GetBaseUnits().SetActiveChoice(m_type, m_old); }

private:
    // A reference, not a copy: the unit type must outlive the guard. The tests here pass the
    // result of Instance().
    const CUnitsType& m_type;
    std::uint16_t m_old;
};

// The slope comes out near 1/2.2 = 0.4545 and the intercept near log10(2.5) = 0.3979, the law the
// points were made from; the small factors in IssueSet move both slightly away from it.
TEST_F(FreundlichRun, FitsTheLogLogLine)
{
    AddIsotherm(IssueSet());
    ASSERT_TRUE(Init());
    const SLinearFit& fit = Report().GetFit();
    ExpectRel(fit.slope, 0.45410175745586706, 1e-12, "m");
    ExpectRel(fit.intercept, 0.3987599833831119, 1e-12, "b");
    ExpectRel(fit.correlation, 0.9999806111316247, 1e-12, "r");
    // The errors get a wider tolerance than the fitted values because they rest on residuals,
    // small differences of nearly equal numbers, where rounding weighs more.
    ExpectRel(fit.slopeError, 0.000999782967271028, 1e-10, "s_m");
    ExpectRel(fit.interceptError, 0.001740839900955198, 1e-10, "s_b");
    // n is the reciprocal of the slope: 1 / 0.454102 = 2.20215.
    ExpectRel(Report().GetN(), 2.2021495922027725, 1e-12, "n");
    // The error of a reciprocal is s_m / m^2: 0.00099978 / 0.206208 = 0.0048484.
    ExpectRel(Report().GetNError(), 0.004848410334287568, 1e-10, "sigma n");
    ExpectRel(Report().GetK(), 2.5047246126420895, 1e-12, "K");
    // K = 10^b: its uncertainty is ln 10 s_b K, not s_b K (0.004360324546591902).
    ExpectRel(Report().GetKError(), 0.010040018301598534, 1e-10, "sigma K");
    EXPECT_EQ(Report().GetPageCount(), 2);
}

TEST_F(FreundlichRun, KFollowsTheDisplayUnits)
{
    AddIsotherm(IssueSet());
    {
        // The guard lives in its own block, so the quantity unit is back before the pressure unit
        // is changed and the two effects do not mix. Both Init and GetK run while the choice is
        // active.
        CUnitChoice mmol(GasAmountAdsorbed_T::Instance(), 26);
        ASSERT_TRUE(Init());
        ExpectRel(Report().GetK(), 0.11174772186445539, 1e-12, "K in mmol/g");
    }
    {
        CUnitChoice kPa(GasPressure_T::Instance(), 32);
        ASSERT_TRUE(Init());
        ExpectRel(Report().GetK(), 6.253785960432221, 1e-12, "K per kPa");
    }
}

// A fit needs two points with a positive pressure. A point at zero pressure has no logarithm and
// does not count, so three points with one at zero still fit, while two with one at zero do not.
TEST_F(FreundlichRun, EdgeCases)
{
    struct SCase {
        const char* name;
        Points points;
        bool generated;
    };
    const SCase cases[] = {
        {"one point", {{10, 5}}, false},
        {"two points", {{10, 5}, {100, 10}}, true},
        {"a zero pressure point", {{0, 1}, {10, 5}, {100, 10}}, true},
        {"one positive point", {{0, 1}, {10, 5}}, false},
        {"flat", {{10, 5}, {100, 5}, {1000 - 1, 5}}, true},
    };
    for (const SCase& c : cases) {
        // The isotherms were built from the samples and table lists, so they go first. Emptying
        // the samples also matters: Report() takes the first one, and a leftover sample would turn
        // the new isotherm into an overlay.
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm(c.points);
        EXPECT_EQ(Init(), c.generated) << c.name;
    }
}

// The line passes through both points, with slope (log 10 - log 5) / (2 - 1) = log10(2). There are
// no residuals and no degrees of freedom (2 - 2 = 0), so the errors must be a plain zero and not
// the NaN of 0/0.
TEST_F(FreundlichRun, TwoPointsGiveZeroErrors)
{
    AddIsotherm({{10, 5}, {100, 10}});
    ASSERT_TRUE(Init());
    EXPECT_DOUBLE_EQ(Report().GetFit().slope, std::log10(2.0));
    EXPECT_EQ(Report().GetFit().slopeError, 0.0);
    EXPECT_EQ(Report().GetKError(), 0.0);
    EXPECT_DOUBLE_EQ(std::fabs(Report().GetFit().correlation), 1.0);
}

TEST_F(FreundlichRun, ZeroPressureKeepsItsRowAndFittedValue)
{
    AddIsotherm({{0, 1}, {10, 5}, {100, 10}});
    ASSERT_TRUE(Init());
    // The measured points keep all three rows while the log points hold two, so an index into one
    // table does not fit the other: log point 0 belongs to row 1.
    EXPECT_EQ(Report().GetPoints().GetCount(), 3u);
    EXPECT_EQ(Report().GetLogPoints().GetCount(), 2u);
    const SLinearFit& fit = Report().GetFit();
    // The row at zero pressure is evaluated at a log pressure of 1e-9, which gives practically
    // 10^b, or K. For these points that is about 2.5.
    EXPECT_DOUBLE_EQ(Report().GetFittedPoints().GetAt(0).Y(), std::pow(10.0, fit.slope * 1e-9 + fit.intercept));
}

TEST_F(FreundlichRun, FittedPointsAreThoseOfTheLastDataSetCalculated)
{
    // V = 10 P^0.5 and V = 2 P: exact lines in log-log, fitted back onto their points.
    AddIsotherm({{1, 10}, {4, 20}, {16, 40}});
    AddIsotherm({{1, 2}, {2, 4}, {4, 8}});
    const struct {
        int index;
        double pressure, fitted;
    } steps[] = {{0, 4, 20}, {1, 2, 4}, {0, 4, 20}};
    // Data set 0 is calculated again after data set 1, so fitted points left over from the other
    // set would show up as 4 instead of 20.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.index);
        ASSERT_TRUE(Report().Calculate(list, step.index));
        const TDynamicTableBase<CVXPoint, 0>& fitted = Report().GetFittedPoints();
        ASSERT_EQ(fitted.GetCount(), 3u);
        EXPECT_EQ(fitted.GetAt(1).X(), step.pressure);
        ExpectRel(fitted.GetAt(1).Y(), step.fitted, 1e-12, "fitted V");
    }
}

TEST_F(FreundlichRun, ChangedPointsOfADataSetAreFittedAgain)
{
    // V = 10 P^0.5, then the same pressures with V = 2 P.
    AddIsotherm({{1, 10}, {4, 20}, {16, 40}});
    ASSERT_TRUE(Report().Calculate(list, 0));
    ExpectRel(Report().GetFit().slope, 0.5, 1e-12, "first slope");
    // A reference to the isotherm in the list, so the edits below change the very object that
    // Calculate reads next.
    GAD& isotherm = *list.GetAt(0);
    for (std::uint16_t row = 0; row < 3; ++row) {
        CPressureData& point = isotherm.Points.GetRow(row);
        *point.GetColumn(NPressureData::volumeAdsorbed) = 2.0 * *point.GetColumn(NPressureData::correctedPressure);
    }
    // List and index are the same as in the first call; a result remembered by index alone would
    // still give the slope 0.5.
    ASSERT_TRUE(Report().Calculate(list, 0));
    ExpectRel(Report().GetFit().slope, 1.0, 1e-12, "slope after the change");
    ExpectRel(Report().GetK(), 2.0, 1e-12, "K after the change");
    ExpectRel(Report().GetFittedPoints().GetAt(1).Y(), 8.0, 1e-12, "fitted V at 4 after the change");
}

TEST_F(FreundlichRun, FlatLineGivesInfiniteNWithoutFlag)
{
    // log V is exactly 0 throughout, so the slope is exactly 0.
    AddIsotherm({{10, 1}, {100, 1}, {500, 1}});
    ASSERT_TRUE(Init());
    // n is 1 / 0 here, and infinity is not below the bound of 1, so the exponent check stays
    // quiet.
    EXPECT_TRUE(std::isinf(Report().GetN()));
    EXPECT_FALSE(Report().CheckExponent());
}

TEST_F(FreundlichRun, ChecksFlagBelowTheirBounds)
{
    // n = 1 exactly passes, below it flags; K is positive for every power law.
    struct SCase {
        double exponent;
        bool flagged;
    };
    // The quantities are P^(1/n), which makes K equal to 1. For n = 1 each quantity equals its
    // pressure, so both logarithms of a point are the same number. For n = 0.8 the slope is 1.25.
    for (const SCase& c : {SCase{1.0, false}, SCase{0.8, true}, SCase{2.0, false}}) {
        list.Clear();
        samples.clear();
        tableLists.clear();
        AddIsotherm({{10, std::pow(10.0, 1 / c.exponent)}, {100, std::pow(100.0, 1 / c.exponent)},
                     {1000 - 1, std::pow(999.0, 1 / c.exponent)}});
        ASSERT_TRUE(Init());
        EXPECT_EQ(Report().CheckExponent(), c.flagged) << c.exponent;
        EXPECT_FALSE(Report().CheckConstant());
        // With K positive throughout, the overall verdict follows the exponent check alone.
        EXPECT_EQ(Report().ValidationFailed(list), c.flagged);
    }
}

TEST_F(FreundlichRun, ResultsPageRows)
{
    AddIsotherm(IssueSet());
    ASSERT_TRUE(Init());
    CReportModel model;
    CReportTypeData page;
    CReportDataItemBase* last = Report().WritePage(0, model, &page, list, nullptr);
    ASSERT_NE(last, nullptr);
    CReportDataItemBase* results = FirstItem(page);
    ASSERT_NE(results, nullptr);
    // Value and error are rounded to four decimals (0.01004 shows as 0.0100) and the unit follows.
    // n and r have no unit, yet their cells still end in the space.
    EXPECT_EQ(Cell(results, 1, 0), CStr(u"2.5047 ± 0.0100 ") + DVolumeAds().GetUnitText());
    EXPECT_EQ(Cell(results, 1, 1), CStr(u"2.2021 ± 0.0048 "));
    EXPECT_EQ(Cell(results, 1, 2), CStr(u"0.999981 "));
}

TEST_F(FreundlichRun, CapacityDividesK)
{
    AddIsotherm(IssueSet());
    Report().useMonolayerCapacity = 1;
    Report().monolayerCapacity.SetRawValue(2.0);
    ASSERT_TRUE(Init());
    CReportModel model;
    CReportTypeData page;
    Report().WritePage(0, model, &page, list, nullptr);
    CReportDataItemBase* results = FirstItem(page);
    // With a monolayer capacity the K row sits one row lower than in ResultsPageRows and carries
    // another label. Value and error are both divided by 2: 2.50472 becomes 1.2524 and 0.01004
    // becomes 0.0050, without a unit.
    EXPECT_EQ(Cell(results, 0, 1), CStr(7215u));
    EXPECT_EQ(Cell(results, 1, 1), CStr(u"1.2524 ± 0.0050 "));
}

}  // namespace

namespace {

using freundlich_test::FreundlichRun;

CStr TableCell(CReportDataItemBase* item, std::size_t column, std::size_t row)
{
    return dynamic_cast<CReportTableData*>(item)->GetColumn(column)->GetCellText(row);
}

// The counter is compared before it is raised, so the match is the item at index 1. A page with
// fewer than two items gives null.
CReportDataItemBase* SecondItem(const CReportTypeData& page)
{
    int n = 0;
    for (const auto& node : page.GetItems())
        if (n++ == 1)
            return node.GetObject();
    return nullptr;
}

TEST_F(FreundlichRun, LogColumnsShowEachRowsOwnPoint)
{
    // The point at zero pressure is left out of the fit; its row shows log values of the
    // point (0, 0) and the rows after it keep their own logarithms.
    AddIsotherm({{0, 1}, {10, 5}, {100, 10}});
    ASSERT_TRUE(Init());
    CReportModel model;
    CReportTypeData page;
    Report().WritePage(0, model, &page, list, nullptr);
    CReportDataItemBase* points = SecondItem(page);
    ASSERT_NE(points, nullptr);
    const TFormatter<double>& logP = DLogPressureAbs::StaticFormatter();
    const TFormatter<double>& logV = DLogVolumeAds::StaticFormatter();
    // The expected texts go through the columns' own formatters, so the number of decimals is not
    // fixed here. Row 1 must show log10(10) = 1, which is entry 0 of the log points.
    EXPECT_EQ(TableCell(points, 2, 0), logP.FormatSecond(0.0));
    EXPECT_EQ(TableCell(points, 3, 0), logV.FormatSecond(0.0));
    EXPECT_EQ(TableCell(points, 2, 1), logP.FormatSecond(1.0));
    EXPECT_EQ(TableCell(points, 3, 1), logV.FormatSecond(std::log10(5.0)));
    EXPECT_EQ(TableCell(points, 2, 2), logP.FormatSecond(2.0));
    EXPECT_EQ(TableCell(points, 3, 2), logV.FormatSecond(1.0));
    // The logarithm of the pressure over its unit, p in the page's notation.
    EXPECT_EQ(dynamic_cast<CReportTableData*>(points)->GetColumn(2)->title.ToUtf8(), "log(p/mmHg)");
}

TEST_F(FreundlichRun, SummaryShowsKAsTheResultsPage)
{
    AddIsotherm(IssueSet());
    struct SCase {
        std::uint16_t useCapacity;
        double capacity;
        unsigned int label;
        CStr value;
    };
    const SCase cases[] = {
        {0, 1.0, 7216, CStr(u"2.5047 ± 0.0100 ") + DVolumeAds().GetUnitText()},
        {1, 2.0, 7215, CStr(u"1.2524 ± 0.0050 ")},
    };
    for (const SCase& c : cases) {
        Report().useMonolayerCapacity = c.useCapacity;
        Report().monolayerCapacity.SetRawValue(c.capacity);
        CReportModel model;
        CReportTypeData page;
        CReportDataItemBase* last = nullptr;
        // No Init comes before this call, so the summary has to work out the fit itself, again for
        // the second case after the capacity has changed.
        ASSERT_TRUE(AddFreundlichSummaryRows(&Report(), list, &page, model, &last));
        // K is in row 0 in both cases, unlike on the results page.
        EXPECT_EQ(TableCell(last, 0, 0), CStr(c.label));
        EXPECT_EQ(TableCell(last, 1, 0), c.value);
        EXPECT_EQ(TableCell(last, 1, 1), CStr(u"2.2021 ± 0.0048 "));
    }
    EXPECT_FALSE(AddFreundlichSummaryRows(nullptr, list, nullptr, *std::make_unique<CReportModel>(), nullptr));
}

TEST_F(FreundlichRun, ChecksReadTheSampleAfterAnOverlay)
{
    // An overlay with n below 1 is computed last; the checks still judge the sample.
    AddIsotherm(IssueSet());
    // This overlay has a slope of about 1.57, so its n is about 0.64.
    AddIsotherm({{10, 10}, {100, 200}, {500, 5000}});
    Report().freundlichPlot.SetFlag(CFreundlichReportType::kOverlayFlag, true);
    ASSERT_TRUE(Init());
    // CheckExponent reads the data set calculated last, here the overlay, and so it flags.
    // ValidationFailed gets the list and answers for the sample, whose n of 2.2 passes.
    EXPECT_TRUE(Report().CheckExponent());
    EXPECT_FALSE(Report().ValidationFailed(list));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
