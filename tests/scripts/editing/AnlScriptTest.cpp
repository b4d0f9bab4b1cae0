// The script container: its stored form in both versions and its refusals, the whole
// record buffer it compiles, the step list's texts and layout, and its capacity.

#include <gtest/gtest.h>

#include "scripts/editing/AnlScript.h"
#include "scripts/editing/ControlSteps.h"
#include "scripts/steps/CommentStep.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/RepeatStartStep.h"
#include "scripts/steps/SetValvesStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "scripts/steps/WaitStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/scripts/editing/ScriptFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using AnlScriptTest = CAnalyserCatalogueTest;

// Looks the step up by type code and hands out a clone, so a test can change its copy without
// touching the catalogue's object. The code must be that of a step, since the result of the cast
// is used directly.
std::unique_ptr<CScrAnlStep> Prototype(std::uint16_t code)
{
    return dynamic_cast<const CScrAnlStep*>(GetInstrumentFileNames(0).GetObject(code))->Clone();
}

// Appends a step and returns a reference to it. The reference is taken and the recording
// registered before the move, because the pointer is empty afterwards; the script then owns the
// step, and the reference holds as long as the script keeps it. A null result from InsertStep
// means the step was taken.
template <class Step>
Step& Add(CScrAnlScript& script, std::unique_ptr<Step> step)
{
    Step& added = *step;
    step->RegisterRecording(script.GetRecordingRegistry());
    EXPECT_EQ(script.InsertStep(std::move(step), script.GetStepCount()), nullptr);
    return added;
}

std::unique_ptr<CScrAnlWaitStep> OperatorWait(const char* prompt)
{
    auto wait = std::make_unique<CScrAnlWaitStep>();
    wait->waitType = CScrAnlWaitStep::kOperator;
    wait->prompt = CStr::FromUtf8(prompt);
    return wait;
}

// [comment "Start", wait for the operator "Ready?", repeat 3, set valves (7 open), repeat stop]
void FillExample(CScrAnlScript& script)
{
    auto comment = std::make_unique<CScrAnlCommentStep>();
    comment->text = L"Start";
    Add(script, std::move(comment));
    Add(script, OperatorWait("Ready?"));
    auto repeat = std::make_unique<CScrAnlRepeatStart>();
    repeat->repeatCount = 3;
    Add(script, std::move(repeat));
    auto valves = Prototype(kStepSetValves);
    // Prototype() returns the base type, so the cast is needed to reach the valve states. It is
    // sound only because the code asked for was kStepSetValves.
    static_cast<NScrSetValves::CStep&>(*valves).data.states[7] = NScrSetValves::kOpen;
    Add(script, std::move(valves));
    Add(script, Prototype(kStepRepeatStop));
}

// Head of a version 2 script: the version byte, the library name, library version 1 and the step
// count. For "4810" that is 1 + 17 + 2 + 2 = 22 bytes, the name taking 7 bytes of length prefix
// and 10 of UTF-16 text with its terminator.
CFixtureBytes ScriptHead(std::uint16_t count)
{
    return CFixtureBytes().U8(2).Raw(StoredText("4810").Bytes()).U16(1).U16(count);
}

// Marker record that precedes the records of each step in the compiled buffer. It carries the
// zero-based step index padded to 8 bytes, and with the 8-byte record header takes 16.
CFixtureBytes StepMarker(std::uint16_t index)
{
    return CFixtureBytes().Record(0x7FFD, CFixtureBytes().U16(index).Zeros(6));
}

