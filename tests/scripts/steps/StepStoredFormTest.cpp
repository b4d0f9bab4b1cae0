// Stored forms of the analyser's steps against byte fixtures laid down by hand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/options/OptionFlags.h"
#include "scripts/steps/AnlValveConfigs.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/WaitStep.h"
#include "tests/scripts/steps/StepTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Compares the bytes steps write with fixtures built field by field, and reads such fixtures back
// to check the fields. A stored step opens with a one-byte version that decides which body
// follows, so older bodies are tried beside the current ones. Bytes travel through string streams
// in StoredBytes and ReadFrom, and a read that returns 0 has failed and must leave the step at its
// defaults. The wait step comes first, then a table runs the same checks on each step kind, and
// the rest covers the bodies of single classes.
CFixtureBytes Utf16Text(const char* text)
{
    CFixtureBytes bytes;
    // The cast to an unsigned byte comes before the widening, so a char with its top bit set isn't
    // sign-extended into 0xFFxx.
    for (const char* c = text; *c; ++c)
        bytes.U16(static_cast<std::uint8_t>(*c));
    // The closing zero belongs to the stored text: "Prompt" gives 7 units, which are 14 bytes.
    return bytes.U16(0);
}

// Builds the prompt as the older bodies hold it: a fixed field of 128 bytes, one per character,
// filled up with zeros. "Check dewar" has 11 characters and gets 117 zeros. The text must not
// exceed 128 characters, because 128 - n is unsigned.
CFixtureBytes AnsiPrompt(const char* text)
{
    CFixtureBytes bytes;
    std::size_t n = 0;
    for (const char* c = text; *c; ++c, ++n)
        bytes.U8(static_cast<std::uint8_t>(*c));
    return bytes.Zeros(128 - n);
}

// The wait step's fields up to the sensor's rate limit and time-outs, heater and rate.
CFixtureBytes WaitFieldsUpToRate(std::uint8_t version, std::uint16_t type, std::uint16_t sensor)
{
    // These fields come to 103 bytes: 1 for the version, 2 for the type, 48 for six doubles, 2 for
    // the sensor, 40 for five doubles, 2 for the heater and 8 for the rate. Whatever a version
    // adds therefore starts at offset 103.
    return CFixtureBytes()
        .U8(version)
        .U16(type)
        .F64(1.0)
        .F64(1.0)
        .F64(1.0)
        .F64(1.0)
        .F64(760.0)
        .F64(760.0)
        .U16(sensor)
        .F64(100.0)
        .F64(1.0)
        .F64(1.0)
        .F64(373.0)
        .F64(373.0)
        .U16(1)
        .F64(100.0);
}

TEST(WaitStepStoredForm, DefaultStepIs128BytesWithThePromptInCStrForm)
{
    // The 103 common bytes, 4 for the two directions, 7 in front of the text and 14 of text make
    // 128.
    const CFixtureBytes expected = WaitFieldsUpToRate(3, 0, 0)
                                       .U16(0)
                                       .U16(0)
                                       .Raw({0xE0, 0x01, 0x00, 0x0E, 0x00, 0x00, 0x00})
                                       .Raw(Utf16Text("Prompt").Bytes());
    // Checks the fixture before the step, so that a slip in laying it down isn't mistaken for a
    // change in the stored form.
    ASSERT_EQ(expected.Size(), 128u);
    CScrAnlWaitStep step;
    EXPECT_EQ(step.GetStoredSize(), 128u);
    EXPECT_EQ(StoredBytes(step), expected.Bytes());
}

