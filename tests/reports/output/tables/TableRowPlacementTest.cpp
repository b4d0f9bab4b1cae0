// A table's rows placed across printer pages, worked by hand: pages of height 1100 printing
// from 100 to 1000 (a page advances the strip by 1001).
#include <gtest/gtest.h>

#include "reports/output/tables/TableRowPlacement.h"

namespace VESTRA_TEST_FILE {

namespace {

const SPrintArea kArea{1100, 100, 1000};

std::vector<std::int32_t> Tops(int rows, int height)
{
    std::vector<std::int32_t> tops;
    for (int r = 0; r <= rows; ++r)
        tops.push_back(r * height);
    return tops;
}

TEST(TableRowPlacement, RowsCrossingTheBottomGoToTheNextPageUnderTheHead)
{
    // Head 50 at 700: rows of 100 from 750; 750 + 200 = 950 fits, the third would end at 1050.
    const STableRowLayout layout{50, Tops(5, 100), 2, 10, 400};
    const auto segments = PlaceTableRows({0, 700}, layout, kArea);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0], (SPageSegment{0, 0, 2, 10, 700, 400, 950, 1}));
    // Page 1: head from 100, rows 2 to 4 from 150.
    EXPECT_EQ(segments[1], (SPageSegment{1, 2, 5, 10, 100, 400, 450, 0}));
}

TEST(TableRowPlacement, MinimumRowsThatDoNotFitStartTheNextPage)
{
    // 800 + 50 + 2 x 100 = 1050 reaches the bottom: the table starts on page 1.
    const STableRowLayout layout{50, Tops(3, 100), 2, 0, 100};
    const auto segments = PlaceTableRows({0, 800}, layout, kArea);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], (SPageSegment{1, 0, 3, 0, 100, 100, 450, 1}));
    // With a minimum of one row it starts at once: 800 + 50 + 100 = 950.
    const STableRowLayout one{50, Tops(3, 100), 1, 0, 100};
    EXPECT_EQ(PlaceTableRows({0, 800}, one, kArea).front().page, 0);
}

TEST(TableRowPlacement, ARowTallerThanAPageStillEnds)
{
    const STableRowLayout layout{0, Tops(2, 2000), 0, 0, 100};
    const auto segments = PlaceTableRows({0, 100}, layout, kArea);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].offsetX, 1);
    EXPECT_EQ(segments[1].offsetY, 2);
}

TEST(TableRowPlacement, NoRowsGiveTheHeadAlone)
{
    const auto segments = PlaceTableRows({2, 300}, STableRowLayout{40, {0}, 2, 0, 100}, kArea);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], (SPageSegment{2, 0, 0, 0, 300, 100, 340, 1}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
