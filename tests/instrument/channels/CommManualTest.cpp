#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "instrument/channels/CommManual.h"
#include "instrument/channels/ManualNotify.h"
#include "instrument/channels/ManualSnk.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/channels/OperationTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;
using optest::Put;

class RecordingSink : public CManualSnk {
public:
    std::vector<int> items;
    std::vector<std::string> calls;
    int detachAt = -1;

    void OnReadingSeen() override { calls.push_back("seen"); }
    void OnReadings(const std::uint8_t* record) override { Hear(0, "readings " + std::to_string(record[0])); }
    void OnValuePair(double a, double b) override { Hear(1, "pair " + std::to_string(a) + " " + std::to_string(b)); }
    void OnValue(double) override { Hear(2, "value"); }
    void OnTimedValueA(const SManualTimedValueA& v) override
    {
        Hear(3, "timedA " + std::to_string(v.value) + " " + std::to_string(v.companion));
    }
    void OnDegasValve(int v, bool open) override { Hear(4 + v, "degas " + std::to_string(v) + " " + std::to_string(open)); }
    void OnChannel(int c, bool en, double v1, double v3, double v2) override
    {
        Hear(18 + c, "channel " + std::to_string(c) + " " + std::to_string(en) + " " + std::to_string(v1) + " " +
                         std::to_string(v3) + " " + std::to_string(v2));
    }
    void OnValve(int v, bool open) override { Hear(31 + v, "valve " + std::to_string(v) + " " + std::to_string(open)); }
    void OnManTemp(double, double) override { Hear(56, "temp"); }
    void OnVacLevel(double, double, double) override { Hear(57, "vac"); }
    void OnPressure1000(double, double) override { Hear(58, "p1000"); }
    void OnPressure10(bool, bool, double, double) override { Hear(59, "p10"); }
    void OnPressureLow(bool a, bool b, double, double) override
    {
        Hear(60, "low " + std::to_string(a) + " " + std::to_string(b));
    }
    void OnPortState(int p, const std::uint8_t*) override { Hear(61 + p, "port"); }
    void OnTimedValueB(const SManualTimedValueB& v) override
    {
        Hear(67, "timedB " + std::to_string(v.value) + " " + std::to_string(v.flag) + " " + std::to_string(v.count));
    }
    void OnPressureA(int i, double, double) override { Hear(68 + i, "A"); }
    void OnPressureB(int i, double, double) override { Hear(74 + i, "B"); }
    void OnText(int i, const CStr& text) override { Hear(80 + i, "text " + std::to_string(i) + " " + text.ToUtf8()); }
    void OnReadingsDone() override { Hear(86, "done"); }
    void OnReply101(std::uint32_t v) override { calls.push_back("101 " + std::to_string(v)); }
    void OnReply102(std::uint32_t v) override { calls.push_back("102 " + std::to_string(v)); }

private:
    void Hear(int item, std::string call)
    {
        items.push_back(item);
        calls.push_back(std::move(call));
        if (item == detachAt) Detach();
    }
};

class RecordingNotify : public CManualNotify {
public:
    std::vector<std::string> texts;
    void OnText(const CStr& text) override { texts.push_back(text.ToUtf8()); }
};

std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

