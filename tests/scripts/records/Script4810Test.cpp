/*
 * Checks the records that the 4810 script appends, byte for byte. Records built from plain values
 * run through one parameterized test, while those built from valve, heater and elevator blocks
 * have tests of their own. In both, a script is filled through its append calls and its bytes are
 * compared with a fixture holding opcode, payload length and payload. The remaining tests cover
 * condition blocks, detaching a manual command, the append rule at the edge of the capacity, and
 * the payload length table.
 */
#include "scripts/records/Script4810.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scripts/records/ElevatorBlock.h"
#include "scripts/records/HeaterBlock.h"
#include "scripts/records/ScriptRecordFrame.h"
#include "scripts/records/ValveBlocks.h"
#include "scripts/records/WaitBlock.h"
#include "tests/scripts/records/RecordFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Runs from 0xA0 to 0xB7 with no value repeated, so a shifted, swapped or cut block cannot compare
// equal.
std::array<std::uint8_t, 24> Block24()
{
    std::array<std::uint8_t, 24> block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(0xA0 + i);
    return block;
}

// Builds the same 24 values as Block24 on its own, so the expected bytes don't come from the array
// handed to the script. The two must be changed together.
CFixtureBytes Block24Bytes()
{
    CFixtureBytes bytes;
    for (std::uint8_t i = 0; i < 24; ++i)
        bytes.U8(static_cast<std::uint8_t>(0xA0 + i));
    return bytes;
}

SScrWaitBlock Wait(double limit, std::uint32_t timeout, std::uint8_t on, std::uint8_t selector, std::uint16_t sensor)
{
    SScrWaitBlock wait;
    wait.limit = limit;
    wait.timeoutMs = timeout;
    wait.timeoutOn = on;
    wait.selector = selector;
    wait.sensor = sensor;
    return wait;
}

// Takes its arguments in the same order as Wait, so a case can repeat one argument list for input
// and expectation. The result is 8 + 4 + 1 + 1 + 2 = 16 bytes with no padding.
CFixtureBytes WaitBytes(double limit, std::uint32_t timeout, std::uint8_t on, std::uint8_t selector,
                        std::uint16_t sensor)
{
    return CFixtureBytes().F64(limit).U32(timeout).U8(on).U8(selector).U16(sensor);
}

// The payload leaves out the 8-byte header, which the test adds from the opcode. The name becomes
// part of the test name, so it must be unique and hold only letters and digits.
struct TypedCase {
    std::string name;
    std::function<void(CScrScript4810&)> append;
    std::int32_t opcode;
    CFixtureBytes payload;
};

class TypedRecordTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedRecordTest, WritesTheRecordByteForByte)
{
    const TypedCase& c = GetParam();
    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    c.append(script);
    // A refused record would leave the script empty, so this stops the test before the byte
    // comparison reports a misleading mismatch.
    ASSERT_FALSE(script.IsOverflow());
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(c.opcode, c.payload).Bytes());
    // Ties the length table to the bytes written: a payload that changes size has to change in
    // both places or this fails.
    EXPECT_EQ(static_cast<std::int32_t>(c.payload.Size()), CScr4810Types::PayloadLength(c.opcode));
}

