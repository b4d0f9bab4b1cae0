#include <gtest/gtest.h>

#include "operation/frames/InstrumentFrameLayout.h"

namespace VESTRA_TEST_FILE {

namespace {

using R = SInstrumentFrameRect;

// A dialog font 16 high without leading: two lines are 32 pixels.
TEST(InstrumentFrameLayoutTest, PartsStackFromTheBottomAndTheHeaderTakesTenMore)
{
    struct Case {
        const char* name;
        SInstrumentFrameParts parts;
        R header, statusView, buttonBar, statusBar, view;
    };
    const Case cases[] = {
        {"all parts", {32, 800, 600, 40, true, 23},
         {0, 0, 800, 42}, {0, 560, 800, 600}, {0, 528, 800, 560}, {0, 505, 800, 528}, {0, 42, 800, 505}},
        {"no status view", {32, 800, 600, -1, true, 23},
         {0, 0, 800, 42}, {}, {0, 568, 800, 600}, {0, 545, 800, 568}, {0, 42, 800, 545}},
        // Without a button bar there is no status bar and the view's bottom stays 0.
        {"no button bar", {32, 800, 600, 40, false, 23},
         {0, 0, 800, 42}, {0, 560, 800, 600}, {}, {}, {0, 42, 800, 0}},
    };
    for (const Case& c : cases) {
        const SInstrumentFrameLayout l = LayOutInstrumentFrame(c.parts);
        EXPECT_EQ(l.header, c.header) << c.name;
        EXPECT_EQ(l.statusView, c.statusView) << c.name;
        EXPECT_EQ(l.buttonBar, c.buttonBar) << c.name;
        EXPECT_EQ(l.statusBar, c.statusBar) << c.name;
        EXPECT_EQ(l.view, c.view) << c.name;
    }
}

} // namespace

}  // namespace VESTRA_TEST_FILE
