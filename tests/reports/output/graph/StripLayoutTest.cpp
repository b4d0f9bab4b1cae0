// Stacked strip heights and the styles of curves a black-only printer draws.
#include <gtest/gtest.h>

#include "reports/output/graph/StripLayout.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(StripLayout, StripHeightIsTheShareOrAtLeastEighty)
{
    struct SCase {
        std::size_t curves;
        std::int32_t height;
        std::int32_t strip;
    };
    const SCase cases[] = {
        {3, 300, 80},   // (300 - 45 - 50) / 3 = 68, raised
        {4, 100, 80},   // (100 - 60 - 50) / 4 < 0: no huge unsigned share
        {2, 500, 210},  // (500 - 30 - 50) / 2
        {0, 200, 135},  // counted as one curve: 200 - 15 - 50
        {1, 0, 80},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(StackedStripHeight(c.curves, c.height), c.strip) << c.curves << " in " << c.height;
}

TEST(StripLayout, FreeStyleSkipsTakenIndices)
{
    EXPECT_EQ(PickFreeStyle(0, {}), 0);
    EXPECT_EQ(PickFreeStyle(0, {0, 1, 3}), 2);
    EXPECT_EQ(PickFreeStyle(9, {}), 9);  // symbol 9 is kept
    EXPECT_EQ(PickFreeStyle(2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
