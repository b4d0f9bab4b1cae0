// The instrument object over the simulated analyser: its watchdog's chain of polls, a
// silent analyser declared lost on the 32nd tick, a demo unit never lost, and the object
// going while a poll is outstanding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/unit/Instrument.h"
#include "instrument/unit/InstrumentOwner.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace demotest;

// Shared log of everything the tests observe, in arrival order: the far-end handlers, the readings
// sink and the script sinks all append to it while virtual time runs. Since it outlives a single
// test, each one clears it before building its loop. Comparing the whole vector therefore checks
// both the order of the polls and that none was repeated.
std::vector<std::string> g_heard;

// The analyser's operation channel: answers the poll with a status record.
void AnswerStatus(linktest::RecordingTransport& far)
{
    g_heard.push_back("operation poll");
    // Only message id 0 is answered. The count constructor makes a body of 968 zero bytes, which a
    // plain string literal would cut at the first zero.
    if (far.messages.back().id == 0) far.SendText(100, std::string(968, '\0'));
}

// A silent channel only notes what it hears.
void Note(linktest::RecordingTransport& far)
{
    // The entry is channel, colon, message id, so id 0 on channel 2 reads "silent 2:0". Nothing is
    // sent back, which leaves the poll outstanding.
    g_heard.push_back("silent " + std::to_string(far.GetChannelNumber()) + ":" +
                      std::to_string(far.messages.back().id));
}

class Readings : public CManualSnk {
public:
    void OnReadingSeen() override { g_heard.push_back("readings"); }
};

class ScriptStatus : public CScrStateNotify {
public:
    // Attaches in the body, once m_number is set, so a notification finds the number in place.
    ScriptStatus(CScrCommTransport* channel, int number) : CScrStateNotify(channel), m_number(number) { Attach(); }
    void OnStatusEnd() override { g_heard.push_back("script " + std::to_string(m_number)); }

private:
    int m_number;
};

class Owner final : public CInstrumentOwner {
public:
    void InstrumentLost(std::uint16_t unit, bool restart) override
    {
        // Stamps the loss with virtual time so a test can measure its distance from the poll.
        // Appending keeps a second loss visible as a second entry.
        lost.push_back({unit, restart, linktest::VirtualNow()});
    }
    struct Lost {
        std::uint16_t unit;
        bool restart;
        std::uint32_t at;
    };
    std::vector<Lost> lost;
};

TEST(InstrumentOverDemoTest, EachTickRunsTheChainOfPollsOnce)
{
    g_heard.clear();
    UnitLoop loop(1, true);
    linktest::RecordingTransport operation(&loop.demo.GetFarLink(), 3, true);
    operation.onMessage = &AnswerStatus;
    CInstrument instrument(&loop.link, loop.config);
    // The sinks are declared after the instrument, so they are destroyed before it and its
    // channels.
    Readings readings;
    readings.Attach(instrument.GetManual());
    ScriptStatus script4(instrument.GetScript(4), 4);
    ScriptStatus script5(instrument.GetScript(5), 5);
    EXPECT_EQ(instrument.GetScript(3), nullptr);

    // The watchdog period is 500 ms: nothing is heard at 400, and the first chain runs at 500.
    loop.Run(400);
    EXPECT_TRUE(g_heard.empty());
    const std::vector<std::string> chain = {"readings", "operation poll", "script 4", "script 5"};
    loop.Run(100);
    EXPECT_EQ(g_heard, chain);
    EXPECT_FALSE(instrument.IsPollOutstanding());
    EXPECT_EQ(instrument.GetPollTicks(), 0u);
    // At 900 ms the log is unchanged; the second chain comes at 1000.
    loop.Run(400);
    EXPECT_EQ(g_heard.size(), chain.size());
    loop.Run(100);
    std::vector<std::string> twice = chain;
    twice.insert(twice.end(), chain.begin(), chain.end());
    EXPECT_EQ(g_heard, twice);
}

