// The page's scroll ranges and scroll steps.
#include <gtest/gtest.h>

#include "reports/output/pages/PageScroll.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(PageScroll, Ranges)
{
    struct Case {
        int position, page, low, high;
        SScrollInfo expected;
    };
    const Case cases[] = {
        // Narrower than the page: the range collapses.
        {0, 500, 0, 300, {0, 0, 500, 0}},
        // Taller: maximum = high - 1.
        {0, 400, 0, 1000, {0, 999, 400, 0}},
        // Scrolled further than the content reaches: maximum = position + page.
        {700, 400, 0, 1000, {0, 1100, 400, 700}},
        // Content starting right of 0 with the position at 0: minimum 0.
        {0, 100, 50, 400, {0, 399, 100, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeScrollInfo(c.position, c.page, c.low, c.high), c.expected) << c.high;
}

TEST(PageScroll, Steps)
{
    const SScrollInfo info{0, 999, 400, 100};
    struct Case {
        int code, track, expected;
    };
    const Case cases[] = {
        {kScrollLineDown, 0, 150},   // 400 / 8 = 50
        {kScrollLineUp, 0, 50},
        {kScrollPageDown, 0, 500},
        {kScrollPageUp, 0, 0},       // clamped at the minimum
        {kScrollTop, 0, 0},
        {kScrollBottom, 0, 599},
        {kScrollThumbTrack, 800, 599},
        {kScrollThumbPosition, 300, 300},
        {kScrollEnd, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTarget(info, c.code, c.track), c.expected) << c.code;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
