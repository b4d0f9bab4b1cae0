// The records each step appends, against payloads laid down by hand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "scripts/steps/AnlValveConfigs.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/WaitStep.h"
#include "tests/scripts/steps/StepTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// The 16-byte payload that records 2 to 5 share: limit at 0, timeout in milliseconds at 8, its on
// flag at 12, selector at 13 and sensor at 14. The fields fill it without padding.
CFixtureBytes WaitBlock(double limit, std::uint32_t timeout, std::uint8_t on, std::uint8_t selector,
                        std::uint16_t sensor)
{
    return CFixtureBytes().F64(limit).U32(timeout).U8(on).U8(selector).U16(sensor);
}

// Record 7 as the analysis servo step sends it.
CFixtureBytes ServoRecord7(std::uint8_t on, std::uint16_t direction, std::uint32_t timeMs, std::uint8_t flag)
{
    // Each small field is padded to eight bytes, which puts the six fields at 0, 8, 16, 24, 32 and
    // 40 and makes the payload 48 bytes. 760.0 and 10.0 are fixed because none of the callers
    // varies them.
    return CFixtureBytes().Record(7, CFixtureBytes()
                                         .U8(on)
                                         .Zeros(7)
                                         .U16(direction)
                                         .Zeros(6)
                                         .F64(760.0)
                                         .F64(10.0)
                                         .U32(timeMs)
                                         .Zeros(4)
                                         .U8(flag)
                                         .Zeros(7));
}

// Lays out one list of a valve block: the numbers, the terminator, then zeros up to size. {3} with
// 25 and 32 gives 3, 25 and thirty zeros. There must be fewer valves than size, or the unsigned
// subtraction would wrap round.
CFixtureBytes ValveSlot(std::initializer_list<std::uint8_t> valves, std::uint8_t terminator, std::size_t size)
{
    CFixtureBytes slot;
    slot.Raw(valves).U8(terminator);
    return slot.Zeros(size - valves.size() - 1);
}

struct RecordCase {
    std::string name;
    // A factory rather than a step: gtest copies its parameters, which a unique_ptr member would
    // prevent, and each run gets a fresh step.
    std::function<std::unique_ptr<CScrAnlStep>()> make;
    // Of the cases below only WaitOperator gives a number other than 0, and it expects the 2 back
    // at offset 8 of its payload.
    std::uint16_t runningNumber;
    CFixtureBytes expected;  // whole records; empty for none
};

// Starts from a wait step with its default values and lets the case change just the fields it is
// about. Expected values that a case does not set, such as the limits 373.0 and 100.0, are
// therefore the step's defaults.
std::unique_ptr<CScrAnlStep> Wait(const std::function<void(CScrAnlWaitStep&)>& set)
{
    auto step = std::make_unique<CScrAnlWaitStep>();
    set(*step);
    return step;
}

