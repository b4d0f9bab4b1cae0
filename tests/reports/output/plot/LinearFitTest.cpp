// The least-squares line: its numbers against values worked out independently (exact
// rational sums over the same doubles, centred two-pass formulas), and the cases
// where a line cannot be fitted.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/data/DynamicTable.h"
#include "reports/model/graph/LinearFitRecord.h"
#include "storage/reflection/VXPoint.h"

namespace VESTRA_TEST_FILE {

namespace {

using Points = TDynamicTableBase<CVXPoint, 0>;
using Weights = TDynamicTableBase<double, 0>;

Points MakePoints(std::initializer_list<std::pair<double, double>> xy)
{
    Points points;
    for (const auto& [x, y] : xy)
        points.Append(CVXPoint(x, y));
    return points;
}

Weights MakeWeights(std::initializer_list<double> values)
{
    Weights weights;
    for (const double w : values)
        weights.Append(w);
    return weights;
}

// The allowed error is 1e-12 absolute up to a magnitude of 1 and relative above it: an expected
// 8.537 may be off by about 8.5e-12. The floor of 1.0 keeps an expected value near 0, such as the
// intercept 0.05, from demanding more digits than the subtraction of larger numbers leaves.
void ExpectNear(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected)));
}

// Relative to the value itself, for standard errors far below 1.
void ExpectRelative(double actual, double expected)
{
    // For an expected 3.575e-05 this allows about 3.6e-17, where ExpectNear would let 1e-12 pass,
    // an error in the eighth digit. An expected 0 would leave no tolerance at all.
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected));
}

// Compares exactly, since a cleared record holds plain zeros and not the rounded result of a
// calculation.
void ExpectCleared(const SLinearFit& fit)
{
    EXPECT_EQ(fit.valid, 0);
    EXPECT_EQ(fit.slope, 0.0);
    EXPECT_EQ(fit.intercept, 0.0);
    EXPECT_EQ(fit.slopeError, 0.0);
    EXPECT_EQ(fit.interceptError, 0.0);
    EXPECT_EQ(fit.correlation, 0.0);
}

struct Reference {
    const char* name;
    Points points;
    double slope, intercept, slopeError, interceptError, correlation;
};

}  // namespace

TEST(LinearFit, ANewFitIsClearedAndNotValid)
{
    ExpectCleared(SLinearFit{});
}

TEST(LinearFit, MatchesIndependentlyComputedStatistics)
{
    // The first case by hand: the mean x is 3 and the mean y 6.02, the x spread is 10 and the xy
    // spread 19.9, so the slope is 1.99 and the intercept 6.02 - 3 * 1.99 = 0.05. The squared
    // residuals add up to 0.067; divided by 5 - 2 and by 10, the root is the slope error 0.04726.
    // Times the root of the mean x², 11, that gives the intercept error 0.1567.
    const Reference cases[] = {
        {"rising", MakePoints({{1, 2.0}, {2, 4.1}, {3, 5.9}, {4, 8.2}, {5, 9.9}}), 1.99, 0.049999999999999822,
         0.04725815626252592, 0.15673757260678275, 0.99915513367218944},
        {"BET-like", MakePoints({{0.05, 1.8}, {0.1, 2.3}, {0.15, 2.61}, {0.2, 3.2}, {0.25, 3.5}, {0.3, 3.95}}),
         8.5371428571428591, 1.3993333333333331, 0.31812375121709374, 0.061945700748880395, 0.99723437982204099},
        // Close to its line and far from the origin: a residual sum expanded from raw
        // sums of squares of about 2.4e7 would come out 0.6% high here.
        {"close fit far out",
         MakePoints({{1000, 2003.0001}, {1001, 2004.9998}, {1002, 2007.00015}, {1003, 2008.99995}, {1004, 2011.00008},
                     {1005, 2012.9999}}),
         1.9999897142857144, 3.0103080952381203, 3.57535022798166e-05, 0.03584293804597632, 0.9999999993608369},
    };
    for (const Reference& c : cases) {
        SCOPED_TRACE(c.name);
        SLinearFit fit;
        ASSERT_TRUE(fit.Fit(c.points));
        EXPECT_EQ(fit.valid, 1);
        ExpectNear(fit.slope, c.slope);
        ExpectNear(fit.intercept, c.intercept);
        // The errors go through the relative check because in the last case the slope error is
        // only about 3.6e-05.
        ExpectRelative(fit.slopeError, c.slopeError);
        ExpectRelative(fit.interceptError, c.interceptError);
        ExpectNear(fit.correlation, c.correlation);
    }
}