// Opcodes 10, 12, 13 and 15 are not listed because they are built from blocks and tested below.
// Narrow fields are padded with zeros to 8 bytes: in WaitOperator a byte takes 1 + 7 and a 16-bit
// value 2 + 6.
INSTANTIATE_TEST_SUITE_P(
    Records, TypedRecordTest,
    ::testing::Values(
        TypedCase{"WaitTime", [](auto& s) { s.AddRecord0(90000); }, 0, CFixtureBytes().U32(90000).Zeros(4)},
        TypedCase{"WaitOperator", [](auto& s) { s.AddRecord1(0, 7); }, 1,
                  CFixtureBytes().U8(0).Zeros(7).U16(7).Zeros(6)},
        TypedCase{"WaitPressure", [](auto& s) { s.AddRecord2(Wait(750.5, 60000, 1, 1, 0)); }, 2,
                  WaitBytes(750.5, 60000, 1, 1, 0)},
        TypedCase{"WaitPressureStableUnnamedSensorKept", [](auto& s) { s.AddRecord3(Wait(0.01, 0, 0, 0, 6)); }, 3,
                  WaitBytes(0.01, 0, 0, 0, 6)},
        TypedCase{"WaitTemperature", [](auto& s) { s.AddRecord4(Wait(573.15, 1000, 1, 11, 0)); }, 4,
                  WaitBytes(573.15, 1000, 1, 11, 0)},
        TypedCase{"WaitTemperatureStable", [](auto& s) { s.AddRecord5(Wait(0.5, 0, 0, 3, 0)); }, 5,
                  WaitBytes(0.5, 0, 0, 3, 0)},
        TypedCase{"ManualServo", [](auto& s) { s.AddRecord6(1, 1, 12.25); }, 6,
                  CFixtureBytes().U8(1).Zeros(7).U16(1).Zeros(6).F64(12.25)},
        TypedCase{"Servo", [](auto& s) { s.AddRecord7(1, 0, 100.0, 2.5, 300000, 1); }, 7,
                  CFixtureBytes().U8(1).Zeros(7).U16(0).Zeros(6).F64(100.0).F64(2.5).U32(300000).Zeros(4)
                      .U8(1).Zeros(7)},
        TypedCase{"ManualDegasServo", [](auto& s) { s.AddRecord8(1, -3.0); }, 8,
                  CFixtureBytes().U8(1).Zeros(7).F64(-3.0)},
        TypedCase{"DegasServo", [](auto& s) { s.AddRecord9(0, 5.0, 1.5, 4294967295u); }, 9,
                  CFixtureBytes().U8(0).Zeros(7).F64(5.0).F64(1.5).U32(4294967295u).Zeros(4)},
        TypedCase{"SelectValve", [](auto& s) { s.AddRecord11(1); }, 11, CFixtureBytes().U8(1).Zeros(7)},
        TypedCase{"SetHeater", [](auto& s) { s.AddRecord14(11, 1, 350.0, 10.0); }, 14,
                  CFixtureBytes().U8(11).Zeros(7).U8(1).Zeros(7).F64(350.0).F64(10.0)},
        TypedCase{"RaiseElevator", [](auto& s) { s.AddRecord16(5); }, 16, CFixtureBytes().U8(5).Zeros(7)},
        TypedCase{"LowerElevator", [](auto& s) { s.AddRecord17(0); }, 17, CFixtureBytes().Zeros(8)},
        TypedCase{"StopElevator", [](auto& s) { s.AddRecord18(3); }, 18, CFixtureBytes().U8(3).Zeros(7)},
        TypedCase{"ZeroCalibration", [](auto& s) { s.AddRecord19(Block24()); }, 19, Block24Bytes()},
        TypedCase{"DegasZeroCalibration", [](auto& s) { s.AddRecord20(); }, 20, CFixtureBytes()},
        TypedCase{"MatchCalibration", [](auto& s) { s.AddRecord21(2, Block24()); }, 21,
                  CFixtureBytes().U8(2).Zeros(7).Raw(Block24Bytes().Bytes())},
        TypedCase{"ServoCalibration", [](auto& s) { s.AddRecord22(4); }, 22, CFixtureBytes().U8(4).Zeros(7)},
        TypedCase{"DegasServoCalibration", [](auto& s) { s.AddRecord23(); }, 23, CFixtureBytes()},
        TypedCase{"VolumeCalibration", [](auto& s) { s.AddRecord24(20, 1, 0.125, -7.5); }, 24,
                  CFixtureBytes().U16(20).Zeros(6).U8(1).Zeros(7).F64(0.125).F64(-7.5)}),
    [](const auto& info) { return info.param.name; });

