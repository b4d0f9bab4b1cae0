// The Dubinin fits over isotherms built from the two equations, checked against the
// values worked out from them: the Radushkevich line, the Astakhov line with a fixed
// exponent, its distribution, and the exponent search.
#include "reports/micropore/DubininReportType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// Feeds the fit methods of CDubininReportType with isotherms computed from known parameters and
// checks that the fits give those parameters back. Input samples a quantity function at kPressures
// and fills an SDubininInput; CalcRadushkevich then writes the dr fields of an SDubininResult and
// CalcAstakhov the da fields, so one result can hold both. Results are sized by the point count
// before the fit. Failures are read from the report's error list, which grows from call to call
// until it is cleared.
constexpr double kT = 77.35;
constexpr double kBeta = 0.33;
constexpr double kDensity = 0.0015468;
constexpr double kArea = 0.162;
const std::vector<double> kPressures = {1e-6, 1e-5, 5e-5, 1e-4, 5e-4, 1e-3, 5e-3, 0.01, 0.03, 0.05, 0.1, 0.2};

// log10 W = log10 150 - 2.303 (0.00831441 T / (20 beta))^2 (log10 1/x)^2.
double RadushkevichQuantity(double x)
{
    // With these constants c is about 0.09744, so the slope against u squared is -2.303 * c * c =
    // -0.021867, the value the line test expects.
    const double c = 0.00831441 * kT / (20.0 * kBeta);
    const double u = std::log10(1.0 / x);
    return std::pow(10.0, std::log10(150.0) - 2.303 * c * c * u * u);
}

// log10 W = log10 140 - (2.303 0.00831441 T log10(1/x) / (18 beta))^2.5 / 2.303.
double AstakhovQuantity(double x)
{
    // This a is about 0.24934 per unit of log10(1/x); raised to 2.5 and divided by 2.303 that is
    // 0.0134804, the size of the expected Astakhov slope.
    const double a = 2.303 * 0.00831441 * kT * std::log10(1.0 / x) / (18.0 * kBeta);
    return std::pow(10.0, std::log10(140.0) - std::pow(a, 2.5) / 2.303);
}

// Takes a plain function pointer, so a lambda passed here must not capture. The factors are
// relative errors by point: 0.012 raises a quantity by 1.2 %, and points past the end of the list
// stay exact.
SDubininInput Input(double (*quantity)(double), const std::vector<double>& factors = {})
{
    SDubininInput input;
    input.densityConversion = kDensity;
    input.crossSectionalArea = kArea;
    input.temperature = kT;
    input.affinityCoefficient = kBeta;
    // Both fits start with the range 0.0001 to 0.05, which holds seven of the twelve pressures,
    // indices 3 to 9.
    input.radushkevichRange[0] = input.astakhovRange[0] = 0.0001;
    input.radushkevichRange[1] = input.astakhovRange[1] = 0.05;
    for (std::size_t i = 0; i < kPressures.size(); ++i) {
        const double factor = i < factors.size() ? 1.0 + factors[i] : 1.0;
        input.points.Append(CVXPoint(kPressures[i], quantity(kPressures[i]) * factor));
        // The same quantities against absolute pressure, for a saturation pressure of 760.
        input.pressurePoints.Append(CVXPoint(kPressures[i] * 760.0, quantity(kPressures[i]) * factor));
    }
    input.hasPoints = 1;
    return input;
}

// The tolerance scales with the expected value, so an expected 0 would demand exact equality;
// values near zero use EXPECT_NEAR with an absolute limit instead.
void ExpectRelative(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

// A report type with the exponent fixed.
class CFixedExponent : public CDubininReportType {
public:
    explicit CFixedExponent(double exponent) : CDubininReportType(nullptr, 0)
    {
        // With the optimise switch off, CalcAstakhov uses the exponent stored below instead of
        // searching for one.
        methodSelection[DUBOptimizeExponent] = 0;
        astakhovExponent[DUBExponent] = exponent;
    }
};

}  // namespace

