/*
 * Checks the reader that walks a script as a chain of frames, each an opcode and a payload length
 * of four bytes apiece, then the payload. A sample script, written through the script class, is
 * read back whole and then cut at each possible size, while hand-built broken frames cover the
 * refusals. Next answers kRecord while frames are good; the other two results, kEnd and
 * kMalformed, are expected to repeat on further calls.
 */
#include "scripts/records/ScriptRecordReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scripts/records/HeaterBlock.h"
#include "scripts/records/Script4810.h"
#include "scripts/records/ValveBlocks.h"
#include "scripts/records/WaitBlock.h"
#include "tests/scripts/records/RecordFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// A script with records of every payload shape: empty, fixed, padded channels, blocks.
std::vector<std::uint8_t> SampleScript()
{
    CScrScript4810 script(4096);
    script.AddRecord32752();
    script.AddRecord32765(0);
    const std::int16_t channels[] = {1, 2, 3};
    script.AddRecord32762(0, 1000, 3, channels);
    SScrWaitBlock wait;
    wait.limit = 10.0;
    wait.sensor = 1;
    script.AddRecord2(wait);
    // Action 1 files valve 12 in the close list, which is where the walk looks for it after
    // decoding. The result is dereferenced unchecked, so action and valve must stay in the
    // accepted ranges.
    script.AddRecord10(*MakeManualValveBlock(1, 12));
    SScrHeaterBlock heaters;
    heaters.SetHeater(3, true, true, 400.0, 2.0);
    script.AddRecord13(heaters);
    script.AddRecord20();
    script.AddRecord32763();
    // EXPECT rather than ASSERT, because a fatal assertion needs a void function and this one
    // returns the bytes.
    EXPECT_FALSE(script.IsOverflow());
    return script.Detach();
}

TEST(ScriptRecordReader, WalksAWrittenScriptRecordByRecord)
{
    const std::vector<std::uint8_t> bytes = SampleScript();
    CScrRecordReader reader(bytes.data(), bytes.size());
    SScrRecord record;
    std::vector<std::pair<std::int32_t, std::uint32_t>> seen;
    while (reader.Next(record) == CScrRecordReader::kRecord) {
        seen.emplace_back(record.opcode, record.length);
        if (record.opcode == 2) {
            const auto wait = SScrWaitBlock::Decode(record.payload, record.length);
            ASSERT_TRUE(wait);
            EXPECT_EQ(wait->limit, 10.0);
            EXPECT_EQ(wait->sensor, 1);
        }
        if (record.opcode == 10) {
            const auto valves = SScrValveBlock::Decode(record.payload, record.length);
            ASSERT_TRUE(valves);
            ASSERT_EQ(valves->close.Count(), 1u);
            EXPECT_EQ(valves->close[0], 12);
        }
        if (record.opcode == 13) {
            const auto heaters = SScrHeaterBlock::Decode(record.payload, record.length);
            ASSERT_TRUE(heaters);
            EXPECT_TRUE(heaters->heaters[3].on);
        }
    }
    // Lengths count the payload only, without the eight header bytes. Adding 8 to each of the
    // eight entries gives 504 bytes, with frames ending at 8, 24, 48, 72, 184, 488, 496 and 504.
    const std::vector<std::pair<std::int32_t, std::uint32_t>> expected = {
        {0x7FF0, 0}, {0x7FFD, 8}, {0x7FFA, 16}, {2, 16}, {10, 104}, {13, 296}, {20, 0}, {0x7FFB, 0}};
    EXPECT_EQ(seen, expected);
    // The loop has already used up the result that stopped it, so this call shows both that the
    // stop was a clean end and that asking again gives the same answer.
    EXPECT_EQ(reader.Next(record), CScrRecordReader::kEnd);
    EXPECT_EQ(reader.GetOffset(), bytes.size());
}

TEST(ScriptRecordReader, AnEmptyScriptEndsAtOnce)
{
    SScrRecord record;
    CScrRecordReader empty(nullptr, 0);
    EXPECT_EQ(empty.Next(record), CScrRecordReader::kEnd);
    // A null pointer counts as no data even when the size claims 16 bytes.
    CScrRecordReader noBytes(nullptr, 16);
    EXPECT_EQ(noBytes.Next(record), CScrRecordReader::kEnd);
    EXPECT_TRUE(CScrRecordReader::IsWellFormed(nullptr, 0));
}

