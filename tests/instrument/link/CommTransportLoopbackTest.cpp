/*
 * Sends messages between two ends of the transport inside one process, with no socket.
 * RecordingTransport channels sit on data links, the links on a pair of joined local layers, and
 * the layers hand frames over through messages posted to LoopbackBus. Work therefore goes on when
 * a test calls Pump, which lets it look at the state in between. The last test builds the chain by
 * hand, to put a link that holds back its frames at the far end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "instrument/link/CommTransport.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackLink.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

// The program's channels and the simulated analyser's, joined by the loopback pair.
class CommTransportLoopbackTest : public ::testing::Test {
protected:
    CommTransportLoopbackTest() {
        SetNow(1000);
        platform::InstallMessageBus(&bus);
        // Only the address of mainWindow serves as the window. No CWnd exists behind it, so
        // nothing may be called through this pointer.
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    }
    // Runs before the members are destroyed, so the globals never point to a bus or window that is
    // gone.
    ~CommTransportLoopbackTest() override {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }

    CScopedTickClock clock{&VirtualNow};
    LoopbackBus bus;
    int mainWindow = 0;
    // Layers first, then the link, then the channels: destruction goes the other way, and each
    // channel leaves while its link still exists.
    CCommPhysicalLocal pair;
    CCommDataLink link{&pair};
    RecordingTransport near2{&link, 2, true};
    RecordingTransport near3{&link, 3, true};
    RecordingTransport far2{&pair.GetFarLink(), 2, true};
    RecordingTransport far3{&pair.GetFarLink(), 3, true};
};

TEST_F(CommTransportLoopbackTest, MessagesOfEverySizeArriveWholeOnTheirChannels) {
    EXPECT_EQ(near2.GetTerminal(), nullptr); // a local layer has no terminals
    // An empty message, the sizes on both sides of the 1024-byte fragment, and longer ones: 3000
    // takes three fragments (1024 + 1024 + 952), 166372 takes 163.
    const std::vector<std::size_t> sizes = {0, 1, 1023, 1024, 1025, 3000, 166372};
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < sizes.size(); ++i) texts.push_back(Pattern(sizes[i], static_cast<unsigned>(i)));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        near2.SendText(static_cast<std::uint8_t>(i), texts[i]);
        // Channel 3 sends the texts in reverse order, so while channel 2 sends nothing but a
        // header, channel 3 has the longest message under way. A fragment given to the wrong
        // channel would spoil the bytes.
        near3.SendText(static_cast<std::uint8_t>(100 + i), texts[sizes.size() - 1 - i]);
        far2.SendText(static_cast<std::uint8_t>(200 + i), texts[i]);
    }
    bus.Pump();
    ASSERT_EQ(far2.messages.size(), sizes.size());
    ASSERT_EQ(far3.messages.size(), sizes.size());
    ASSERT_EQ(near2.messages.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(far2.messages[i].id, i);
        EXPECT_EQ(far2.messages[i].length, sizes[i]);
        EXPECT_EQ(far2.messages[i].bytes, texts[i]);
        EXPECT_EQ(far3.messages[i].bytes, texts[sizes.size() - 1 - i]);
        EXPECT_EQ(near2.messages[i].bytes, texts[i]);
        EXPECT_EQ(near2.messages[i].id, 200 + i);
    }
    EXPECT_EQ(near2.sent.size(), sizes.size());
    EXPECT_EQ(near3.sent.size(), sizes.size());
    EXPECT_EQ(far2.sent.size(), sizes.size());
    EXPECT_TRUE(near2.dropped.empty());
}

TEST_F(CommTransportLoopbackTest, AnsweringFromOnMessageRoundTrips) {
    far3.onMessage = [](RecordingTransport& channel) {
        // Refers into the messages vector, so it holds only until another message is added; the
        // reply text is built before SendText is entered.
        const RecordingTransport::Message& asked = channel.messages.back();
        channel.SendText(static_cast<std::uint8_t>(asked.id + 1), asked.bytes + asked.bytes);
    };
    // 1500 bytes need two fragments and the doubled answer three, so both directions have to
    // reassemble.
    const std::string question = Pattern(1500, 4);
    near3.SendText(10, question);
    near3.SendPoll();
    bus.Pump();
    ASSERT_EQ(near3.messages.size(), 2u);
    EXPECT_EQ(near3.messages[0].id, 11);
    EXPECT_EQ(near3.messages[0].bytes, question + question);
    // The poll arrives as an empty message with id 0, so the answer is empty too and has id 1.
    EXPECT_EQ(near3.messages[1].id, 1);
    EXPECT_EQ(near3.messages[1].length, 0u);
}

TEST_F(CommTransportLoopbackTest, AResetDropsWhatIsStillOnTheWay) {
    for (int i = 0; i < 5; ++i) near2.SendText(static_cast<std::uint8_t>(i), Pattern(2000, i));
    link.SendReset();
    // Checked before Pump: SendReset itself reports the five messages as dropped, in the order
    // they were sent.
    ASSERT_EQ(near2.dropped.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(near2.dropped[i].id, i);
    bus.Pump();
    EXPECT_FALSE(link.IsResetting());
    near2.SendText(9, "after");
    bus.Pump();
    ASSERT_FALSE(far2.messages.empty());
    // Looks at the last message only, which leaves open whether an earlier one got through before
    // the reset.
    EXPECT_EQ(far2.messages.back().bytes, "after");
    EXPECT_FALSE(far2.IsReceiving());
}

// A far link that is told of arriving frames only when let: until then every frame stays
// in its slot, as when the link is busy for a long time (an observer's modal loop).
class HoldingLink : public CCommDataLink {
public:
    using CCommDataLink::CCommDataLink;
    void OnFrameReceived() override {
        if (holding) ++held;
        else CCommDataLink::OnFrameReceived();
    }
    void Let() {
        // Cleared before the loop. Each frame taken frees a slot and may let a waiting frame in;
        // that one then goes straight to the base class and isn't added to held.
        holding = false;
        for (; held > 0; --held) CCommDataLink::OnFrameReceived();
    }
    bool holding = true;
    int held = 0;
};

TEST(CommTransportFullRingTest, AFrameWaitsForAFreeSlotAndAMessageOfThreeFragmentsArrivesWhole) {
    SetNow(1000);
    CScopedTickClock clock{&VirtualNow};
    LoopbackBus bus;
    int mainWindow = 0;
    platform::InstallMessageBus(&bus);
    platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    {
        CCommPhysicalLocalBase nearLayer;
        CCommPhysicalLocalBase farLayer{&nearLayer};
        // Each layer needs the other, so the second gets its peer in the constructor and the first
        // is told afterwards.
        nearLayer.SetPeer(&farLayer);
        CCommDataLink nearLink{&nearLayer};
        HoldingLink farLink{&farLayer};
        RecordingTransport near2{&nearLink, 2, true};
        RecordingTransport far2{&farLink, 2, true};

        // Ten bytes fit in one frame, so eight messages fill exactly the eight slots.
        for (int i = 0; i < 8; ++i) near2.SendText(static_cast<std::uint8_t>(i), Pattern(10, i));
        // 1024 + 1024 + 452 bytes: three fragments, each sent only after the one before has
        // completed.
        const std::string three = Pattern(2500, 7);
        near2.SendText(20, three);
        bus.Pump();
        // Eight frames hold the eight slots; the first fragment of the long message waits,
        // neither delivered nor completed, and nothing more is posted.
        EXPECT_EQ(farLink.held, 8);
        EXPECT_EQ(near2.sent.size(), 8u);
        EXPECT_TRUE(bus.posted.empty());
        EXPECT_TRUE(far2.messages.empty());

        // The link takes its frames: each freed slot lets the waiting frame in, and only
        // then is its send completed and the next fragment sent.
        farLink.Let();
        bus.Pump();
        ASSERT_EQ(far2.messages.size(), 9u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(far2.messages[i].bytes, Pattern(10, i));
        EXPECT_EQ(far2.messages[8].id, 20);
        EXPECT_EQ(far2.messages[8].bytes, three);
        EXPECT_EQ(near2.sent.size(), 9u);
        EXPECT_TRUE(near2.dropped.empty());
    }
    // The block above has ended, so links and layers are gone before the bus is taken away.
    platform::SetMainWnd(nullptr);
    platform::InstallMessageBus(nullptr);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