// Each step is stored behind its two-byte type code, which the script writes, not the step. The
// total is the 22-byte head, 5 * 2 bytes of codes and 20 + 128 + 37 + 53 + 1 = 239 bytes of steps:
// 271.
TEST_F(AnlScriptTest, ExampleScriptStoresItsStepsBehindTheLibrary)
{
    CScrAnlScript script(0);
    FillExample(script);
    CFixtureBytes expected = ScriptHead(5);
    for (std::uint16_t i = 0; i < 5; ++i)
        expected.U16(script.GetStep(i)->GetTypeCode()).Raw(StoredBytes(*script.GetStep(i)));
    // The head is also spelled out byte by byte, so that an error in ScriptHead() or StoredText()
    // cannot hide behind the same error in the expected data.
    const std::vector<std::uint8_t> head{0x02, 0xE0, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x00, '4', 0, '8', 0,
                                         '1',  0,    '0',  0,    0,    0,    0x01, 0x00, 0x05, 0x00};
    ASSERT_GE(expected.Size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), expected.Bytes().begin()));
    const std::size_t sizes[] = {20, 128, 37, 53, 1};
    for (std::uint16_t i = 0; i < 5; ++i)
        EXPECT_EQ(script.GetStep(i)->GetStoredSize(), sizes[i]) << i;
    EXPECT_EQ(expected.Size(), 271u);
    EXPECT_EQ(StoredRecord(script), expected.Bytes());
    EXPECT_EQ(script.GetStoredSize(), 271u);

    // Reading back and storing again must give the same bytes, which shows that no stored field is
    // lost on the way in.
    CScrAnlScript back(0);
    ASSERT_NE(ReadRecord(back, expected.Bytes()), 0);
    EXPECT_EQ(StoredRecord(back), expected.Bytes());
}

// The buffer has a start record, then for each step a marker and the step's own records. The
// comment adds nothing beyond its marker. Sizes are 8 for the start, 5 * 16 for markers, 24 for
// the wait, 16 for the repeat, 112 for the valves and 8 for the repeat stop: 248.
TEST_F(AnlScriptTest, ExampleScriptCompilesIntoOneBuffer)
{
    CScrAnlScript script(0);
    FillExample(script);
    // The valve records come from the step itself, so the comparison below proves only where they
    // stand. The two bytes just past the 8-byte record header are therefore checked by value here;
    // the first is the 7 of the valve FillExample() opened.
    const std::vector<std::uint8_t> valves = Records(*script.GetStep(3));
    ASSERT_GT(valves.size(), 10u);
    EXPECT_EQ(valves[8], 7);
    EXPECT_EQ(valves[9], 0x19);
    const CFixtureBytes expected = CFixtureBytes()
                                       .Record(0x7FF0)
                                       .Raw(StepMarker(0).Bytes())
                                       .Raw(StepMarker(1).Bytes())
                                       .Record(1, CFixtureBytes().U8(0).Zeros(7).U16(1).Zeros(6))
                                       .Raw(StepMarker(2).Bytes())
                                       .Record(0x7FF2, CFixtureBytes().U16(3).Zeros(6))
                                       .Raw(StepMarker(3).Bytes())
                                       .Raw(valves)
                                       .Raw(StepMarker(4).Bytes())
                                       .Record(0x7FF3);
    EXPECT_EQ(expected.Size(), 248u);
    CScrScript4810 buffer(1024000);
    // WriteBinary() returns the number of recordings, not an error code; the example declares
    // none, hence 0.
    EXPECT_EQ(script.WriteBinary(buffer), 0);
    EXPECT_EQ(WrittenBytes(buffer), expected.Bytes());
}

TEST_F(AnlScriptTest, EmptyScriptStoresTwentyTwoBytesAndCompilesEight)
{
    CScrAnlScript script(0);
    EXPECT_EQ(StoredRecord(script), ScriptHead(0).Bytes());
    EXPECT_EQ(script.GetStoredSize(), 22u);
    CScrScript4810 buffer(1024);
    EXPECT_EQ(script.WriteBinary(buffer), 0);
    EXPECT_EQ(WrittenBytes(buffer), CFixtureBytes().Record(0x7FF0).Bytes());
}

