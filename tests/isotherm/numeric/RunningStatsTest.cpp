/*
 * Checks CRunningStats, which takes values one at a time through Add and answers count, mean,
 * population deviation, minimum and maximum without keeping a list for the caller. The tests
 * compare it with hand-worked numbers and a two-pass computation, and cover empty, rounded and
 * negative input.
 */
#include "isotherm/numeric/RunningStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

TEST(RunningStatsTest, NoValues)
{
    CRunningStats stats;
    stats.Add(5);
    stats.Reset();
    EXPECT_EQ(stats.Mean(), 0);
    EXPECT_EQ(stats.StdDev(), 0);
    EXPECT_EQ(stats.RelativeStdDev(), 0);
    // The empty limits are the largest double and its negative, so the first value added replaces
    // both.
    EXPECT_EQ(stats.GetMin(), 1.7976931348623157e308);
    EXPECT_EQ(stats.GetMax(), -1.7976931348623157e308);
}

TEST(RunningStatsTest, KnownPopulationStatistics)
{
    CRunningStats stats;
    // The sum is 40 and the sum of squares 232, so the variance is 232 / 8 - 25 = 4. Division is
    // by n, not n - 1.
    for (double x : {2, 4, 4, 4, 5, 5, 7, 9})
        stats.Add(x);
    EXPECT_EQ(stats.GetCount(), 8);
    EXPECT_DOUBLE_EQ(stats.Mean(), 5.0);
    EXPECT_DOUBLE_EQ(stats.StdDev(), 2.0);
    EXPECT_DOUBLE_EQ(stats.RelativeStdDev(), 0.4);
    EXPECT_EQ(stats.GetMin(), 2);
    EXPECT_EQ(stats.GetMax(), 9);
}

TEST(RunningStatsTest, AgreesWithTwoPassComputation)
{
    std::vector<double> values;
    unsigned seed = 12345;
    for (int i = 0; i < 500; ++i) {
        // Unsigned overflow wraps, so the sequence repeats on each run; values lie from 100.00 to
        // 109.99.
        seed = seed * 1103515245u + 12345u;
        values.push_back(100.0 + ((seed >> 16) % 1000) / 100.0);
    }
    CRunningStats stats;
    for (double x : values)
        stats.Add(x);

    double sum = 0;
    for (double x : values)
        sum += x;
    const double mean = sum / values.size();
    double squares = 0;
    for (double x : values)
        squares += (x - mean) * (x - mean);
    const double deviation = std::sqrt(squares / values.size());

    EXPECT_NEAR(stats.Mean(), mean, 1e-12 * mean);
    // Looser than the mean's tolerance, because subtracting two nearly equal squares loses digits.
    EXPECT_NEAR(stats.StdDev(), deviation, 1e-7 * deviation);
    EXPECT_NEAR(stats.RelativeStdDev(), deviation / mean, 1e-7 * deviation / mean);
}

TEST(RunningStatsTest, RoundingBelowZeroVarianceGivesNoSpread)
{
    // Seven readings of 0.7 leave sum of squares / n - mean^2 at about -2.2e-16.
    CRunningStats stats;
    for (int i = 0; i < 7; ++i)
        stats.Add(0.7);
    EXPECT_EQ(stats.StdDev(), 0.0);
    EXPECT_EQ(stats.RelativeStdDev(), 0.0);
}

TEST(RunningStatsTest, RelativeDeviationNeedsAPositiveMean)
{
    CRunningStats negative;
    negative.Add(-1);
    negative.Add(-3);
    EXPECT_DOUBLE_EQ(negative.StdDev(), 1.0);
    // The mean is -2; the ratio would be -0.5, but 0 is answered.
    EXPECT_EQ(negative.RelativeStdDev(), 0.0);
    EXPECT_EQ(negative.GetMin(), -3);
    EXPECT_EQ(negative.GetMax(), -1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
