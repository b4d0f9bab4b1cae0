// The Langmuir calculation over sample L1 (hand-worked fits, agreeing with an independent
// least-squares fit), its options (fit range, report pressures), the points that cannot
// enter the transform, the run over sample and overlays and the result checks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "tests/reports/fits/AllZeroIsotherm.h"
#include "tests/reports/fits/LangmuirSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using langmuir_test::L1;
using langmuir_test::LangmuirRun;
using langmuir_test::Points;

// The tolerance scales with the expected value: at 217.76 the default allows about 2e-10. An
// expected value of 0 allows no difference at all, so zeros are compared with EXPECT_EQ instead.
// Note that expected comes first, the reverse of EXPECT_NEAR's usual use here.
void ExpectRelative(double expected, double actual, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// Looks for a log line equal to the whole text of the given id; a line that merely contains the
// text does not count.
bool Logged(const CReport& report, unsigned int id)
{
    for (const CStr& line : report.GetErrors())
        if (line == CStr(id))
            return true;
    return false;
}

}  // namespace

// The reference fit for the other tests: the line p/Q = slope x p + intercept through L1's eleven
// points, and the results derived from it.
TEST_F(LangmuirRun, SampleL1WithTheDefaults)
{
    AddIsotherm(L1());
    ASSERT_TRUE(Run());
    const CLangmuirReportType& l = Report();
    EXPECT_EQ(l.GetFitPoints().GetCount(), 11);
    ExpectRelative(0.019987582993128836, l.GetFit().slope);
    // The standard errors come from the small residuals of a nearly perfect line, where digits
    // cancel, hence the wider tolerance of 1e-10.
    ExpectRelative(3.2633577267336164e-05, l.GetFit().slopeError, 1e-10);
    ExpectRelative(0.40075751126574294, l.GetFit().intercept);
    ExpectRelative(0.011754266793061349, l.GetFit().interceptError, 1e-10);
    ExpectRelative(0.9999880046339289, l.GetCorrelation());
    ExpectRelative(217.76411142897217, l.GetResultSurfaceArea());
    // The area is proportional to 1 / slope, so it has the slope's relative error: 3.2634e-05 /
    // 0.0199876 = 0.0016327, and 0.0016327 x 217.764 = 0.35554.
    ExpectRelative(0.3555418360895938, l.GetSurfaceAreaError(), 1e-10);
    // Constant = slope / intercept = 0.0199876 / 0.400758 = 0.0498745, and capacity = 1 / slope =
    // 50.0311.
    ExpectRelative(0.0498745062319619, l.GetConstant());
    ExpectRelative(50.031061801908294, l.GetMonolayerCapacity());
    ASSERT_EQ(l.GetFittedQuantities().GetCount(), 11);
    ExpectRelative(41.675074429239, l.GetFittedQuantities()[3]);
    // The last point at 700 mmHg: 700 / (0.0199876 x 700 + 0.400758) = 48.638.
    ExpectRelative(48.637910578033846, l.GetFittedQuantities()[10]);
    // Transform points: p/Q of each point.
    ExpectRelative(10.0 / L1()[0].second, l.GetTransformPoints()[0].Y());
}