struct MalformedCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    CFixtureBytes bytes;
    std::size_t goodRecords;  // records read before the bad frame
};

class MalformedScriptTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedScriptTest, IsRefusedAtTheBadFrameAndStaysRefused)
{
    const MalformedCase& c = GetParam();
    // An exact-size heap copy, so a read past the end is a real overrun.
    const std::size_t size = c.bytes.Size();
    const auto bytes = std::make_unique<std::uint8_t[]>(size);
    std::copy(c.bytes.Bytes().begin(), c.bytes.Bytes().end(), bytes.get());

    CScrRecordReader reader(bytes.get(), size);
    SScrRecord record;
    for (std::size_t i = 0; i < c.goodRecords; ++i)
        ASSERT_EQ(reader.Next(record), CScrRecordReader::kRecord);
    const std::size_t badOffset = reader.GetOffset();
    EXPECT_EQ(reader.Next(record), CScrRecordReader::kMalformed);
    // The reader must not skip the bad frame and carry on; its offset stays where the last good
    // record ended.
    EXPECT_EQ(reader.Next(record), CScrRecordReader::kMalformed);
    EXPECT_EQ(reader.GetOffset(), badOffset);
    EXPECT_FALSE(CScrRecordReader::IsWellFormed(bytes.get(), size));
}

// -8 and 0x80000000 are multiples of eight, so their sign or size has to give them away. Length 4
// has its four bytes present, so only the alignment is wrong. 0x7FFFFFF8 is the largest multiple
// of eight in a signed 32-bit length; adding the eight header bytes to it in 32 signed bits would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Frames, MalformedScriptTest,
    ::testing::Values(
        MalformedCase{"HeaderCutShort", CFixtureBytes().I32(0x7FF0).Raw({0, 0, 0}), 0},
        MalformedCase{"LoneByte", CFixtureBytes().U8(0), 0},
        MalformedCase{"NegativeLength", CFixtureBytes().I32(0).I32(-8).Zeros(8), 0},
        MalformedCase{"LengthNotAMultipleOfEight", CFixtureBytes().I32(0).I32(4).Zeros(4), 0},
        MalformedCase{"PayloadCutShort", CFixtureBytes().I32(0).I32(16).Zeros(8), 0},
        MalformedCase{"LargestLengthOverTheEnd", CFixtureBytes().I32(0).I32(0x7FFFFFF8).Zeros(8), 0},
        MalformedCase{"SmallestLengthOverTheEnd", CFixtureBytes().I32(0).I32(static_cast<std::int32_t>(0x80000000u)), 0},
        MalformedCase{"BadFrameAfterGoodOnes",
                      CFixtureBytes().Record(0x7FF0).Record(0, CFixtureBytes().U32(5).Zeros(4)).I32(1).I32(24).Zeros(16),
                      2}),
    [](const auto& info) { return info.param.name; });

TEST(ScriptRecordReader, EveryTruncationEndsCleanlyOnlyAtARecordBoundary)
{
    const std::vector<std::uint8_t> full = SampleScript();
    std::set<std::size_t> boundaries;
    {
        CScrRecordReader reader(full.data(), full.size());
        SScrRecord record;
        // Offset 0 is a boundary too, since a cut there leaves an empty script that ends cleanly.
        boundaries.insert(0);
        while (reader.Next(record) == CScrRecordReader::kRecord)
            boundaries.insert(reader.GetOffset());
    }
    // Sizes run up to and including the full length. A cut at 8 keeps the first, empty record and
    // ends cleanly, while a cut at 9 leaves one byte of the next header and must be malformed.
    for (std::size_t size = 0; size <= full.size(); ++size) {
        const auto bytes = std::make_unique<std::uint8_t[]>(size);
        std::copy(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size), bytes.get());
        CScrRecordReader reader(bytes.get(), size);
        SScrRecord record;
        CScrRecordReader::EResult result;
        while ((result = reader.Next(record)) == CScrRecordReader::kRecord)
            ASSERT_LE(record.payload + record.length, bytes.get() + size);
        EXPECT_EQ(result, boundaries.count(size) ? CScrRecordReader::kEnd : CScrRecordReader::kMalformed)
            << "cut at " << size;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
