// The selection mask of a curve's points for an x range, with and without exclusion flags.
#include <gtest/gtest.h>

#include "reports/output/graph/RangeMask.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(RangeMask, EndsAreInsideAndMissingFlagsCountAsNotExcluded)
{
    const std::vector<double> x{1, 2, 3, 4, 5};
    const struct {
        std::vector<short> exclusions;
        std::vector<double> expected;
    } cases[] = {
        {{}, {0, 1, 1, 1, 0}},         // 2 and 4 lie exactly on the ends
        {{0, 1}, {0, 0, 1, 1, 0}},     // flags for the first two points only
        {{0, 0, 1}, {0, 1, 0, 1, 0}},  // the rest of the points count as 0
        {{1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {{0, 0, -1}, {0, 1, 0, 1, 0}},  // any non-zero flag excludes
    };
    for (const auto& c : cases)
        EXPECT_EQ(RangeMask(x, 2, 4, c.exclusions.data(), c.exclusions.size()), c.expected);
}

TEST(RangeMask, EmptyXGivesAnEmptyMask)
{
    EXPECT_TRUE(RangeMask({}, 0, 1).empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