class CommManualTest : public ::testing::Test {
protected:
    void Receive(const std::vector<std::uint8_t>& bytes, std::uint8_t id = 100)
    {
        channel.ReceiveMessage(id, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    // The one message the analyser got, as bytes.
    std::string Sent()
    {
        loop.bus.Pump();
        EXPECT_EQ(analyser.messages.size(), 1u);
        const std::string bytes = analyser.messages.empty() ? std::string() : analyser.messages.back().bytes;
        analyser.messages.clear();
        return bytes;
    }

    LoopbackLink loop;
    CCommManual channel{&loop.link, 4};
    RecordingTransport analyser{&loop.pair.GetFarLink(), 2, true};
};

TEST_F(CommManualTest, ASinkGetsEveryItemAndReadingSeenOnlyAfterAReading)
{
    RecordingSink early;
    early.Attach(&channel);
    EXPECT_EQ(early.items, Range(0, 86));
    EXPECT_EQ(early.calls.front(), "readings 0");  // no "seen" before a reading

    std::vector<std::uint8_t> reading(488, 0);
    reading[0] = 1;  // valve 0 open
    early.items.clear();
    early.calls.clear();
    Receive(reading);
    EXPECT_EQ(early.items, (std::vector<int>{0, 31, 86}));
    EXPECT_EQ(early.calls[0], "seen");
    EXPECT_EQ(early.calls[1], "readings 1");

    RecordingSink late;
    late.Attach(&channel);
    EXPECT_EQ(late.items, Range(0, 86));
    EXPECT_EQ(late.calls[0], "seen");

    // An identical reading tells only its frame.
    early.items.clear();
    Receive(reading);
    EXPECT_EQ(early.items, (std::vector<int>{0, 86}));
}

TEST_F(CommManualTest, EachFieldMarksItsItem)
{
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        std::vector<int> items;
    };
    const std::vector<Case> cases = {
        {288, 1, {1}},         {292, 1, {2}},         {280, 1, {3}},         {275, 1, {3}},
        {256 + 14, 1, {18}},   {296 + 16 * 11, 1, {30}}, {296 + 8, 1, {19}},  {24, 1, {55}},
        {48, 1, {56}},         {52, 1, {57}},         {56, 1, {58}},         {34, 1, {59}},
        {38, 1, {60}},         {40, 1, {60}},         {192 + 8 * 3 + 6, 1, {64}},
        {192 + 8 * 4, 1, {}},  // port 4 of 4
        {68 + 4 * 5, 1, {}},   {92 + 4 * 4, 1, {}},   {92 + 4 * 3, 1, {77}}, {68, 1, {68}},
        {248, 1, {67}},        {252, 1, {67}},        {246, 1, {67}},
        {120, 1, {}},  // second values alone change nothing
        {30, 1, {}},   // not read
    };
    for (const Case& c : cases) {
        CCommManual fresh(nullptr, 4);
        RecordingSink sink;
        sink.Attach(&fresh);
        std::vector<std::uint8_t> reading(488, 0);
        fresh.ReceiveMessage(100, reading.data(), 488);
        reading[c.offset] = c.value;
        sink.items.clear();
        fresh.ReceiveMessage(100, reading.data(), 488);
        std::vector<int> expected = {0};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        expected.push_back(86);
        EXPECT_EQ(sink.items, expected) << "offset " << c.offset;
    }
}

TEST_F(CommManualTest, ReadingsAreDecodedAsTheRecordHoldsThem)
{
    RecordingSink sink;
    sink.Attach(&channel);
    std::vector<std::uint8_t> reading(488, 0);
    Put<double>(reading, 240, -3.0);  // the servo target is shown as 0 when negative
    Put<std::uint32_t>(reading, 248, 5);
    Put<std::uint16_t>(reading, 252, 12);
    Put<double>(reading, 272, 2.5);
    Put<std::uint32_t>(reading, 280, 9);
    Put<std::uint32_t>(reading, 296 + 16, 1);
    Put<float>(reading, 296 + 16 + 4, 1.0f);
    Put<float>(reading, 296 + 16 + 8, 2.0f);
    Put<float>(reading, 296 + 16 + 12, 3.0f);
    Put<std::uint16_t>(reading, 38, 1);
    sink.calls.clear();
    Receive(reading);
    const auto has = [&](const std::string& call) {
        return std::find(sink.calls.begin(), sink.calls.end(), call) != sink.calls.end();
    };
    EXPECT_TRUE(has("timedB 0.000000 1 12"));
    EXPECT_TRUE(has("timedA 2.500000 9"));
    EXPECT_TRUE(has("channel 2 1 1.000000 3.000000 2.000000"));
    EXPECT_TRUE(has("low 1 0"));
}

TEST_F(CommManualTest, ShortReadingsAreIgnoredAndLongOnesKeepTheirRecord)
{
    RecordingSink sink;
    sink.Attach(&channel);
    sink.items.clear();
    std::vector<std::uint8_t> reading(600, 0xFF);
    channel.ReceiveMessage(100, reading.data(), 487);
    EXPECT_TRUE(sink.items.empty());
    EXPECT_FALSE(channel.IsReadingSeen());
    Receive(reading);
    EXPECT_TRUE(channel.IsReadingSeen());
    EXPECT_EQ(channel.GetReadings()[487], 0xFF);
    sink.items.clear();
    reading.resize(488);
    Receive(reading);
    EXPECT_EQ(sink.items, (std::vector<int>{0, 86}));
}

TEST_F(CommManualTest, RepliesGoToTheLatestRequesterOnce)
{
    RecordingSink first;
    RecordingSink second;
    const std::vector<std::uint8_t> reply = {0x78, 0x56, 0x34, 0x12};
    Receive(reply, 101);  // nobody asked
    channel.RequestValue101(&first);
    channel.RequestValue101(&second);
    channel.RequestValue102(&first);
    Receive({1, 2, 3}, 101);  // too short
    Receive(reply, 101);
    Receive(reply, 101);
    Receive({5, 0, 0, 0}, 102);
    EXPECT_EQ(second.calls, (std::vector<std::string>{"101 305419896"}));
    EXPECT_EQ(first.calls, (std::vector<std::string>{"102 5"}));
}

TEST_F(CommManualTest, ValveCommandsSendOneRecordTenAndTellTheirText)
{
    RecordingNotify notify;
    notify.Attach(&channel);
    channel.OpenValve(7);
    std::string expected(8 + 104, '\0');
    expected[0] = 10;
    expected[4] = 104;
    expected[8 + 0] = 7;
    expected[8 + 1] = 25;
    expected[8 + 32] = 25;
    expected[8 + 64] = 25;
    EXPECT_EQ(Sent(), expected);

    channel.CloseValve(3);
    std::string closed(8 + 104, '\0');
    closed[0] = 10;
    closed[4] = 104;
    closed[8 + 0] = 25;
    closed[8 + 32] = 3;
    closed[8 + 33] = 25;
    closed[8 + 64] = 25;
    EXPECT_EQ(Sent(), closed);

    channel.OpenDegasValve(14);
    std::string degas(8 + 48, '\0');
    degas[0] = 12;
    degas[4] = 48;
    degas[8] = 14;
    degas[9] = 15;
    degas[8 + 16] = 15;
    degas[8 + 32] = 15;
    EXPECT_EQ(Sent(), degas);

    channel.OpenValve(25);  // not a valve: nothing goes
    loop.bus.Pump();
    EXPECT_TRUE(analyser.messages.empty());
    EXPECT_EQ(notify.texts, (std::vector<std::string>{"Valve 7 opened.", "Valve 3 closed."}));
}

TEST_F(CommManualTest, TheServoCommandCarriesItsTarget)
{
    RecordingNotify notify;
    notify.Attach(&channel);
    channel.SetServo(true, 0, 50.0);
    std::string expected(8 + 24, '\0');
    expected[0] = 6;
    expected[4] = 24;
    expected[8] = 1;
    const double target = 50.0;
    std::memcpy(&expected[8 + 16], &target, 8);
    EXPECT_EQ(Sent(), expected);
    channel.SetServo(false, 0, 0);
    Sent();
    DServoTarget shown;
    shown.SetRawValue(50.0);
    ASSERT_EQ(notify.texts.size(), 2u);
    EXPECT_EQ(notify.texts[0], "Servo valve on, target " + shown.FormatWithUnits().ToUtf8() + ".");
    EXPECT_NE(notify.texts[0].find("50"), std::string::npos);
    EXPECT_EQ(notify.texts[1], "Servo valve off.");
}

TEST_F(CommManualTest, SingleValuesAndElevatorCommandsLeaveAsLaidOut)
{
    RecordingNotify notify;
    notify.Attach(&channel);
    channel.SendValue2(0x01020304);
    EXPECT_EQ(Sent(), std::string("\x04\x03\x02\x01", 4));
    std::uint8_t block[16];
    for (int i = 0; i < 16; ++i) block[i] = static_cast<std::uint8_t>(i + 1);
    channel.SendBlock8(block, 0x0A0B0C0D);
    std::string eight(reinterpret_cast<const char*>(block), 16);
    eight += std::string("\x0D\x0C\x0B\x0A\0\0\0\0", 8);
    EXPECT_EQ(Sent(), eight);
    channel.SendFloats14(1.0f, -2.0f);
    EXPECT_EQ(Sent(), std::string("\0\0\x80\x3F\0\0\0\xC0", 8));
    channel.ElevatorCommand(1, 3);
    EXPECT_EQ(Sent(), std::string("\x11\0\0\0\x08\0\0\0\x03\0\0\0\0\0\0\0", 16));
    channel.Continue();
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(notify.texts, (std::vector<std::string>{"Elevator lowered."}));
}

TEST_F(CommManualTest, TextsAndLabels)
{
    RecordingSink sink;
    sink.Attach(&channel);
    sink.calls.clear();
    channel.SetText(3, CStr::FromUtf8("He"));
    channel.SetText(6, CStr::FromUtf8("x"));
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"text 3 He"}));

    const std::vector<std::pair<int, std::string>> valves = {{0, "1"}, {18, "19"}, {19, "21"}, {24, "26"},
                                                             {25, ""}, {-1, ""}};
    for (const auto& [index, label] : valves) EXPECT_EQ(CCommManual::ValveLabel(index).ToUtf8(), label) << index;
    EXPECT_EQ(CCommManual::DegasValveLabel(14).ToUtf8(), "15");
    EXPECT_EQ(CCommManual::DegasValveLabel(15).ToUtf8(), "");
}

TEST_F(CommManualTest, SinksMayLeaveWhileTold)
{
    RecordingSink leaving;
    leaving.detachAt = 5;
    leaving.Attach(&channel);
    EXPECT_EQ(leaving.items, Range(0, 5));
    EXPECT_EQ(leaving.GetChannel(), nullptr);
    std::vector<std::unique_ptr<RecordingSink>> many;
    for (int i = 0; i < 8; ++i) {
        many.push_back(std::make_unique<RecordingSink>());
        many.back()->Attach(&channel);
        many.back()->items.clear();
    }
    many[0]->detachAt = 0;
    Receive(std::vector<std::uint8_t>(488, 0));
    EXPECT_EQ(many[0]->items, (std::vector<int>{0}));
    for (int i = 1; i < 8; ++i) EXPECT_EQ(many[i]->items, (std::vector<int>{0, 86})) << i;
    std::vector<std::unique_ptr<RecordingNotify>> notifiers(40);
    for (auto& n : notifiers) {
        n = std::make_unique<RecordingNotify>();
        n->Attach(&channel);
    }
    channel.SetServo(false, 0, 0);
    for (auto& n : notifiers) EXPECT_EQ(n->texts.size(), 1u);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
