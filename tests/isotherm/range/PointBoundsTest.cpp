// A point on a range's bound at the precision points are stored in: values worked out by
// hand from the single-precision unit at the bound (2^-23 relative: 3.58e-8 at 0.30,
// 5.96e-9 at 0.05, 9.06e-5 at 760 mmHg).
#include "isotherm/range/PointBounds.h"

#include <gtest/gtest.h>

#include "isotherm/range/PressureRange.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SCase {
    double value;
    double lower;
    double upper;
    bool inside;
};

}  // namespace

TEST(PointBounds, ABoundAtSinglePrecisionIsInsideAndNoFurther)
{
    const SCase cases[] = {
        {0.3000000119, 0.05, 0.30, true},   // 0.30 stored in single precision
        {0.300000013, 0.05, 0.30, true},    // 0.30 of a single-precision p°
        {0.300000030, 0.05, 0.30, true},    // 3.0e-8 above: within the unit
        {0.3000001, 0.05, 0.30, false},     // 1e-7 above: a point beyond the bound
        {0.299999988, 0.30, 0.50, true},    // just below a lower bound
        {0.2999999, 0.30, 0.50, false},
        {0.049999999, 0.05, 0.30, true},    // 1e-9 below 0.05
        {0.0499999, 0.05, 0.30, false},     // 1e-7 below 0.05: 17 units away
        {0.2, 0.05, 0.30, true},
        {0.0, 0.0, 0.30, true},
        {-1e-30, 0.0, 0.30, false},         // a bound of 0 has no width
        {760.00009, 100.0, 760.0, true},    // absolute pressures, mmHg
        {760.0001, 100.0, 760.0, false},
        {0.2, 0.30, 0.05, false},           // a lower bound above the upper: nothing
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IsWithinAtStoredPrecision(c.value, c.lower, c.upper), c.inside)
            << c.value << " in [" << c.lower << ", " << c.upper << "]";
    EXPECT_TRUE(IsWithinAtStoredPrecision(static_cast<double>(0.3f), 0.05, 0.30));
}

TEST(PointBounds, ARangeTakesItsPointsWhicheverBoundIsTheLarger)
{
    EXPECT_TRUE(CPressureRange(0.30, 0.05, 1).ContainsPoint(0.300000030));
    EXPECT_TRUE(CPressureRange(0.30, 0.05, 1).ContainsPoint(0.049999999));
    EXPECT_FALSE(CPressureRange(0.30, 0.05, 1).ContainsPoint(0.3000001));
}

}  // namespace VESTRA_TEST_FILE
