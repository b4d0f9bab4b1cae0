// The alpha-s run: the worked example's fit, area and micropore volume, the points outside
// the reference curve, the fit bounds, the area's walk to P/Po 0.4 and the messages of a
// run over the sample and its overlays.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/reports/fits/AllZeroIsotherm.h"
#include "tests/reports/fits/AlphaSSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using alphas_test::AlphaSRun;
using alphas_test::Example;
using alphas_test::CSampleWithAlphaS;
using alphas_test::Points;

// The tolerance is a fraction of the expected value: 1e-12 on a slope of 149.8 allows about
// 1.5e-10. An expected value of 0 would demand an exact match.
void ExpectRelative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

}  // namespace

// Fixes the numbers that the other tests build on.
TEST_F(AlphaSRun, WorkedExampleGivesTheFitAreaAndVolume)
{
    AddIsotherm(Example());
    ASSERT_TRUE(Init());
    CAlphaSReportType& report = Report();
    const SLinearFit& fit = report.GetFit();
    ASSERT_TRUE(fit.valid);
    ExpectRelative(fit.slope, 149.7956718096615, 1e-12);
    ExpectRelative(fit.intercept, 20.135417365532888, 1e-12);
    // The standard errors rest on the small residuals of a nearly perfect fit, where rounding
    // weighs more, hence the wider tolerance.
    ExpectRelative(fit.slopeError, 0.41936652670315144, 1e-10);
    ExpectRelative(fit.interceptError, 0.3629594619822481, 1e-10);
    ExpectRelative(fit.correlation, 0.9999764877098264, 1e-12);

    // 14 points: 0.02 and 0.9 lie outside the reference, 0.1 to 0.5 are fitted.
    ASSERT_EQ(report.GetAlphaSPoints().GetCount(), 14);
    const std::vector<std::uint16_t> inReference{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    const std::vector<std::uint16_t> fitted{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(report.GetInReferenceFlags(), inReference);
    EXPECT_EQ(report.GetFittedFlags(), fitted);
    // Points outside the reference keep their place as (-1, -1) and are not dropped, so an index
    // means the same point in the isotherm, in the flags and here.
    for (std::uint16_t i : {0, 13}) {
        EXPECT_EQ(report.GetAlphaSPoints().GetAt(i).X(), -1.0);
        EXPECT_EQ(report.GetAlphaSPoints().GetAt(i).Y(), -1.0);
    }

    DSurfaceArea0 area;
    ASSERT_TRUE(report.ComputeSurfaceArea(area));
    // With the point at 0.4 present its quantity is used directly: 200 / 170.05 x 149.7957 gives
    // 176.178.
    ExpectRelative(area.GetValue(), 176.17838495696736, 1e-12);
    // The micropore volume is the intercept, a gas quantity, times the isotherm's density factor.
    ExpectRelative(fit.intercept * Isotherm(0).DensityFactor, 0.031145463581006273, 1e-12);
}

TEST_F(AlphaSRun, WithoutThePointAt04TheQuantityIsInterpolated)
{
    AddIsotherm(Example(false));
    ASSERT_TRUE(Init());
    DSurfaceArea0 area;
    ASSERT_TRUE(Report().ComputeSurfaceArea(area));
    // area = reference area / V04 x slope.
    ExpectRelative(200.0 * Report().GetFit().slope / area.GetValue(), 172.1253240554288, 1e-12);
}

// The quantity at 0.4 comes from a point exactly there or from a straight line between its
// neighbours. For the case "between" that is 50 + (0.4 - 0.2) / (0.6 - 0.2) x 100 = 100. Nothing
// is extrapolated, so an isotherm that starts above 0.4 or ends below it has no area.
TEST_F(AlphaSRun, AreaNeedsPointsOnBothSidesOf04)
{
    struct SCase {
        const char* name;
        Points points;
        bool found;
        double v04;
    };
    const SCase cases[] = {
        {"exactly 0.4", {{0.1, 50}, {0.4, 100}, {0.5, 110}}, true, 100},
        {"between", {{0.2, 50}, {0.6, 150}}, true, 100},
        {"first above 0.4", {{0.45, 50}, {0.6, 150}}, false, 0},
        {"never reaches 0.4", {{0.1, 50}, {0.3, 150}}, false, 0},
        {"zero quantity", {{0.1, 0}, {0.4, 0}}, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        samples.clear();
        AddIsotherm(c.points);
        // Calculate is called directly, without Init, since these short isotherms are here for the
        // area and not for the outcome of a run.
        Report().Calculate(Isotherm(0));
        DSurfaceArea0 area;
        // A value no calculation here gives: finding it again shows that a failed call leaves the
        // caller's area untouched.
        area.SetRawValue(-5.0);
        EXPECT_EQ(Report().ComputeSurfaceArea(area), c.found);
        // A quantity of 0 at 0.4 counts as found and gives an area of 0, without a division by it.
        if (c.found)
            EXPECT_DOUBLE_EQ(area.GetValue(), c.v04 == 0 ? 0.0 : 200.0 / c.v04 * Report().GetFit().slope);
        else
            EXPECT_EQ(area.GetValue(), -5.0);
    }
}

// The reference ends at 0.05 and 0.8, and the fit range at the alphas of those two points, 0.5 and
// 1.6. Points exactly on either bound are compared and fitted; only 0.02 and 0.9 fall out. At the
// ends the alpha is the stored value itself, which allows exact comparison.
TEST_F(AlphaSRun, ReferenceBoundsAndFitBoundsAreInclusive)
{
    CSampleWithAlphaS& sample = AddIsotherm({{0.02, 10}, {0.05, 20}, {0.1, 30}, {0.3, 40}, {0.5, 50}, {0.8, 60},
                                             {0.9, 70}});
    CAlphaSReportType& options = sample.AlphaS();
    // Empties the table first, because AppendReferencePoint adds to what is there.
    options.GetReferenceTable().SetSize(0);
    options.AppendReferencePoint(CVXPoint(0.05, 0.5));
    options.AppendReferencePoint(CVXPoint(0.4, 1.0));
    options.AppendReferencePoint(CVXPoint(0.8, 1.6));
    options.SetFitRange(0.5, 1.6);
    Report().Calculate(Isotherm(0));
    const std::vector<std::uint16_t> inReference{0, 1, 1, 1, 1, 1, 0};
    const std::vector<std::uint16_t> fitted{0, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(Report().GetInReferenceFlags(), inReference);
    EXPECT_EQ(Report().GetFittedFlags(), fitted);
    EXPECT_EQ(Report().GetAlphaSPoints().GetAt(1).X(), 0.5);
    EXPECT_EQ(Report().GetAlphaSPoints().GetAt(5).X(), 1.6);
}

// A failed sample makes Init return false, but the report keeps its table and graph pages, and
// with the failure page that makes three. The messages are a lead line, 5422, and then the reason,
// 7306.
TEST_F(AlphaSRun, DefaultReferenceFitsNothingAndFailsTheSample)
{
    CSampleWithAlphaS& sample = AddIsotherm(Example());
    sample.AlphaS().SetDefaults();
    EXPECT_FALSE(Init());
    EXPECT_FALSE(Report().GetFit().valid);
    EXPECT_TRUE(Report().HasFailed());
    EXPECT_EQ(Report().GetPageCount(), 3);
    const auto& errors = Report().GetErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], CStr(5422u));
    EXPECT_EQ(errors[1], CStr(7306u));
}

// All 46 quantities are 0. The reason given is 38463, not the general 7306 of a run that finds no
// fit.
TEST_F(AlphaSRun, AnIsothermWithNothingAdsorbedSaysSoAndFitsNothing)
{
    AddIsotherm(all_zero_test::ZeroIsotherm());
    EXPECT_FALSE(Init());
    EXPECT_FALSE(Report().GetFit().valid);
    const auto& errors = Report().GetErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], CStr(5422u));
    EXPECT_EQ(errors[1], CStr(38463u));
}

