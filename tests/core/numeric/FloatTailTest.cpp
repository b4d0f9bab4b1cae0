// Widened floats lose their binary tail for printing and export; true doubles do not.
#include "core/numeric/FloatTail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace VESTRA_TEST_FILE {

// The comparison is exact, so the result must be the very double that the decimal literal gives.
// Numbers a float holds exactly, such as 0.5 or 760, come back unchanged.
TEST(FloatTail, AWidenedFloatBecomesTheNumberItStoodFor)
{
    const struct {
        float stored;
        double expected;
    } cases[] = {
        {12.6f, 12.6}, {27.8f, 27.8}, {499.0f, 499.0}, {498.99997f, 498.99997}, {0.1f, 0.1}, {-77.35f, -77.35},
        {1e-9f, 1e-9}, {0.5f, 0.5},   {760.0f, 760.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutFloatTail(static_cast<double>(c.stored)), c.expected) << c.expected;
    // The tails the reports showed.
    EXPECT_EQ(static_cast<double>(12.6f), 12.600000381469727);
    EXPECT_EQ(WithoutFloatTail(12.600000381469727), 12.6);
}

// 1e300 is too large for a float and -1e-300 too small, so a plain trip through float would give
// infinity or zero instead of the value.
TEST(FloatTail, DoublesThatNoFloatHoldsAreLeftAlone)
{
    for (const double value : {12.6, 0.1, 1.0 / 3.0, 260.99186501603083, 1e300, -1e-300, 0.0,
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(WithoutFloatTail(value), value) << value;
    // NaN is not equal to itself, so it needs its own test.
    EXPECT_TRUE(std::isnan(WithoutFloatTail(std::nan(""))));
    EXPECT_EQ(WithoutFloatTail(INFINITY), INFINITY);
}

}  // namespace VESTRA_TEST_FILE