TEST(DubininFits, RadushkevichLineOfTheEquation)
{
    CDubininReportType t(nullptr, 0);
    const SDubininInput input = Input(RadushkevichQuantity);
    SDubininResult result(input.points.GetCount());
    ASSERT_TRUE(t.CalcRadushkevich(input, result));
    EXPECT_EQ(result.drCount, 7);
    ExpectRelative(result.drSlope, -0.0218670186921281);
    ExpectRelative(result.drEnergy, 20.0);
    ExpectRelative(result.drCapacity, 150.0);
    // Capacity times density conversion: 150 * 0.0015468 = 0.23202.
    ExpectRelative(result.drVolume, 0.23202);
    ExpectRelative(result.drSurfaceArea, 652.8867375167306);
    EXPECT_NEAR(result.drSlopeError, 0.0, 1e-12);
    EXPECT_NEAR(result.drInterceptError, 0.0, 1e-12);
    EXPECT_NEAR(result.drVolumeError, 0.0, 1e-12);
    ExpectRelative(result.drCorrelation, 1.0);
    // The range includes its ends: point 3 lies exactly on 0.0001 and is used, while point 10, at
    // 0.1, is above 0.05.
    EXPECT_EQ(result.drUsed[3], 1);
    EXPECT_EQ(result.drUsed[10], 0);
    // Points outside the fit range still get a coordinate: 1e-6 gives 6 squared, 36.
    ExpectRelative(result.drX[0], 36.0);
}

TEST(DubininFits, RadushkevichOverTwoPointsAndOne)
{
    CDubininReportType t(nullptr, 0);
    SDubininInput input = Input(RadushkevichQuantity);
    // Leaves 0.03 and 0.05. A line through two points is exact, so the standard errors must be 0
    // rather than a division by zero degrees of freedom.
    input.radushkevichRange[0] = 0.03;
    SDubininResult two(input.points.GetCount());
    ASSERT_TRUE(t.CalcRadushkevich(input, two));
    EXPECT_EQ(two.drCount, 2);
    ExpectRelative(two.drEnergy, 20.0);
    ExpectRelative(two.drCorrelation, 1.0);
    EXPECT_EQ(two.drSlopeError, 0.0);
    EXPECT_EQ(two.drInterceptError, 0.0);
    // Both ends now equal 0.05, which leaves one point and no line.
    input.radushkevichRange[0] = 0.05;
    SDubininResult one(input.points.GetCount());
    // Empties the list so that the message checked below can come only from the one-point fit.
    t.ClearErrors();
    EXPECT_FALSE(t.CalcRadushkevich(input, one));
    ASSERT_FALSE(t.GetErrors().empty());
    EXPECT_EQ(t.GetErrors().back().Left(5), CStr(u"1017-"));
}

TEST(DubininFits, LevelLineIsNotValid)
{
    // Every quantity equal: slope 0, an infinite energy.
    CFixedExponent t(2.0);
    SDubininInput input = Input([](double) { return 100.0; });
    SDubininResult result(input.points.GetCount());
    EXPECT_FALSE(t.CalcRadushkevich(input, result));
    EXPECT_EQ(t.GetErrors().back().Left(5), CStr(u"1017-"));
    EXPECT_FALSE(t.CalcAstakhov(input, result));
    EXPECT_EQ(t.GetErrors().back(), CStr(5770u));
    EXPECT_EQ(result.daSlope, 0.0);
}