TEST(WaitStepStoredForm, FieldsStandAtTheirOffsets)
{
    CScrAnlWaitStep step;
    // Each value set here differs from the field's default, so a field written at the wrong place
    // shows.
    step.waitType = 6;
    step.seconds = 2.0;
    step.pressureLimit.SetRawValue(5.0);
    step.sensor = 5;
    step.heater = 9;
    step.direction4 = 1;
    const std::vector<std::uint8_t> bytes = StoredBytes(step);
    // Numbers are stored with the low byte first, so a small value is seen in the byte at the
    // field's own offset.
    EXPECT_EQ(bytes[1], 6);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 3, bytes.begin() + 11), CFixtureBytes().F64(2.0).Bytes());
    // The version and type take bytes 0 to 2 and four doubles follow, so the pressure limit starts
    // at 3 + 4 * 8 = 35.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 35, bytes.begin() + 43), CFixtureBytes().F64(5.0).Bytes());
    EXPECT_EQ(bytes[51], 5);
    EXPECT_EQ(bytes[93], 9);
    // direction3 is left at 0 while direction4 is 1, which would show the two being swapped.
    EXPECT_EQ(bytes[103], 0);
    EXPECT_EQ(bytes[105], 1);
    EXPECT_EQ(bytes[107], 0xE0);
}

TEST(WaitStepStoredForm, Version2KeepsDirectionsAndReadsAnAnsiPrompt)
{
    // 103 common bytes, 4 for the directions and the fixed prompt of 128 make 235.
    const CFixtureBytes bytes = WaitFieldsUpToRate(2, 4, 1).U16(1).U16(1).Raw(AnsiPrompt("Check dewar").Bytes());
    ASSERT_EQ(bytes.Size(), 235u);
    CScrAnlWaitStep step;
    // Differs from the stored 4, so a read that left the field alone would be noticed.
    step.waitType = 9;
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.waitType, 4);
    EXPECT_EQ(step.sensor, 1);
    EXPECT_EQ(step.direction3, 1);
    EXPECT_EQ(step.direction4, 1);
    // The one-byte characters arrive as UTF-16, without the zeros that filled the field.
    EXPECT_EQ(step.prompt.Text(), u"Check dewar");
}

TEST(WaitStepStoredForm, Version1HasNoDirections)
{
    // Without directions the prompt follows the rate at once: 103 + 128 = 231 bytes.
    const CFixtureBytes bytes = WaitFieldsUpToRate(1, 3, 0).Raw(AnsiPrompt("Old").Bytes());
    ASSERT_EQ(bytes.Size(), 231u);
    CScrAnlWaitStep step;
    // Set to 1 beforehand because the bytes hold no directions: the read itself has to put 0 there
    // and not keep what the object held.
    step.direction3 = 1;
    step.direction4 = 1;
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.waitType, 3);
    EXPECT_EQ(step.direction3, 0);
    EXPECT_EQ(step.direction4, 0);
    EXPECT_EQ(step.prompt.Text(), u"Old");
}

struct SensorCase {
    std::uint16_t stored;
    bool noDegas;
    std::uint16_t read;
};

class WaitSensorRewrite : public ::testing::TestWithParam<SensorCase> {
protected:
    // The last two cases expect sensors 3 and 4 to be read unchanged, which an option left over
    // from an earlier case would spoil.
    void TearDown() override { ClearOption(kNoDegasSideOption); }
};

TEST_P(WaitSensorRewrite, DegasSensorsBecomeAnalyserSensorsUnderFlag17)
{
    const SensorCase& c = GetParam();
    if (c.noDegas)
        SetOption(kNoDegasSideOption);
    CScrAnlWaitStep written;
    written.sensor = c.stored;
    // A second step does the reading, so the field set on written can't pass for the result.
    CScrAnlWaitStep step;
    ASSERT_NE(ReadFrom(step, StoredBytes(written)), 0);
    EXPECT_EQ(step.sensor, c.read);
}

// With the option set, 4 becomes 2 and 3 becomes 0, while 2 and 5 pass through. Without it 3 and 4
// stay as stored.
INSTANTIATE_TEST_SUITE_P(Cases, WaitSensorRewrite,
                         ::testing::Values(SensorCase{4, true, 2}, SensorCase{3, true, 0}, SensorCase{5, true, 5},
                                           SensorCase{2, true, 2}, SensorCase{4, false, 4},
                                           SensorCase{3, false, 3}));