// With two points the residuals have n - 2 = 0 degrees of freedom, so the usual error formula
// would divide by 0. The errors must come out as exactly 0 instead. In the first case the slope is
// (7 - 3) / (3 - 1) = 2 and the intercept 3 - 2 * 1 = 1; the falling line shows that the
// correlation carries the sign of the slope.
TEST(LinearFit, TwoPointsGiveTheExactLineWithoutErrors)
{
    struct Case {
        Points points;
        double slope, intercept, correlation;
    };
    const Case cases[] = {
        {MakePoints({{1, 3}, {3, 7}}), 2.0, 1.0, 1.0},
        {MakePoints({{0, 5}, {2, 1}}), -2.0, 5.0, -1.0},
    };
    for (const Case& c : cases) {
        SLinearFit fit;
        ASSERT_TRUE(fit.Fit(c.points));
        ExpectNear(fit.slope, c.slope);
        ExpectNear(fit.intercept, c.intercept);
        ExpectNear(fit.correlation, c.correlation);
        EXPECT_EQ(fit.slopeError, 0.0);
        EXPECT_EQ(fit.interceptError, 0.0);
    }
}

TEST(LinearFit, PointsOnALineHaveNoErrors)
{
    SLinearFit fit;
    ASSERT_TRUE(fit.Fit(MakePoints({{0, 1}, {1, 3}, {2, 5}, {3, 7}})));
    ExpectNear(fit.slope, 2.0);
    ExpectNear(fit.intercept, 1.0);
    ExpectNear(fit.correlation, 1.0);
    // With four points the errors are calculated from residuals that may keep a rounding
    // remainder, so an absolute tolerance is used here and not the exact 0 of the two-point case.
    EXPECT_NEAR(fit.slopeError, 0.0, 1e-12);
    EXPECT_NEAR(fit.interceptError, 0.0, 1e-12);
}

// Without any spread in y the correlation would be 0 / 0; it has to be reported as 0 while the fit
// itself still succeeds.
TEST(LinearFit, AFlatLineHasSlopeZeroAndNoCorrelation)
{
    SLinearFit fit;
    ASSERT_TRUE(fit.Fit(MakePoints({{1, 4}, {2, 4}, {3, 4}})));
    EXPECT_EQ(fit.slope, 0.0);
    ExpectNear(fit.intercept, 4.0);
    EXPECT_EQ(fit.correlation, 0.0);
}

TEST(LinearFit, FailsWithoutDistinctXAndLeavesTheRecordCleared)
{
    const std::pair<const char*, Points> cases[] = {
        {"empty", Points()},
        {"one point", MakePoints({{2, 3}})},
        {"all x equal", MakePoints({{2, 1}, {2, 5}, {2, 9}})},
        // 3 * 0.03 - 0.3^2 is not exactly 0 in doubles; the fit must fail all the same.
        {"all x equal, inexact", MakePoints({{0.1, 1}, {0.1, 2}, {0.1, 3}})},
    };
    // The record is filled by a successful fit before each failing one, so the zeros checked
    // afterwards show that a failed Fit clears old results and does not just leave a new record
    // untouched.
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        SLinearFit fit;
        ASSERT_TRUE(fit.Fit(MakePoints({{0, 0}, {1, 1}, {2, 3}})));  // a result to be cleared
        EXPECT_FALSE(fit.Fit(points));
        ExpectCleared(fit);
    }
}

TEST(LinearFit, FitPointsTakesACountOfARawArray)
{
    const CVXPoint points[] = {CVXPoint(1, 2.0), CVXPoint(2, 4.1), CVXPoint(3, 5.9), CVXPoint(4, 8.2),
                               CVXPoint(5, 9.9)};
    SLinearFit fit;
    // The first two points give (4.1 - 2.0) / (2 - 1) = 2.1, while all five would give 1.99, so
    // the slope shows that the count is respected.
    ASSERT_TRUE(fit.FitPoints(points, 2));  // only the first two
    ExpectNear(fit.slope, 2.1);
    // A count of 0 and a null array are both refused with false, even when the other argument
    // looks usable.
    EXPECT_FALSE(fit.FitPoints(points, 0));
    EXPECT_FALSE(fit.FitPoints(nullptr, 3));
}