// Each list takes 32 bytes and ends with 25, so valve 24 is still an ordinary entry. The third
// list stays empty and still needs its 25 at the front, since a 0 there would read as valve 0.
// With the 8 bytes of state and padding this makes 3 * 32 + 8 = 104.
TEST(Script4810, ValveSwitchingCarriesTheThreeListsAndTheAdditionalState)
{
    SScrValveBlock block;
    block.open.Add(1);
    block.open.Add(24);
    block.close.Add(0);
    block.additionalState = SScrValveBlock::kAdditionalOther;
    CScrScript4810 script(1024);
    script.AddRecord10(block);

    CFixtureBytes payload;
    payload.Raw({1, 24, 25}).Zeros(29).Raw({0, 25}).Zeros(30).U8(25).Zeros(31).U32(2).U32(0);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(10, payload).Bytes());
}

// The lists here are 16 bytes long, 48 in all, and 15 ends them, which leaves 14 as an ordinary
// entry. There is no state field after them.
TEST(Script4810, DegasValveSwitchingEndsEachListWithFifteen)
{
    SScrDegasValveBlock block;
    block.close.Add(14);
    CScrScript4810 script(1024);
    script.AddRecord12(block);

    CFixtureBytes payload;
    payload.U8(15).Zeros(15).Raw({14, 15}).Zeros(14).U8(15).Zeros(15);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(12, payload).Bytes());
}

TEST(Script4810, HeatersAreSentOnlyWhereUsedAndOn)
{
    SScrHeaterBlock block;
    block.SetHeater(0, true, true, 373.15, 5.0);
    // The rate and temperature given here must not reach the wire: heater 1 sends two zero doubles
    // and its used flag, heater 2 sends 24 zero bytes even though it was passed as on.
    block.SetHeater(1, true, false, 500.0, 7.0);  // used but off
    block.SetHeater(2, false, true, 500.0, 7.0);  // not used
    block.waitUntilDone = 1;
    CScrScript4810 script(1024);
    script.AddRecord13(block);

    CFixtureBytes payload;
    payload.F64(373.15 - static_cast<double>(273.15f) + 0.5).F64(5.0).U32(1).U32(1);
    payload.F64(0).F64(0).U32(1).U32(0);
    payload.Zeros(24 * 10);
    payload.U32(1).U32(0);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(13, payload).Bytes());
}

// An elevator takes two bytes, used flag and then action, so six of them fill 12. Four zero bytes
// bring the wait flag to offset 16, and four more round the payload up to 24.
TEST(Script4810, ElevatorsMoveTogether)
{
    SScrElevatorBlock block;
    block.elevators[0] = {true, SScrElevatorEntry::kRaise};
    block.elevators[5] = {true, SScrElevatorEntry::kStop};
    block.waitUntilDone = 1;
    CScrScript4810 script(1024);
    script.AddRecord15(block);

    CFixtureBytes payload;
    payload.Raw({1, 1}).Zeros(8).Raw({1, 2}).Zeros(4).U32(1).Zeros(4);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(15, payload).Bytes());
}

TEST(Script4810, ConditionBlocksHaveTheAnalysersSizes)
{
    std::array<std::uint8_t, 32> ifCondition{};
    ifCondition.fill(0x11);
    std::array<std::uint8_t, 16> repeatCondition{};
    repeatCondition.fill(0x22);
    CScrScript4810 script(1024);
    script.AddIfCondition(ifCondition);
    // The repeat count 50 and the condition kind 1 share the first four bytes of the payload; the
    // 16 condition bytes follow from offset 8. The if record has zeros in those first 8 bytes.
    script.AddRepeatCondition(50, ScrFrame::kOutgasRateCondition, repeatCondition);

    CFixtureBytes ifPayload;
    ifPayload.Zeros(8);
    for (int i = 0; i < 32; ++i)
        ifPayload.U8(0x11);
    CFixtureBytes repeatPayload;
    repeatPayload.U16(50).U16(1).U32(0);
    for (int i = 0; i < 16; ++i)
        repeatPayload.U8(0x22);
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes().Record(0x7FF6, ifPayload).Record(0x7FF5, repeatPayload).Bytes());
}