// ------------------------------------------------------------------ every step kind

struct StepKind {
    std::string name;
    std::function<std::unique_ptr<CScrAnlStep>()> make;
    // Counts the version byte and holds for a step just as make returns it.
    std::size_t size;
};

// The lambdas capture the configurations by value as shared pointers, so these live on after the
// function returns, and steps of one kind share one configuration.
std::vector<StepKind> Kinds()
{
    auto analyser = std::make_shared<const CScrAnlSetValvesConfig>();
    auto degas = std::make_shared<const CScrDegSetValvesConfig>();
    auto select = std::make_shared<const CScrAnlSelectValveConfig>();
    // The sizes can be summed by hand. The analyser's set-valves step has 25 states and a mode, 1
    // + 50 + 2 = 53; the degas one has 15 states and no mode, 1 + 30 = 31.
    return {
        {"Wait", [] { return std::make_unique<CScrAnlWaitStep>(); }, 128},
        {"AnalysisServo", [] { return std::make_unique<CScrAnlAnalysisSetServoStep>(); }, 31},
        {"DegasServo", [] { return std::make_unique<CScrAnlDegasSetServoStep>(); }, 27},
        {"MoveElevator", [] { return std::make_unique<CScrAnlMoveElevatorStep>(); }, 39},
        {"DegasTemperature", [] { return std::make_unique<CScrAnlSetDegasTempStep>(); }, 243},
        {"SetValves", [analyser] { return std::make_unique<NScrSetValves::CStep>(analyser); }, 53},
        {"DegasSetValves", [degas] { return std::make_unique<NScrSetValves::CStep>(degas); }, 31},
        {"SelectValve",
         [select] {
             auto step = std::make_unique<NScrSelectValve::CStep>(select);
             // The size depends on the label, so it is fixed here: 1 + 7 + 12 for "Valve" with its
             // zero + 50 for the flags + 2 = 72.
             step->data.label = L"Valve";
             return step;
         },
         72},
    };
}

class StepKindTest : public ::testing::TestWithParam<StepKind> {};

TEST_P(StepKindTest, StoredSizeMatchesWhatIsWritten)
{
    const auto step = GetParam().make();
    // Both the announced and the written size are held against the table. Comparing them only with
    // each other would miss a field dropped from both.
    EXPECT_EQ(step->GetStoredSize(), GetParam().size);
    EXPECT_EQ(StoredBytes(*step).size(), GetParam().size);
}

TEST_P(StepKindTest, AVersionAboveTheCurrentOneGivesTheDefaults)
{
    const auto defaults = GetParam().make();
    std::vector<std::uint8_t> bytes = StoredBytes(*defaults);
    // Change every body byte so that a read of the body would be seen.
    for (std::size_t i = 1; i < bytes.size(); ++i)
        bytes[i] ^= 0x01;
    bytes[0] = static_cast<std::uint8_t>(defaults->GetVersion() + 1);
    const auto step = GetParam().make();
    EXPECT_EQ(ReadFrom(*step, bytes), 0);
    const auto fresh = GetParam().make();
    // The comparison is with what SetDefaults gives, not with what make gives, since the
    // SelectValve factory changes the label after construction.
    fresh->SetDefaults();
    EXPECT_EQ(StoredBytes(*step), StoredBytes(*fresh));
}

TEST_P(StepKindTest, ARecordCutAnywhereGivesTheDefaults)
{
    const auto defaults = GetParam().make();
    std::vector<std::uint8_t> whole = StoredBytes(*defaults);
    // Starts at 1 so that the version stays current and the read gets as far as the body.
    for (std::size_t i = 1; i < whole.size(); ++i)
        whole[i] ^= 0x01;
    // cut is the number of bytes kept, from 0, where even the version is missing, up to one byte
    // short of the whole.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const auto step = GetParam().make();
        const std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(ReadFrom(*step, part), 0) << "cut at " << cut;
        const auto fresh = GetParam().make();
        fresh->SetDefaults();
        EXPECT_EQ(StoredBytes(*step), StoredBytes(*fresh)) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepKindTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return info.param.name; });

