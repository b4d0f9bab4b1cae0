/*
 * Feeds hand-built message bytes into CScrCommTransport and compares what its observers are told,
 * and in what order. The observer classes turn each callback into a short text, so one vector
 * comparison covers both values and sequence. Messages with id 11 carry a status, id 12 data items
 * and id 13 a record. The fixture's channel has no link and takes its input through
 * ReceiveMessage, while the last test runs a channel against a recording far end to see which
 * bytes leave. The channel remembers the last status, so the order of messages within a test
 * decides what is expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeStamp.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/channels/ScrRunWatch.h"
#include "scripts/records/Script4810.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/channels/OperationTestSupport.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;
using optest::Put;

// Keeps the state callbacks as texts until a test clears them. A call that comes too often, too
// early or not at all therefore shows up as a difference in the list.
class StateLog : public CScrStateNotify {
public:
    using CScrStateNotify::CScrStateNotify;
    std::vector<std::string> calls;
    // std::to_string takes the signed char as an int, so the byte 0xFE is logged as "run -2" and
    // not as a character.
    void OnRunState(signed char s) override { calls.push_back("run " + std::to_string(s)); }
    void OnClockRunning(bool r) override { calls.push_back("clock " + std::to_string(r)); }
    void OnStatusWord(unsigned w) override { calls.push_back("word " + std::to_string(w)); }
    void OnStep(unsigned short s, unsigned short v) override
    {
        calls.push_back("step " + std::to_string(s) + " " + std::to_string(v));
    }
    void OnStepCount(unsigned short c) override { calls.push_back("count " + std::to_string(c)); }
    void OnPrompt(bool f, unsigned char k, unsigned short id) override
    {
        calls.push_back("prompt " + std::to_string(f) + " " + std::to_string(k) + " " + std::to_string(id));
    }
    void OnEntryPrompt(bool f, unsigned short id) override
    {
        calls.push_back("entry " + std::to_string(f) + " " + std::to_string(id));
    }
    void OnStatusEnd() override { calls.push_back("end"); }
    void OnScriptInfo(const CStr& name, const CScrAnlScript*) override { calls.push_back("info " + name.ToUtf8()); }
};

// The counterpart of StateLog for log positions, items, requested data and records. One class
// serves both as an attached observer and as the consumer handed to a request.
class DataLog : public CScrDataNotify {
public:
    using CScrDataNotify::CScrDataNotify;
    std::vector<std::string> calls;
    void OnLogPosition(unsigned short a, unsigned short b) override
    {
        calls.push_back("log " + std::to_string(a) + " " + std::to_string(b));
    }
    // The index and the first of the item's words are logged; the remaining words are dropped, as
    // Status leaves them zero.
    void OnStatusItem(unsigned short i, unsigned short w0, unsigned short, unsigned short) override
    {
        calls.push_back("item " + std::to_string(i) + " " + std::to_string(w0));
    }
    void OnDataItem(const std::uint8_t*, std::uint16_t length) override { calls.push_back("data " + std::to_string(length)); }
    void OnDataEnd() override { calls.push_back("dataend"); }
    void OnDataItemId(unsigned short id) override { calls.push_back("id " + std::to_string(id)); }
    void OnRecord(const std::vector<std::uint8_t>& r) override { calls.push_back("record " + std::to_string(r.size())); }
};

class Watch : public CScrRunWatch {
public:
    int started = 0;
    int stopped = 0;
    // A clear time stamp counts as 0, so started == 1 proves both that the call came and that it
    // carried a real start time.
    void OnScriptStarted(const CTimeStamp& start) override { started += start.IsClear() ? 0 : 1; }
    void OnScriptStopped() override { ++stopped; }
    CScrLogMonitor* GetLogMonitor() override { return nullptr; }
};

// A status header with the given item words (w0 = value, the rest zero).
std::vector<std::uint8_t> Status(std::uint32_t word, std::uint16_t step, std::vector<std::uint16_t> items,
                                 std::uint16_t announced = 0xFFFF)
{
    // A status is a 28-byte header followed by 8 bytes per item, all zero at first. The tests rely
    // on these offsets: word at 0, run state at 4, clock at 5, step at 6, prompt at 12 to 15, log
    // position at 22, item count at 26.
    std::vector<std::uint8_t> s(28 + 8 * items.size(), 0);
    Put<std::uint32_t>(s, 0, word);
    Put<std::uint16_t>(s, 6, step);
    // 0xFFFF stands for "announce as many as there are". Another value makes the header disagree
    // with the bytes that follow, which the cut-short case needs.
    Put<std::uint16_t>(s, 26, announced == 0xFFFF ? static_cast<std::uint16_t>(items.size()) : announced);
    for (std::size_t i = 0; i < items.size(); ++i) Put<std::uint16_t>(s, 28 + 8 * i, items[i]);
    return s;
}

// The channel is made with a null link, so these tests exercise receiving, observers and pending
// requests without any transport beneath.
class ScrCommTransportTest : public ::testing::Test {
protected:
    void Receive(std::uint8_t id, const std::vector<std::uint8_t>& bytes)
    {
        channel.ReceiveMessage(id, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    CScrCommTransport channel{nullptr, 4};
};

// The cases run on one channel, and each expected list is the difference from the status before
// it, so they can't be reordered or run singly. The first gives just "end" because zeros equal the
// starting state. A changed word brings the step along even when the step is still 0.
TEST_F(ScrCommTransportTest, StatusChangesAreToldInTheirOrder)
{
    StateLog state(&channel);
    state.Attach();
    int firsts = 0;
    channel.SetFirstStatusCallback([&] { ++firsts; });
    struct Case {
        const char* name;
        std::vector<std::uint8_t> status;
        std::vector<std::string> expected;
    };
    std::vector<std::uint8_t> prompting = Status(7, 3, {});
    prompting[12] = 1;
    prompting[13] = 2;
    Put<std::uint16_t>(prompting, 14, 40);
    // Run state is a signed byte: 0xFE is 254 - 256 = -2. Word 7 and step 3 equal those of the
    // case before, so neither is told again.
    prompting[4] = 0xFE;
    const std::vector<Case> cases = {
        {"all zero as before", Status(0, 0, {}), {"end"}},
        {"status word alone", Status(7, 0, {}), {"word 7", "step 0 0", "end"}},
        {"same again", Status(7, 0, {}), {"end"}},
        {"a step", Status(7, 3, {}), {"step 3 0", "end"}},
        {"run state and prompt", prompting, {"run -2", "prompt 1 2 40", "end"}},
    };
    for (const Case& c : cases) {
        state.calls.clear();
        Receive(11, c.status);
        EXPECT_EQ(state.calls, c.expected) << c.name;
    }
    // Five statuses arrived but the callback ran once.
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(channel.GetRunState(), -2);
    EXPECT_EQ(channel.GetCurrentStep(), 3);
}

TEST_F(ScrCommTransportTest, ItemsAreToldWhenTheyChangeAndAbove127Always)
{
    DataLog data(&channel);
    data.Attach();
    // Indices 0 to 130 cover both sides of the limit. Item 5 is told because it differs from the
    // initial 0, while 128 and 129 are told although they are still 0.
    std::vector<std::uint16_t> items(131, 0);
    items[5] = 9;
    items[130] = 1;
    Receive(11, Status(0, 0, items));
    EXPECT_EQ(data.calls, (std::vector<std::string>{"item 5 9", "item 128 0", "item 129 0", "item 130 1"}));
    data.calls.clear();
    Receive(11, Status(0, 0, items));
    EXPECT_EQ(data.calls, (std::vector<std::string>{"item 128 0", "item 129 0", "item 130 1"}));

    // Three items announced, two present: two are told.
    DataLog other(&channel);
    other.Attach();
    // Attaching after a status has come triggers a replay, which is dropped here so that the next
    // status is seen alone.
    other.calls.clear();
    // The message has 28 + 2 * 8 = 44 bytes, while three items would need 52. The walk must stop
    // at the received length and not trust the announced count.
    std::vector<std::uint8_t> cut = Status(0, 0, {1, 2}, 3);
    Receive(11, cut);
    EXPECT_EQ(other.calls, (std::vector<std::string>{"item 0 1", "item 1 2"}));
    // A status shorter than its header is no status.
    other.calls.clear();
    // One byte less than the 28-byte header. The bytes are 1 rather than 0, so reading them as a
    // status would produce calls.
    Receive(11, std::vector<std::uint8_t>(27, 1));
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(ScrCommTransportTest, LateObserversGetTheReplay)
{
    std::vector<std::uint8_t> status = Status(5, 2, {4});
    status[5] = 1;
    Put<std::uint16_t>(status, 22, 11);
    channel.SetScriptInfo(CStr::FromUtf8("BET"), nullptr);
    channel.SetStepCount(12);
    // Nobody is attached yet, so everything checked below must come from what the channel has
    // stored.
    Receive(11, status);
    StateLog state(&channel);
    state.Attach();
    // Unlike a live status, the replay tells values that are still zero, such as run state and
    // prompt. The status word 5 is not part of it.
    EXPECT_EQ(state.calls, (std::vector<std::string>{"info BET", "count 12", "run 0", "clock 1", "step 2 0",
                                                     "prompt 0 0 0", "entry 0 0", "end"}));
    DataLog data(&channel);
    data.Attach();
    EXPECT_EQ(data.calls, (std::vector<std::string>{"log 11 0", "item 0 4"}));
}

TEST_F(ScrCommTransportTest, TwentyObserversOfEachKindFit)
{
    std::vector<std::unique_ptr<StateLog>> states;
    for (int i = 0; i < 21; ++i) {
        states.push_back(std::make_unique<StateLog>(&channel));
        states.back()->Attach();
    }
    EXPECT_TRUE(states[19]->IsAttached());
    // The twenty-first observer finds no entry. This shows in IsAttached and, after the status
    // below, in its empty call list.
    EXPECT_FALSE(states[20]->IsAttached());
    Receive(11, Status(0, 0, {}));
    EXPECT_EQ(states[19]->calls.size(), 1u);
    EXPECT_TRUE(states[20]->calls.empty());
    // A freed entry takes the next one; moving to another channel keeps the attachment.
    states[0].reset();
    states[20]->Attach();
    EXPECT_TRUE(states[20]->IsAttached());
    CScrCommTransport second(nullptr, 5);
    states[20]->Reattach(&second);
    EXPECT_TRUE(states[20]->IsAttached());
    EXPECT_EQ(states[20]->GetChannel(), &second);
}

// The object named in RequestData receives the bytes without being attached, while the attached
// watcher hears just the ids. A request is used up by one answer.
TEST_F(ScrCommTransportTest, DataItemsGoToTheConsumerOnce)
{
    DataLog consumer(&channel);
    DataLog watcher(&channel);
    watcher.Attach();
    // Items: 6 bytes id 1, 4 bytes id 2, then a length of 3 that ends the walk.
    const std::vector<std::uint8_t> items = {6, 0, 1, 0, 0xAA, 0xBB, 4, 0, 2, 0, 3, 0, 9, 9};
    Receive(12, items);  // nobody asked
    EXPECT_TRUE(watcher.calls.empty());
    channel.RequestData(3, &consumer);
    Receive(12, items);
    Receive(12, items);  // answered already
    EXPECT_EQ(consumer.calls, (std::vector<std::string>{"data 6", "data 4", "dataend"}));
    EXPECT_EQ(watcher.calls, (std::vector<std::string>{"id 1", "id 2"}));

    // An item running past the end is not delivered.
    consumer.calls.clear();
    channel.RequestData(3, &consumer);
    // The second item claims 9 bytes where 4 are left. The first item still arrives, and "dataend"
    // still closes the answer.
    Receive(12, {4, 0, 7, 0, 9, 0, 8, 0});
    EXPECT_EQ(consumer.calls, (std::vector<std::string>{"data 4", "dataend"}));

    channel.RequestRecord(1, 2, &consumer);
    Receive(13, std::vector<std::uint8_t>(300, 1));
    // The request was answered by the message before, so this one adds nothing: "data 4",
    // "dataend" and one record make the 3 calls counted below.
    Receive(13, std::vector<std::uint8_t>(300, 1));
    EXPECT_EQ(consumer.calls.back(), "record 300");
    EXPECT_EQ(consumer.calls.size(), 3u);
}

// Checks the bytes that leave for each command, then that a refused message doesn't disturb the
// one behind it.
TEST(ScrCommTransportLoopbackTest, ScriptsAndCommandsLeaveAndAnOversizedMessageIsRefused)
{
    LoopbackLink loop;
    CScrCommTransport channel(&loop.link, 4);
    RecordingTransport analyser(&loop.pair.GetFarLink(), 4, true);
    Watch watch;
    channel.SetRunWatch(&watch);
    StateLog state(&channel);
    state.Attach();
    DataLog data(&channel);
    data.Attach();

    CScrScript4810 script(CScrScript4810::kManualCommandCapacity);
    script.AddRecord16(2);
    // Copied before StartScript, which takes the buffer away from the script; afterwards there
    // would be nothing left to compare with.
    const std::string expected(reinterpret_cast<const char*>(script.GetBytes()), script.GetUsedLength());
    channel.StartScript(script, 9);
    EXPECT_FALSE(script.HasBuffer());
    channel.RequestData(0x0102, &data);
    channel.SendPromptValue(1.0f);
    channel.StopScript();
    // Nothing is looked for at the far end before the bus has been pumped.
    loop.bus.Pump();
    ASSERT_EQ(analyser.messages.size(), 4u);
    EXPECT_EQ(analyser.messages[0].id, 3);
    EXPECT_EQ(analyser.messages[0].bytes, expected);
    // 0x0102 leaves low byte first, followed by two zero bytes. The explicit length 4 is needed
    // because the literal contains zeros.
    EXPECT_EQ(analyser.messages[1].bytes, std::string("\x02\x01\0\0", 4));
    // 1.0f is 0x3F800000 as an IEEE single, sent low byte first.
    EXPECT_EQ(analyser.messages[2].bytes, std::string("\0\0\x80\x3F", 4));
    EXPECT_EQ(analyser.messages[3].id, 10);
    EXPECT_EQ(watch.started, 1);
    EXPECT_EQ(watch.stopped, 1);
    EXPECT_EQ(state.calls, (std::vector<std::string>{"count 9"}));

    // A 70,000-byte status is refused; the next one is read.
    std::vector<std::uint8_t> huge = Status(1, 0, std::vector<std::uint16_t>((70000 - 28) / 8, 0));
    // (70000 - 28) / 8 gives 8746 items, so the status has 28 + 69968 = 69996 bytes and the resize
    // adds the last 4.
    huge.resize(70000);
    analyser.SendText(11, std::string(huge.begin(), huge.end()));
    analyser.SendText(11, [] {
        const std::vector<std::uint8_t> s = Status(2, 0, {});
        return std::string(s.begin(), s.end());
    }());
    state.calls.clear();
    loop.bus.Pump();
    // A single "end", with word 2 and no word 1, shows that no part of the large status was read.
    EXPECT_EQ(state.calls, (std::vector<std::string>{"word 2", "step 0 0", "end"}));
}

} // namespace

}  // namespace VESTRA_TEST_FILE