// Each case offers stored bytes to a script that already has steps. Version 1 with its 32-byte
// ANSI name and library versions 0 and 1 are taken; a higher library version, another library, a
// newer script version, an unknown type code or a cut-off step is refused.
TEST_F(AnlScriptTest, ReadsAcceptOnlyItsLibrary)
{
    const CFixtureBytes recordStep = CFixtureBytes().U16(1).Raw(StoredBytes(CScrAnlRecordStart()));
    const struct {
        const char* name;
        CFixtureBytes bytes;
        bool read;
    } cases[] = {
        {"version 1, ANSI name",
         CFixtureBytes().U8(1).Raw(AnsiText("4810", 32).Bytes()).U16(1).U16(1).Raw(recordStep.Bytes()), true},
        {"library version 0", CFixtureBytes().U8(2).Raw(StoredText("4810").Bytes()).U16(0).U16(1).Raw(recordStep.Bytes()),
         true},
        {"library version 2",
         CFixtureBytes().U8(2).Raw(StoredText("4810").Bytes()).U16(2).U16(1).Raw(recordStep.Bytes()), false},
        {"foreign library",
         CFixtureBytes().U8(2).Raw(StoredText("4811").Bytes()).U16(1).U16(1).Raw(recordStep.Bytes()), false},
        {"type code 16", CFixtureBytes()
                             .Raw(ScriptHead(2).Bytes())
                             .Raw(recordStep.Bytes())
                             .U16(16)
                             .U8(1),
         false},
        {"short step", CFixtureBytes().Raw(ScriptHead(2).Bytes()).Raw(recordStep.Bytes()).U16(0).U8(2), false},
        {"newer script", CFixtureBytes().U8(3).Raw(StoredText("4810").Bytes()).U16(1).U16(0), false},
    };
    for (const auto& c : cases) {
        CScrAnlScript script(0);
        // Filled beforehand so that the counts below show the old five steps gone in either
        // outcome. A refused read leaves the script empty: even the good first step of "type code
        // 16" and "short step" is dropped, together with its registry entry.
        FillExample(script);
        EXPECT_EQ(ReadRecord(script, c.bytes.Bytes()) != 0, c.read) << c.name;
        EXPECT_EQ(script.GetStepCount(), c.read ? 1 : 0) << c.name;
        EXPECT_EQ(script.GetRecordingRegistry().GetCount(), c.read ? 1u : 0u) << c.name;
    }
}

// A row is indented by two spaces, plus two for each block open around it, and a closing step
// lines up with its opening one. The wait inside both blocks gets 2 + 2 + 2 = 6, the repeat stop
// after it goes back to 4. Block steps are coloured, plain steps are 0.
TEST_F(AnlScriptTest, IndentationAndColoursFollowTheBlocks)
{
    CScrAnlScript script(0);
    Add(script, Prototype(kStepRecordStart));
    Add(script, Prototype(kStepRepeatStart));
    Add(script, Prototype(kStepWait));
    Add(script, Prototype(kStepRepeatStop));
    Add(script, Prototype(kStepRecordStop));
    Add(script, Prototype(kStepWait));
    const int spaces[] = {2, 4, 6, 4, 2, 2};
    const std::uint32_t colours[] = {0xFF0000, 0xFF0000, 0, 0xFF0000, 0xFF0000, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(CScrAnlScript::GetIndent(i, script).GetLength(), spaces[i]) << i;
        EXPECT_EQ(CScrAnlScript::GetRowColour(i, script), colours[i]) << i;
    }
    // Index 6 is one past the last step; it gives an empty indent instead of the base two spaces.
    EXPECT_TRUE(CScrAnlScript::GetIndent(6, script).IsEmpty());
}

TEST_F(AnlScriptTest, StepTextsAndRunningTexts)
{
    CScrAnlScript script(0);
    FillExample(script);
    Add(script, OperatorWait("Go?"));
    EXPECT_EQ(script.GetStepText(0), CStr(L"1. Start"));
    // The script has six steps, so index 6 is past the end: the one-based number is still written,
    // with no text behind it.
    EXPECT_EQ(script.GetStepText(6), CStr(L"7. "));
    EXPECT_EQ(script.GetRunningText(0), CStr(L"Start"));
    EXPECT_EQ(script.GetRunningText(1), CStr(L"Ready?"));
    // Running texts are numbered over the steps that have one, not by step index. The comment is
    // 0, "Ready?" is 1, and the repeat, valve and repeat stop steps are passed over, so "Go?" in
    // step 5 is 2.
    EXPECT_EQ(script.GetRunningText(2), CStr(L"Go?"));
    EXPECT_TRUE(script.GetRunningText(3).IsEmpty());
    EXPECT_TRUE(script.GetPromptText(9, 0x21).IsEmpty());
    EXPECT_EQ(script.CreateStepPrompt(nullptr, 9, 0, std::make_shared<int>(1)), nullptr);
}

