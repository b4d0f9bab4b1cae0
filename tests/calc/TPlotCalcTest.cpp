/*
 * Checks the t-plot, a straight line through quantity against film thickness, with hand-checked
 * numbers, range limits and the status for unusable input. Each test fills an input that points to
 * a thickness curve, and the constructor turns pressures into thicknesses, keeps the points within
 * the limits and fits them. The curve is held by pointer, so the tests keep it as a local that
 * outlives the calculation. Status 0 means a full result, 1 a result without a reference area, and
 * the higher numbers no fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/TPlotCalc.h"
#include "calc/thickness/ThicknessFunction.h"

namespace VESTRA_TEST_FILE {

namespace {

// The allowed difference is a fraction of the expected value, so the same 1e-12 suits a volume
// near 0.02 and an area near 200.
void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// Ten points of Q = 15 + 12 t(x) with small errors, t by Harkins-Jura.
STPlotCalcInput HandCheckedInput(const CThicknessFunction& curve)
{
    STPlotCalcInput input;
    input.relativePressures = {0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    const std::vector<double> e = {0.3, -0.2, 0.1, 0.25, -0.15, 0.05, -0.1, 0.2, -0.3, 0};
    for (std::size_t i = 0; i < e.size(); ++i)
        input.quantities.push_back(15.0 + 12.0 * curve.Evaluate(input.relativePressures[i]) + e[i]);
    input.densityFactor = 0.0015468;
    input.thickness = &curve;
    // By Harkins-Jura the pressures 0.1, 0.15 and 0.2 give about 3.68, 4.04 and 4.37, inside the
    // limits. 0.05 falls short at 3.24 and 0.3 just misses at 5.01, so three of the ten points
    // make the line.
    input.thicknessLow = 3.5;
    input.thicknessHigh = 5.0;
    input.referenceArea = 300.0;
    input.areaCorrection = 1.0;
    return input;
}

}  // namespace

TEST(TPlotCalc, DefaultStateIsNotComputed)
{
    const CTPlotCalc tplot;
    // The unused state has a number of its own, so it cannot be mistaken for status 0, a finished
    // fit.
    EXPECT_EQ(tplot.status, 2);
    EXPECT_EQ(tplot.slope, 0.0);
    EXPECT_TRUE(tplot.thicknesses.empty());
}

TEST(TPlotCalc, HandCheckedIsotherm)
{
    const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
    const CTPlotCalc tplot(HandCheckedInput(harkins));
    EXPECT_EQ(tplot.status, 0);
    ASSERT_EQ(tplot.thicknesses.size(), 10u);
    ExpectRel(tplot.slope, 12.654355713580253);
    ExpectRel(tplot.slopeError, 0.1094068771015543);
    ExpectRel(tplot.intercept, 12.413960100577148);
    ExpectRel(tplot.interceptError, 0.4418187173538605);
    // The results follow from the line: 12.41396 × 0.0015468 = 0.0192019 for the volume, and
    // 12.654356 × 0.0015468 × 10,000 = 195.7376 for the external area. The micropore area is the
    // rest of the reference area, 300 - 195.7376 = 104.2624.
    ExpectRel(tplot.microporeVolume, 0.019201913483572735);
    ExpectRel(tplot.externalArea, 195.73757417765935);
    ExpectRel(tplot.externalAreaError, 1.692305575006842);
    ExpectRel(tplot.microporeArea, 104.26242582234065);
}

TEST(TPlotCalc, NoReferenceAreaStillComputes)
{
    const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
    STPlotCalcInput input = HandCheckedInput(harkins);
    input.referenceArea = 0.0;
    const CTPlotCalc tplot(input);
    EXPECT_EQ(tplot.status, 1);
    // The subtraction is still carried out with a reference area of 0, so the result is the
    // negated external area. Status 1 tells a caller not to take it as an area.
    ExpectRel(tplot.microporeArea, -195.73757417765935);
}

TEST(TPlotCalc, RangeLimitsAreInclusive)
{
    const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
    STPlotCalcInput input = HandCheckedInput(harkins);
    // The limits come from the same function that gives the points their thickness, so they are
    // equal to the last bit and test the comparison itself.
    input.thicknessLow = harkins.Evaluate(0.1);
    input.thicknessHigh = harkins.Evaluate(0.3);
    const CTPlotCalc tplot(input);
    EXPECT_EQ(tplot.status, 0);

    // Only the four points 0.1 to 0.3 count: with every other quantity negative the
    // fit is the same.
    STPlotCalcInput fenced = input;
    for (std::size_t i : {0u, 5u, 6u, 7u, 8u, 9u})
        fenced.quantities[i] = -1.0;
    const CTPlotCalc same(fenced);
    EXPECT_EQ(same.slope, tplot.slope);
    EXPECT_EQ(same.intercept, tplot.intercept);

    // Negative quantities inside the range leave the fit: the two points on the
    // limits remain and are enough.
    fenced.quantities[2] = fenced.quantities[3] = -1.0;
    const CTPlotCalc limitsOnly(fenced);
    EXPECT_EQ(limitsOnly.status, 0);
    // Two points lie exactly on their line, which leaves no scatter to estimate an error from. The
    // next step removes one of them, and a single point gives status 4.
    EXPECT_EQ(limitsOnly.slopeError, 0.0);
    fenced.quantities[1] = -1.0;
    EXPECT_EQ(CTPlotCalc(fenced).status, 4);
}

TEST(TPlotCalc, StatusesOfMissingInput)
{
    const CThicknessFunction harkins(CThicknessFunction::HarkinsJura);
    STPlotCalcInput input = HandCheckedInput(harkins);

    STPlotCalcInput noCurve = input;
    noCurve.thickness = nullptr;
    EXPECT_EQ(CTPlotCalc(noCurve).status, 5);

    CThicknessFunction table(CThicknessFunction::UserTable);
    STPlotCalcInput emptyTable = input;
    emptyTable.thickness = &table;
    // A user table without entries counts as no curve. The calculation stops before it makes
    // thicknesses, unlike the out-of-range case below, which has all ten and fails only when the
    // limits are applied.
    const CTPlotCalc invalid(emptyTable);
    EXPECT_EQ(invalid.status, 5);
    EXPECT_TRUE(invalid.thicknesses.empty());

    STPlotCalcInput onePressure = input;
    onePressure.relativePressures.resize(1);
    onePressure.quantities.resize(1);
    EXPECT_EQ(CTPlotCalc(onePressure).status, 3);

    STPlotCalcInput outOfRange = input;
    outOfRange.thicknessLow = 50.0;
    outOfRange.thicknessHigh = 60.0;
    const CTPlotCalc none(outOfRange);
    EXPECT_EQ(none.status, 4);
    EXPECT_EQ(none.thicknesses.size(), 10u);
}

TEST(TPlotCalc, CountsBeyondSixteenBits)
{
    // 70,000 points on Q = 2 t + 1: a 16-bit counter would wrap and lose most of them.
    const CThicknessFunction carbon(CThicknessFunction::CarbonBlack);
    STPlotCalcInput input;
    // The pressures run from 0.1 to just under 0.9. Wrapped at 65,536, a count of 70,000 would
    // come out as 4,464.
    for (int i = 0; i < 70000; ++i) {
        const double x = 0.1 + 0.8 * i / 70000.0;
        input.relativePressures.push_back(x);
        input.quantities.push_back(2.0 * carbon.Evaluate(x) + 1.0);
    }
    input.thickness = &carbon;
    input.thicknessLow = 0.0;
    input.thicknessHigh = 100.0;
    input.densityFactor = 1.0;
    // A nonzero reference area is needed for status 0, since 0 would give status 1.
    input.referenceArea = 1.0;
    const CTPlotCalc tplot(input);
    EXPECT_EQ(tplot.status, 0);
    EXPECT_EQ(tplot.thicknesses.size(), 70000u);
    EXPECT_NEAR(tplot.slope, 2.0, 1e-9);
    EXPECT_NEAR(tplot.intercept, 1.0, 1e-8);
}

TEST(TPlotCalc, BadNumbersEndWithAStatus)
{
    const CThicknessFunction bdb(CThicknessFunction::BroekhoffDeBoer);
    STPlotCalcInput input;
    // Only the last pair has both a finite positive pressure and a positive quantity. The
    // thickness list still keeps one entry for each of the six pressures, so its indices match the
    // input.
    input.relativePressures = {std::nan(""), INFINITY, -INFINITY, 0.0, -1.0, 0.5};
    input.quantities = {1.0, 2.0, 3.0, std::nan(""), 0.0, 4.0};
    input.thickness = &bdb;
    input.thicknessLow = 0.0;
    input.thicknessHigh = 1e9;
    const CTPlotCalc tplot(input);
    EXPECT_EQ(tplot.thicknesses.size(), 6u);
    EXPECT_TRUE(tplot.status == 0 || tplot.status == 1 || tplot.status == 4);
}

}  // namespace VESTRA_TEST_FILE
