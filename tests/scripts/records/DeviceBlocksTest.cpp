/*
 * Checks that the wait, heater and elevator blocks turn into exact bytes and back. A test fills in
 * a block, encodes it through the shared helper, compares the result with bytes laid down by hand
 * and decodes the same buffer again. Decoding one byte short of the full size has to yield
 * nothing.
 */
#include "scripts/records/ElevatorBlock.h"
#include "scripts/records/HeaterBlock.h"
#include "scripts/records/WaitBlock.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/scripts/records/RecordFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

template <class Block>
std::vector<std::uint8_t> Encoded(const Block& block)
{
    // The buffer starts out as 0xEE, so a padding byte that Encode leaves unwritten shows up as a
    // mismatch instead of passing for zero.
    std::vector<std::uint8_t> bytes(Block::kSize, 0xEE);
    block.Encode(bytes.data());
    return bytes;
}

TEST(WaitBlock, LaysOutItsFieldsAndReadsThemBack)
{
    SScrWaitBlock wait;
    wait.limit = 0.001;
    wait.timeoutMs = 3600000;
    wait.timeoutOn = 1;
    wait.selector = 1;
    wait.sensor = 6;  // no name, still sent as it stands
    const std::vector<std::uint8_t> bytes = Encoded(wait);
    EXPECT_EQ(bytes, CFixtureBytes().F64(0.001).U32(3600000).U8(1).U8(1).U16(6).Bytes());

    const auto back = SScrWaitBlock::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->limit, 0.001);
    EXPECT_EQ(back->timeoutMs, 3600000u);
    EXPECT_EQ(back->sensor, 6);
    EXPECT_FALSE(SScrWaitBlock::Decode(bytes.data(), 15));
}

TEST(HeaterBlock, ATargetIsSentInDegreesCelsiusPlusOneHalf)
{
    // 273.15 is taken in single precision: 373.15 K goes out as 100.5000061035156.
    EXPECT_EQ(SScrHeaterBlock::WireTarget(373.15), 373.15 - 273.1499938964844 + 0.5);
    EXPECT_NEAR(SScrHeaterBlock::WireTarget(373.15), 100.5000061035156, 1e-12);
}

// Heater 4 starts at offset 4 * 24 = 96 and keeps only its used flag; 600.0 and 3.0 are dropped
// because it is off. Index 11 is the last one accepted, 12 is refused.
TEST(HeaterBlock, UsedButOffSendsUsedOnlyAndNotUsedSendsNothing)
{
    SScrHeaterBlock block;
    ASSERT_TRUE(block.SetHeater(4, true, false, 600.0, 3.0));
    ASSERT_TRUE(block.SetHeater(11, false, true, 600.0, 3.0));
    EXPECT_FALSE(block.SetHeater(12, true, true, 600.0, 3.0));
    const std::vector<std::uint8_t> bytes = Encoded(block);

    CFixtureBytes expected;
    expected.Zeros(24 * 4).F64(0).F64(0).U32(1).U32(0).Zeros(24 * 7).U32(0).U32(0);
    EXPECT_EQ(bytes, expected.Bytes());
}

TEST(HeaterBlock, ReadsBackWhatItWrote)
{
    SScrHeaterBlock block;
    block.SetHeater(0, true, true, 473.15, 10.0);
    block.waitUntilDone = 1;
    const std::vector<std::uint8_t> bytes = Encoded(block);
    const auto back = SScrHeaterBlock::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    // The target is converted before it is stored, so encoding the decoded block must not convert
    // it a second time.
    EXPECT_EQ(Encoded(*back), bytes);
    EXPECT_TRUE(back->heaters[0].on);
    EXPECT_EQ(back->heaters[0].target, SScrHeaterBlock::WireTarget(473.15));
    EXPECT_FALSE(SScrHeaterBlock::Decode(bytes.data(), 295));
}

TEST(ElevatorBlock, ReadsBackAndRefusesAnUnknownAction)
{
    SScrElevatorBlock block;
    block.elevators[2] = {true, SScrElevatorEntry::kLower};
    block.elevators[3] = {true, SScrElevatorEntry::kStop};
    std::vector<std::uint8_t> bytes = Encoded(block);
    EXPECT_EQ(bytes, CFixtureBytes().Zeros(4).Raw({1, 0, 1, 2}).Zeros(16).Bytes());

    const auto back = SScrElevatorBlock::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(Encoded(*back), bytes);

    // Byte 7 is the action of elevator 3, at 3 * 2 + 1. An action of 3 must fail the whole decode,
    // although the length is right.
    bytes[7] = 3;
    EXPECT_FALSE(SScrElevatorBlock::Decode(bytes.data(), bytes.size()));
    EXPECT_FALSE(SScrElevatorBlock::Decode(bytes.data(), 23));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
