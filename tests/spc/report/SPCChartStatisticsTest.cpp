// The figures under the SPC charts against values worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "spc/report/SPCChartStatistics.h"

namespace VESTRA_TEST_FILE {

namespace {

// Feeds short lists to the two calculations and compares the results with figures that can be
// checked on paper. ControlStatistics gives count, mean, deviation and coefficient, from which the
// limits follow for a given number of sigmas; RegressionLine fits y over x. Much of the weight
// lies on inputs whose formulas would divide by zero, where finite figures are expected.
TEST(SPCControlStatistics, ThreeValues)
{
    const std::vector<double> values{10.0, 12.0, 14.0};
    const SControlStatistics s = ControlStatistics(values);
    EXPECT_EQ(s.count, 3u);
    EXPECT_DOUBLE_EQ(s.mean, 12.0);
    // The squared deviations 4 + 0 + 4 are divided by n - 1 = 2, giving a variance of 4; dividing
    // by n would give about 1.63 here.
    EXPECT_DOUBLE_EQ(s.standardDeviation, 2.0);
    // Deviation over mean, 2 / 12, as a fraction and not a percentage.
    EXPECT_DOUBLE_EQ(s.coefficient, 0.16666666666666666);
    EXPECT_DOUBLE_EQ(s.UpperLimit(3.0), 18.0);
    EXPECT_DOUBLE_EQ(s.LowerLimit(3.0), 6.0);
}

TEST(SPCControlStatistics, OneValueHasNoSpreadAndItsLimitsLieOnTheMean)
{
    const std::vector<double> values{7.5};
    const SControlStatistics s = ControlStatistics(values);
    EXPECT_DOUBLE_EQ(s.mean, 7.5);
    // With one value n - 1 is 0, so the deviation has to be set to 0 and not computed as 0 / 0.
    EXPECT_DOUBLE_EQ(s.standardDeviation, 0.0);
    EXPECT_DOUBLE_EQ(s.UpperLimit(3.0), 7.5);
    EXPECT_DOUBLE_EQ(s.LowerLimit(3.0), 7.5);
}

TEST(SPCControlStatistics, AllZeroHasNoCoefficient)
{
    const std::vector<double> values{0.0, 0.0, 0.0};
    const SControlStatistics s = ControlStatistics(values);
    EXPECT_DOUBLE_EQ(s.mean, 0.0);
    // Deviation and mean are both 0; the quotient would be NaN, and 0 is expected in its place.
    EXPECT_DOUBLE_EQ(s.coefficient, 0.0);
}

TEST(SPCControlStatistics, NoValues)
{
    const SControlStatistics s = ControlStatistics({});
    EXPECT_EQ(s.count, 0u);
    EXPECT_DOUBLE_EQ(s.mean, 0.0);
}

struct SLineCase {
    const char* name;
    std::vector<double> x;
    std::vector<double> y;
    double slope;
    double intercept;
    double correlation;
};

TEST(SPCRegressionLine, Cases)
{
    // For the three points the means are 2 and 4, Sxx is 2 and Sxy 3.9, so the slope is 1.95 and
    // the intercept 4 - 1.95 * 2 = 0.1. Equal x values leave no slope to compute: the line is flat
    // at the mean of y, 9 / 3 = 3. Equal y values give correlation 0.
    const std::vector<SLineCase> cases{
        {"three points", {1, 2, 3}, {2, 4.1, 5.9}, 1.950000000000001, 0.09999999999999787, 0.9990152631781923},
        {"all x equal", {2, 2, 2}, {1, 2, 6}, 0.0, 3.0, 0.0},
        {"rising pair", {1, 3}, {1, 5}, 2.0, -1.0, 1.0},
        {"falling pair", {1, 3}, {3, 1}, -1.0, 4.0, -1.0},
        {"equal y", {1, 3}, {2, 2}, 0.0, 2.0, 0.0},
    };
    for (const SLineCase& c : cases) {
        const SRegressionLine line = RegressionLine(c.x, c.y);
        EXPECT_EQ(line.count, c.x.size()) << c.name;
        EXPECT_NEAR(line.slope, c.slope, 1e-12) << c.name;
        EXPECT_NEAR(line.intercept, c.intercept, 1e-12) << c.name;
        EXPECT_NEAR(line.correlation, c.correlation, 1e-12) << c.name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
