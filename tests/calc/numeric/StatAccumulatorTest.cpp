/*
 * Checks the straight-line fit of CStatAccumulator against values worked separately, for the line
 * with intercept and the line through the origin. Points are added singly or passed as arrays to
 * the constructor, ScaleToResidualVariance turns the unit-variance errors into errors based on the
 * residuals, and the results are then read. The remaining tests cover exact fits, two points,
 * identical x, no points, unknown model numbers and Reset. Exact comparison is used where the
 * expected result is a clean zero or a small integer.
 */
#include "calc/numeric/StatAccumulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

// Reference values were worked with the centred textbook formulas
// (Sxx = sum (x - mean x)^2 ...; s^2 = SSR / (n - 2)), not with raw sums.
struct SLineCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<double> x;
    std::vector<double> y;
    double slope;
    double slopeError;
    double intercept;
    double interceptError;
    double correlation;
    double residualDeviation;  // sqrt(SSR / n), before scaling
};

// In FivePoints the means are 3 and 6.02, Sxx = 10 and Sxy = 19.9, which gives the slope 1.99 and
// the intercept 6.02 - 1.99 * 3 = 0.05. For TwoPoints n - 2 is 0, so the expected errors are set
// to 0 instead of following from the formula.
const SLineCase kLineCases[] = {
    {"FivePoints", {1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1},
     1.99, 0.05972157622389639, 0.05, 0.1980740602232744, 0.9986517555689657, 0.14628738838327793},
    {"BetLikeRange", {0.05, 0.1, 0.15, 0.2, 0.25, 0.3}, {0.0121, 0.0235, 0.0362, 0.0478, 0.0601, 0.0733},
     0.24422857142857143, 0.00249690965457889, -0.0005733333333333424, 0.00048620330191562005,
     0.9997910191173525, 0.00042642850495865125},
    {"PerfectFit", {0, 1, 2}, {1, 3, 5}, 2, 0, 1, 0, 1, 0},
    {"TwoPoints", {1, 3}, {2, 8}, 3, 0, -1, 0, 1, 0},
};

class StandardLineFit : public testing::TestWithParam<SLineCase> {};

