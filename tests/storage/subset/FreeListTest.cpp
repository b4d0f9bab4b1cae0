/*
 * Tests the list of free blocks in a subset file: how added blocks merge, how space is taken, and
 * how the list is stored and read back. Add keeps the blocks sorted by offset and joins near
 * neighbours, and Take cuts from the front of the first block that fits, with 0 meaning that none
 * does. Write and Read carry the same list through a record framed by two sentinel slots, which
 * count as used slots but do not show up in GetBlocks.
 */
#include "storage/subset/FreeList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/storage/subset/SubsetTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace subset_test;

namespace {

using Blocks = std::vector<SFreeBlock>;

struct MergeCase {
    const char* name;
    Blocks added;
    Blocks expected;
};

TEST(FreeListTest, NeighboursWithinEighteenBytesMerge)
{
    // A merge swallows the gap: 100..150 and 168..188 become 100..188, size 88. With 19 bytes
    // between them both blocks stay. In the unordered case the last block, 150..300, bridges the
    // other two into 100..310.
    const MergeCase cases[] = {
        {"touching", {{100, 50}, {150, 20}}, {{100, 70}}},
        {"18 apart", {{100, 50}, {168, 20}}, {{100, 88}}},
        {"19 apart", {{100, 50}, {169, 20}}, {{100, 50}, {169, 20}}},
        {"added out of order", {{300, 10}, {100, 50}, {150, 150}}, {{100, 210}}},
        {"inside another", {{100, 100}, {120, 10}}, {{100, 100}}},
        {"size 0 ignored", {{100, 0}}, {}},
        {"past 4 GB ignored", {{0xFFFFFFF0, 0x20}}, {}},
    };
    for (const MergeCase& c : cases) {
        CFreeList list;
        for (const SFreeBlock& block : c.added)
            list.Add(block.offset, block.size);
        EXPECT_EQ(list.GetBlocks(), c.expected) << c.name;
    }
}

TEST(FreeListTest, TakeIsFirstFitAndKeepsTheRemainder)
{
    CFreeList list;
    list.Add(100, 30);
    list.Add(200, 80);
    list.Add(400, 50);
    // The block at 100 has only 30 bytes, so 200..240 is cut from the next one and 240..280 stays
    // free.
    EXPECT_EQ(list.Take(40), 200u);
    EXPECT_EQ(list.GetBlocks(), (Blocks{{100, 30}, {240, 40}, {400, 50}}));
    EXPECT_EQ(list.Take(30), 100u);  // exact fit: the block goes
    EXPECT_EQ(list.GetBlocks(), (Blocks{{240, 40}, {400, 50}}));
    EXPECT_EQ(list.Take(60), 0u);
    EXPECT_EQ(list.Take(0), 0u);
    EXPECT_EQ(list.Take(0x7FFFFFFF), 0u);
}

TEST(FreeListTest, TakeStepsAroundAvoidedRanges)
{
    CFreeList list;
    list.Add(100, 200);  // 100..300
    // 150..170 is still named by the directory on disk; 180..200 holds a live block.
    const Blocks avoid{{150, 20}, {180, 20}};
    EXPECT_EQ(list.Take(40, avoid), 100u);  // 100..140 is clear
    // Starting behind the first avoided range does not help either: 170..210 would touch 180..200.
    // So 200 is the first clear start.
    EXPECT_EQ(list.Take(40, avoid), 200u);  // 140..180 would touch 150..170
    EXPECT_EQ(list.GetBlocks(), (Blocks{{140, 60}, {240, 60}}));
    // Fails by size alone, as both remaining blocks have 60 bytes.
    EXPECT_EQ(list.Take(100, avoid), 0u);
}

TEST(FreeListTest, CapacityGrowsInStepsOfFiftyAndNeverShrinks)
{
    CFreeList list;
    // Gaps of 90 bytes keep the blocks from merging. 47 blocks and two sentinels use 49 of 50
    // slots; the 48th block fills the last one, and the capacity goes to 100.
    for (std::uint32_t i = 0; i < 47; ++i)
        list.Add(1000 + 100 * i, 10);
    EXPECT_EQ(list.GetCapacity(), 50u);
    // 5 bytes in front plus 8 for each slot, used or not: 5 + 8 * 50 = 405.
    EXPECT_EQ(list.GetStoredSize(), 405u);
    list.Add(1000 + 100 * 47, 10);
    EXPECT_EQ(list.GetCapacity(), 100u);
    EXPECT_EQ(list.GetStoredSize(), 805u);
    while (list.Take(10) != 0) {
    }
    EXPECT_EQ(list.GetCapacity(), 100u);
}

TEST(FreeListTest, StoredFormRoundTrips)
{
    CFreeList list;
    list.Add(64, 40);
    list.Add(500, 25);
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(list.Write(out));
    // 4 slots are used, two blocks between two sentinels; the other 46 of the 50 are stored as
    // zeros.
    const std::string expected = std::string(1, '\x01') + U16(50) + U16(4) + U32(0xFFFFFFFF) + U32(0) + U32(64) +
                                 U32(40) + U32(500) + U32(25) + U32(0x7FFFFFFF) + U32(0) + std::string(8 * 46, '\0');
    EXPECT_EQ(out.str(), expected);
    CFreeList read;
    std::istringstream in(out.str());
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetBlocks(), list.GetBlocks());
    EXPECT_EQ(read.GetCapacity(), 50u);
}

struct RecordCase {
    const char* name;
    std::string record;
    bool reads;
    Blocks blocks;
};

TEST(FreeListTest, ReadingRefusesRecordsThatDoNotAddUp)
{
    const auto record = [](std::uint16_t capacity, std::uint16_t used, const std::string& slots) {
        return std::string(1, '\x01') + U16(capacity) + U16(used) + slots;
    };
    const std::string sentinels = U32(0xFFFFFFFF) + U32(0) + U32(0x7FFFFFFF) + U32(0);
    const RecordCase cases[] = {
        {"empty", record(2, 2, sentinels), true, {}},
        {"more slots used than stored", record(2, 3, sentinels + std::string(8, '\0')), false, {}},
        {"fewer than the sentinels", record(2, 1, sentinels), false, {}},
        {"capacity past the data", record(60000, 2, sentinels), false, {}},
        {"truncated", record(3, 3, sentinels), false, {}},
        {"blocks inside the header dropped",
         record(4, 4, U32(0xFFFFFFFF) + U32(0) + U32(8) + U32(10) + U32(64) + U32(10) + U32(0x7FFFFFFF) + U32(0)),
         true,
         {{64, 10}}},
        {"unsorted blocks sorted",
         record(4, 4, U32(0xFFFFFFFF) + U32(0) + U32(640) + U32(10) + U32(64) + U32(10) + U32(0x7FFFFFFF) + U32(0)),
         true,
         {{64, 10}, {640, 10}}},
    };
    for (const RecordCase& c : cases) {
        CFreeList list;
        // A successful read must replace this block, not add to it.
        list.Add(5000, 10);
        std::istringstream in(c.record);
        EXPECT_EQ(list.Read(in) != 0, c.reads) << c.name;
        if (c.reads) {
            EXPECT_EQ(list.GetBlocks(), c.blocks) << c.name;
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
