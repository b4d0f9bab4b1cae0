/*
 * Tests how a channel cuts messages into link payloads, queues them, reports them sent or dropped,
 * and joins incoming payloads into messages. A send goes from the channel through the link to a
 * scripted layer, which records each frame and holds it until it is completed; data and
 * acknowledgements from the analyser enter at the same layer through Inject. The fixture's two
 * channels share one link and so one run of sequence numbers, which Deliver has to match. A test
 * that delivers data after a reset must therefore use ResetLink, which restarts that count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommTransport.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

// Packs the control word: received in bits 0 to 4, sequence in bits 5 to 9, channel from bit 10
// up. Channel 2, sequence 3, received 30 gives 2048 + 96 + 30 = 2174. Nothing is masked, so a
// sequence or received value above 31 would spill into the next field.
constexpr std::uint16_t Control(std::uint32_t channel, std::uint32_t sequence, std::uint32_t received) {
    return static_cast<std::uint16_t>(channel * 1024 + sequence * 32 + received);
}
std::uint32_t ChannelOf(const std::string& frame) { return (ControlOf(frame) >> 10) & 31; }

// The id comes first, then the length with its lowest byte first: 3000 (0x0BB8) is written as B8
// 0B 00 00.
std::string LongHeader(std::uint8_t id, std::uint32_t length) {
    std::string header(1, static_cast<char>(id));
    for (int i = 0; i < 4; ++i) header += static_cast<char>((length >> (8 * i)) & 0xFF);
    return header;
}

// Transports on channels 2 and 5 of a link over the scripted layer; the terminals of the
// channels (the layer is not local) get in-memory sockets.
class CommTransportTest : public ::testing::Test {
protected:
    CommTransportTest() { SetNow(1000); }

    // Completes sends until the layer has nothing more in flight.
    void Drain() {
        // Completing a frame can make the link hand over the next one, which sets inFlight again;
        // the guard ends the loop if the sends never run dry.
        for (int guard = 0; physical.inFlight && guard < 100000; ++guard) physical.Complete();
    }
    std::vector<std::string> DataFrames() const {
        std::vector<std::string> frames;
        for (const std::string& frame : physical.sent) {
            // Four bytes are the checksum and control word alone; such frames carry no payload and
            // are left out.
            if (frame.size() > 4) frames.push_back(frame);
        }
        return frames;
    }
    // A payload from the analyser on a channel, next in sequence.
    void Deliver(std::uint32_t channel, const std::string& payload) {
        // Received names the last frame taken. 30 is the number just before 0 in the cycle of 31,
        // so it confirms nothing sent from 0 on.
        ASSERT_TRUE(physical.Inject(Control(channel, m_peerSequence, 30), payload));
        // Sequence numbers run from 0 to 30 and then start at 0 again, counted over the link and
        // not per channel.
        m_peerSequence = (m_peerSequence + 1) % 31;
    }
    // The message cut into link payloads as the channel sends them.
    static std::vector<std::string> Fragments(std::uint8_t id, const std::string& data) {
        std::vector<std::string> out;
        // Up to and including 1024 bytes the header is the id alone; beyond that the length
        // follows it. 1024 bytes give one payload of 1025, while 2000 bytes give 1029 and 976.
        std::string first = data.size() > 1024 ? LongHeader(id, static_cast<std::uint32_t>(data.size()))
                                               : std::string(1, static_cast<char>(id));
        out.push_back(first + data.substr(0, 1024));
        for (std::size_t at = 1024; at < data.size(); at += 1024) out.push_back(data.substr(at, 1024));
        return out;
    }

    // A reset starts the sequence numbers of both sides again.
    void ResetLink() {
        link.ResetState(true);
        m_peerSequence = 0;
    }

    // The link is given the layer's address and the channels the link's, so this order builds each
    // before its users and destroys it after them.
    CScopedTickClock clock{&VirtualNow};
    FakeSockets sockets;
    platform::net::ScopedNetServices services{sockets.Services()};
    ScriptedPhysical physical;
    CCommDataLink link{&physical};
    RecordingTransport ch2{&link, 2, false};
    RecordingTransport ch5{&link, 5, false};

private:
    std::uint32_t m_peerSequence = 0;
};

TEST_F(CommTransportTest, CutsMessagesIntoFragmentsOfAtMost1024DataBytes) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> payloads;
    };
    const std::vector<Case> cases = {
        {0, {1}},           {1, {2}},
        {1023, {1024}},     {1024, {1025}},
        {1025, {1029, 1}},  {2048, {1029, 1024}},
        {3000, {1029, 1024, 952}}, {5000, {1029, 1024, 1024, 1024, 904}},
    };
    std::uint8_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        physical.sent.clear();
        const std::string data = Pattern(c.length, id);
        ch2.SendText(id, data);
        Drain();
        const std::vector<std::string> frames = DataFrames();
        ASSERT_EQ(frames.size(), c.payloads.size());
        std::string joined;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(PayloadOf(frames[i]).size(), c.payloads[i]);
            EXPECT_EQ(ChannelOf(frames[i]), 2u);
            joined += PayloadOf(frames[i]);
        }
        const std::string header = c.length > 1024 ? LongHeader(id, static_cast<std::uint32_t>(c.length))
                                                   : std::string(1, static_cast<char>(id));
        EXPECT_EQ(joined, header + data);
        ASSERT_FALSE(ch2.sent.empty());
        EXPECT_EQ(ch2.sent.back().id, id);
        EXPECT_EQ(ch2.sent.back().length, c.length);
        ++id;
    }
    EXPECT_EQ(ch2.sent.size(), cases.size());
    EXPECT_EQ(ch2.GetQueuedCount(), 0u);
    EXPECT_FALSE(ch2.HasData());
}

TEST_F(CommTransportTest, AMessageCompletesOnlyWhenItsLastFragmentIsAcknowledged) {
    // Without a reliable layer a finished transmission confirms nothing, so the channel waits for
    // the analyser's acknowledgement. With autoComplete all four frames still go out without
    // Drain.
    physical.reliable = false;
    physical.autoComplete = true;
    ch2.SendText(1, Pattern(3000, 1));
    ch2.SendText(2, "second");
    // Three fragments of the first message and the second message's only one are out.
    ASSERT_EQ(DataFrames().size(), 4u);
    EXPECT_TRUE(ch2.sent.empty());
    ASSERT_TRUE(physical.Inject(Control(0, 0, 1))); // frames 0 and 1 acknowledged
    EXPECT_TRUE(ch2.sent.empty());
    // Frame 2 is the last of the first message: 3000 bytes are 1024 + 1024 + 952 in frames 0 to 2.
    // Frame 3 carries the second message.
    ASSERT_TRUE(physical.Inject(Control(0, 0, 2)));
    ASSERT_EQ(ch2.sent.size(), 1u);
    EXPECT_EQ(ch2.sent[0].id, 1);
    EXPECT_EQ(ch2.sent[0].length, 3000u);
    ASSERT_TRUE(physical.Inject(Control(0, 0, 3)));
    ASSERT_EQ(ch2.sent.size(), 2u);
    EXPECT_EQ(ch2.sent[1].id, 2);
}

TEST_F(CommTransportTest, KeepsTheQueueBoundOf64WaitingMessages) {
    for (int i = 0; i < 70; ++i) ch2.SendText(static_cast<std::uint8_t>(i), "m" + std::to_string(i));
    // The first is being sent; 64 wait in all, the last six were dropped without notice.
    EXPECT_EQ(ch2.GetQueuedCount(), 64u);
    Drain();
    // Ids 64 to 69 never entered the queue, so they show up neither in sent nor in dropped.
    ASSERT_EQ(ch2.sent.size(), 64u);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(ch2.sent[i].id, i);
    EXPECT_TRUE(ch2.dropped.empty());
    // The ring goes on being used after it wrapped.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) ch2.SendText(static_cast<std::uint8_t>(i), "again");
        Drain();
    }
    EXPECT_EQ(ch2.sent.size(), 64u + 120u);
}

TEST_F(CommTransportTest, ChannelsShareTheLinkFragmentByFragment) {
    const std::string big2 = Pattern(2500, 2), big5 = Pattern(2100, 5);
    ch2.SendText(7, big2);
    ch5.SendText(8, big5);
    Drain();
    std::vector<std::uint32_t> order;
    for (const std::string& frame : DataFrames()) order.push_back(ChannelOf(frame));
    // Both messages need three fragments (2500 ends with 452 bytes, 2100 with 52). Channel 2 leads
    // because its first fragment was with the layer before channel 5 queued anything.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 5, 2, 5, 2, 5}));
    ASSERT_EQ(ch2.sent.size(), 1u);
    ASSERT_EQ(ch5.sent.size(), 1u);
}

TEST_F(CommTransportTest, LinkResetDropsQueuedMessagesOldestFirstAndRestartsTheTerminal) {
    ch2.SendText(1, "one");
    ch2.SendText(2, Pattern(2000, 2));
    ch2.SendText(3, "three");
    ASSERT_EQ(DataFrames().size(), 1u); // the first is with the layer
    link.ResetState(true);
    // The message already with the layer counts as dropped too, since its sending was never
    // completed.
    ASSERT_EQ(ch2.dropped.size(), 3u);
    EXPECT_EQ(ch2.dropped[0].id, 1);
    EXPECT_EQ(ch2.dropped[1].id, 2);
    EXPECT_EQ(ch2.dropped[2].id, 3);
    EXPECT_EQ(ch2.dropped[1].length, 2000u);
    EXPECT_TRUE(ch2.sent.empty());
    EXPECT_EQ(ch2.GetQueuedCount(), 0u);
    EXPECT_TRUE(ch2.IsConnectPending());
    ASSERT_NE(sockets.For(51002), nullptr);
    ASSERT_NE(sockets.For(51005), nullptr);
    // The channel works again afterwards.
    physical.sent.clear();
    ch2.SendText(4, "four");
    Drain();
    ASSERT_EQ(ch2.sent.size(), 1u);
    // The literal is in two parts because f is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(PayloadOf(DataFrames().at(0)), "\x04" "four");
}

TEST_F(CommTransportTest, ReassemblesMessagesInterleavedAcrossChannels) {
    const std::string a = Pattern(3000, 11), b = Pattern(1025, 12), c = "short";
    const auto fa = Fragments(21, a), fb = Fragments(22, b);
    // Each channel builds its own message, so channel 5 can finish two while channel 2 still waits
    // for its last 952 bytes.
    Deliver(2, fa[0]);
    Deliver(5, fb[0]);
    Deliver(2, fa[1]);
    Deliver(5, fb[1]);
    EXPECT_TRUE(ch2.IsReceiving());
    Deliver(5, std::string(1, '\x17') + c);
    Deliver(2, fa[2]);
    Deliver(2, std::string(1, '\x18')); // a message without data
    ASSERT_EQ(ch2.messages.size(), 2u);
    EXPECT_EQ(ch2.messages[0].id, 21);
    EXPECT_EQ(ch2.messages[0].bytes, a);
    EXPECT_EQ(ch2.messages[1].id, 0x18);
    EXPECT_EQ(ch2.messages[1].length, 0u);
    EXPECT_FALSE(ch2.messages[1].hasBuffer);
    ASSERT_EQ(ch5.messages.size(), 2u);
    EXPECT_EQ(ch5.messages[0].bytes, b);
    EXPECT_EQ(ch5.messages[1].bytes, c);
    EXPECT_EQ(ch2.bufferRequests, (std::vector<std::uint32_t>{3000}));
    EXPECT_FALSE(ch2.IsReceiving());
}

TEST_F(CommTransportTest, FragmentsNeverWritePastTheAnnouncedLength) {
    // A long header announcing fewer bytes than its fragment carries.
    Deliver(2, LongHeader(1, 10) + Pattern(1025, 1));
    ASSERT_EQ(ch2.messages.size(), 1u);
    EXPECT_EQ(ch2.messages[0].bytes, Pattern(1025, 1).substr(0, 10));
    EXPECT_EQ(ch2.GetDiscardedBytes(), 1015u);
    // A last fragment longer than what is left of its message.
    const std::string data = Pattern(1100, 2);
    Deliver(2, LongHeader(2, 1100) + data.substr(0, 1024));
    // 76 bytes are still due (1100 - 1024) and 200 arrive, so the last 124 are discarded.
    Deliver(2, data.substr(1024) + std::string(124, 'x'));
    ASSERT_EQ(ch2.messages.size(), 2u);
    EXPECT_EQ(ch2.messages[1].bytes, data);
    EXPECT_EQ(ch2.GetDiscardedBytes(), 1015u + 124u);
    // The next fragment starts a new message.
    Deliver(2, "\x03ok");
    ASSERT_EQ(ch2.messages.size(), 3u);
    EXPECT_EQ(ch2.messages[2].bytes, "ok");
}

TEST_F(CommTransportTest, AnAbsurdLengthGetsNoBufferAndALinkResetEndsIt) {
    // No buffer is requested for this length, but the 1024 bytes that came are still streamed and
    // the message stays open.
    Deliver(2, LongHeader(9, 0xFFFFFFFFu) + Pattern(1024, 9));
    EXPECT_TRUE(ch2.IsReceiving());
    EXPECT_TRUE(ch2.bufferRequests.empty());
    EXPECT_EQ(ch2.streamed, Pattern(1024, 9));
    ResetLink();
    EXPECT_FALSE(ch2.IsReceiving());
    EXPECT_TRUE(ch2.partials.empty()); // it had no buffer
    Deliver(2, "\x05new");
    ASSERT_EQ(ch2.messages.size(), 1u);
    EXPECT_EQ(ch2.messages[0].bytes, "new");
}

TEST_F(CommTransportTest, AHalfReceivedMessageComesBackAsPartialOnReset) {
    const auto f = Fragments(4, Pattern(2000, 4));
    Deliver(5, f[0]);
    link.ResetState(true);
    ASSERT_EQ(ch5.partials.size(), 1u);
    EXPECT_EQ(ch5.partials[0].id, 4);
    EXPECT_EQ(ch5.partials[0].length, 2000u);
    EXPECT_TRUE(ch5.partials[0].hasBuffer);
    // The rest of the old message is now taken as a new one, as any first fragment is.
    EXPECT_TRUE(ch5.messages.empty());
}

TEST_F(CommTransportTest, WithoutBuffersMessagesStillCompleteAndStreamTheirBytes) {
    ch2.giveBuffers = false;
    const std::string data = Pattern(2100, 3);
    for (const std::string& fragment : Fragments(6, data)) Deliver(2, fragment);
    ASSERT_EQ(ch2.messages.size(), 1u);
    EXPECT_FALSE(ch2.messages[0].hasBuffer);
    EXPECT_EQ(ch2.messages[0].length, 2100u);
    EXPECT_EQ(ch2.streamed, data);
}

TEST_F(CommTransportTest, ASendFromInsideOnMessageGoesOut) {
    // The reply is sent while Deliver is still in the receive path; with autoComplete its
    // completion is also reported before Deliver returns.
    ch2.onMessage = [](RecordingTransport& channel) { channel.SendText(0x40, "answer"); };
    physical.autoComplete = true;
    Deliver(2, "\x01question");
    ASSERT_EQ(ch2.sent.size(), 1u);
    EXPECT_EQ(PayloadOf(DataFrames().back()), "\x40" "answer");
}

TEST_F(CommTransportTest, PollIsMessageZeroWithoutData) {
    ch5.SendPoll();
    Drain();
    ASSERT_EQ(DataFrames().size(), 1u);
    // Built by count, since a literal holding only a zero character would convert to an empty
    // string.
    EXPECT_EQ(PayloadOf(DataFrames()[0]), std::string(1, '\0'));
    ASSERT_EQ(ch5.sent.size(), 1u);
    EXPECT_EQ(ch5.sent[0].length, 0u);
}

TEST_F(CommTransportTest, DumpsItsQueueAndReceiveState) {
    ch2.SendText(3, Pattern(1500, 3));
    std::string text;
    ch2.DumpState(text);
    // With position 0, rfind matches only at the start of the text, so this tests a prefix.
    // Nothing has been drained, so item 0 is still current, with its first 1024 bytes handed over.
    EXPECT_EQ(text.rfind("m_uiNextQueueItem = 1\r\nm_uiCurrentItem = 0\r\n", 0), 0u);
    EXPECT_NE(text.find("QueueItem  0: ID = 3  Size = 1500 Sent = 1024\r\n"), std::string::npos);
    // Index 64 shows that the queue has at least 65 slots for its 64 waiting messages.
    EXPECT_NE(text.find("QueueItem  64: ID = 0  Size = 0 Sent = 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("m_fRecieving = false\r\nm_RcvHeader.ubID = 0\r\nm_RcvHeader.uiSize = 0\r\nm_uiRecieved = 0\r\n"),
              std::string::npos);
}

} // namespace

namespace {

using namespace linktest;

// A channel that queues messages without a buffer and lends one for each.
class LendingTransport : public RecordingTransport {
public:
    using RecordingTransport::RecordingTransport;
    bool lend = true;
    std::vector<std::uint8_t*> freed;

protected:
    std::uint8_t* AllocFragment(std::uint8_t, std::uint32_t length) override {
        if (!lend) return nullptr;
        // One vector serves every loan, so a new one may move or overwrite the last; the test has
        // one message out at a time.
        m_lent.assign(length, 'L');
        return m_lent.data();
    }
    void FreeFragment(std::uint8_t, std::uint8_t* buffer) override { freed.push_back(buffer); }

private:
    std::vector<std::uint8_t> m_lent;
};

TEST(CommTransportLending, AMessageWithoutABufferBorrowsOneAndGivesItBack) {
    CScopedTickClock clock{&VirtualNow};
    FakeSockets sockets;
    platform::net::ScopedNetServices services{sockets.Services()};
    ScriptedPhysical physical;
    physical.autoComplete = true;
    CCommDataLink link{&physical};
    LendingTransport channel{&link, 1, false};
    // autoComplete finishes the frame inside Send, so the buffer has been lent, sent and given
    // back when the call returns.
    channel.Send(7, nullptr, 3);
    ASSERT_EQ(physical.sent.size(), 1u);
    EXPECT_EQ(PayloadOf(physical.sent[0]), "\x07LLL");
    ASSERT_EQ(channel.freed.size(), 1u);
    ASSERT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(channel.freed[0], channel.sent[0].data);
    // Nothing to lend: the message is reported dropped, not sent from nowhere.
    channel.lend = false;
    channel.Send(8, nullptr, 3);
    ASSERT_EQ(channel.dropped.size(), 1u);
    EXPECT_EQ(channel.dropped[0].id, 8);
    EXPECT_EQ(physical.sent.size(), 1u);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