TEST_F(AlphaSRun, AFitFromAnEarlierIsothermDoesNotSurviveAFailedOne)
{
    AddIsotherm(Example());
    AddIsotherm({{0.1, 10}, {0.2, 20}});
    // No alpha of these two points reaches 5, so the second calculation has nothing to fit.
    samples[1]->AlphaS().SetFitRange(5.0, 6.0);
    Report().Calculate(Isotherm(0));
    ASSERT_TRUE(Report().GetFit().valid);
    Report().Calculate(Isotherm(1));
    EXPECT_FALSE(Report().GetFit().valid);
    // The numbers are cleared along with the valid flag, so nothing of the first slope stays
    // behind.
    EXPECT_EQ(Report().GetFit().slope, 0.0);
}

TEST_F(AlphaSRun, EachIsothermIsComparedWithItsOwnSamplesReference)
{
    // The overlay's reference doubles every alpha (and its fit range with it): the same
    // points are fitted against alphas exactly twice as large, so the slope halves and
    // the intercept stays. Back and forth, each calculation uses its own reference.
    AddIsotherm(Example());
    AddIsotherm(Example());
    CAlphaSReportType& overlay = samples[1]->AlphaS();
    overlay.GetReferenceTable().SetSize(0);
    for (double x : alphas_test::ReferencePressures())
        overlay.AppendReferencePoint(CVXPoint(x, 2.0 * alphas_test::Alpha(x)));
    overlay.SetFitRange(1.2, 2.6);
    const double sampleSlope = 149.7956718096615;
    const double intercept = 20.135417365532888;
    const struct {
        int isotherm;
        // The last two steps repeat isotherm 1, so a reference is also checked when the same
        // isotherm is calculated twice in a row.
        double slope;
    } steps[] = {{0, sampleSlope}, {1, sampleSlope / 2}, {0, sampleSlope}, {1, sampleSlope / 2}, {1, sampleSlope / 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.isotherm);
        Report().Calculate(Isotherm(step.isotherm));
        ASSERT_TRUE(Report().GetFit().valid);
        ExpectRelative(Report().GetFit().slope, step.slope, 1e-12);
        ExpectRelative(Report().GetFit().intercept, intercept, 1e-12);
        // Index 5 is the point at 0.25. Its alpha shows directly which reference was read, apart
        // from the fit.
        EXPECT_EQ(Report().GetAlphaSPoints().GetAt(5).X(),
                  step.isotherm == 0 ? alphas_test::Alpha(0.25) : 2.0 * alphas_test::Alpha(0.25));
    }
}

