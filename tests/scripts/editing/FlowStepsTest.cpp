// The repeat, recording, comment and if steps: stored forms in every version, records
// and texts, against byte fixtures laid down by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scripts/steps/CommentStep.h"
#include "scripts/steps/DoIfStart48.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/RepeatStartStep.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/scripts/editing/ScriptFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// Record codes are written out here as numbers, so the expected bytes do not move along with the
// constants of the code they check.
constexpr std::int32_t kRepeatCounted = 0x7FF2;
constexpr std::int32_t kRepeatConditional = 0x7FF5;
constexpr std::int32_t kIfStart = 0x7FF6;
constexpr std::int32_t kRecordingsDeclared = 0x7FF8;
constexpr std::int32_t kRecordingDeclared = 0x7FF9;
constexpr std::int32_t kRecordStart = 0x7FFA;
constexpr std::int32_t kStoreRecording = 0x7FFC;

using FlowStepsTest = CAnalyserCatalogueTest;

// Stored form of a recording's name and channels: version byte, text, then 45 two-byte flags. With
// "Continuous" that is 1 + 7 + 22 + 90 = 120 bytes.
CFixtureBytes RecordingData(const char* name, std::initializer_list<int> channels)
{
    return CFixtureBytes().U8(1).Raw(StoredText(name).Bytes()).Raw(ChannelFlags(channels).Bytes());
}

// Pins the newest stored version of each step with its default values. The sizes are checked
// separately from the bytes, so a slip in a fixture shows up as a wrong sum before the comparison
// with the step.
TEST_F(FlowStepsTest, DefaultStoredFormsHaveTheirSizesAndBytes)
{
    // Adds up to 1 + 6 * 2 + 2 * 8 + 4 * 2 = 37 bytes.
    const CFixtureBytes repeat = CFixtureBytes()
                                     .U8(2)
                                     .U16(1).U16(1).U16(1).U16(0).U16(0).U16(0)
                                     .F64(100.0).F64(100.0)
                                     .U16(1).U16(1).U16(11).U16(11);
    EXPECT_EQ(repeat.Size(), 37u);
    EXPECT_EQ(StoredBytes(CScrAnlRepeatStart()), repeat.Bytes());

    const CFixtureBytes data = RecordingData("Continuous", {});
    EXPECT_EQ(data.Size(), 120u);
    const std::vector<std::uint8_t> head{0x01, 0xE0, 0x01, 0x00, 0x16, 0x00, 0x00, 0x00};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), data.Bytes().begin()));
    const CFixtureBytes recordStart = CFixtureBytes().U8(3).Raw(data.Bytes()).F64(1.0);
    EXPECT_EQ(recordStart.Size(), 129u);
    EXPECT_EQ(StoredBytes(CScrAnlRecordStart()), recordStart.Bytes());
    EXPECT_EQ(CScrAnlRecordStart().GetStoredSize(), 129u);

    // An empty text is stored as its 7-byte length prefix alone, without a terminator. The sum is
    // 1 + 110 for the recording + 3 * 7 = 132.
    const CFixtureBytes store = CFixtureBytes()
                                    .U8(3)
                                    .Raw(RecordingData("Store", {}).Bytes())
                                    .Raw(StoredText("").Bytes())
                                    .Raw(StoredText("").Bytes())
                                    .Raw(StoredText("").Bytes());
    EXPECT_EQ(store.Size(), 132u);
    EXPECT_EQ(StoredBytes(CScrAnlStoreRecording()), store.Bytes());
    EXPECT_EQ(CScrAnlStoreRecording().GetStoredSize(), 132u);

    const CFixtureBytes comment = CFixtureBytes().U8(2).Raw(StoredText("Comment").Bytes());
    EXPECT_EQ(comment.Size(), 24u);
    EXPECT_EQ(StoredBytes(CScrAnlCommentStep()), comment.Bytes());

    // Here 1 + 1 + 2 + 8 * 2 = 20: two leading bytes, the "always" word and eight conditions,
    // which default to 2.
    CFixtureBytes doIf = CFixtureBytes().U8(4).U8(1).U16(1);
    for (int i = 0; i < 8; ++i)
        doIf.U16(2);
    EXPECT_EQ(doIf.Size(), 20u);
    EXPECT_EQ(StoredBytes(CScrAnlDoIfStart48()), doIf.Bytes());
    EXPECT_EQ(CScrAnlDoIfStart48().GetStoredSize(), 20u);
}

