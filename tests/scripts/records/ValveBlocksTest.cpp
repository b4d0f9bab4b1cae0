/*
 * Pins the byte layout of the two valve blocks and the input that their lists and decoders refuse.
 * A block holds three lists, open, close and third, each in a fixed slot with the valve numbers,
 * then a terminator equal to the number of valves, then zeros. The larger block has 25 valves and
 * 32-byte slots in 104 bytes, the degas block 15 valves and 16-byte slots in 48. Tests encode a
 * block and check the bytes or decode them again; the malformed ones damage an encoded empty block
 * first.
 */
#include "scripts/records/ValveBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {

namespace {

std::vector<std::uint8_t> Encoded(const SScrValveBlock& block)
{
    // Prefilled with 0xEE, so a byte that Encode leaves unwritten shows up as neither zero nor a
    // valve number.
    std::vector<std::uint8_t> bytes(SScrValveBlock::kSize, 0xEE);
    block.Encode(bytes.data());
    return bytes;
}

TEST(ValveBlock, AllTwentyFiveValvesEndAtOffsetTwentyFiveInTheSameSize)
{
    SScrValveBlock block;
    for (std::uint8_t valve = 0; valve < 25; ++valve)
        ASSERT_TRUE(block.open.Add(valve));
    const std::vector<std::uint8_t> bytes = Encoded(block);
    ASSERT_EQ(bytes.size(), 104u);
    for (std::uint8_t valve = 0; valve < 25; ++valve)
        EXPECT_EQ(bytes[valve], valve);
    EXPECT_EQ(bytes[25], 25);
    for (std::size_t i = 26; i < 32; ++i)
        EXPECT_EQ(bytes[i], 0);
    // An empty list is just its terminator in the first byte of its slot.
    EXPECT_EQ(bytes[32], 25);
    EXPECT_EQ(bytes[64], 25);
    for (std::size_t i = 96; i < 104; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

TEST(ValveBlock, AListRefusesANumberThatIsNotAValveAndAnEntryPastItsSlot)
{
    SScrValveBlock::List list;
    EXPECT_FALSE(list.Add(25));
    EXPECT_FALSE(list.Add(255));
    // Repeated numbers are accepted; the limit is on entries, 31 in a 32-byte slot.
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(list.Add(3));
    EXPECT_FALSE(list.Add(3));  // the terminator must still fit in 32 bytes
    EXPECT_EQ(list.Count(), 31u);

    SScrDegasValveBlock::List degas;
    EXPECT_FALSE(degas.Add(15));
    EXPECT_TRUE(degas.Add(14));
}

TEST(ValveBlock, ReadsBackWhatItWrote)
{
    SScrValveBlock block;
    block.open.Add(4);
    block.close.Add(9);
    block.close.Add(10);
    block.third.Add(24);
    block.additionalState = SScrValveBlock::kAdditionalClose;
    const std::vector<std::uint8_t> bytes = Encoded(block);

    const auto back = SScrValveBlock::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    // Comparing the re-encoded bytes covers all three lists and the additional state in one check.
    EXPECT_EQ(Encoded(*back), bytes);
    ASSERT_EQ(back->close.Count(), 2u);
    EXPECT_EQ(back->close[1], 10);
}

struct MalformedValveCase {
    std::string name;
    std::size_t offset;  // byte changed in a well-formed empty block
    std::uint8_t value;
};

class MalformedValveBlockTest : public ::testing::TestWithParam<MalformedValveCase> {};

TEST_P(MalformedValveBlockTest, IsRefused)
{
    std::vector<std::uint8_t> bytes = Encoded(SScrValveBlock{});
    // In an empty block offsets 0, 32 and 64 hold the terminators, so each case overwrites one.
    // With 3 at offset 0 the open list reads 3 and then 31 zeros, which are valid entries for
    // valve 0, and no terminator turns up.
    bytes[GetParam().offset] = GetParam().value;
    EXPECT_FALSE(SScrValveBlock::Decode(bytes.data(), bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Lists, MalformedValveBlockTest,
                         ::testing::Values(MalformedValveCase{"OpenListWithoutTerminator", 0, 3},
                                           MalformedValveCase{"CloseListWithoutTerminator", 32, 0},
                                           MalformedValveCase{"ThirdListWithANonValve", 64, 200}),
                         [](const auto& info) { return info.param.name; });

TEST(ValveBlock, AListFilledToTheLastByteHasNoTerminatorAndIsRefused)
{
    std::vector<std::uint8_t> bytes = Encoded(SScrValveBlock{});
    for (std::size_t i = 0; i < 32; ++i)
        bytes[i] = 1;
    // The next 25 is at offset 32. It is the close list's own terminator and must not be taken as
    // the end of the open list.
    EXPECT_FALSE(SScrValveBlock::Decode(bytes.data(), bytes.size()));
}

TEST(ValveBlock, AShortPayloadIsRefused)
{
    const std::vector<std::uint8_t> bytes = Encoded(SScrValveBlock{});
    // The lengths are one byte under the 104 and 48 that the blocks need; null is refused even
    // with a sufficient length.
    EXPECT_FALSE(SScrValveBlock::Decode(bytes.data(), 103));
    EXPECT_FALSE(SScrValveBlock::Decode(nullptr, 104));
    EXPECT_FALSE(SScrDegasValveBlock::Decode(bytes.data(), 47));
}

TEST(DegasValveBlock, ReadsBackWhatItWrote)
{
    SScrDegasValveBlock block;
    for (std::uint8_t valve = 0; valve < 15; ++valve)
        ASSERT_TRUE(block.third.Add(valve));
    std::vector<std::uint8_t> bytes(SScrDegasValveBlock::kSize, 0xEE);
    block.Encode(bytes.data());
    EXPECT_EQ(bytes[0], 15);
    EXPECT_EQ(bytes[16], 15);
    EXPECT_EQ(bytes[32 + 14], 14);
    // Fifteen entries and the terminator fill the third slot exactly, from 32 to 47, leaving no
    // zero padding.
    EXPECT_EQ(bytes[47], 15);

    const auto back = SScrDegasValveBlock::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->third.Count(), 15u);
    EXPECT_EQ(back->open.Count(), 0u);
}

TEST(ManualValveBlock, PutsTheValveIntoTheListOfTheAction)
{
    for (int action = 0; action < 3; ++action) {
        const auto block = MakeManualValveBlock(action, 24);
        ASSERT_TRUE(block);
        // Indexed by action: 0 is open, 1 is close, 2 is third.
        const SScrValveBlock::List* lists[] = {&block->open, &block->close, &block->third};
        for (int list = 0; list < 3; ++list)
            EXPECT_EQ(lists[list]->Count(), list == action ? 1u : 0u);
        EXPECT_EQ(block->additionalState, 0u);
    }
    EXPECT_FALSE(MakeManualValveBlock(3, 1));
    EXPECT_FALSE(MakeManualValveBlock(-1, 1));
    EXPECT_FALSE(MakeManualValveBlock(0, 25));
    EXPECT_TRUE(MakeManualDegasValveBlock(2, 14));
    EXPECT_FALSE(MakeManualDegasValveBlock(0, 15));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