TEST_F(AnlScriptTest, TimedWaitsNeedATimeAboveZero)
{
    CScrAnlScript script(0);
    auto seconds = std::make_unique<CScrAnlWaitStep>();
    seconds->waitType = CScrAnlWaitStep::kSeconds;
    seconds->seconds = 5;
    Add(script, std::move(seconds));
    // The wait type is left at its default, so the zero minutes alone make this wait count as
    // untimed.
    auto zero = std::make_unique<CScrAnlWaitStep>();
    zero->minutes = 0;
    Add(script, std::move(zero));
    Add(script, OperatorWait("x"));
    Add(script, Prototype(kStepWait));  // one minute
    EXPECT_TRUE(script.HasTimedWait(0));
    EXPECT_FALSE(script.HasTimedWait(1));
    EXPECT_FALSE(script.HasTimedWait(2));
    EXPECT_TRUE(script.HasTimedWait(3));
    EXPECT_FALSE(script.HasTimedWait(4));
}

// Capacity grows in tens and never shrinks here, while the registry follows the steps: it gains an
// entry with the record start and loses it when that step is deleted.
TEST_F(AnlScriptTest, InsertAndDeleteKeepTheRegistryAndCapacity)
{
    CScrAnlScript script(0);
    for (int i = 0; i < 10; ++i)
        Add(script, Prototype(kStepComment));
    EXPECT_EQ(script.GetCapacity(), 10);
    Add(script, Prototype(kStepRecordStart));
    EXPECT_EQ(script.GetCapacity(), 20);
    EXPECT_EQ(script.GetRecordingRegistry().GetCount(), 1u);
    // There are 11 steps, so 11 would still append but 13 lies past the end. The refused step is
    // handed back, which leaves its ownership with the caller.
    auto refused = script.InsertStep(Prototype(kStepWait), 13);
    EXPECT_NE(refused, nullptr);
    script.InsertStep(Prototype(kStepWait), 0);
    EXPECT_EQ(script.GetStep(0)->GetTypeCode(), kStepWait);
    // The insertion at 0 has moved the record start from index 10 to 11, so this deletes the
    // recording step and with it the registry's one entry.
    script.DeleteStep(11);
    EXPECT_EQ(script.GetStepCount(), 11);
    EXPECT_EQ(script.GetRecordingRegistry().GetCount(), 0u);
    script.Clear();
    EXPECT_EQ(script.GetStepCount(), 0);
    EXPECT_EQ(script.GetCapacity(), 20);
}

// Names R0, R1 and so on are distinct, so every step adds a recording of its own. 128 is the last
// count without the flag; at 129 the flag is set, yet the full number is still returned.
TEST_F(AnlScriptTest, MoreThan128RecordingsSetTheTooManyFlag)
{
    for (const int names : {128, 129}) {
        CScrAnlScript script(0);
        for (int i = 0; i < names; ++i) {
            auto store = std::make_unique<CScrAnlStoreRecording>();
            store->data.name = CStr::FromUtf8("R" + std::to_string(i));
            Add(script, std::move(store));
        }
        CScrScript4810 buffer(1024000);
        EXPECT_EQ(script.WriteBinary(buffer), names);
        EXPECT_EQ(buffer.HasTooManyRecordings(), names > 128);
    }
}

// The step count is stored in 16 bits, so 65535 is the ceiling. The read sets the capacity to
// exactly 65530; the next growth by ten would give 65540 and has to be cut to 65535. Five more
// steps then fit and the sixth is handed back with the count unchanged.
TEST_F(AnlScriptTest, CapacityStopsAtTheSixteenBitCount)
{
    CScrAnlScript script(0);
    CFixtureBytes stored = ScriptHead(65530);
    // A repeat stop is the shortest step used here, a two-byte code and one version byte, which
    // keeps 65530 of them under 200 KB.
    for (int i = 0; i < 65530; ++i)
        stored.U16(kStepRepeatStop).U8(1);
    ASSERT_NE(ReadRecord(script, stored.Bytes()), 0);
    EXPECT_EQ(script.GetCapacity(), 65530);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(script.InsertStep(Prototype(kStepRepeatStop), 0), nullptr);
    EXPECT_EQ(script.GetStepCount(), 65535);
    EXPECT_EQ(script.GetCapacity(), 65535);
    EXPECT_NE(script.InsertStep(Prototype(kStepRepeatStop), 0), nullptr);
    EXPECT_EQ(script.GetStepCount(), 65535);
    EXPECT_EQ(script.GetStep(65534)->GetTypeCode(), kStepRepeatStop);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