TEST_F(FlowStepsTest, RepeatStartVersionOneHoldsTheCountAlone)
{
    CScrAnlRepeatStart step;
    // Set to another kind first, to show that the read puts it back. Version 1 knows nothing but
    // the count, so a kind left over in the step would otherwise turn the counted repeat into a
    // conditional one.
    step.repeatKind = CScrAnlRepeatStart::kOutgasLow;
    ASSERT_NE(ReadFrom(step, CFixtureBytes().U8(1).U16(5).Bytes()), 0);
    EXPECT_EQ(step.repeatCount, 5);
    EXPECT_EQ(step.repeatKind, CScrAnlRepeatStart::kCounted);
    EXPECT_EQ(Records(step), CFixtureBytes().Record(kRepeatCounted, CFixtureBytes().U16(5).Zeros(6)).Bytes());
}

// Older versions hold a 64-byte ANSI name, the interval and fewer or differently used flags. From
// version 2, channels 33 and 35 are dropped while 36 is kept; version 1 has just 33 flags, so 32
// is its last channel and those above it read as unselected.
TEST_F(FlowStepsTest, RecordStartOlderVersionsMapTheirChannels)
{
    struct Case {
        std::uint8_t version;
        std::size_t flagCount;
        std::initializer_list<int> stored;
        std::vector<std::int16_t> expected;  // flags of channels 32 to 36
    };
    const Case cases[] = {
        {2, 45, {3, 33, 35, 36}, {0, 0, 0, 0, 1}},
        {1, 33, {3, 32}, {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CFixtureBytes body =
            CFixtureBytes().Raw(AnsiText("Leak", 64).Bytes()).F64(2.5).Raw(ChannelFlags(c.stored, c.flagCount).Bytes());
        // Flags take two bytes each: 64 + 8 + 45 * 2 = 162 for version 2 and 64 + 8 + 33 * 2 = 138
        // for version 1.
        EXPECT_EQ(body.Size(), c.version == 2 ? 162u : 138u);
        CScrAnlRecordStart step;
        ASSERT_NE(ReadFrom(step, CFixtureBytes().U8(c.version).Raw(body.Bytes()).Bytes()), 0) << int(c.version);
        EXPECT_EQ(step.data.name, CStr(L"Leak"));
        EXPECT_EQ(step.intervalSeconds, 2.5);
        EXPECT_EQ(step.data.flags[3], 1);
        // Channel 3 lies below the changed range and is checked on its own above; this slice
        // compares channels 32 to 36.
        EXPECT_EQ(std::vector<std::int16_t>(step.data.flags.begin() + 32, step.data.flags.begin() + 37), c.expected)
            << int(c.version);
    }
}

// The two old versions treat channel 17 differently. Version 1 keeps it and also selects 33;
// version 2 drops 17 and 18 and leaves 20 as stored.
TEST_F(FlowStepsTest, StoreRecordingOlderVersionsMoveChannels17And18)
{
    // Version 1 has 36 flags and three 128-byte prompts: 64 + 72 + 384 = 520 bytes.
    const CFixtureBytes version1 = CFixtureBytes()
                                       .Raw(AnsiText("Old", 64).Bytes())
                                       .Raw(ChannelFlags({17}, 36).Bytes())
                                       .Raw(AnsiText("first", 128).Bytes())
                                       .Raw(AnsiText("", 128).Bytes())
                                       .Raw(AnsiText("third", 128).Bytes());
    EXPECT_EQ(version1.Size(), 520u);
    CScrAnlStoreRecording step;
    ASSERT_NE(ReadFrom(step, CFixtureBytes().U8(1).Raw(version1.Bytes()).Bytes()), 0);
    std::vector<int> selected;
    for (std::size_t i = 0; i < step.data.flags.size(); ++i) {
        if (step.data.flags[i])
            selected.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(selected, (std::vector<int>{17, 33}));
    // Prompts are fetched by code: 0x21 gives the first text and 0x23 the third. 0x24 is past the
    // last one and gives an empty text.
    EXPECT_EQ(step.GetPromptText(0x21), CStr(L"first"));
    EXPECT_EQ(step.GetPromptText(0x23), CStr(L"third"));
    EXPECT_TRUE(step.GetPromptText(0x24).IsEmpty());

    const CFixtureBytes version2 = CFixtureBytes()
                                       .Raw(AnsiText("Old", 64).Bytes())
                                       .Raw(ChannelFlags({17, 18, 20}).Bytes())
                                       .Zeros(3 * 128);
    // The same step is read into again. Flag 17 was set by the version 1 read, so finding it at 0
    // also shows that a read replaces the former selection instead of adding to it.
    ASSERT_NE(ReadFrom(step, CFixtureBytes().U8(2).Raw(version2.Bytes()).Bytes()), 0);
    EXPECT_EQ(step.data.flags[17], 0);
    EXPECT_EQ(step.data.flags[18], 0);
    EXPECT_EQ(step.data.flags[20], 1);
}

TEST_F(FlowStepsTest, CommentVersionOneHoldsSixtyFourAnsiBytes)
{
    const CFixtureBytes stored = CFixtureBytes().U8(1).Raw(AnsiText("Purge first", 64).Bytes());
    EXPECT_EQ(stored.Size(), 65u);
    CScrAnlCommentStep step;
    ASSERT_NE(ReadFrom(step, stored.Bytes()), 0);
    EXPECT_EQ(step.text, CStr(L"Purge first"));
    EXPECT_EQ(step.GetRunningCount(), 1);
    EXPECT_EQ(step.GetRunningText(0), CStr(L"Purge first"));
    EXPECT_EQ(step.GetReportText(), CStr(L"Comment: Purge first"));
    // A comment reaches the operator as running text but adds no record of its own to the compiled
    // script.
    EXPECT_TRUE(Records(step).empty());
}

// Versions 2 and 3 are rewritten on reading: 1 and 4 become 0, 3 becomes 2, while 0 and 2 stay.
// Versions 1 and 4 keep their conditions as stored, so the rewrite must not be extended to every
// version below the newest.
TEST_F(FlowStepsTest, DoIfOlderVersionsRewriteTheirConditions)
{
    struct Case {
        std::uint8_t version;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {2, {0, 0, 2, 2, 0, 0, 0, 2}},
        {3, {0, 0, 2, 2, 0, 0, 0, 2}},
        {1, {0, 1, 2, 3, 4, 1, 0, 2}},
        {4, {0, 1, 2, 3, 4, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        CFixtureBytes stored = CFixtureBytes().U8(c.version).U8(1).U16(0);
        // The list holds each value from 0 to 4 at least once, so every branch of the rewrite is
        // met.
        for (std::uint16_t condition : {0, 1, 2, 3, 4, 1, 0, 2})
            stored.U16(condition);
        CScrAnlDoIfStart48 step;
        ASSERT_NE(ReadFrom(step, stored.Bytes()), 0);
        EXPECT_EQ(step.GetShowIf().conditions, c.expected) << int(c.version);
    }
}

// Fills only the fields that belong to the given kind and leaves the other set at its defaults. If
// the step sent the wrong set, the default numbers would show up in the block.
CScrAnlRepeatStart Repeat(std::uint16_t kind, std::uint16_t max, double limit, std::uint16_t a, std::uint16_t b,
                          std::uint16_t source)
{
    CScrAnlRepeatStart step;
    step.repeatKind = kind;
    if (kind == CScrAnlRepeatStart::kPressureStable) {
        step.maxPressureRepeats = max;
        step.pressureRateLimit.SetRawValue(limit);
        step.pressureA = a;
        step.pressureB = b;
        step.pressureSource = source;
    } else {
        step.maxOutgasRepeats = max;
        step.outgasRateLimit.SetRawValue(limit);
        step.outgasA = a;
        step.outgasB = b;
        step.outgasSource = source;
    }
    return step;
}

// Both kinds share one 24-byte layout: repeat limit, kind, four zero bytes, the rate as a float,
// the two operands, the source and six zero bytes. For the pressure case 50 is 0x32, 0.1 is
// 0x3DCCCCCD with the low byte first, and 20 is 0x14.
TEST_F(FlowStepsTest, ConditionalRepeatsSendTheirBlocks)
{
    const auto pressure = Repeat(CScrAnlRepeatStart::kPressureStable, 50, 0.1, 5, 20, 9);
    EXPECT_EQ(Records(pressure), CFixtureBytes()
                                     .Record(kRepeatConditional,
                                             CFixtureBytes().Raw({0x32, 0, 0, 0, 0, 0, 0, 0, 0xCD, 0xCC, 0xCC, 0x3D, 5,
                                                                  0, 0x14, 0, 9, 0, 0, 0, 0, 0, 0, 0}))
                                     .Bytes());
    const auto outgas = Repeat(CScrAnlRepeatStart::kOutgasLow, 7, 2.5, 100, 99, 1);
    EXPECT_EQ(Records(outgas), CFixtureBytes()
                                   .Record(kRepeatConditional,
                                           CFixtureBytes().Raw({7, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x40, 0x64, 0,
                                                                0x63, 0, 1, 0, 0, 0, 0, 0, 0, 0}))
                                   .Bytes());
    CScrAnlRepeatStart unknown;
    // 3 is neither counted nor one of the two conditional kinds. Such a step sends no record and
    // has an empty description, instead of being taken for one of the others.
    unknown.repeatKind = 3;
    EXPECT_TRUE(Records(unknown).empty());
    EXPECT_TRUE(unknown.GetDescription().IsEmpty());
}

// C++ leaves the conversion of a double beyond the float range undefined, so the helper has to
// settle those values itself: they become infinity with the sign kept. The largest float is still
// in range and must stay finite.
TEST_F(FlowStepsTest, RepeatLimitsConvertToSinglePrecisionForEveryValue)
{
    EXPECT_TRUE(std::isnan(ToSingle(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_EQ(ToSingle(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
}

TEST_F(FlowStepsTest, RecordStartDeclaresItsRecordingAndStarts)
{
    CScrAnlRecordStart step;
    step.data.name = L"Leak";
    step.data.flags[3] = 1;
    step.data.flags[40] = 1;
    step.intervalSeconds = 0.5;
    CRecordingRegistry registry(0);
    // Registration has to come before the records are written, because they refer to the recording
    // by its index in the registry.
    step.RegisterRecording(registry);
    CScrScript4810 script(4096);
    step.AppendRecords(script, 0, &registry);
    // Three records are expected: how many recordings there are, this one's index and channel
    // count, and the start. In the last, 0.5 s becomes 500 ms, 0x01F4; then come index 0, two
    // channels, 3 and 40 (0x28), and four zero bytes that fill the channel list up to 8.
    EXPECT_EQ(WrittenBytes(script), CFixtureBytes()
                                        .Record(kRecordingsDeclared, CFixtureBytes().U16(1).Zeros(6))
                                        .Record(kRecordingDeclared, CFixtureBytes().U16(0).U16(2).Zeros(4))
                                        .Record(kRecordStart, CFixtureBytes()
                                                                  .Raw({0xF4, 0x01, 0, 0})
                                                                  .U16(0)
                                                                  .U16(2)
                                                                  .Raw({0x03, 0x00, 0x28, 0x00})
                                                                  .Zeros(4))
                                        .Bytes());
    // Registering has also turned the flags into a list of the selected channel numbers, in
    // ascending order.
    EXPECT_EQ(registry.Find(CStr(L"Leak"))->channels, (std::vector<std::uint16_t>{3, 40}));
}

// B is registered first, yet A gets index 0 and B index 1, since the registry orders by name. Each
// step writes the full count of 2 and then declares itself, whatever the order of the steps in the
// script.
TEST_F(FlowStepsTest, RecordingIndexesFollowTheRegistrysNameOrder)
{
    CScrAnlStoreRecording store;
    store.data.name = L"B";
    store.data.flags[7] = 1;
    CScrAnlRecordStart start;
    start.data.name = L"A";
    start.data.flags[0] = 1;
    start.data.flags[1] = 1;
    CRecordingRegistry registry(0);
    store.RegisterRecording(registry);
    start.RegisterRecording(registry);
    CScrScript4810 script(4096);
    // Both steps are registered before either one writes. Written earlier, B would have gone out
    // with index 0, which the later arrival of A would have made wrong.
    store.AppendRecords(script, 0, &registry);
    start.AppendRecords(script, 0, &registry);
    EXPECT_EQ(WrittenBytes(script),
              CFixtureBytes()
                  .Record(kRecordingsDeclared, CFixtureBytes().U16(2).Zeros(6))
                  .Record(kRecordingDeclared, CFixtureBytes().U16(1).U16(1).Zeros(4))
                  .Record(kStoreRecording, CFixtureBytes().U16(1).U16(1).Zeros(4).U16(7).Zeros(6))
                  .Record(kRecordingsDeclared, CFixtureBytes().U16(2).Zeros(6))
                  .Record(kRecordingDeclared, CFixtureBytes().U16(0).U16(2).Zeros(4))
                  .Record(kRecordStart, CFixtureBytes().U32(1000).U16(0).U16(2).U16(0).U16(1).Zeros(4))
                  .Bytes());
}

// Seconds become whole milliseconds in 32 bits. Negative and NaN give 0, 1e12 s is held at the
// largest value instead of wrapping round, and 0.0015 s, which is 1.5 ms, is cut down to 1.
TEST_F(FlowStepsTest, RecordStartIntervalGoesThroughTheMillisecondHelper)
{
    const struct {
        double seconds;
        std::uint32_t milliseconds;
    } cases[] = {{-1.0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {1e12, 0xFFFFFFFFu}, {0.0015, 1}};
    for (const auto& c : cases) {
        CScrAnlRecordStart step;
        // One channel is selected so that the channel list takes a single 8-byte group. The size
        // is then 16 + 16 for the two declarations and 8 + 16 for the start record: 56.
        step.data.flags[0] = 1;
        step.intervalSeconds = c.seconds;
        const std::vector<std::uint8_t> bytes = Records(step);
        ASSERT_EQ(bytes.size(), 56u);
        std::uint32_t interval = 0;
        // The interval comes first in the third record: 16 + 16 bytes of declarations and an
        // 8-byte header put it at offset 40.
        std::memcpy(&interval, bytes.data() + 40, 4);
        EXPECT_EQ(interval, c.milliseconds) << c.seconds;
    }
}

TEST_F(FlowStepsTest, DoIfSendsItsConditionBlock)
{
    CScrAnlDoIfStart48 step;
    step.GetShowIf().always = 0;
    step.GetShowIf().conditions[1] = CScrShowIfData::kSet;
    // After eight zero bytes come the conditions, four bytes each: 8 + 8 * 4 = 40. The one set to
    // kSet goes out as 0, the untouched ones as 2.
    CFixtureBytes block = CFixtureBytes().Zeros(8).I32(2).I32(0);
    for (int i = 0; i < 6; ++i)
        block.I32(2);
    EXPECT_EQ(block.Size(), 40u);
    EXPECT_EQ(Records(step), CFixtureBytes().Record(kIfStart, block).Bytes());

    // "Always" has no mark of its own in the block: such a step sends all eight conditions as 2.
    CFixtureBytes always = CFixtureBytes().Zeros(8);
    for (int i = 0; i < 8; ++i)
        always.I32(2);
    EXPECT_EQ(Records(CScrAnlDoIfStart48()), CFixtureBytes().Record(kIfStart, always).Bytes());
}

// The description has room for the first condition in use, while details and report list each of
// them. Conditions left at their default are passed over: of eight, just 1 and 4 appear.
TEST_F(FlowStepsTest, DoIfTextsShowTheFirstItemOrAll)
{
    CScrAnlDoIfStart48 step;
    EXPECT_EQ(step.GetDescription(), CStr(L"Always"));
    step.GetShowIf().always = 0;
    step.GetShowIf().conditions[1] = CScrShowIfData::kSet;
    step.GetShowIf().conditions[4] = CScrShowIfData::kClear;
    EXPECT_EQ(step.GetDescription(), CStr(L"If Four ports or more present"));
    EXPECT_EQ(step.GetDetails(), CStr(L"If - Four ports or more:present, 10 Torr transducer:absent"));
    EXPECT_EQ(step.GetReportText(), step.GetDetails());
}

TEST_F(FlowStepsTest, ClosingStepsAndInsertionRules)
{
    EXPECT_EQ(CScrAnlRepeatStart().CreateClosingStep()->GetTypeCode(), kStepRepeatStop);
    EXPECT_EQ(CScrAnlRecordStart().CreateClosingStep()->GetTypeCode(), kStepRecordStop);
    EXPECT_EQ(CScrAnlDoIfStart48().CreateClosingStep()->GetTypeCode(), kStepDoIfStop);
    // Storing a recording opens no block, so it has no closing step, and callers must expect null
    // here.
    EXPECT_EQ(CScrAnlStoreRecording().CreateClosingStep(), nullptr);

    const CScrAnlRecordStart record;
    const CScrAnlDoIfStart48 doIf;
    // The closing steps are kept in variables because the arrays below hold bare pointers to them.
    const auto recordStop = record.CreateClosingStep();
    const auto ifStop = doIf.CreateClosingStep();
    // Both blocks are still open in this list. MayInsert() looks at the steps before the given
    // position, so 1 lies inside the if and 2 inside the if and the recording. An if may not stand
    // in an if nor a recording in a recording, but a recording may stand in an if and a repeat in
    // both.
    const CScrAnlStep* steps[] = {&doIf, &record};
    EXPECT_FALSE(doIf.MayInsert(steps, 1));
    EXPECT_TRUE(record.MayInsert(steps, 1));
    EXPECT_FALSE(record.MayInsert(steps, 2));
    EXPECT_TRUE(CScrAnlRepeatStart().MayInsert(steps, 2));
    // With the closing steps in place the same insertions are allowed again: position 2 is just
    // behind the closed if, 4 behind the closed recording.
    const CScrAnlStep* closed[] = {&doIf, ifStop.get(), &record, recordStop.get()};
    EXPECT_TRUE(doIf.MayInsert(closed, 2));
    EXPECT_TRUE(record.MayInsert(closed, 4));
    // At position 0 no recording is open yet, so there is nothing for a record stop to close.
    EXPECT_FALSE(recordStop->MayInsert(closed, 0));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