// Covers the two ways to choose what is fitted: a narrower fit range, and a table of report
// pressures that replaces the measured points. In the second case the six listed pressures become
// the regression points.
TEST_F(LangmuirRun, FitRangesAndReportPressures)
{
    struct SCase {
        double fitMinimum, fitMaximum;
        std::vector<double> reportPressures;  // used when not empty
        unsigned fitted;                      // points in the regression
        // A constant of 0 marks the two-point case, where the loop checks the errors and the
        // correlation instead of constant and capacity.
        double area, constant, capacity;
    };
    const SCase cases[] = {
        {100, 400, {}, 5, 217.39882936205728, 0.050435726522783844, 49.947138654310535},
        {0, 760, {60, 100, 150, 200, 300, 400}, 6, 217.28280913059413, 0.05087123799038495, 49.92048313549012},
        {100, 150, {}, 2, 224.34048069618026, 0, 0},
    };
    for (const SCase& c : cases) {
        Restart();
        AddIsotherm(L1());
        Report().SetFitRange(c.fitMinimum, c.fitMaximum);
        if (!c.reportPressures.empty())
            SetReportPressures(c.reportPressures);
        ASSERT_TRUE(Run());
        unsigned inside = 0;
        // The transform also holds points outside the fit range, so those inside are counted here,
        // with both bounds included: 100 to 150 gives 2.
        for (const CVXPoint& point : Report().GetTransformPoints())
            inside += c.fitMinimum <= point.X() && point.X() <= c.fitMaximum ? 1 : 0;
        EXPECT_EQ(inside, c.fitted);
        ExpectRelative(c.area, Report().GetResultSurfaceArea());
        if (c.constant != 0) {
            ExpectRelative(c.constant, Report().GetConstant());
            ExpectRelative(c.capacity, Report().GetMonolayerCapacity());
        } else {
            // Two points: an exact line without errors.
            EXPECT_EQ(Report().GetFit().slopeError, 0.0);
            EXPECT_EQ(Report().GetFit().interceptError, 0.0);
            EXPECT_NEAR(Report().GetCorrelation(), 1.0, 1e-12);
        }
    }
}

// Two report pressures are not enough to fit by. The report logs 8120 and falls back to the
// measured points, so the area equals the default one.
TEST_F(LangmuirRun, ReportPressureTableTooShortFitsTheMeasuredPoints)
{
    AddIsotherm(L1());
    SetReportPressures({60, 100});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Report().GetFitPoints().GetCount(), 11);
    ExpectRelative(217.76411142897217, Report().GetResultSurfaceArea());
    EXPECT_TRUE(Logged(Report(), 8120));
}

TEST_F(LangmuirRun, ReportPressuresOutsideTheIsothermGiveNoFit)
{
    AddIsotherm(L1());
    SetReportPressures({5, 8, 650, 800});  // second pressure below the first point
    EXPECT_FALSE(Run());
    EXPECT_EQ(Report().GetResultSurfaceArea(), 0.0);
    EXPECT_TRUE(Logged(Report(), 5060));
}

// p/Q has no value at zero quantity and no meaning below it. Thirteen points are stored, eleven
// enter the transform, and the results equal those of L1 alone.
TEST_F(LangmuirRun, PointsWithoutQuantityTakeNoPartInTransformOrFit)
{
    Points points = L1();
    points.insert(points.begin(), {5.0, 0.0});
    points.insert(points.begin() + 3, {40.0, -1.0});
    AddIsotherm(points);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Report().GetTransformPoints().GetCount(), 11);
    ExpectRelative(217.76411142897217, Report().GetResultSurfaceArea());
    ExpectRelative(0.0498745062319619, Report().GetConstant());
}

// Nothing adsorbed has a message of its own, 38462, in place of the general one for too few
// points, 5065.
TEST_F(LangmuirRun, AnIsothermWithNothingAdsorbedSaysSoAndGivesNoArea)
{
    AddIsotherm(all_zero_test::ZeroIsotherm(760.0));
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Logged(Report(), 38462));
    EXPECT_FALSE(Logged(Report(), 5065));
    EXPECT_EQ(Report().GetResultSurfaceArea(), 0.0);
}

// A failed overlay is marked and brings up the error page, but the run goes on; a sample that
// cannot be fitted fails the run as a whole. The overlay's point at 900 mmHg lies beyond the
// range, which leaves it one point.
TEST_F(LangmuirRun, SampleWithTooFewPointsIsNotGeneratedAndFailedOverlaysAreMarked)
{
    // Sample good; overlay 1 with one point in the report range; overlay 2 good.
    AddIsotherm(L1());
    Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    AddIsotherm({{100, 40}, {900, 45}});
    AddIsotherm(L1());
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Report().HasErrorPage());
    EXPECT_FALSE(Report().IsDataItemFailed(0));
    EXPECT_TRUE(Report().IsDataItemFailed(1));
    EXPECT_FALSE(Report().IsDataItemFailed(2));

    Restart();
    AddIsotherm({{100, 40}});
    EXPECT_FALSE(Run());
    EXPECT_FALSE(Report().IsInitialised());
}

