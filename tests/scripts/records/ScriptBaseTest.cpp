/*
 * Checks the control records shared by scripts and the buffer they are appended to. A table of
 * cases pins the bytes of the records, and a second table probes which record sizes a given
 * capacity accepts. The other tests follow the state of one script: the used length grows only
 * with accepted records, the overflow flag stays set once raised, and Detach gives the buffer
 * away, after which further appends are refused. The number in a method's name is its opcode in
 * decimal, so AddRecord32752 writes 0x7FF0.
 */
#include "scripts/records/ScriptBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "tests/scripts/records/RecordFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Counts upward from first, so a byte that is lost or out of place changes the comparison. Values
// wrap after 255 in a longer sequence.
std::vector<std::uint8_t> Sequence(std::size_t n, std::uint8_t first)
{
    std::vector<std::uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// Unlike a bare payload, expected holds the whole record including its header, because the test
// compares it directly with everything the script wrote.
struct ControlCase {
    std::string name;
    std::function<void(CScrScriptBase&)> append;
    CFixtureBytes expected;
};

class ControlRecordTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlRecordTest, WritesTheRecordByteForByte)
{
    CScrScriptBase script(2048);
    GetParam().append(script);
    EXPECT_EQ(WrittenBytes(script), GetParam().expected.Bytes());
    EXPECT_FALSE(script.IsOverflow());
}

const std::vector<std::uint8_t> kCondition16 = Sequence(16, 1);
const std::vector<std::uint8_t> kCondition32 = Sequence(32, 0x40);
// Negative values, down to the lowest 16-bit one, show that channels keep their bit pattern: -2
// goes out as FE FF and -32768 as 00 80.
const std::int16_t kFiveChannels[] = {1, -2, 3, 400, -32768};
const std::int16_t kThreeChannels[] = {7, 8, 9};

// Variable data is padded with zeros to a multiple of 8, and the length in the header includes the
// padding. Five channels give 8 + 10 + 6 = 24 bytes; three condition bytes give 8 + 3 + 5 = 16.
// Channel records also carry the real channel count, but the condition records don't carry the
// byte count.
INSTANTIATE_TEST_SUITE_P(
    Records, ControlRecordTest,
    ::testing::Values(
        ControlCase{"ScriptBegin", [](auto& s) { s.AddRecord32752(); }, CFixtureBytes().Record(0x7FF0)},
        ControlCase{"RepeatCounted", [](auto& s) { s.AddRecord32754(5); },
                    CFixtureBytes().Record(0x7FF2, CFixtureBytes().U16(5).U16(0).U32(0))},
        ControlCase{"RepeatStop", [](auto& s) { s.AddRecord32755(); }, CFixtureBytes().Record(0x7FF3)},
        ControlCase{"RepeatConditional",
                    [](auto& s) { s.AddRecord32757(10, 1, kCondition16.data(), 16); },
                    CFixtureBytes().Record(0x7FF5, CFixtureBytes().U16(10).U16(1).U32(0).Raw(kCondition16))},
        ControlCase{"IfStart", [](auto& s) { s.AddRecord32758(0, kCondition32.data(), 32); },
                    CFixtureBytes().Record(0x7FF6, CFixtureBytes().U16(0).U16(0).U32(0).Raw(kCondition32))},
        ControlCase{"IfStartPadsShortConditions", [](auto& s) { s.AddRecord32758(0, kCondition16.data(), 3); },
                    CFixtureBytes().Record(0x7FF6, CFixtureBytes().Zeros(8).Raw({1, 2, 3}).Zeros(5))},
        ControlCase{"IfStop", [](auto& s) { s.AddRecord32759(); }, CFixtureBytes().Record(0x7FF7)},
        ControlCase{"RecordingsDeclared", [](auto& s) { s.AddRecord32760(2); },
                    CFixtureBytes().Record(0x7FF8, CFixtureBytes().U16(2).U16(0).U32(0))},
        ControlCase{"RecordingDeclared", [](auto& s) { s.AddRecord32761(1, 4); },
                    CFixtureBytes().Record(0x7FF9, CFixtureBytes().U16(1).U16(4).U32(0))},
        ControlCase{"RecordStartFiveChannels", [](auto& s) { s.AddRecord32762(3, 1500, 5, kFiveChannels); },
                    CFixtureBytes().Record(0x7FFA, CFixtureBytes()
                                                       .U32(1500).U16(3).U16(5)
                                                       .I16(1).I16(-2).I16(3).I16(400).I16(-32768)
                                                       .Zeros(6))},
        ControlCase{"RecordStartNoChannels", [](auto& s) { s.AddRecord32762(0, 250, 0, nullptr); },
                    CFixtureBytes().Record(0x7FFA, CFixtureBytes().U32(250).U16(0).U16(0))},
        ControlCase{"RecordStop", [](auto& s) { s.AddRecord32763(); }, CFixtureBytes().Record(0x7FFB)},
        ControlCase{"StoreRecording", [](auto& s) { s.AddRecord32764(2, 3, kThreeChannels); },
                    CFixtureBytes().Record(0x7FFC, CFixtureBytes()
                                                       .U16(2).U16(3).U32(0)
                                                       .I16(7).I16(8).I16(9).Zeros(2))},
        ControlCase{"StepMarker", [](auto& s) { s.AddRecord32765(65535); },
                    CFixtureBytes().Record(0x7FFD, CFixtureBytes().U16(65535).U16(0).U32(0))}),
    [](const auto& info) { return info.param.name; });