// ------------------------------------------------------------------ older bodies

TEST(ServoStoredForm, AnalysisServoVersion1TakesRate10Time1AndFlag0)
{
    // This body ends after the target: 1 + 2 + 2 + 8 = 13 bytes, with no rate, time or check box.
    const CFixtureBytes bytes = CFixtureBytes().U8(1).U16(0).U16(1).F64(250.0);
    ASSERT_EQ(bytes.Size(), 13u);
    CScrAnlAnalysisSetServoStep step;
    // 3.0 and 7.0 are neither stored nor expected, so the 10 and 1 below can come only from the
    // read filling in the missing fields.
    step.maximumRate.SetRawValue(3.0);
    step.minutes = 7.0;
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.servoOn, 0);
    EXPECT_EQ(step.direction, 1);
    EXPECT_EQ(step.target.GetValue(), 250.0);
    EXPECT_EQ(step.maximumRate.GetValue(), 10.0);
    EXPECT_EQ(step.minutes, 1.0);
    // A new step holds 1 here, so 0 shows that the older body doesn't simply keep the
    // constructor's value.
    EXPECT_EQ(step.checkBox, 0);
}

TEST(ServoStoredForm, DegasServoVersion1TakesRate10AndTime1)
{
    // The degas servo has no direction, so the target follows the servo flag directly and the body
    // is 2 bytes shorter than the analysis one.
    const CFixtureBytes bytes = CFixtureBytes().U8(1).U16(1).F64(12.5);
    ASSERT_EQ(bytes.Size(), 11u);
    CScrAnlDegasSetServoStep step;
    step.maximumRate.SetRawValue(3.0);
    step.minutes = 7.0;
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.target.GetValue(), 12.5);
    EXPECT_EQ(step.maximumRate.GetValue(), 10.0);
    EXPECT_EQ(step.minutes, 1.0);
}

TEST(ServoStoredForm, CurrentBodiesInFieldOrder)
{
    CScrAnlAnalysisSetServoStep analysis;
    EXPECT_EQ(StoredBytes(analysis),
              CFixtureBytes().U8(2).U16(1).U16(0).F64(760.0).F64(10.0).F64(1.0).U16(1).Bytes());
    CScrAnlDegasSetServoStep degas;
    EXPECT_EQ(StoredBytes(degas), CFixtureBytes().U8(2).U16(1).F64(760.0).F64(10.0).F64(1.0).Bytes());
}

TEST(ElevatorStoredForm, TheImageIsSixEntriesAndTheWaitFlag)
{
    CScrAnlMoveElevatorStep step;
    CFixtureBytes expected;
    expected.U8(1);
    // Each entry is three 16-bit values, so the whole is 1 + 6 * 6 + 2 = 39 bytes.
    for (int i = 0; i < 6; ++i)
        expected.U16(1).U16(2).U16(0);
    expected.U16(1);
    EXPECT_EQ(StoredBytes(step), expected.Bytes());
}

TEST(DegasTemperatureStoredForm, TwelveHeatersOf20BytesThenTheWaitFlag)
{
    CScrAnlSetDegasTempStep step;
    step.heaters[11].target.SetRawValue(400.0);
    step.heaters[11].rate.SetRawValue(2.0);
    const std::vector<std::uint8_t> bytes = StoredBytes(step);
    // Taken from the formatter and not written as a number: the test fixes where the rate stands,
    // not what its default is.
    const double defaultRate = DHeaterRate::StaticFormatter().GetDefault();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 21),
              CFixtureBytes().U16(1).U16(1).F64(373.0).F64(defaultRate).Bytes());
    // Heater 11 starts at 1 + 11 * 20 = 221 and ends before 241, where the wait flag stands.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 221, bytes.begin() + 241),
              CFixtureBytes().U16(1).U16(1).F64(400.0).F64(2.0).Bytes());
    EXPECT_EQ(bytes[241], 1);
}