std::vector<RecordCase> Cases()
{
    // The lambdas below capture these by value, so the configurations outlive this function and
    // are still there when a test calls make.
    auto analyser = std::make_shared<const CScrAnlSetValvesConfig>();
    auto degas = std::make_shared<const CScrDegSetValvesConfig>();
    auto select = std::make_shared<const CScrAnlSelectValveConfig>();

    CFixtureBytes heaterPayload;
    // Each heater takes 24 bytes: target, rate, then two 32-bit flags for used and on. Giving the
    // target as raw bytes makes the comparison exact to the last bit.
    heaterPayload.Raw({0x98, 0x99, 0x99, 0x19, 0x00, 0x20, 0x59, 0x40}).F64(2.0).U32(1).U32(1);
    // The second heater is used but off, and its target and rate are expected as zero.
    heaterPayload.F64(0).F64(0).U32(1).U32(0);
    // Ten unused heaters are all zero. With the two closing words the payload comes to 12 * 24 + 8
    // = 296 bytes.
    heaterPayload.Zeros(24 * 10).U32(0).U32(0);

    CFixtureBytes allOpen;
    for (std::uint8_t n = 0; n < 25; ++n)
        allOpen.U8(n);
    // The 25 valves, the terminator and six zeros fill the 32-byte slot.
    allOpen.U8(25).Zeros(6);

    // Minutes become milliseconds: 1.5 is 90000, written low byte first as 90 5F 01 00. Half a
    // millisecond is sent as 0. The result is held within an unsigned 32-bit counter: 71582.788
    // minutes is 4294967280 and still fits, 71582.79 would be 4294967400 and is sent as
    // 4294967295, and a negative time is sent as 0.
    return {
        {"WaitMinutes", [] { return Wait([](auto& s) { s.minutes = 1.5; }); }, 0,
         CFixtureBytes().Record(0, CFixtureBytes().Raw({0x90, 0x5F, 0x01, 0x00}).Zeros(4))},
        {"WaitSecondsBelowAMillisecond",
         [] { return Wait([](auto& s) { s.waitType = 1; s.seconds = 0.0005; }); }, 0,
         CFixtureBytes().Record(0, CFixtureBytes().U32(0).Zeros(4))},
        {"WaitMinutesAtTheCounterLimit", [] { return Wait([](auto& s) { s.minutes = 71582.788; }); }, 0,
         CFixtureBytes().Record(0, CFixtureBytes().U32(4294967280u).Zeros(4))},
        {"WaitMinutesPastTheCounter", [] { return Wait([](auto& s) { s.minutes = 71582.79; }); }, 0,
         CFixtureBytes().Record(0, CFixtureBytes().U32(4294967295u).Zeros(4))},
        {"WaitNegativeMinutes", [] { return Wait([](auto& s) { s.minutes = -3; }); }, 0,
         CFixtureBytes().Record(0, CFixtureBytes().U32(0).Zeros(4))},
        {"WaitOperator", [] { return Wait([](auto& s) { s.waitType = 2; }); }, 2,
         CFixtureBytes().Record(1, CFixtureBytes().U8(0).Zeros(7).U16(2).Zeros(6))},
        {"WaitPressure",
         [] {
             return Wait([](auto& s) {
                 s.waitType = 3;
                 s.pressureLimit.SetRawValue(20.0);
                 // Type 3 takes its selector from direction3. direction4 gets the other value, so
                 // that mixing up the two would change the byte.
                 s.direction3 = 1;
                 s.direction4 = 0;
                 s.sensor = 6;
             });
         },
         0, CFixtureBytes().Record(2, WaitBlock(20.0, 0, 0, 1, 6))},
        {"WaitPressureTimeout",
         [] {
             return Wait([](auto& s) {
                 s.waitType = 4;
                 // Type 4 reads its limit from this second field and its selector from direction4.
                 // The timeout is in minutes, so 2.5 is sent as 150000 with the on flag set.
                 s.secondPressureLimit.SetRawValue(500.0);
                 s.sensor = 1;
                 s.direction4 = 1;
                 s.pressureTimeout = 2.5;
             });
         },
         0, CFixtureBytes().Record(2, WaitBlock(500.0, 150000, 1, 1, 1))},
        {"WaitPressureStable", [] { return Wait([](auto& s) { s.waitType = 5; s.sensor = 2; }); }, 0,
         CFixtureBytes().Record(3, WaitBlock(100.0, 0, 0, 0, 2))},
        {"WaitPressureStableTimeout",
         [] { return Wait([](auto& s) { s.waitType = 6; s.pressureRateTimeout = 0.5; s.sensor = 5; }); }, 0,
         CFixtureBytes().Record(3, WaitBlock(100.0, 30000, 1, 0, 5))},
        {"WaitHeater", [] { return Wait([](auto& s) { s.waitType = 7; s.heater = 12; s.sensor = 3; }); }, 0,
         CFixtureBytes().Record(4, WaitBlock(373.0, 0, 0, 11, 0))},
        {"WaitHeaterTimeout",
         [] {
             return Wait([](auto& s) {
                 s.waitType = 8;
                 s.secondHeaterTarget.SetRawValue(423.15);
                 // Heaters are numbered from 1 in the step and from 0 in the record, so 5 is sent
                 // as selector 4. Heater waits send 0 as the sensor, even in the WaitHeater case,
                 // which sets it to 3.
                 s.heater = 5;
                 s.temperatureTimeout = 0.25;
             });
         },
         0, CFixtureBytes().Record(4, WaitBlock(423.15, 15000, 1, 4, 0))},
        {"WaitHeaterStable", [] { return Wait([](auto& s) { s.waitType = 9; s.heater = 2; }); }, 0,
         CFixtureBytes().Record(5, WaitBlock(100.0, 0, 0, 1, 0))},
        {"WaitHeaterStableTimeout",
         [] { return Wait([](auto& s) { s.waitType = 10; s.temperatureRateTimeout = 2.0; }); }, 0,
         CFixtureBytes().Record(5, WaitBlock(100.0, 120000, 1, 0, 0))},
        {"WaitTypeAbove10", [] { return Wait([](auto& s) { s.waitType = 11; }); }, 0, CFixtureBytes()},
        {"AnalysisServo", [] { return std::make_unique<CScrAnlAnalysisSetServoStep>(); }, 0,
         ServoRecord7(1, 0, 60000, 1)},
        {"AnalysisServoFlagsAsBooleans",
         [] {
             auto step = std::make_unique<CScrAnlAnalysisSetServoStep>();
             // The record must carry plain 0 or 1 for the flags, so 7 here and 9 below are both
             // expected as 1.
             step->servoOn = 7;
             step->direction = 1;
             step->checkBox = 9;
             step->minutes = 0.5;
             return step;
         },
         0,
         ServoRecord7(1, 1, 30000, 1)},
        {"DegasServo", [] { return std::make_unique<CScrAnlDegasSetServoStep>(); }, 0,
         CFixtureBytes().Record(9, CFixtureBytes().U8(1).Zeros(7).F64(760.0).F64(10.0).U32(60000).Zeros(4))},
        {"MoveElevatorThree",
         [] {
             auto step = std::make_unique<CScrAnlMoveElevatorStep>();
             // Switching all of them off first leaves only the third to stand out. Each unused
             // elevator is expected as the pair 0, 2, and the third as 1, 1 at offset 4.
             for (auto& elevator : step->elevators)
                 elevator.used = 0;
             step->elevators[2] = {1, 1, 0};
             return step;
         },
         0,
         CFixtureBytes().Record(15, CFixtureBytes()
                                        .Raw({0, 2, 0, 2, 1, 1, 0, 2, 0, 2, 0, 2})
                                        .Zeros(4)
                                        .U32(1)
                                        .Zeros(4))},
        {"DegasTemperature",
         [] {
             auto step = std::make_unique<CScrAnlSetDegasTempStep>();
             // Clearing used on all heaters keeps the payload independent of which ones a new step
             // has in use. What remains is one heater that is on and one that is used but off.
             for (auto& heater : step->heaters)
                 heater.used = 0;
             step->heaters[0].used = 1;
             step->heaters[0].on = 1;
             step->heaters[0].target.SetRawValue(373.15);
             step->heaters[0].rate.SetRawValue(2.0);
             step->heaters[1].used = 1;
             step->heaters[1].on = 0;
             step->waitUntilDone = 0;
             return step;
         },
         0, CFixtureBytes().Record(13, heaterPayload)},
        {"AnalyserValves",
         [analyser] {
             auto step = std::make_unique<NScrSetValves::CStep>(analyser);
             // The index into states is the valve number. Valves whose state is left alone are
             // expected in no list, so the third slot holds just its terminator.
             step->data.states[3] = NScrSetValves::kOpen;
             step->data.states[18] = NScrSetValves::kClose;
             // Sent as the 32-bit value after the three lists: 1 for close here, and 2 in the next
             // case, which leaves it at its default.
             step->data.additional = NScrSetValves::kClose;
             return step;
         },
         0,
         CFixtureBytes().Record(10, CFixtureBytes()
                                        .Raw(ValveSlot({3}, 25, 32).Bytes())
                                        .Raw(ValveSlot({18}, 25, 32).Bytes())
                                        .Raw(ValveSlot({}, 25, 32).Bytes())
                                        .U32(1)
                                        .U32(0))},
        {"AnalyserValvesAllOpen",
         [analyser] {
             auto step = std::make_unique<NScrSetValves::CStep>(analyser);
             // The longest list that distinct valve numbers can give. The slots keep their size,
             // so the empty close and third lists still take 32 bytes each.
             step->data.states.assign(25, NScrSetValves::kOpen);
             return step;
         },
         0,
         CFixtureBytes().Record(10, CFixtureBytes()
                                        .Raw(allOpen.Bytes())
                                        .Raw(ValveSlot({}, 25, 32).Bytes())
                                        .Raw(ValveSlot({}, 25, 32).Bytes())
                                        .U32(2)
                                        .U32(0))},
        {"DegasValves",
         [degas] {
             auto step = std::make_unique<NScrSetValves::CStep>(degas);
             // 14 is the highest degas valve and 15 the terminator. This record ends after the
             // three 16-byte slots, with no additional state behind them.
             step->data.states[14] = NScrSetValves::kOpen;
             step->data.states[2] = NScrSetValves::kClose;
             return step;
         },
         0,
         CFixtureBytes().Record(12, CFixtureBytes()
                                        .Raw(ValveSlot({14}, 15, 16).Bytes())
                                        .Raw(ValveSlot({2}, 15, 16).Bytes())
                                        .Raw(ValveSlot({}, 15, 16).Bytes()))},
        {"DegasValvesCloseZeroOpenOne",
         [degas] {
             auto step = std::make_unique<NScrSetValves::CStep>(degas);
             // Valve 0 has the same byte value as the padding, so only its place before the
             // terminator makes it an entry. The open list still comes first, although the closed
             // valve has the lower number.
             step->data.states[0] = NScrSetValves::kClose;
             step->data.states[1] = NScrSetValves::kOpen;
             return step;
         },
         0,
         CFixtureBytes().Record(12, CFixtureBytes()
                                        .Raw(ValveSlot({1}, 15, 16).Bytes())
                                        .Raw(ValveSlot({0}, 15, 16).Bytes())
                                        .Raw(ValveSlot({}, 15, 16).Bytes()))},
        {"SelectValveAutomatic",
         [select] {
             auto step = std::make_unique<NScrSelectValve::CStep>(select);
             // A value other than 0 or 1, to show that the record carries only whether the field
             // is set: 3 is sent as 1.
             step->data.automatic = 3;
             return step;
         },
         0, CFixtureBytes().Record(11, CFixtureBytes().U8(1).Zeros(7))},
        {"SelectValveByOperator", [select] { return std::make_unique<NScrSelectValve::CStep>(select); }, 0,
         CFixtureBytes().Record(11, CFixtureBytes().U8(0).Zeros(7))},
    };
}

class StepRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(StepRecordTest, AppendsItsRecordsByteForByte)
{
    const RecordCase& c = GetParam();
    // The step returned by make is a temporary that lives until this comparison is done. Whole
    // records are compared, headers included, so a wrong opcode or length fails as well, and an
    // empty expectation means that nothing may be appended.
    EXPECT_EQ(Records(*c.make(), c.runningNumber), c.expected.Bytes());
}

INSTANTIATE_TEST_SUITE_P(Cases, StepRecordTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(StepRecords, AnOldAnalysisServoSendsRate10OneMinuteAndFlag0)
{
    CScrAnlAnalysisSetServoStep step;
    // The 13 bytes end after 760.0 and none of them holds 10.0, so that rate has to come from the
    // step itself. The flag is expected as 0, whereas a newly made step sends 1.
    ASSERT_NE(ReadFrom(step, CFixtureBytes().U8(1).U16(1).U16(0).F64(760.0).Bytes()), 0);
    EXPECT_EQ(Records(step), ServoRecord7(1, 0, 60000, 0).Bytes());
}

TEST(StepRecords, AHeaterWaitForAHeaterOutsideOneToTwelveIsRefusedNotSentAsSelector255)
{
    for (const std::uint16_t type : {7, 8, 9, 10}) {
        // The values just outside the range on both sides, and the largest one. Taking 1 from 0 in
        // a byte would give 255, the selector that must not be sent.
        for (const std::uint16_t heater : {0, 13, 65535}) {
            CScrAnlWaitStep step;
            step.waitType = type;
            step.heater = heater;
            // A new script for each pair, so that a refusal of one cannot be mistaken for a
            // refusal of the next.
            CScrScript4810 script(4096);
            step.AppendRecords(script, 0, nullptr);
            EXPECT_TRUE(script.HasRefusedStep()) << type << " heater " << heater;
            // A refused step must leave no bytes behind, not even a record header.
            EXPECT_TRUE(WrittenBytes(script).empty()) << type << " heater " << heater;
        }
    }
    // A wait that names no heater does not look at the number (heaters 1 and 12 are above).
    CScrAnlWaitStep minutes;
    // The step keeps its default wait in minutes, so heater 0, which is refused above, has no
    // effect here and the record is written.
    minutes.heater = 0;
    CScrScript4810 script(4096);
    minutes.AppendRecords(script, 0, nullptr);
    EXPECT_FALSE(script.HasRefusedStep());
    EXPECT_FALSE(WrittenBytes(script).empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
