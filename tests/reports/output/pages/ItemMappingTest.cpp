// Item rectangles (1/100 inch) to screen and printer pixels and back, against values
// worked out by hand.
#include <gtest/gtest.h>

#include "reports/output/pages/ItemMapping.h"

namespace VESTRA_TEST_FILE {

namespace {

struct ScreenCase {
    SReportRect item;
    int rx, ry, offset;
    SPixelRect expected;
};

TEST(ItemMapping, ScreenRectangles)
{
    const ScreenCase cases[] = {
        // v = (50 × 96 + 50) / 100 = 48; right (399 × 96 + 50) / 100 + 1 = 384.
        {{100, 200, 399, 299}, 96, 96, 50, {96, 240, 384, 336}},
        {{100, 200, 399, 299}, 96, 96, 0, {96, 192, 384, 288}},
        // The offset is converted with the horizontal resolution: (100 × 120 + 50) / 100 = 120;
        // bottom (99 × 144 + 50) / 100 + 120 + 1 = 264.
        {{0, 0, 99, 99}, 120, 144, 100, {0, 120, 120, 264}},
        // No resolution read yet.
        {{100, 200, 399, 299}, 0, 0, 50, {0, 0, 0, 0}},
    };
    for (const ScreenCase& c : cases)
        EXPECT_EQ(ItemToScreenRect(c.item, c.rx, c.ry, c.offset), c.expected) << c.rx;
}

TEST(ItemMapping, DeviceRectanglesSubtractTheOrigin)
{
    // 600 dpi: 100 → 600, 399 → 2394; w = 300 - 20.
    EXPECT_EQ(ItemToDeviceRect({100, 200, 399, 299}, 600, 600, 50, 10, 20), (SPixelRect{590, 1480, 2384, 2074}));
}

TEST(ItemMapping, DeviceToLogicalRoundsToTheNearestValue)
{
    // The old form (v × 100 − 50) / resolution gave 99 for 600 px at 600 dpi.
    EXPECT_EQ(DeviceToLogical({600, 1200, 2394, 1794}, 600, 600), (SReportRect{100, 200, 399, 299}));
    EXPECT_EQ(DeviceToLogical({-600, 5, 8, 3}, 600, 600), (SReportRect{-100, 1, 1, 1}));
    EXPECT_EQ(DeviceToLogical({600, 600, 600, 600}, 0, 600), (SReportRect{}));
}

TEST(ItemMapping, PixelsToLogicalAndTwips)
{
    // (96 × 100 + 50) / 96 = 100; (384 × 100 + 50) / 96 = 400.
    EXPECT_EQ(PixelsToLogical({96, 240, 384, 336}, 96, 96), (SReportRect{96 * 100 / 96, 250, 400, 350}));
    EXPECT_EQ(PixelsToLogical({96, 240, 384, 336}, 0, 96), (SReportRect{}));
    // (300 + 600 × 1440) / 600 = 1440; (300 + 1 × 1440) / 600 = 2.
    EXPECT_EQ(DeviceToTwips({600, 1, 0, 1200}, 600, 600), (SPixelRect{1440, 2, 0, 2880}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