TEST(DubininFits, AstakhovWithTheFixedExponent)
{
    CFixedExponent t(2.5);
    const SDubininInput input = Input(AstakhovQuantity);
    SDubininResult result(input.points.GetCount());
    ASSERT_TRUE(t.CalcAstakhov(input, result));
    EXPECT_EQ(result.daCount, 7);
    EXPECT_EQ(result.daExponent, 2.5);
    ExpectRelative(result.daSlope, -0.013480443519134147);
    ExpectRelative(result.daEnergy, 18.0);
    ExpectRelative(result.daCapacity, 140.0);
    ExpectRelative(result.daVolume, 0.216552);
    ExpectRelative(result.daModeWidth, 15.593351916732162);
    ExpectRelative(result.daPeakDifferential, 0.038005043297799336);
    ExpectRelative(result.daMeanWidth, 16.89040700450861);
    // Agrees with 40000 * volume / mean width = 40000 * 0.216552 / 16.8904, not with the capacity
    // and cross-sectional area as in the Radushkevich fit, which would give about 609.4.
    ExpectRelative(result.daSurfaceArea, 512.840217390132);
    ExpectRelative(result.daWidth[0], 13.86375162471385);
    ExpectRelative(result.daWidth[1], 14.73243446502152);
    ExpectRelative(result.daDifferential[0], 0.02076410404795625);
    ExpectRelative(result.daDifferential[1], 0.03373759522476139);
    EXPECT_EQ(t.GetWorkingExponent(), 2.5);
}

// At exponent 2 the Astakhov term a^2 / 2.303 reduces to 2.303 (0.00831441 T / (E beta))^2 u^2,
// the Radushkevich term, so slope, capacity and energy must agree.
TEST(DubininFits, AstakhovAtExponentTwoIsTheRadushkevichLine)
{
    CFixedExponent t(2.0);
    const SDubininInput input = Input(RadushkevichQuantity);
    SDubininResult result(input.points.GetCount());
    ASSERT_TRUE(t.CalcAstakhov(input, result));
    ASSERT_TRUE(t.CalcRadushkevich(input, result));
    ExpectRelative(result.daSlope, result.drSlope);
    ExpectRelative(result.daCapacity, result.drCapacity);
    ExpectRelative(result.daEnergy, result.drEnergy);
}

TEST(DubininFits, ExponentSearchOverAScatteredIsotherm)
{
    CDubininReportType t(nullptr, 0);
    // Guards the premise of the test: if the search were not on by default, the fixed exponent
    // would be used and the checks below would mean nothing.
    ASSERT_EQ(t.methodSelection[DUBOptimizeExponent], 1);
    const SDubininInput input = Input(
        AstakhovQuantity, {0.012, -0.008, 0.005, -0.011, 0.007, -0.004, 0.009, -0.006, 0.003, -0.010, 0.006, -0.002});
    SDubininResult result(input.points.GetCount());
    ASSERT_TRUE(t.CalcAstakhov(input, result));
    ExpectRelative(result.daExponent, 2.612274169921875, 1e-9);
    ExpectRelative(result.daEnergy, 18.016165417020797, 1e-9);
    // Bounds the work of the search, counted in line fits.
    EXPECT_LE(t.GetLastSearchFitCount(), 79);
    EXPECT_EQ(t.GetWorkingExponent(), result.daExponent);
    // A refit at the exponent found gives the other energy.
    CFixedExponent refit(result.daExponent);
    SDubininResult again(input.points.GetCount());
    ASSERT_TRUE(refit.CalcAstakhov(input, again));
    // The two energies differ by about 8e-6 relative, so the 1e-9 tolerance keeps them apart.
    ExpectRelative(again.daEnergy, 18.016013148589554, 1e-9);
}

TEST(DubininFits, ExponentSearchStopsAtTen)
{
    // log W = 2 - 1e-9 u^12: |r| keeps rising with the exponent.
    CDubininReportType t(nullptr, 0);
    const SDubininInput input =
        Input([](double x) { return std::pow(10.0, 2.0 - 1e-9 * std::pow(std::log10(1.0 / x), 12.0)); });
    SDubininResult result(input.points.GetCount());
    ASSERT_TRUE(t.CalcAstakhov(input, result));
    // The data follow exponent 12, so the result 10 is the upper limit of the search and not a
    // best fit.
    EXPECT_EQ(result.daExponent, 10.0);
}