TEST(LinearFit, WeightedFitReplacesOnlySlopeAndIntercept)
{
    const Points points = MakePoints({{1, 2.0}, {2, 4.1}, {3, 5.9}, {4, 8.2}, {5, 9.9}});
    SLinearFit unweighted;
    ASSERT_TRUE(unweighted.Fit(points));
    SLinearFit fit;
    ASSERT_TRUE(fit.FitWeighted(points, MakeWeights({1, 2, 3, 4, 5})));
    EXPECT_EQ(fit.valid, 1);
    // By hand: the weights add up to 15, the weighted mean x is 55 / 15 and the mean y 110.2 / 15.
    // The weighted spreads are 23.3333 for x and 46.1333 for xy, so the slope is 1.97714.
    ExpectNear(fit.slope, 1.9771428571428573);
    ExpectNear(fit.intercept, 0.097142857142856795);
    // Compared exactly: the errors and the correlation are those of the unweighted fit of the same
    // points, and the weights have no part in them.
    EXPECT_EQ(fit.slopeError, unweighted.slopeError);
    EXPECT_EQ(fit.interceptError, unweighted.interceptError);
    EXPECT_EQ(fit.correlation, unweighted.correlation);
}

TEST(LinearFit, EqualWeightsGiveTheUnweightedLine)
{
    const Points points = MakePoints({{0.05, 1.8}, {0.1, 2.3}, {0.15, 2.61}, {0.2, 3.2}});
    SLinearFit unweighted;
    ASSERT_TRUE(unweighted.Fit(points));
    SLinearFit fit;
    // A common factor of 3 cancels out of the slope and the intercept, but it can change the
    // rounding of the sums, hence ExpectNear and not an exact comparison.
    ASSERT_TRUE(fit.FitWeighted(points, MakeWeights({3, 3, 3, 3})));
    ExpectNear(fit.slope, unweighted.slope);
    ExpectNear(fit.intercept, unweighted.intercept);
}

// The return value and the valid flag differ here. A wrong number of weights is ignored and the
// call returns true; weights that match in number but give no line return false. In both
// situations the record keeps the unweighted line and stays valid, so a caller cannot take false
// to mean an empty record.
TEST(LinearFit, WeightedFitKeepsTheUnweightedLineWhereWeightsCannotApply)
{
    const Points points = MakePoints({{1, 2.0}, {2, 4.1}, {3, 5.9}, {4, 8.2}, {5, 9.9}});
    SLinearFit unweighted;
    ASSERT_TRUE(unweighted.Fit(points));
    struct Case {
        const char* name;
        Weights weights;
        bool result;
    };
    // In the last case the weighted mean x is 3, the one x with a weight, so the weighted spread 7
    // * (3 - 3)² is 0 and no slope can be formed.
    const Case cases[] = {
        {"fewer weights", MakeWeights({1, 2, 3}), true},
        {"more weights", MakeWeights({1, 2, 3, 4, 5, 6}), true},
        {"all weights zero", MakeWeights({0, 0, 0, 0, 0}), false},
        {"weight on one x only", MakeWeights({0, 0, 7, 0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SLinearFit fit;
        EXPECT_EQ(fit.FitWeighted(points, c.weights), c.result);
        EXPECT_EQ(fit.valid, 1);  // the unweighted line stands
        EXPECT_EQ(fit.slope, unweighted.slope);
        EXPECT_EQ(fit.intercept, unweighted.intercept);
    }
}

// Here the unweighted line already fails because both x are 2, so there is nothing to fall back on
// and the record ends up cleared.
TEST(LinearFit, WeightedFitOfAnImpossibleLineFails)
{
    SLinearFit fit;
    EXPECT_FALSE(fit.FitWeighted(MakePoints({{2, 1}, {2, 5}}), MakeWeights({1, 1})));
    ExpectCleared(fit);
}

}  // namespace VESTRA_TEST_FILE
