/*
 * Joins two data links through a local pair and checks message order, resets, keep-alives and the
 * removal of a link, with no hardware. Messages queued on a channel are sent when its link runs,
 * wait as posted frames on the test bus, and reach the other side when the bus is pumped. Time is
 * virtual and moves only when a test advances it, so the idle timers run without waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

// The program's link and the simulated analyser's link, joined by the loopback pair.
class CommDataLinkLoopbackTest : public ::testing::Test {
protected:
    CommDataLinkLoopbackTest() {
        SetNow(1000);
        platform::InstallMessageBus(&bus);
        // The address of an int serves as a non-null window pointer; there is no real window
        // behind it.
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    }
    ~CommDataLinkLoopbackTest() override {
        // This body runs before the members are destroyed, so the bus is taken out while it still
        // exists.
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }

    // The order of these members matters. The clock comes first, so the links are built on virtual
    // time; the link needs the pair, and the channels need both links. Destruction runs the other
    // way round.
    CScopedTickClock clock{&VirtualNow};
    LoopbackBus bus;
    int mainWindow = 0;
    CCommPhysicalLocal pair;
    CCommDataLink link{&pair};
    TestMonitor monitor{&link};
    TestChannel near1{&link, 1};
    TestChannel near3{&link, 3};
    TestChannel far1{&pair.GetFarLink(), 1};
    TestChannel far3{&pair.GetFarLink(), 3};
};

TEST_F(CommDataLinkLoopbackTest, ChannelsTalkBothWaysInOrder) {
    EXPECT_EQ(pair.GetFarLayer().GetPeer(), &pair);
    std::vector<std::string> toFar1, toFar3, toNear1;
    for (int i = 0; i < 50; ++i) {
        toFar1.push_back("n1-" + std::to_string(i));
        // The lengths grow from 1 to 981 characters, and the letter starts again after 'z': i = 2
        // gives 41 times 'c', i = 26 gives 'a' again.
        toFar3.push_back(std::string(1 + i * 20, static_cast<char>('a' + i % 26)));
        toNear1.push_back("f1-" + std::to_string(i));
        // Sent in two parts that must arrive as one message: "n1-0" is queued as "T" and "1-0" and
        // received as "T1-0". The expected texts are adjusted to this after the loop.
        near1.Queue("T", toFar1.back().substr(1));
        near3.Queue(toFar3.back());
        far1.Queue(toNear1.back());
    }
    for (auto& text : toFar1) text = "T" + text.substr(1);
    link.Run();
    pair.GetFarLink().Run();
    bus.Pump();
    EXPECT_EQ(far1.received, toFar1);
    EXPECT_EQ(far3.received, toFar3);
    EXPECT_EQ(near1.received, toNear1);
    EXPECT_EQ(near1.sentCount, 50);
    EXPECT_EQ(near3.sentCount, 50);
    EXPECT_EQ(far1.sentCount, 50);
    EXPECT_EQ(link.GetOutstanding(), 0);
    // Both near channels share one sequence count, which wraps at 31: 50 + 50 = 100 frames leave
    // it at 7.
    EXPECT_EQ(link.GetSendNext(), 100 % 31);
    EXPECT_EQ(pair.GetFarLink().GetReceiveNext(), 100 % 31);
}

TEST_F(CommDataLinkLoopbackTest, AResetIsAnsweredByTheFarLinkAndTrafficResumes) {
    near1.Queue("before");
    link.Run();
    bus.Pump();
    ASSERT_EQ(far1.received.size(), 1u);
    link.SendReset();
    // The reset stays pending until the pump has carried it to the far link and brought the answer
    // back.
    EXPECT_TRUE(link.IsResetting());
    bus.Pump();
    EXPECT_FALSE(link.IsResetting());
    EXPECT_EQ(monitor.ups, 1);
    EXPECT_EQ(far1.resets, 1);
    EXPECT_EQ(near1.resets, 2); // when the reset began and when it completed
    // One frame had been received before the reset, so the 0 shows that counting started again.
    EXPECT_EQ(pair.GetFarLink().GetReceiveNext(), 0);
    near1.Queue("after");
    far3.Queue("answer");
    link.Run();
    pair.GetFarLink().Run();
    bus.Pump();
    EXPECT_EQ(far1.received, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(near3.received, std::vector<std::string>{"answer"});
}

TEST_F(CommDataLinkLoopbackTest, AFrameStillPostedWhenItsLinkGoesIsNeverDelivered) {
    // Both objects are on the heap so that the test can choose when each is deleted, here while a
    // frame is still waiting on the bus.
    auto* pairOfItsOwn = new CCommPhysicalLocal;
    auto* shortLived = new CCommDataLink(pairOfItsOwn);
    TestChannel farEnd(&pairOfItsOwn->GetFarLink(), 1);
    {
        TestChannel sender(shortLived, 1);
        sender.Queue("gone");
        shortLived->Run();
        ASSERT_EQ(bus.posted.size(), 1u);
        delete shortLived;
    }
    bus.Pump();
    EXPECT_TRUE(farEnd.received.empty());
    delete pairOfItsOwn;
    // Pumps once more with the pair gone as well, so that anything still posted for it is dealt
    // with inside this test.
    bus.Pump();
}

TEST_F(CommDataLinkLoopbackTest, IdleLinksKeepEachOtherAlive) {
    near1.Queue("x");
    link.Run();
    bus.Pump();
    // Each step of time is followed by a pump, so that keep-alives sent by one side arrive before
    // the clock moves on.
    Advance(5000);
    bus.Pump();
    Advance(5000);
    bus.Pump();
    // Keep-alives went both ways (the far link's idle time began with its first send) and
    // neither side took them for data or trouble.
    EXPECT_EQ(far1.received, std::vector<std::string>{"x"});
    EXPECT_TRUE(monitor.troubles.empty());
    EXPECT_EQ(link.GetRetries(), 0u);
    EXPECT_EQ(far1.resets, 0);
    EXPECT_FALSE(link.IsBusy());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