TEST_F(LangmuirRun, OverlayIsFittedOverItsOwnFileRange)
{
    AddIsotherm(L1());
    Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    // Sets the range in the overlay's own options. The area tells which range was used: 217.399
    // for 100 to 400, against 217.764 for the full range.
    AddIsotherm(L1()).Langmuir().SetFitRange(100, 400);
    ASSERT_TRUE(Run());
    // The last data set computed is the overlay, with its own fit range.
    ExpectRelative(217.39882936205728, Report().GetResultSurfaceArea());
}

// After Run() the report holds the results of the last overlay. ValidationFailed must therefore
// calculate the sample again before judging it, and leaves the sample's area, 217.764, behind.
TEST_F(LangmuirRun, ChecksJudgeTheSampleNotTheLastOverlay)
{
    AddIsotherm(L1());
    Report().GetPlot(CLangmuirReportType::LangmuirPlot).showOverlays = 1;
    // An overlay whose line falls (negative intercept, b < 0, r below 0.9975).
    AddIsotherm({{100, 10}, {200, 30}, {300, 200}, {400, 60}});
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Report().ValidationFailed(list));
    ExpectRelative(217.76411142897217, Report().GetResultSurfaceArea());
}

TEST_F(LangmuirRun, CheckBounds)
{
    // Straight-line data p/Q = s p + i: (s, i) chosen for b < 0 or b > 0.
    struct SCase {
        double slope, intercept;
        bool constantFlagged;
    };
    // The constant is slope / intercept, so 0.02 / 0.4 = 0.05 passes and 0.02 / -0.4 = -0.05 is
    // flagged. The points lie exactly on the line and the slope is positive in both, which keeps
    // the correlation and area checks quiet.
    for (const SCase& c : {SCase{0.02, 0.4, false}, SCase{0.02, -0.4, true}}) {
        Restart();
        Points points;
        for (double p : {100.0, 200.0, 300.0})
            points.emplace_back(p, p / (c.slope * p + c.intercept));
        AddIsotherm(points);
        Run();
        // Calculates the sample directly, so that the checks below read its results whatever Run()
        // returned.
        Report().Calculate(Isotherm(0));
        EXPECT_EQ(Report().CheckConstant(), c.constantFlagged);
        EXPECT_FALSE(Report().CheckCorrelation());
        EXPECT_FALSE(Report().CheckSurfaceArea());
    }
}

// With selection 1 the imported 550 becomes the upper bound of both ranges, while the lower bounds
// are 0 and not the imported 100. Selection 2 gives a fit maximum of 0.
TEST_F(LangmuirRun, ImportSetsTheRanges)
{
    AddIsotherm(L1());
    const double values[] = {100.0, 550.0};
    SForeignImportRecord record;
    record.values = values;
    record.selection = 1;
    Report().SetRangesFromImport(record);
    EXPECT_EQ(Report().GetPressureRange()->GetMin(), 0.0);
    EXPECT_EQ(Report().GetPressureRange()->GetMax(), 550.0);
    EXPECT_TRUE(Report().GetPressureRange()->IsAbsolute());
    EXPECT_EQ(Report().GetFitMinimum(), 0.0);
    EXPECT_EQ(Report().GetFitMaximum(), 550.0);
    record.selection = 2;
    Report().SetRangesFromImport(record);
    EXPECT_EQ(Report().GetFitMaximum(), 0.0);
}

}  // namespace VESTRA_TEST_FILE
