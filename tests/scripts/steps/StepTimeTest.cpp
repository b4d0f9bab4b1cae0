/*
 * Checks that times in minutes or seconds become whole milliseconds within 32 unsigned bits, each
 * table row running as its own test.
 */
#include "scripts/steps/StepTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace VESTRA_TEST_FILE {

namespace {

struct TimeCase {
    double value;
    // Picks the converter: true takes value as minutes, false as seconds.
    bool minutes;
    std::uint32_t milliseconds;
};

class StepTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(StepTimeTest, ConvertsToABoundedMillisecondCount)
{
    const TimeCase& c = GetParam();
    EXPECT_EQ(c.minutes ? MinutesToMilliseconds(c.value) : SecondsToMilliseconds(c.value), c.milliseconds);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// 71582.788 minutes is 4294967280 ms and still fits; 71582.79 would be 4294967400, so it stops at
// 4294967295, as infinity does. Half a millisecond (0.0005 s), NaN and negative times give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepTimeTest,
    ::testing::Values(TimeCase{1.5, true, 90000}, TimeCase{0.0005, false, 0}, TimeCase{0.25, true, 15000},
                      TimeCase{2.5, false, 2500}, TimeCase{71582.788, true, 4294967280u},
                      TimeCase{71582.79, true, 4294967295u}, TimeCase{4294967.2955, false, 4294967295u},
                      TimeCase{kNaN, true, 0}, TimeCase{kNaN, false, 0}, TimeCase{-3.0, true, 0},
                      TimeCase{0.0, false, 0}, TimeCase{kInfinity, true, 4294967295u},
                      TimeCase{-kInfinity, false, 0}));

}  // namespace

}  // namespace VESTRA_TEST_FILE