TEST(SetValvesStoredForm, Version1SwapsOpenAndCloseAndTheModeBecomesUnchanged)
{
    CFixtureBytes bytes;
    bytes.U8(1);
    // In version 1 a stored 0 means close and 1 means open, the reverse of the current numbers,
    // while 2 is unchanged in both.
    for (int n = 0; n < 25; ++n)
        bytes.U16(n == 3 ? 0 : n == 4 ? 1 : 2);
    ASSERT_EQ(bytes.Size(), 51u);
    NScrSetValves::CStep step(std::make_shared<const CScrAnlSetValvesConfig>());
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.data.states[3], NScrSetValves::kClose);
    EXPECT_EQ(step.data.states[4], NScrSetValves::kOpen);
    EXPECT_EQ(step.data.states[5], NScrSetValves::kUnchanged);
    // The older body has no mode after its 25 states, so the read must supply the value that
    // leaves the mode alone.
    EXPECT_EQ(step.data.additional, NScrSetValves::kUnchanged);
}

TEST(SetValvesStoredForm, CurrentBodyIsTheStatesThenTheMode)
{
    NScrSetValves::CStep step(std::make_shared<const CScrAnlSetValvesConfig>());
    step.data.states[0] = NScrSetValves::kOpen;
    step.data.additional = NScrSetValves::kClose;
    CFixtureBytes expected;
    expected.U8(2);
    // In the current body 0 is open, 1 is close and 2 is unchanged; the mode that follows uses the
    // same numbers.
    for (int n = 0; n < 25; ++n)
        expected.U16(n == 0 ? 0 : 2);
    expected.U16(1);
    EXPECT_EQ(StoredBytes(step), expected.Bytes());

    NScrSetValves::CStep degas(std::make_shared<const CScrDegSetValvesConfig>());
    CFixtureBytes degasExpected;
    degasExpected.U8(2);
    // The degas body ends with its 15 states, as that side has no mode item to store.
    for (int n = 0; n < 15; ++n)
        degasExpected.U16(2);
    EXPECT_EQ(StoredBytes(degas), degasExpected.Bytes());
}

TEST(SetValvesStoredForm, DegasVersion1SwapsOpenAndClose)
{
    CFixtureBytes bytes;
    bytes.U8(1);
    for (int n = 0; n < 15; ++n)
        bytes.U16(n == 0 ? 0 : n == 1 ? 1 : 2);
    NScrSetValves::CStep step(std::make_shared<const CScrDegSetValvesConfig>());
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.data.states[0], NScrSetValves::kClose);
    EXPECT_EQ(step.data.states[1], NScrSetValves::kOpen);
    // Unlike the analyser's kUnchanged, this says there is no mode at all, and reading an older
    // body must not alter that.
    EXPECT_EQ(step.data.additional, NScrSetValves::kNoItem);
}

TEST(SelectValveStoredForm, LabelFlagsAndAutomatic)
{
    CFixtureBytes bytes;
    bytes.U8(1).Raw({0xE0, 0x01, 0x00, 0x0C, 0x00, 0x00, 0x00}).Raw(Utf16Text("Valve").Bytes());
    for (int n = 0; n < 25; ++n)
        bytes.U16(n == 7 ? 1 : 0);
    bytes.U16(1);
    ASSERT_EQ(bytes.Size(), 72u);
    NScrSelectValve::CStep step(std::make_shared<const CScrAnlSelectValveConfig>());
    ASSERT_NE(ReadFrom(step, bytes.Bytes()), 0);
    EXPECT_EQ(step.data.label.Text(), u"Valve");
    EXPECT_EQ(step.data.selectable[7], 1);
    EXPECT_EQ(step.data.selectable[6], 0);
    EXPECT_EQ(step.data.automatic, 1);
    // Writing gives back the very bytes just read, so both directions agree on the label, the
    // flags and their order.
    EXPECT_EQ(StoredBytes(step), bytes.Bytes());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