// Init answers for the sample alone and returns true here, while HasFailed also covers the
// overlays and is set by the third isotherm. IsDataItemFailed tells which one it was, with the
// sample as item 0.
TEST_F(AlphaSRun, OverlayNoticesComeOncePerFileOverRuns)
{
    AddIsotherm(Example());
    AddIsotherm(Example());
    AddIsotherm({{0.1, 10}});
    Report().GetPlotData().SetFlag(kPlotInteractive, true);
    ASSERT_TRUE(Init());
    EXPECT_TRUE(Report().HasFailed());
    EXPECT_FALSE(Report().IsDataItemFailed(1));
    EXPECT_TRUE(Report().IsDataItemFailed(2));
    const std::size_t first = Report().GetErrors().size();
    EXPECT_EQ(Report().GetErrors()[1], CStr(32481u));
    // Sample, the completion notice, then per overlay the lead line and its notice (the failed one adds 7306).
    EXPECT_EQ(first, 2u + 2u + 2u + 1u);
    // The second run does not clear the messages: the notices already given are held back, and
    // only the failure is reported again.
    ASSERT_TRUE(Init());
    EXPECT_EQ(Report().GetErrors().size(), first + 1u);  // only the failed overlay's 7306 again
}

TEST_F(AlphaSRun, NoIsothermsIsAnInternalError)
{
    AddIsotherm(Example());
    // The list does hold an isotherm; it is the count of 0 that makes the run refuse.
    EXPECT_FALSE(Report().DoInitReport(list, 0));
    ASSERT_FALSE(Report().GetErrors().empty());
    // Only the lead "1001-" is compared, as the rest of the message is not fixed here.
    EXPECT_EQ(Report().GetErrors().back().Left(5), CStr(u"1001-"));
}

}  // namespace VESTRA_TEST_FILE
