// Where the interactive editors' panes meet, and the rectangles of the four quadrants.
#include <gtest/gtest.h>

#include "reports/output/pages/PaneSplit.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(PaneSplit, ColumnShareKeepsTheRightWidthAndNeverGoesBelowZero)
{
    const struct {
        std::int32_t width, height;
        SPaneSplit expected;
    } cases[] = {
        {1400, 1000, {896, 500}},  // 64 % of the width leaves 504 on the right
        {1000, 1200, {550, 600}},  // 64 % would leave 360: the right keeps 450
        {450, 100, {0, 50}},       // exactly the minimum: nothing left of the split
        {300, 1000, {0, 500}},     // narrower than the minimum: not a negative split
        {0, 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitPanes(c.width, c.height, 0.64, 0.5, 450), c.expected) << c.width << " x " << c.height;
}

TEST(PaneSplit, SharesCountWholeHundredths)
{
    // 0.645 counts as 64 %, 0.999 as 99 %.
    EXPECT_EQ(SplitPanes(2000, 1000, 0.645, 0.999, 0).x, 1280);
    EXPECT_EQ(SplitPanes(2000, 1000, 0.645, 0.999, 0).y, 990);
}

TEST(PaneSplit, QuadrantsShiftedByTheScrollPosition)
{
    const SPaneSplit split{896, 500};
    const struct {
        std::int32_t quadrant;
        SPixelRect expected;
    } cases[] = {
        {0, {-10, -20, 886, 480}},
        {1, {886, -20, 1390, 480}},
        {2, {-10, 480, 886, 980}},
        {3, {886, 480, 1390, 980}},
        {4, {}},
        {-1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaneRect(c.quadrant, 1400, 1000, split, -10, -20), c.expected) << c.quadrant;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