TEST(InstrumentOverDemoTest, ASilentAnalyserIsLostOnTheThirtySecondTickAfterThePoll)
{
    g_heard.clear();
    UnitLoop loop(1, false);
    ASSERT_FALSE(loop.config->IsDemo());
    linktest::RecordingTransport manual(&loop.demo.GetFarLink(), 2, true);
    manual.onMessage = &Note;
    CInstrument instrument(&loop.link, loop.config);
    Owner owner;
    instrument.SetOwner(&owner);
    const std::uint32_t start = linktest::VirtualNow();

    loop.Run(500);
    EXPECT_EQ(g_heard, std::vector<std::string>{"silent 2:0"});
    EXPECT_TRUE(instrument.IsPollOutstanding());
    const std::uint32_t poll = linktest::VirtualNow();
    EXPECT_EQ(poll - start, 500u);
    // The poll went out at 500, so this stops at 16400. The ticks from 1000 to 16000 make 31, one
    // short of a loss.
    loop.Run(15900);
    EXPECT_TRUE(owner.lost.empty());
    EXPECT_EQ(instrument.GetPollTicks(), 31u);
    // Reaches 16500, the 32nd tick after the poll: 32 x 500 = 16000 ms.
    loop.Run(100);
    ASSERT_EQ(owner.lost.size(), 1u);
    EXPECT_EQ(owner.lost[0].unit, 1);
    EXPECT_TRUE(owner.lost[0].restart);
    EXPECT_EQ(owner.lost[0].at - poll, 16000u);
    // The watchdog does not run again: no further poll, no second loss.
    loop.Run(5000);
    EXPECT_EQ(owner.lost.size(), 1u);
    EXPECT_EQ(g_heard.size(), 1u);
}

TEST(InstrumentOverDemoTest, ADemoUnitIsNeverLost)
{
    g_heard.clear();
    UnitLoop loop(1, true);
    ASSERT_TRUE(loop.config->IsDemo());
    linktest::RecordingTransport manual(&loop.demo.GetFarLink(), 2, true);
    manual.onMessage = &Note;
    CInstrument instrument(&loop.link, loop.config);
    Owner owner;
    instrument.SetOwner(&owner);
    // This spans 120 ticks, far past the 32 that lose a non-demo unit, yet the tick count stays at
    // 0. The unanswered poll is not repeated either.
    loop.Run(60000);
    EXPECT_TRUE(owner.lost.empty());
    EXPECT_TRUE(instrument.IsPollOutstanding());
    EXPECT_EQ(instrument.GetPollTicks(), 0u);
    EXPECT_EQ(g_heard.size(), 1u);
}

TEST(InstrumentOverDemoTest, DestroyedWithAPollOutstandingItSendsNothingMore)
{
    g_heard.clear();
    UnitLoop loop(1, false);
    linktest::RecordingTransport manual(&loop.demo.GetFarLink(), 2, true);
    manual.onMessage = &Note;
    // Declared outside the block so it outlives the instrument and can still be checked
    // afterwards.
    Owner owner;
    {
        CInstrument instrument(&loop.link, loop.config);
        instrument.SetOwner(&owner);
        loop.Run(500);
        ASSERT_TRUE(instrument.IsPollOutstanding());
        instrument.Close();
        // A second Close must be harmless, as must the destructor that follows at the end of the
        // block.
        instrument.Close();
        EXPECT_EQ(instrument.GetManual(), nullptr);
        EXPECT_EQ(instrument.GetOperation(), nullptr);
    }
    // Its timer went with it: time passes without a tick reaching it.
    loop.Run(20000);
    // The 20000 ms exceed the 16000 a loss takes, so a surviving timer would have shown up in the
    // owner's list.
    EXPECT_EQ(g_heard, std::vector<std::string>{"silent 2:0"});
    EXPECT_TRUE(owner.lost.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