// The three records take 16 + 16 + 40 = 72 bytes and must follow each other without a gap, in the
// order of the calls.
TEST(Script4810, VolumeCalibrationScriptFitsItsBuffer)
{
    CScrScript4810 script(2048);
    script.AddRecord32760(1);
    script.AddRecord32761(0, 4);
    script.AddRecord24(10, 0, 1.0, 2.0);
    EXPECT_FALSE(script.IsOverflow());
    EXPECT_EQ(WrittenBytes(script),
              CFixtureBytes()
                  .Record(0x7FF8, CFixtureBytes().U16(1).Zeros(6))
                  .Record(0x7FF9, CFixtureBytes().U16(0).U16(4).Zeros(4))
                  .Record(24, CFixtureBytes().U16(10).Zeros(6).U8(0).Zeros(7).F64(1.0).F64(2.0))
                  .Bytes());
}

TEST(Script4810, AManualValveCommandIsOneRecordDetachedForSending)
{
    struct Case {
        int action;
        // Where the list chosen by the action begins in the payload: 0 for open, 32 for close and
        // 64 for the third list.
        std::size_t listOffset;
    };
    for (const Case c : {Case{0, 0}, Case{1, 32}, Case{2, 64}}) {
        CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
        const auto block = MakeManualValveBlock(c.action, 7);
        ASSERT_TRUE(block);
        script.AddRecord10(*block);
        const std::vector<std::uint8_t> sent = script.Detach();

        std::vector<std::uint8_t> payload(104, 0);
        // Start with three empty lists, then put valve 7 in the chosen one and move its end mark
        // one byte on. The order matters, because 7 replaces the mark written here.
        payload[0] = payload[32] = payload[64] = 25;
        payload[c.listOffset] = 7;
        payload[c.listOffset + 1] = 25;
        EXPECT_EQ(sent, CFixtureBytes().Record(10, CFixtureBytes().Raw(payload)).Bytes()) << "action " << c.action;
    }
}

// A record is taken only if at least one byte stays free afterwards. With 305 bytes the 304-byte
// heater record fits, while with exactly 304 it is refused and nothing is written.
TEST(Script4810, TypedRecordsFollowTheAppendRule)
{
    CScrScript4810 script(8 + 296 + 1);  // one heater block and a byte to spare
    script.AddRecord13(SScrHeaterBlock{});
    EXPECT_FALSE(script.IsOverflow());
    script.AddRecord20();  // 8 more bytes do not fit
    EXPECT_TRUE(script.IsOverflow());
    EXPECT_EQ(script.GetUsedLength(), 304u);

    CScrScript4810 exact(8 + 296);
    exact.AddRecord13(SScrHeaterBlock{});
    EXPECT_TRUE(exact.IsOverflow());
    EXPECT_EQ(exact.GetUsedLength(), 0u);
}

// Unknown opcodes give -1, which can't be mistaken for the 0 of a record without payload. 25 is
// one past the highest typed record, and 0x7FF0 belongs to the base script's control records,
// which this table doesn't cover.
TEST(Script4810, PayloadLengthsAreKnownOnlyForTheAnalysersRecords)
{
    EXPECT_EQ(CScr4810Types::PayloadLength(10), 104);
    EXPECT_EQ(CScr4810Types::PayloadLength(13), 296);
    EXPECT_EQ(CScr4810Types::PayloadLength(-1), -1);
    EXPECT_EQ(CScr4810Types::PayloadLength(25), -1);
    EXPECT_EQ(CScr4810Types::PayloadLength(0x7FF0), -1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