TEST(ScriptBase, StartsEmptyWithBothFlagsClear)
{
    CScrScriptBase script(1024);
    EXPECT_EQ(script.GetCapacity(), 1024u);
    EXPECT_EQ(script.GetUsedLength(), 0u);
    EXPECT_TRUE(script.HasBuffer());
    EXPECT_FALSE(script.IsOverflow());
    EXPECT_FALSE(script.HasTooManyRecordings());
    // The two flags are independent: reporting too many recordings must not look like a full
    // buffer.
    script.SetTooManyRecordings();
    EXPECT_TRUE(script.HasTooManyRecordings());
    EXPECT_FALSE(script.IsOverflow());
}

TEST(ScriptBase, RecordsWithoutPayloadTakeEightBytes)
{
    CScrScriptBase script(1024);
    script.AddRecord32752();
    script.AddRecord32755();
    script.AddRecord32759();
    script.AddRecord32763();
    EXPECT_EQ(script.GetUsedLength(), 32u);
}

TEST(ScriptBase, BeginAndOneStepMarkerAreTwentyFourBytes)
{
    CScrScriptBase script(1024);
    script.AddRecord32752();
    script.AddRecord32765(0);
    EXPECT_EQ(WrittenBytes(script),
              CFixtureBytes().Record(0x7FF0).Record(0x7FFD, CFixtureBytes().Zeros(8)).Bytes());
}

// Record start with n channels has a record size of 16 + 2n rounded up to 8.
struct FitCase {
    std::uint32_t capacity;
    // Has to be a multiple of 8, as the test divides it by 8 to get the number of records, and
    // those records must fit by themselves.
    std::uint32_t writtenBefore;  // bytes of 8-byte empty records written first
    std::uint16_t channels;
    bool fits;
};

class AppendRuleTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(AppendRuleTest, WritesOnlyWhenAByteOfTheCapacityStaysFree)
{
    const FitCase c = GetParam();
    CScrScriptBase script(c.capacity);
    for (std::uint32_t i = 0; i < c.writtenBefore / 8; ++i)
        script.AddRecord32752();
    ASSERT_FALSE(script.IsOverflow());
    // With zero channels the vector is empty and data() may be null, so this case also covers a
    // call that has nothing to read.
    const std::vector<std::int16_t> channels(c.channels, 1);
    script.AddRecord32762(0, 0, c.channels, channels.data());
    // The fixed part is 8 bytes of header and 8 of fields. For 500 channels, 1000 bytes are
    // already a multiple of 8, giving 1016; for 5 channels, 10 rounds up to 16, giving 32.
    const std::uint32_t recordSize = 16 + (2u * c.channels + 7) / 8 * 8;
    EXPECT_EQ(script.GetUsedLength(), c.writtenBefore + (c.fits ? recordSize : 0));
    EXPECT_EQ(script.IsOverflow(), !c.fits);
}

// The cases sit on both sides of the limit: 1016 bytes fit into 1024, but 8 + 1016 = 1024 don't,
// because the used length must stay below the capacity.
INSTANTIATE_TEST_SUITE_P(
    Capacities, AppendRuleTest,
    ::testing::Values(FitCase{1024, 0, 500, true},    // 1,016 bytes into an empty buffer
                      FitCase{1024, 8, 500, false},   // would end exactly at the capacity
                      FitCase{1024, 0, 504, false},   // 1,024 bytes: exactly the capacity
                      FitCase{1024, 0, 497, true},    // 1,008 bytes
                      FitCase{17, 0, 0, true},        // 16 bytes leave one free
                      FitCase{16, 0, 0, false},
                      FitCase{0, 0, 0, false}));

