// Placing an item on printer pages over a page of height 1100 whose printable area runs
// from 100 to 1000: a page advances the strip by 1100 + 1 - 100 = 1001 pixels.
#include <gtest/gtest.h>

#include "reports/output/pages/PrintPlacement.h"

namespace VESTRA_TEST_FILE {

namespace {

const SPrintArea kArea{1100, 100, 1000};

TEST(PrintPlacement, SpotsOnTheStrip)
{
    struct Case {
        int y;
        SPageSpot expected;
    };
    const Case cases[] = {
        {2500, {2, 498}},  // (2500 - 100) / 1001 = 2; 2500 - 2 × 1001
        {100, {0, 100}},
        {1100, {0, 1100}},
        {1101, {1, 100}},
        {40, {0, 40}},  // above the printable top stays on the first page
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPageSpot(c.y, kArea, std::nullopt, true), c.expected) << c.y;
}

TEST(PrintPlacement, AnItemThatFitsKeepsItsPlace)
{
    const SPixelRect device{10, 2500, 500, 2800};  // height 300
    const SPageSpot spot = FindPageSpot(device.top, kArea, std::nullopt, true);
    ASSERT_TRUE(FitsBelow(spot, 300, kArea));
    EXPECT_EQ(MakePageSegment(spot, device, kArea, false), (SPageSegment{2, 0, 0, 10, 498, 500, 798, 1}));
}

TEST(PrintPlacement, AnItemThatDoesNotFitMovesOrShrinks)
{
    const SPixelRect device{10, 2500, 500, 3100};  // height 600: 498 + 601 reaches 1000
    const SPageSpot spot = FindPageSpot(device.top, kArea, std::nullopt, true);
    ASSERT_FALSE(FitsBelow(spot, 600, kArea));
    EXPECT_EQ(MakePageSegment(NextPage(spot, kArea), device, kArea, false), (SPageSegment{3, 0, 0, 10, 100, 500, 700, 1}));
    // Shrunk to the room left: 2500 - 1 + 1000 - 498.
    EXPECT_EQ(FittedBottom(device, spot, kArea), 3001);
}

TEST(PrintPlacement, AnItemTallerThanAPageIsDroppedOrCut)
{
    const SPixelRect device{0, 0, 100, 1000};
    const SPageSpot fresh{1, 100};
    EXPECT_EQ(MakePageSegment(fresh, device, kArea, true), std::nullopt);
    EXPECT_EQ(MakePageSegment(fresh, device, kArea, false), (SPageSegment{1, 0, 0, 0, 100, 100, 1000, 1}));
}

TEST(PrintPlacement, BelowAChainTheSpotFollowsItsLastSegment)
{
    // Chain ends on page 4 at 700, gap 12.
    EXPECT_EQ(FindPageSpot(2500, kArea, SChainEnd{4, 700, 12}, true), (SPageSpot{4, 712}));
    // At or beyond the printable bottom the moving placement starts the next page.
    EXPECT_EQ(FindPageSpot(2500, kArea, SChainEnd{4, 990, 10}, true), (SPageSpot{5, 100}));
    EXPECT_EQ(FindPageSpot(2500, kArea, SChainEnd{4, 990, 10}, false), (SPageSpot{4, 1000}));
}

TEST(PrintPlacement, AnEmptyPrintableAreaPutsEverythingOnPageZero)
{
    const SPrintArea empties[] = {{100, 100, 100}, {50, 100, 1000}, {1100, 100, 60}, {0, 0, 0}};
    for (const SPrintArea& area : empties) {
        const SPageSpot spot = FindPageSpot(2500, area, std::nullopt, true);
        EXPECT_EQ(spot.page, 0);
        EXPECT_TRUE(FitsBelow(spot, 600, area));
        const auto segment = MakePageSegment(spot, {0, 2500, 10, 3100}, area, true);
        ASSERT_TRUE(segment.has_value());
        EXPECT_EQ(segment->page, 0);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
