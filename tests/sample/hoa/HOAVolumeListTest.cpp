// The volume list's edits and "*.QNT" files, as the volume editor's edge cases give them.
#include "sample/hoa/HOAVolumeList.h"

#include <gtest/gtest.h>

#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

using Volumes = std::vector<double>;
using namespace hoa_volumes;

// Runs the volume list's editing functions on small vectors and its text reader and writer on
// literal strings. The edits change the vector in place, and the tests compare the whole list
// after each. The default volume 0.0001 runs through them all: it stands for an empty list, gives
// way to a range, and heads a loaded list.
TEST(HOAVolumeList, DeletingTheLastVolumeLeavesTheDefault)
{
    Volumes v{3.0};
    // The result tells that the default was put in, which is not so for the longer list below.
    EXPECT_TRUE(Delete(v, 0));
    EXPECT_EQ(v, Volumes{0.0001});
    Volumes two{1.0, 3.0};
    EXPECT_FALSE(Delete(two, 0));
    EXPECT_EQ(two, Volumes{3.0});
}

TEST(HOAVolumeList, AppendCarriesTheLastStepOn)
{
    const struct {
        Volumes before;
        Volumes after;
    } cases[] = {{{1.0, 3.0}, {1.0, 3.0, 5.0}}, {{2.0}, {2.0, 4.0}}};
    // The step from 1 to 3 is carried on to 5. A single volume has no step and is doubled, 2 to 4.
    for (const auto& c : cases) {
        Volumes v = c.before;
        EXPECT_TRUE(Append(v));
        EXPECT_EQ(v, c.after);
    }
    Volumes full(1000, 1.0);
    EXPECT_FALSE(Append(full));
    EXPECT_EQ(full.size(), 1000u);
}

TEST(HOAVolumeList, InsertTakesTheMeanOrHalfTheFirst)
{
    Volumes v{4.0};
    // Before the first volume goes half of it, 4 to 2; before another goes the mean of its
    // neighbours, 2 and 4 to 3. Half of 0.0001 is refused further down and the list stays as it
    // was.
    EXPECT_TRUE(InsertBefore(v, 0));
    EXPECT_EQ(v, (Volumes{2.0, 4.0}));
    EXPECT_TRUE(InsertBefore(v, 1));
    EXPECT_EQ(v, (Volumes{2.0, 3.0, 4.0}));
    Volumes fallback{0.0001, 1.0};
    EXPECT_FALSE(InsertBefore(fallback, 0));
    EXPECT_EQ(fallback, (Volumes{0.0001, 1.0}));
}

TEST(HOAVolumeList, RangeReplacesTheDefaultAndSkipsVolumesShownAlready)
{
    Volumes fresh{0.0001};
    // Five volumes include both ends, so the step is 4 / 4 = 1.
    AddRange(fresh, 1.0, 5.0, 5);
    EXPECT_EQ(fresh, (Volumes{1.0, 2.0, 3.0, 4.0, 5.0}));
    Volumes holding{3.0};
    AddRange(holding, 1.0, 5.0, 5);
    EXPECT_EQ(holding, (Volumes{1.0, 2.0, 3.0, 4.0, 5.0}));
    Volumes nearly{0.99999};  // shows as 1.0000
    AddRange(nearly, 1.0, 2.0, 2);
    EXPECT_EQ(nearly, (Volumes{0.99999, 2.0}));
}

TEST(HOAVolumeList, ACellMustLieStrictlyBetweenItsNeighbours)
{
    // The first cell has no neighbour below and the last none above, but the last is still held
    // below 10000.
    const Volumes v{1.0, 2.0, 3.0};
    EXPECT_FALSE(FitsAt(v, 1, 1.0));
    EXPECT_FALSE(FitsAt(v, 1, 3.0));
    EXPECT_TRUE(FitsAt(v, 1, 1.5));
    EXPECT_TRUE(FitsAt(v, 0, 0.0));
    EXPECT_TRUE(FitsAt(v, 2, 9999.0));
    EXPECT_FALSE(FitsAt(v, 2, 10000.0));
}

TEST(HOAVolumeList, QuantityListsWriteSixDigitsALine)
{
    // Six significant digits are kept, so 12345678 would read back as 12345700.
    EXPECT_EQ(FormatQuantityList({0.0001, 1.23456789, 1000.0, 12345678.0}), "0.0001\n1.23457\n1000\n1.23457e+07\n");
}

TEST(HOAVolumeList, QuantityListsRead)
{
    // Reading stops at the first word that is no number: the 3 behind "x" is not taken, while the
    // 1 before it is kept.
    const struct {
        const char* text;
        bool whole;
        Volumes numbers;
    } cases[] = {
        {"2\n1\n", true, {2.0, 1.0}},
        // The last number counts also without a line break after it.
        {"1\n2", true, {1.0, 2.0}},
        {"  1.5\t2e1  \r\n 3 ", true, {1.5, 20.0, 3.0}},
        {"", true, {}},
        {"1\nx\n3\n", false, {1.0}},
    };
    for (const auto& c : cases) {
        Volumes numbers;
        EXPECT_EQ(ReadQuantityList(c.text, numbers), c.whole) << c.text;
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
}

TEST(HOAVolumeList, LoadingKeepsTheDefaultAndSorts)
{
    Volumes v{5.0, 6.0};
    Load(v, {2.0, 1.0});
    EXPECT_EQ(v, (Volumes{0.0001, 1.0, 2.0}));
    // Loading is not bound by the limit for typed cells. 10000.00001 comes back rounded to 10000,
    // and the former list is replaced.
    Load(v, {20000.0, 10000.00001});
    EXPECT_EQ(v, (Volumes{0.0001, 10000.0, 20000.0}));
    // Equal volumes are not merged here; the list is cut at 1000.
    Load(v, Volumes(1500, 3.0));
    EXPECT_EQ(v.size(), 1000u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