TEST(ScriptBase, ASmallerRecordStillFitsAfterARefusedOneAndTheFlagStays)
{
    CScrScriptBase script(64);
    const std::vector<std::int16_t> channels(40, 1);
    script.AddRecord32762(0, 0, 40, channels.data());  // 96 bytes: refused
    EXPECT_TRUE(script.IsOverflow());
    EXPECT_EQ(script.GetUsedLength(), 0u);
    script.AddRecord32765(3);
    EXPECT_EQ(script.GetUsedLength(), 16u);
    // The flag tells that some record is missing, so a later success must not clear it. The bytes
    // alone look like a complete script.
    EXPECT_TRUE(script.IsOverflow());
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(0x7FFD, CFixtureBytes().U16(3).Zeros(6)).Bytes());
}

TEST(ScriptBase, ARefusedRecordLeavesTheBytesAfterTheUsedLengthUntouched)
{
    CScrScriptBase script(24);
    script.AddRecord32765(1);
    script.AddRecord32765(2);  // 16 + 16 = 32 > 24: refused
    const std::uint8_t* bytes = script.GetBytes();
    // The 8 bytes left over are just the size of a record header. If the opcode and length were
    // written before the size check, they would show up here as nonzero bytes.
    for (std::uint32_t i = script.GetUsedLength(); i < script.GetCapacity(); ++i)
        EXPECT_EQ(bytes[i], 0) << "offset " << i;
}

// Both counts are the largest a 16-bit field can hold. The channels take 2 * 65535 = 131070 bytes,
// more than 16 bits can count, so the size must be worked out in a wider type. With 8 bytes of
// fields and 2 of padding the payload is 131080; the conditions make 8 + 65535 + 1 = 65544.
TEST(ScriptBase, TakesTheLargestChannelAndConditionPayloads)
{
    CScrScriptBase script(1024000);
    std::vector<std::int16_t> channels(65535);
    // The values pass 32767 and go on from -32768, so the sign bit is covered as well.
    std::iota(channels.begin(), channels.end(), std::int16_t{0});
    script.AddRecord32764(7, 65535, channels.data());
    const std::vector<std::uint8_t> conditions(65535, 0xAB);
    script.AddRecord32757(1, 0, conditions.data(), 65535);
    ASSERT_FALSE(script.IsOverflow());

    CFixtureBytes store;
    store.U16(7).U16(65535).U32(0);
    for (std::int16_t channel : channels)
        store.I16(channel);
    store.Zeros(2);
    CFixtureBytes repeat;
    repeat.U16(1).U16(0).U32(0).Raw(conditions).Zeros(1);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(0x7FFC, store).Record(0x7FF5, repeat).Bytes());
    EXPECT_EQ(script.GetUsedLength(), 8u + 131080u + 8u + 65544u);
}

TEST(ScriptBase, NoChannelArrayWritesZeroChannels)
{
    CScrScriptBase script(1024);
    // The count of 2 is still sent. The 12 zeros are 4 bytes of fixed field, 4 for the two
    // channels and 4 of padding.
    script.AddRecord32764(1, 2, nullptr);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(0x7FFC, CFixtureBytes().U16(1).U16(2).Zeros(12)).Bytes());
}

TEST(ScriptBase, DetachHandsOverTheUsedBytesAndKeepsTheLength)
{
    CScrScriptBase script(1024);
    script.AddRecord32752();
    script.AddRecord32754(3);
    // Copied before the call, since the script no longer has a buffer to read once Detach has run.
    const std::vector<std::uint8_t> expected = WrittenBytes(script);

    const std::vector<std::uint8_t> sent = script.Detach();
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(script.HasBuffer());
    EXPECT_EQ(script.GetUsedLength(), 24u);
}

// The used length stays at 8 after Detach, so it doesn't show that the buffer is gone. The refusal
// is reported through the same overflow flag as a full buffer, and a second Detach returns
// nothing.
TEST(ScriptBase, AppendingAfterDetachIsRefusedNotWrittenIntoFreedMemory)
{
    CScrScriptBase script(1024);
    script.AddRecord32752();
    (void)script.Detach();
    script.AddRecord32765(1);
    EXPECT_TRUE(script.IsOverflow());
    EXPECT_EQ(script.GetUsedLength(), 8u);
    EXPECT_TRUE(script.Detach().empty());
}

// An empty result is not an error in itself: here the flag stays clear, unlike after an append to
// a detached script.
TEST(ScriptBase, AnEmptyScriptDetachesNoBytes)
{
    CScrScriptBase script(1024);
    EXPECT_TRUE(script.Detach().empty());
    EXPECT_FALSE(script.IsOverflow());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
