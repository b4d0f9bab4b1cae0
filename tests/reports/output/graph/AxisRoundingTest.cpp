#include <gtest/gtest.h>

#include "reports/output/graph/AxisRounding.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SRoundCase {
    double a;
    double b;
    double floorTo;
    double ceilTo;
};

TEST(AxisRounding, FloorAndCeilToMultiples)
{
    const SRoundCase cases[] = {
        {0.35, 0.05, 0.35, 0.35},       // on a multiple within the tolerance
        {0.37, 0.05, 0.35, 0.40},
        {-0.37, 0.05, -0.40, -0.35},
        {100, 20, 100, 100},
        {0, 20, 0, 0},
        {7, 2, 6, 8},
    };
    for (const SRoundCase& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(FloorTo(c.a, c.b), c.floorTo, 1e-12);
        EXPECT_NEAR(CeilTo(c.a, c.b), c.ceilTo, 1e-12);
    }
}

TEST(AxisRounding, LogFloorAndCeilWithinADecade)
{
    const SRoundCase cases[] = {
        // a, b, LogFloor, LogCeil
        {1, 10, 1, 1},           // below one step of 10 within its decade: the decade's start
        {1000, 10, 1000, 1000},  // a power of ten stays
        {350, 2, 200, 400},
        {0.035, 5, 0.01, 0.05},
        {7, 0.5, 7, 7},
        {7.2, 0.5, 7, 7.5},
    };
    for (const SRoundCase& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(LogFloor(c.a, c.b), c.floorTo, c.floorTo * 1e-12);
        EXPECT_NEAR(LogCeil(c.a, c.b), c.ceilTo, c.ceilTo * 1e-12);
    }
}

TEST(AxisRounding, StepsGoDownTheOneTwoFiveSequence)
{
    // 5 -> 2 -> 1 -> 0.5 on linear axes; decades above ten on logarithmic axes.
    EXPECT_EQ(StepDown({2, 1}, false), (STickStep{1, 1}));
    EXPECT_EQ(StepDown({1, 1}, false), (STickStep{0, 1}));
    EXPECT_EQ(StepDown({0, 1}, false), (STickStep{2, 0}));
    EXPECT_EQ(StepDown({0, 3}, true), (STickStep{0, 2}));
    EXPECT_EQ(StepDown({0, 2}, true), (STickStep{0, 1}));
    EXPECT_EQ(StepDown({0, 1}, true), (STickStep{2, 0}));
    EXPECT_EQ(StepDown({2, 0}, true), (STickStep{1, 0}));
    EXPECT_EQ((STickStep{0, 2}).Value(), 100.0);
    EXPECT_EQ((STickStep{1, -1}).Value(), 0.2);
    EXPECT_EQ((STickStep{2, -2}).Value(), 0.05);
}

TEST(AxisRounding, ScientificOutsideExponentsMinusFiveToEight)
{
    struct {
        double a;
        double b;
        double s;
        bool scientific;
    } const cases[] = {
        {1e-5, 9e-5, 1e-5, false},     // exponent -5
        {0, 9e8, 1e8, false},          // exponent 8; 0 takes the step's exponent
        {0, 5e-6, 1e-6, true},         // 0 takes the step's exponent, -6
        {1e-6, 1e-5, 1e-6, true},
        {0, 1e9, 1e8, true},           // exponent 9
        {-2e9, 0, 1e8, true},          // by the magnitude
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeedsScientific(c.a, c.b, c.s), c.scientific) << c.a << " " << c.b;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
