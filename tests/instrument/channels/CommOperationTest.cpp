/*
 * Feeds byte records straight into a channel that has no link and checks which numbered items its
 * observers hear, and with what values. A status, id 100, is compared with the one before it: the
 * items that changed go out between item 0 and the closing item 127. Replies 101 to 104 instead go
 * to the one observer that asked for that reply on that port. Attaching replays the current items,
 * so tests clear the recorder after Attach when they want to see only what a later message causes.
 * The analyser's texts must be registered before a status is turned into text, which the fixture
 * does before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogItem.h"
#include "tests/instrument/channels/OperationTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace optest;

constexpr std::uint8_t kStatus = 100;

// Each number in the table starts a group of six consecutive items, one for each port the record
// can hold. Items 85 to 108 belong to the twelve lines, and 0, 127 and 128 to the whole status, so
// they fall outside the groups. Item 15, for example, lies in the group from 13 to 18.
bool IsPortItem(int item)
{
    static const int firsts[] = {1, 7, 13, 19, 25, 31, 37, 43, 49, 55, 61, 67, 73, 79, 109, 115, 121};
    return std::any_of(std::begin(firsts), std::end(firsts), [&](int f) { return item >= f && item < f + 6; });
}
// The distance from the group's first item is the port: item 45 is in the group starting at 43 and
// so belongs to port 2. Item 90 is in no group and gives -1.
int PortOf(int item)
{
    static const int firsts[] = {1, 7, 13, 19, 25, 31, 37, 43, 49, 55, 61, 67, 73, 79, 109, 115, 121};
    for (int f : firsts) {
        if (item >= f && item < f + 6) return item - f;
    }
    return -1;
}

// A status whose ports and lines carry distinct values; port 0 keeps a zero text code and
// zero text arguments.
std::vector<std::uint8_t> SampleStatus()
{
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    for (int p = 0; p < 6; ++p) {
        // Negative codes from -1 to -6 show whether the sign survives decoding: port 2 must be
        // told as -3.
        Put<std::int8_t>(record, EntryAt(p), static_cast<std::int8_t>(-1 - p));
        Put<float>(record, EntryAt(p) + 4, 1.5f + p);
        // This word is the companion of value A, the float at offset 4, so port 1 yields 2.5 with
        // 701.
        Put<std::uint16_t>(record, EntryAt(p) + 16, static_cast<std::uint16_t>(700 + p));
        Put<std::uint16_t>(record, EntryAt(p) + 28, static_cast<std::uint16_t>(40 + p));
        // Port 2 gets 0.5 here, while port 0 keeps 0.0 and so leaves its bytes at zero.
        Put<double>(record, BlockAt(p) + 64, 0.25 * p);
        if (p > 0) {
            Put<std::uint16_t>(record, BlockAt(p) + 32, static_cast<std::uint16_t>(10 + p));
            Put<float>(record, BlockAt(p), 3.0f);  // the text's first value
        }
    }
    // Each line's code equals its number, which lets a decoded call show at once whether it came
    // from the right line.
    for (int line = 0; line < 12; ++line) Put<std::int8_t>(record, LineAt(line) + 16, static_cast<std::int8_t>(line));
    Put<float>(record, 960, 42.0f);
    return record;
}

class CommOperationTest : public ::testing::Test {
protected:
    // The analyser's event texts, as the program registers them at its start.
    void SetUp() override { RegisterAnalyserLogTexts(); }

    void Receive(const std::vector<std::uint8_t>& bytes, std::uint8_t id = kStatus)
    {
        channel.ReceiveMessage(id, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }

    // Three of the six possible ports are counted. With a null link nothing is sent, yet a request
    // still registers its requester, which the reply tests rely on.
    CCommOperation channel{nullptr, 3, nullptr};
};

TEST_F(CommOperationTest, ANewObserverGetsEveryItemOfThePortsBelowTheCount)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    EXPECT_TRUE(observer.IsAttached());
    std::vector<int> expected;
    for (int item = 1; item <= 128; ++item) {
        // With three ports, items 1 to 3 stay and 4 to 6 drop out; line items and the general ones
        // stay whatever the port count.
        if (!IsPortItem(item) || PortOf(item) < 3) expected.push_back(item);
    }
    // Item 0 says nothing before a status has arrived.
    EXPECT_EQ(observer.items, expected);

    Receive(SampleStatus());
    RecordingObserver late;
    late.Attach(&channel);
    // Once a status has been seen, a later observer hears item 0 first, ahead of the same replay.
    expected.insert(expected.begin(), 0);
    EXPECT_EQ(late.items, expected);
}

TEST_F(CommOperationTest, TheFirstStatusMarksThePortItemsAndEveryLine)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    observer.items.clear();
    observer.calls.clear();
    const std::vector<std::uint8_t> status = SampleStatus();
    Receive(status);

    std::vector<int> expected = {0, 8, 9};  // port 0's text code and arguments are zero
    // Twelve groups of three ports, 36 items in all. They are expected on the first status even
    // where the sample leaves a value at zero, while the groups from 109, 115 and 121 are not.
    for (int first = 13; first <= 79; first += 6) {
        for (int p = 0; p < 3; ++p) expected.push_back(first + p);
    }
    for (int line = 0; line < 12; ++line) expected.push_back(97 + line);
    // The marked items go out in increasing order, the closing item 127 after them all.
    expected.push_back(128);
    expected.push_back(127);
    EXPECT_EQ(observer.items, expected);

    // The texts with their values in the user's units: 3 °C on the port, nothing on the lines.
    EXPECT_EQ(channel.GetPortStatusText(1).ToUtf8(), "Manifold temperature 276 K out of range.");
    EXPECT_TRUE(channel.GetPortStatusText(0).IsEmpty());
    EXPECT_EQ(channel.GetStatusLineText(5).ToUtf8(), "Degas port 0: target temperature 273 K reached.");

    // The decoded values, as the record's offsets hold them.
    const auto has = [&](const std::string& call) {
        // Calls are compared as whole strings, so the numbers must be written as std::to_string
        // writes them, with six decimals.
        return std::find(observer.calls.begin(), observer.calls.end(), call) != observer.calls.end();
    };
    EXPECT_TRUE(has("state 2 -3 0"));
    EXPECT_TRUE(has("A 1 2.500000 701"));
    // The four counters lie at offsets 22, 24, 26 and 28 of the entry; the recorder writes the
    // first and the last, here 0 and 40 + 2.
    EXPECT_TRUE(has("counters 2 0 42"));
    EXPECT_TRUE(has("double4 2 0 0.500000"));
    EXPECT_TRUE(has("general 42.000000"));
    EXPECT_TRUE(has("line 11 11 Degas port 0: temperature 273 K above the limit; heater switched off."));
}

// A port's message code 0 is no message: the port's line is emptied, not given the
// analyser's event 0 ("Analyser started."); the code is there for the observers.
TEST_F(CommOperationTest, APortsMessageCodeZeroIsNoMessage)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    std::vector<std::uint8_t> status = SampleStatus();
    Receive(status);
    ASSERT_FALSE(channel.GetPortStatusText(2).IsEmpty());
    EXPECT_EQ(channel.GetPortMessageCode(2), 12);
    // Port 2's code goes from 12 to 0, which must mark its text item, 7 + 2 = 9, and nothing else.
    Put<std::uint16_t>(status, BlockAt(2) + 32, 0);
    observer.items.clear();
    Receive(status);
    EXPECT_EQ(observer.items, (std::vector<int>{0, 9, 127}));
    EXPECT_TRUE(channel.GetPortStatusText(2).IsEmpty());
    EXPECT_EQ(channel.GetPortMessageCode(2), 0);
    // Ports run from 0 to 5; a number on either side of that range reads as code 0.
    EXPECT_EQ(channel.GetPortMessageCode(6), 0);
    EXPECT_EQ(channel.GetPortMessageCode(-1), 0);
}

TEST_F(CommOperationTest, AnIdenticalStatusTellsOnlyItsFrame)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    Receive(SampleStatus());
    observer.items.clear();
    Receive(SampleStatus());
    EXPECT_EQ(observer.items, (std::vector<int>{0, 127}));
}

// Changes one byte of an otherwise equal status and expects just the items fed by that byte. The
// offset picks the field and the port picks the item within its group: value C of port 2 lies at
// 64 + 12 = 76 and marks 19 + 2 = 21.
TEST_F(CommOperationTest, EachFieldMarksItsOwnItem)
{
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        std::vector<int> items;
    };
    const std::vector<Case> cases = {
        {EntryAt(1) + 1, 1, {14}},                // port flag
        {EntryAt(2) + 12, 1, {21}},               // value C
        {EntryAt(0) + 18, 1, {31}},               // companion of value B
        {EntryAt(1) + 22, 1, {38}},               // a counter
        {BlockAt(0) + 26, 1, {43}},               // flag 26 set
        {BlockAt(1) + 27, 5, {44}},               // code 27
        {BlockAt(2) + 30, 1, {51, 81}},           // flag 30 feeds the pair and the value
        {BlockAt(0) + 31, 1, {55, 61, 67}},       // flag 31 feeds the three doubles
        {BlockAt(1) + 72, 1, {74}},               // flag 72
        {BlockAt(2) + 25, 1, {111}},              // flag 25: the state bytes
        {BlockAt(2) + 16, 9, {}},                 // a state byte alone changes nothing
        {BlockAt(4) + 25, 1, {}},                 // port 4 is not counted
        {EntryAt(5), 1, {}},                      // nor port 5
        {BlockAt(1) + 34, 3, {80}},               // value 34
        {960, 1, {128}},                          // general value
        {LineAt(3) + 2, 1, {100}},                // an argument of line 3
    };
    for (const Case& c : cases) {
        // A fresh channel for each case keeps one case's change from being compared with the next
        // one's status.
        CCommOperation fresh(nullptr, 3, nullptr);
        RecordingObserver observer;
        observer.Attach(&fresh);
        std::vector<std::uint8_t> status = SampleStatus();
        fresh.ReceiveMessage(kStatus, status.data(), static_cast<std::uint32_t>(status.size()));
        // The value is added to the byte rather than stored, so each non-zero value here is sure
        // to differ from the first status.
        status[c.offset] = static_cast<std::uint8_t>(status[c.offset] + c.value);
        observer.items.clear();
        fresh.ReceiveMessage(kStatus, status.data(), static_cast<std::uint32_t>(status.size()));
        std::vector<int> expected = {0};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        expected.push_back(127);
        EXPECT_EQ(observer.items, expected) << "offset " << c.offset;
    }
}

// Flags are compared as true or false, not as bytes. Going from 1 to 7 therefore leaves item 43
// unmarked, whereas 0 to 1 marks it.
TEST_F(CommOperationTest, AFlagTurningFromOneTrueValueToAnotherIsNoChange)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    std::vector<std::uint8_t> status = SampleStatus();
    status[BlockAt(0) + 26] = 1;
    Receive(status);
    status[BlockAt(0) + 26] = 7;
    observer.items.clear();
    Receive(status);
    EXPECT_EQ(observer.items, (std::vector<int>{0, 127}));
}

TEST_F(CommOperationTest, AShortStatusIsIgnoredAndALongOneReadsItsRecord)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    observer.items.clear();
    std::vector<std::uint8_t> status = SampleStatus();
    // One byte below the record size of 968: the message is dropped whole, without even item 0.
    channel.ReceiveMessage(kStatus, status.data(), 967);
    EXPECT_TRUE(observer.items.empty());
    EXPECT_FALSE(channel.IsStatusSeen());

    status.resize(1200, 0xEE);
    Receive(status);
    EXPECT_TRUE(channel.IsStatusSeen());
    observer.items.clear();
    // The same 968 bytes without the 0xEE tail count as an identical status, which shows that the
    // tail never entered the comparison.
    status.resize(968);
    Receive(status);
    EXPECT_EQ(observer.items, (std::vector<int>{0, 127}));
}

TEST_F(CommOperationTest, RepliesGoToThePendingRequesterOnce)
{
    RecordingObserver requester;
    RecordingObserver other;
    // Reply 101 is 24 bytes: an index word at 0, the port byte at 2 and four 32-bit values from 8
    // to 23. Reply 103 has the same head and two values, hence 16 bytes.
    std::vector<std::uint8_t> r101(24, 0);
    Put<std::uint16_t>(r101, 0, 513);
    r101[2] = 1;
    Put<std::uint32_t>(r101, 8, 10);
    Put<std::uint32_t>(r101, 20, 0xDEADBEEF);
    std::vector<std::uint8_t> r103(16, 0);
    Put<std::uint16_t>(r103, 0, 7);
    r103[2] = 2;
    Put<std::uint32_t>(r103, 12, 99);

    Receive(r103, 103);  // nobody asked
    channel.RequestPort3(2, 0, &other);
    channel.RequestPort3(2, 0, &requester);  // replaces the first requester
    channel.RequestPort1(1, 5, &requester);
    Receive(std::vector<std::uint8_t>(r101.begin(), r101.begin() + 23), 101);  // short: ignored
    // The short reply just before did not use up the request, so this full one is still delivered.
    Receive(r101, 101);
    Receive(r101, 101);  // the requester is used up
    Receive(r103, 103);
    Receive(r103, 103);
    EXPECT_EQ(requester.calls, (std::vector<std::string>{"101 1 513 10 0 0 3735928559", "103 2 7 0 99"}));
    EXPECT_TRUE(other.calls.empty());

    // A port byte of 6 or more names no requester.
    r101[2] = 6;
    // Port 0 has a pending request, yet the reply naming port 6 must not reach it, so the count of
    // calls stays at two.
    channel.RequestPort1(0, 0, &requester);
    Receive(r101, 101);
    EXPECT_EQ(requester.calls.size(), 2u);
}

TEST_F(CommOperationTest, LongRepliesAreDecodedAndTheirCountsCut)
{
    RecordingObserver requester;
    // A head of 8 bytes and 2000 points of 16 bytes make 32008; reply 104 has 2000 entries of 8
    // bytes, hence 16008.
    std::vector<std::uint8_t> r102(32008, 0);
    Put<std::uint16_t>(r102, 0, 3);
    // The announced count of 2500 exceeds the 2000 points the reply can hold and must be told as
    // 2000.
    Put<std::uint16_t>(r102, 2, 2500);
    r102[4] = 4;
    Put<float>(r102, 8 + 16 + 4, 0.75f);
    Put<std::uint16_t>(r102, 8 + 16 + 10, 9);
    r102[8 + 16 + 12] = 1;
    std::vector<std::uint8_t> r104(16008, 0);
    Put<std::uint16_t>(r104, 0, 12);
    r104[2] = 5;
    // The last entry, at bytes 16000 to 16007, is decoded although the reply's count is only 12.
    Put<float>(r104, 8 + 8 * 1999, 2.0f);
    Put<std::uint16_t>(r104, 8 + 8 * 1999 + 4, 65535);

    channel.RequestPort2(4, &requester);
    channel.RequestPort4(5, &requester);
    Receive(std::vector<std::uint8_t>(r102.begin(), r102.end() - 1), 102);
    Receive(r102, 102);
    Receive(r104, 104);
    EXPECT_EQ(requester.calls,
              (std::vector<std::string>{"102 4 3 2000 0.750000 9 1", "104 5 12 2.000000 65535"}));
}

TEST_F(CommOperationTest, TextsAndEventsReachTheObservers)
{
    RecordingObserver observer;
    observer.Attach(&channel);
    observer.calls.clear();
    channel.SetPortTexts(2, CStr::FromUtf8("N2"), CStr::FromUtf8("x"), 4);
    channel.SetPortTexts(4, CStr::FromUtf8("beyond"), CStr(), 0);  // port 4 of 3
    channel.SetLineTexts(11, CStr::FromUtf8("a"), CStr::FromUtf8("b"));
    channel.RaisePortEvent(0);
    // Port 3 is the first one past the count of three, so no call follows; ports 0 to 2 would be
    // told.
    channel.RaisePortEvent(3);
    // Items can also be raised by number: 123 is 121 + 2, the second event of port 2.
    channel.NotifyItem(123);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"texts 2 N2 4", "lines 11 a b", "event 0", "event2 2"}));
}

TEST_F(CommOperationTest, ObserversMayDetachWhileNotified)
{
    RecordingObserver first;
    RecordingObserver second;
    RecordingObserver third;
    first.Attach(&channel);
    second.Attach(&channel);
    third.Attach(&channel);
    // Set after Attach, so the observer leaves in the middle of the status notification; the two
    // behind it in the list must still hear every item.
    first.detachAt = 0;
    for (RecordingObserver* o : {&first, &second, &third}) o->items.clear();
    Receive(SampleStatus());
    EXPECT_EQ(first.items, (std::vector<int>{0}));
    EXPECT_FALSE(first.IsAttached());
    EXPECT_EQ(second.items.size(), third.items.size());
    EXPECT_EQ(second.items.front(), 0);
    EXPECT_EQ(second.items.back(), 127);

    // An observer leaving while it is refreshed gets nothing more; a destroyed observer
    // leaves the list and its requests.
    RecordingObserver leaving;
    // Set before Attach, so the detach happens inside the replay: items 0 to 3 arrive and the rest
    // are withheld.
    leaving.detachAt = 3;
    leaving.Attach(&channel);
    EXPECT_EQ(leaving.items, (std::vector<int>{0, 1, 2, 3}));
    {
        RecordingObserver gone;
        gone.Attach(&channel);
        channel.RequestPort2(0, &gone);
    }
    std::vector<std::uint8_t> r102(32008, 0);
    // The port byte is 0, the port the destroyed observer had asked for, so a request left behind
    // would be called here.
    Receive(r102, 102);
    Receive(SampleStatus());
}

TEST_F(CommOperationTest, ManyObserversFit)
{
    // Observers are held by pointer so that growth of the vector does not move objects already
    // attached to the channel.
    std::vector<std::unique_ptr<RecordingObserver>> observers;
    for (int i = 0; i < 40; ++i) {
        observers.push_back(std::make_unique<RecordingObserver>());
        observers.back()->Attach(&channel);
        observers.back()->items.clear();
    }
    Receive(SampleStatus());
    for (const auto& o : observers) EXPECT_EQ(o->items.back(), 127);
}

} // namespace

namespace {

// Only the given line has a code; ports, arguments and the other lines stay zero, so two such
// statuses differ in nothing but that line's text.
std::vector<std::uint8_t> DegasLineStatus(int line, std::int8_t code)
{
    std::vector<std::uint8_t> record(CCommOperation::kStatusSize, 0);
    Put<std::int8_t>(record, LineAt(line) + 16, code);
    return record;
}

}  // namespace

TEST_F(CommOperationTest, ADegasPortsNewStatusTextsGoIntoItsSampleLog)
{
    auto log = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    channel.SetDegasPortLog(4, log);
    const float none[4] = {};
    // A line's code selects the text numbered 1000 above it: code 9 gives 1009, code 12 gives
    // 1012.
    const CStr evacuating = MakeLogText(1009, 4, none, nullptr);
    const CStr heating = MakeLogText(1012, 4, none, nullptr);
    ASSERT_FALSE(evacuating.IsEmpty());
    // The two texts must differ, or the change from code 9 to 12 would add no entry and the count
    // below would fail.
    ASSERT_NE(evacuating, heating);

    Receive(DegasLineStatus(4, 9));
    Receive(DegasLineStatus(4, 9));  // the same text again: no second entry
    std::vector<std::uint8_t> other = DegasLineStatus(4, 9);
    Put<std::int8_t>(other, LineAt(3) + 16, 12);
    Receive(other);  // another port's text
    Receive(DegasLineStatus(4, 12));
    ASSERT_EQ(log->GetCount(), 2u);
    EXPECT_EQ(log->GetEntries()[0].GetText(), evacuating);
    EXPECT_EQ(log->GetEntries()[1].GetText(), heating);

    channel.ClearDegasPortLog(4);
    // Code 9 after 12 is a new text again, so the unchanged count shows that clearing took the log
    // out of use.
    Receive(DegasLineStatus(4, 9));
    EXPECT_EQ(log->GetCount(), 2u);
    // A log that has gone with its sample is left alone.
    channel.SetDegasPortLog(4, log);
    log.reset();
    Receive(DegasLineStatus(4, 12));
    // Lines run from 0 to 11, so 12 is the first number past the end, and the call has to cope
    // with it.
    channel.SetDegasPortLog(12, std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr)));
}

}  // namespace VESTRA_TEST_FILE
