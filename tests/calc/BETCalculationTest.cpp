/*
 * Checks the BET fit against hand-checked numbers and against the status it must end with when no
 * sound fit is possible. A test fills an input, either with the 13-point isotherm or point by
 * point, and the constructor does the whole calculation, so the results are read straight from the
 * finished object. A point's flag steers it: bit 4 asks for the fit, bit 2 without bit 4 for the
 * other set, and a pressure of 1 or more keeps a point out of both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "calc/BETCalculation.h"

namespace VESTRA_TEST_FILE {

namespace {

template <class T>
CNumVector<T> Vec(const std::vector<T>& values)
{
    CNumVector<T> v(static_cast<unsigned>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        v[i] = values[i];
    return v;
}

// The tolerance scales with the expected value, so 260.99 may differ by about 2.6e-10. An expected
// value of 0 would leave no tolerance at all.
void ExpectRel(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// 13 points of a BET isotherm with C = 120 and Qm = 60, disturbed by small errors;
// the fit range is 0.05 to 0.30.
SBETCalcInput HandCheckedIsotherm()
{
    const std::vector<double> x = {0.02, 0.05, 0.08, 0.11, 0.14, 0.17, 0.20, 0.25, 0.30, 0.40, 0.60, 0.80, 0.95};
    const std::vector<double> e = {0.004, -0.003, 0.002, -0.001, 0.003, -0.004, 0.001, 0.002, -0.002, 0, 0, 0, 0};
    std::vector<double> q;
    std::vector<short> flags;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // At x = 0.05 the undisturbed quantity is 360 / (0.95 × 6.95) = 54.53, and the error of
        // -0.003 lowers it to 54.36.
        q.push_back(120.0 * 60.0 * x[i] / ((1.0 - x[i]) * (1.0 + 119.0 * x[i])) * (1.0 + e[i]));
        // The flags 7 and 3 differ in bit 4 alone, which splits the points into 8 for the fit and
        // 5 for the other set.
        flags.push_back(static_cast<short>(x[i] >= 0.05 && x[i] <= 0.30 ? 7 : 3));
    }
    SBETCalcInput input;
    input.relativePressures = Vec(x);
    input.quantities = Vec(q);
    input.flags = Vec(flags);
    input.crossSection = 0.162;
    return input;
}

// Grows the three arrays together, because they are parallel and index n must name the same point
// in each.
void Append(SBETCalcInput& input, double x, double q, short flag)
{
    const unsigned n = input.relativePressures.GetCount();
    input.relativePressures.Resize(n + 1);
    input.quantities.Resize(n + 1);
    input.flags.Resize(n + 1);
    input.relativePressures[n] = x;
    input.quantities[n] = q;
    input.flags[n] = flag;
}

}  // namespace

TEST(BETCalculation, DefaultStateIsNotComputed)
{
    const CNumBETCalculation bet;
    EXPECT_EQ(bet.crossSection, 1.0);
    EXPECT_EQ(bet.status, 1);
    EXPECT_EQ(bet.surfaceArea, 0.0);
    EXPECT_EQ(bet.relativePressures.GetCount(), 0u);
}

TEST(BETCalculation, HandCheckedIsotherm)
{
    const CNumBETCalculation bet(HandCheckedIsotherm());
    EXPECT_EQ(bet.status, 4);
    ExpectRel(bet.surfaceArea, 260.99186501603083);
    ExpectRel(bet.surfaceAreaError, 0.5720510723472757);
    ExpectRel(bet.slope, 0.01653949172066832);
    ExpectRel(bet.slopeError, 3.596912293286295e-05);
    ExpectRel(bet.intercept, 0.00013757309836038724);
    ExpectRel(bet.interceptError, 6.509318174687776e-06);
    // C follows from the line as slope / intercept + 1 = 120.22 + 1, and the monolayer quantity as
    // 1 / (slope + intercept) = 59.96. The planted errors move them off 120 and 60.
    ExpectRel(bet.constantC, 121.22329887011324);
    ExpectRel(bet.monolayerQuantity, 59.96258999119494);
    ExpectRel(bet.correlation, 0.9999858117971117);
    ASSERT_EQ(bet.curve.GetCount(), 13u);
    ExpectRel(bet.curve[6], 72.5590109140577);
    EXPECT_EQ(bet.fitPressures.GetCount(), 8u);
    EXPECT_EQ(bet.otherPressures.GetCount(), 5u);
    ExpectRel(bet.fitRouquerol[0], 0.95 * bet.quantities[1]);
}

TEST(BETCalculation, FlaggedPointAtOneIsLeftOut)
{
    SBETCalcInput input = HandCheckedIsotherm();
    // The extra point changes the status from 4 to 35 and gets a place in the curve, but the area
    // and the other set stay as they were.
    Append(input, 1.0, 500.0, 3);
    const CNumBETCalculation bet(input);
    EXPECT_EQ(bet.status, 35);
    ExpectRel(bet.surfaceArea, 260.99186501603083);
    EXPECT_EQ(bet.otherPressures.GetCount(), 5u);
    EXPECT_EQ(bet.curve.GetCount(), 14u);
}

TEST(BETCalculation, ZeroInterceptGivesNoArea)
{
    SBETCalcInput input;
    Append(input, 0.5, 2.0, 6);
    Append(input, 0.75, 4.0, 6);
    const CNumBETCalculation bet(input);
    // Transforms 0.5 and 0.75 lie on y = x.
    EXPECT_EQ(bet.intercept, 0.0);
    // C needs slope / intercept, which has no value at intercept 0, so the results derived from it
    // stay 0 although the line itself was found.
    EXPECT_EQ(bet.slope, 1.0);
    EXPECT_EQ(bet.status, 17);
    EXPECT_EQ(bet.surfaceArea, 0.0);
    EXPECT_EQ(bet.constantC, 0.0);
    EXPECT_EQ(bet.monolayerQuantity, 0.0);
    EXPECT_EQ(bet.curve[0], 0.0);
}

TEST(BETCalculation, TooFewFitPointsWinsOverPointAtOne)
{
    SBETCalcInput input;
    Append(input, 0.1, 20.0, 6);
    // This point asks for the fit but lies above 1, so it lands in neither set. One fit point
    // remains, and status 1 is reported in place of the 35 for a point at one.
    Append(input, 1.2, 500.0, 4);
    Append(input, 0.2, 30.0, 2);
    const CNumBETCalculation bet(input);
    EXPECT_EQ(bet.status, 1);
    EXPECT_EQ(bet.slope, 0.0);
    EXPECT_EQ(bet.fitPressures.GetCount(), 1u);
    EXPECT_EQ(bet.otherPressures.GetCount(), 1u);
}

TEST(BETCalculation, PointsOnALineHaveNoError)
{
    // x / ((1 - x) Q) = 0.01 + 0.02 x exactly at three points.
    SBETCalcInput input;
    for (double x : {0.1, 0.2, 0.3})
        Append(input, x, x / ((1.0 - x) * (0.01 + 0.02 * x)), 6);
    const CNumBETCalculation bet(input);
    EXPECT_EQ(bet.status, 4);
    EXPECT_EQ(bet.slopeError, 0.0);
    EXPECT_EQ(bet.interceptError, 0.0);
    EXPECT_EQ(bet.surfaceAreaError, 0.0);
}

TEST(BETCalculation, BadNumbersEndWithAStatus)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    SBETCalcInput input;
    Append(input, nan, 10.0, 6);
    Append(input, 0.1, 0.0, 6);
    Append(input, 0.2, -5.0, 6);
    Append(input, -inf, inf, 6);
    Append(input, 0.3, nan, 6);
    const CNumBETCalculation bet(input);
    EXPECT_TRUE(bet.status == 1 || bet.status == 4 || bet.status == 17);
    // All five rows get a place in the curve, but the fit starts with the 0.1 row, so the NaN
    // pressure ahead of it took no place there.
    EXPECT_EQ(bet.curve.GetCount(), 5u);
    // The zero quantity's transform divides by 1e-30 instead of 0.
    EXPECT_EQ(bet.fitTransform[0], 0.1 / 1e-30);

    const CNumBETCalculation empty{SBETCalcInput{}};
    EXPECT_EQ(empty.status, 1);
}

}  // namespace VESTRA_TEST_FILE