TEST(DubininFits, FewPointsAndMissingCoefficient)
{
    CDubininReportType t(nullptr, 0);
    SDubininInput input = Input(AstakhovQuantity);
    // Two points are left in the range. That is enough for the Radushkevich line above but not for
    // the exponent search.
    input.astakhovRange[0] = 0.03;
    SDubininResult result(input.points.GetCount());
    EXPECT_FALSE(t.CalcAstakhov(input, result));
    const auto& errors = t.GetErrors();
    ASSERT_GE(errors.size(), 3u);
    // The failure adds several messages: the specific one, 5756, is third from the end and the
    // general 5770 closes the list.
    EXPECT_EQ(errors[errors.size() - 3], CStr(5756u));
    EXPECT_EQ(errors.back(), CStr(5770u));
    // Restores the full range, so that the zero coefficient is the sole reason for the next
    // failure.
    input = Input(AstakhovQuantity);
    input.affinityCoefficient = 0.0;
    EXPECT_FALSE(t.CalcAstakhov(input, result));
    EXPECT_EQ(t.GetErrors().back(), CStr(5773u));
    EXPECT_FALSE(t.CalcRadushkevich(input, result));
    EXPECT_EQ(t.GetErrors().back(), CStr(5773u));
}

TEST(DubininFits, DistributionRepeatsTheWidthAtAndBelowNothing)
{
    // The first point adsorbs nothing and the last reaches V0: previous width, dV/dw 0.
    CFixedExponent t(2.5);
    SDubininInput input = Input(AstakhovQuantity);
    // Both changed points, at 1e-6 and 0.2, lie outside the fit range. The fitted line therefore
    // stays that of the plain Astakhov test, and width 1 keeps its value from there.
    input.points[0] = CVXPoint(kPressures[0], 0.0);
    input.points[11] = CVXPoint(kPressures[11], 200.0);
    SDubininResult result(input.points.GetCount());
    ASSERT_TRUE(t.CalcAstakhov(input, result));
    // There is no earlier width to repeat at the first point, so it is 0.
    EXPECT_EQ(result.daWidth[0], 0.0);
    EXPECT_EQ(result.daDifferential[0], 0.0);
    EXPECT_EQ(result.daWidth[11], result.daWidth[10]);
    EXPECT_EQ(result.daDifferential[11], 0.0);
    ExpectRelative(result.daWidth[1], 14.73243446502152);
}

TEST(DubininFits, RangeWindowCoordinates)
{
    CDubininReportType t(nullptr, 0);
    ExpectRelative(t.XFromRelativePressure(0.05, false), std::pow(std::log10(20.0), 2.0));
    ExpectRelative(t.XFromRelativePressure(0.0001, false), 16.0);
    // Zero pressure has no finite logarithm; 81 is 9 squared, the coordinate of 1e-9.
    ExpectRelative(t.XFromRelativePressure(0.0, false), 81.0);
    ExpectRelative(t.RelativePressureFromX(16.0, false), 0.0001);
    // A window end left of 0 stands for 0, not for a NaN bound.
    EXPECT_EQ(t.RelativePressureFromX(-0.5, false), 1.0);
    // The flag picks the range to set: false the Radushkevich one, true the Astakhov one. The
    // other must stay as it was, here at its default.
    t.SetFitRange(false, 0.001, 0.02);
    EXPECT_EQ(t.radushkevichRange, (std::array<double, 2>{0.001, 0.02}));
    EXPECT_EQ(t.astakhovRange, (std::array<double, 2>{0.0001, 0.05}));
    t.SetFitRange(true, 0.002, 0.03);
    EXPECT_EQ(t.astakhovRange, (std::array<double, 2>{0.002, 0.03}));
}

}  // namespace VESTRA_TEST_FILE