// The engines' order: scale first, then read the results.
TEST_P(StandardLineFit, MatchesIndependentlyWorkedValues)
{
    const SLineCase& c = GetParam();
    CStatAccumulator stats(static_cast<unsigned>(c.x.size()), c.x.data(), c.y.data(), 0);
    // Relative to the size of the coefficients, with 1e-3 as a lower bound on that size.
    // FivePoints gets about 2e-9.
    const double tolerance = 1e-9 * (std::fabs(c.slope) + std::fabs(c.intercept) + 1e-3);
    EXPECT_NEAR(stats.ResidualDeviation(), c.residualDeviation, 1e-12);

    stats.ScaleToResidualVariance();
    EXPECT_NEAR(stats.Slope(), c.slope, tolerance);
    // The accumulator returns variances while the table holds standard errors. The added 1e-6
    // leaves a window of 1e-15 where the expected error is 0.
    EXPECT_NEAR(std::sqrt(stats.SlopeVariance()), c.slopeError, 1e-9 * (c.slopeError + 1e-6));
    EXPECT_NEAR(stats.Intercept(), c.intercept, tolerance);
    EXPECT_NEAR(std::sqrt(stats.InterceptVariance()), c.interceptError, 1e-9 * (c.interceptError + 1e-6));
    EXPECT_NEAR(stats.Correlation(), c.correlation, 1e-12);
    // Scaling leaves the mean squared residual as it was.
    EXPECT_NEAR(stats.ResidualDeviation(), c.residualDeviation, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(StatAccumulatorTest, StandardLineFit, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<SLineCase>& info) { return info.param.name; });

TEST(StatAccumulatorTest, PerfectFitIsNotScaled)
{
    const double x[] = {0, 1, 2};
    const double y[] = {1, 3, 5};
    CStatAccumulator stats(3, x, y, 0);
    EXPECT_EQ(stats.ResidualDeviation(), 0.0);
    stats.ScaleToResidualVariance();
    // The weight is still the number of points and sum xy is still 0 + 3 + 10 = 13: a residual of
    // 0 leaves nothing to scale by, so the sums must stay as added.
    EXPECT_EQ(stats.GetWeight(), 3.0);
    EXPECT_EQ(stats.GetSumXY(), 13.0);
    EXPECT_EQ(stats.Slope(), 2.0);
    EXPECT_EQ(stats.Intercept(), 1.0);
}

// More than two points exactly on a line: the errors are 0, not the
// unit-variance values of the unscaled sums.
TEST(StatAccumulatorTest, ExactFitHasNoErrorsOnEitherModel)
{
    // The points lie on y = 0.5 x, which passes through the origin, so both models fit them
    // exactly.
    const double x[] = {1, 2, 3, 4};
    const double y[] = {0.5, 1, 1.5, 2};
    for (int model : {0, 1}) {
        CStatAccumulator stats(4, x, y, model);
        // Shows that the variance is positive before scaling; otherwise the zeros expected below
        // would prove nothing.
        ASSERT_GT(stats.SlopeVariance(), 0.0);
        stats.ScaleToResidualVariance();
        EXPECT_EQ(stats.SlopeVariance(), 0.0) << model;
        EXPECT_EQ(stats.InterceptVariance(), 0.0) << model;
        EXPECT_DOUBLE_EQ(stats.Slope(), 0.5) << model;
        // A further point starts a new fit with its own errors.
        stats.Add(5, 3);
        // The line gives 2.5 at x = 5, so the added point lies off it, and the zero variance left
        // by the scaling must not persist.
        EXPECT_GT(stats.SlopeVariance(), 0.0) << model;
    }
}

TEST(StatAccumulatorTest, TwoPointsGiveTheLineWithoutErrors)
{
    CStatAccumulator stats;
    stats.Add(1, 2);
    stats.Add(3, 8);
    stats.ScaleToResidualVariance();
    // Two points leave no degrees of freedom for a residual variance. The slope is (8 - 2) / (3 -
    // 1) = 3 and the intercept 2 - 3 = -1.
    EXPECT_EQ(stats.GetWeight(), 2.0);
    EXPECT_DOUBLE_EQ(stats.Slope(), 3.0);
    EXPECT_DOUBLE_EQ(stats.Intercept(), -1.0);
    EXPECT_EQ(stats.SlopeVariance(), 0.0);
    EXPECT_EQ(stats.InterceptVariance(), 0.0);
}

// Identical x: every result with the zero denominator is 0, nothing is NaN.
TEST(StatAccumulatorTest, VerticalSetGivesZeros)
{
    // The mean of x is 2 and Sxx is 0, the denominator of the slope, although y varies.
    const double x[] = {2, 2, 2, 2};
    const double y[] = {1, 4, 2, 7};
    CStatAccumulator stats(4, x, y, 0);
    stats.ScaleToResidualVariance();
    EXPECT_EQ(stats.Slope(), 0.0);
    EXPECT_EQ(stats.Intercept(), 0.0);
    EXPECT_EQ(stats.SlopeVariance(), 0.0);
    EXPECT_EQ(stats.InterceptVariance(), 0.0);
    EXPECT_EQ(stats.Correlation(), 0.0);
    EXPECT_FALSE(std::isnan(stats.ResidualDeviation()));
}

TEST(StatAccumulatorTest, EmptyAccumulatorGivesZeros)
{
    for (int model : {0, 1}) {
        CStatAccumulator stats(model);
        // Scaling comes first so that a division by the zero count here would show up in the
        // results read below.
        stats.ScaleToResidualVariance();
        EXPECT_EQ(stats.GetCount(), 0);
        EXPECT_EQ(stats.Slope(), 0.0);
        EXPECT_EQ(stats.Intercept(), 0.0);
        EXPECT_EQ(stats.InverseIntercept(), 0.0);
        EXPECT_EQ(stats.SlopeVariance(), 0.0);
        EXPECT_EQ(stats.InterceptVariance(), 0.0);
        EXPECT_EQ(stats.ResidualDeviation(), 0.0);
        EXPECT_EQ(stats.Covariance(), 0.0);
        EXPECT_EQ(stats.Correlation(), 0.0);
    }
}

TEST(StatAccumulatorTest, LineThroughOrigin)
{
    const double x[] = {1, 2, 3, 4, 5};
    const double y[] = {2.1, 3.9, 6.2, 7.8, 10.1};
    CStatAccumulator stats(5, x, y, CStatAccumulator::LineThroughOrigin);
    EXPECT_NEAR(stats.Slope(), 2.003636363636364, 1e-14);  // sum xy / sum x^2 = 110.2 / 55
    EXPECT_EQ(stats.Intercept(), 0.0);
    EXPECT_EQ(stats.InverseIntercept(), 0.0);
    // No scaling has been done, so this is the unit-variance value 1 / sum x^2.
    EXPECT_NEAR(stats.SlopeVariance(), 1.0 / 55, 1e-15);
    EXPECT_EQ(stats.InterceptVariance(), 0.0);
    // SSR is 220.91 - 110.2^2 / 55, about 0.1093, and sqrt(SSR / 5) gives 0.1478. It is slightly
    // above the 0.1463 of the line with intercept, which has one more parameter to fit.
    EXPECT_NEAR(stats.ResidualDeviation(), 0.1478328294207531, 1e-12);
    // The correlation does not depend on the model.
    EXPECT_NEAR(stats.Correlation(), 0.9986517555689657, 1e-12);
}

TEST(StatAccumulatorTest, InverseInterceptAndCovariance)
{
    const double x[] = {1, 2, 3, 4, 5};
    const double y[] = {2.1, 3.9, 6.2, 7.8, 10.1};
    const CStatAccumulator stats(5, x, y, 0);
    // This is the intercept of x fitted on y: the slope is 19.9 / 39.708, about 0.50116, and 3 -
    // 0.50116 * 6.02 is about -0.017.
    EXPECT_NEAR(stats.InverseIntercept(), -0.01697390953963973, 1e-12);
    // Sxy / n = 19.9 / 5, with divisor n and not n - 1.
    EXPECT_NEAR(stats.Covariance(), 3.98, 1e-12);
}

TEST(StatAccumulatorTest, UnknownModelIsTheLineWithIntercept)
{
    const double x[] = {1, 3};
    const double y[] = {2, 8};
    // Values above the known models and a negative one must both fall back.
    for (int model : {2, 7, -1}) {
        const CStatAccumulator stats(2, x, y, model);
        EXPECT_EQ(stats.GetModel(), CStatAccumulator::LineWithIntercept) << model;
        EXPECT_DOUBLE_EQ(stats.Intercept(), -1.0);
    }
}

TEST(StatAccumulatorTest, ResetClearsAndSetsTheModel)
{
    CStatAccumulator stats;
    stats.Add(1, 1);
    stats.Add(2, 3);
    stats.Reset(CStatAccumulator::LineThroughOrigin);
    EXPECT_EQ(stats.GetCount(), 0);
    EXPECT_EQ(stats.GetWeight(), 0.0);
    // The points added have positive coordinates, so each sum was positive and a leftover could
    // not be cancelled by another.
    EXPECT_EQ(stats.GetSumX() + stats.GetSumXX() + stats.GetSumY() + stats.GetSumYY() + stats.GetSumXY(), 0.0);
    EXPECT_EQ(stats.GetModel(), CStatAccumulator::LineThroughOrigin);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
