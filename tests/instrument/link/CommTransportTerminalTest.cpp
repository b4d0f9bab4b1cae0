/*
 * Checks the transport when each channel has a TCP terminal of its own beside the shared link.
 * Fake sockets, found by port, let a test accept, refuse, cut or fill a connection, and
 * ScriptedPhysical plays the link below. The first terminal to connect switches the whole link to
 * terminal mode; from then on messages travel as a byte stream with a longer header. The tests
 * follow what happens to queued and half-received messages at each such change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommTransport.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

class AddressedPhysical : public ScriptedPhysical {
public:
    const char* GetAddressText() const override { return "10.1.2.3"; }
};

// Channels 2 and 3 over a TCP-like layer: each has a terminal connection, played by
// in-memory sockets.
class CommTransportTerminalTest : public ::testing::Test {
protected:
    CommTransportTerminalTest() { SetNow(1000); }

    // Reports a socket that isn't there without ending the test, and still returns a valid object,
    // so calls chained on the result don't go through null.
    FakeStreamSocket& Socket(std::uint16_t port) {
        FakeStreamSocket* socket = sockets.For(port);
        EXPECT_NE(socket, nullptr) << port;
        return socket != nullptr ? *socket : m_none;
    }
    // Leaves out frames of four bytes or fewer, so short control frames don't count as data.
    std::vector<std::string> DataFrames() const {
        std::vector<std::string> frames;
        for (const std::string& frame : physical.sent) {
            if (frame.size() > 4) frames.push_back(frame);
        }
        return frames;
    }

    CScopedTickClock clock{&VirtualNow};
    FakeSockets sockets;
    // Installed before the channels below are built, because a channel made with true opens its
    // terminal connection in the constructor.
    platform::net::ScopedNetServices services{sockets.Services()};
    AddressedPhysical physical;
    CCommDataLink link{&physical};
    TestMonitor monitor{&link};
    RecordingTransport ch2{&link, 2, true};
    RecordingTransport ch3{&link, 3, true};

private:
    // Stands in when a test looks for a socket that is not there (the test has failed).
    FakeStreamSocket m_none{sockets};
};

TEST_F(CommTransportTerminalTest, EachChannelConnectsToItsOwnPortAndSwitchesTheLink) {
    EXPECT_EQ(Socket(51002).address, "10.1.2.3");
    EXPECT_EQ(Socket(51003).address, "10.1.2.3");
    EXPECT_TRUE(ch2.IsConnectPending());
    // A connect under way isn't enough: the link changes mode only once a terminal is accepted.
    EXPECT_FALSE(link.IsTerminalMode());
    Socket(51002).Accept();
    EXPECT_TRUE(link.IsTerminalMode());
    EXPECT_FALSE(ch2.IsConnectPending());
    EXPECT_TRUE(ch3.IsConnectPending());
    EXPECT_EQ(monitor.ups, 1);
    Socket(51003).Accept();
    // The monitor hears of the link once; the second terminal joins a link that is already up.
    EXPECT_EQ(monitor.ups, 1);
}

TEST_F(CommTransportTerminalTest, MessagesGoOverTheTerminalWithTheLongHeader) {
    Socket(51002).Accept();
    ch2.SendText(0x21, "0123456789");
    EXPECT_EQ(Socket(51002).written, StreamMessage(0x21, "0123456789"));
    // Five header bytes and ten of data. The poll that follows is a bare header with id 0.
    EXPECT_EQ(Socket(51002).written.size(), 15u);
    ASSERT_EQ(ch2.sent.size(), 1u); // at once
    ch2.SendPoll();
    EXPECT_EQ(Socket(51002).written.substr(15), StreamMessage(0, ""));
    EXPECT_TRUE(DataFrames().empty());
    // A channel whose terminal has not connected yet queues on it and sends once it does.
    ch3.SendText(0x22, "later");
    EXPECT_TRUE(Socket(51003).written.empty());
    Socket(51003).Accept();
    EXPECT_EQ(Socket(51003).written, StreamMessage(0x22, "later"));
}

TEST_F(CommTransportTerminalTest, ReassemblesTheStreamHoweverItIsSplit) {
    Socket(51002).Accept();
    const std::string big = Pattern(3000, 8);
    // 10 + 5 + 3005 + 9 = 3029 bytes. Seven doesn't divide that, so the cuts fall at shifting
    // places in headers and data, and the last read has five bytes.
    const std::string stream = StreamMessage(1, "first") + StreamMessage(2, "") + StreamMessage(3, big) +
                               StreamMessage(4, "last");
    // Two messages in one read.
    Socket(51002).Arrive(StreamMessage(5, "a") + StreamMessage(6, "bc"));
    ASSERT_EQ(ch2.messages.size(), 2u);
    EXPECT_EQ(ch2.messages[1].bytes, "bc");
    // One byte at a time (headers split anywhere), then in uneven pieces.
    for (char byte : stream) Socket(51002).Arrive(std::string(1, byte));
    for (std::size_t at = 0; at < stream.size(); at += 7) Socket(51002).Arrive(stream.substr(at, 7));
    ASSERT_EQ(ch2.messages.size(), 10u);
    for (int pass = 0; pass < 2; ++pass) {
        // Two messages came from the joint read, then four from each pass, so the passes start at
        // 2 and 6.
        const std::size_t base = 2 + pass * 4;
        EXPECT_EQ(ch2.messages[base].bytes, "first");
        EXPECT_EQ(ch2.messages[base + 1].id, 2);
        EXPECT_EQ(ch2.messages[base + 1].length, 0u);
        EXPECT_EQ(ch2.messages[base + 2].bytes, big);
        EXPECT_EQ(ch2.messages[base + 3].bytes, "last");
    }
    EXPECT_FALSE(ch2.IsReceiving());
    EXPECT_TRUE(ch3.messages.empty());
}

TEST_F(CommTransportTerminalTest, SwitchingToTerminalModeDropsWhatWaitedForTheLink) {
    ch3.SendText(1, "with the layer");
    ch3.SendText(2, "queued");
    // Only the first message is on the wire; the second waits for its completion.
    ASSERT_EQ(DataFrames().size(), 1u);
    // Half a long message from the link.
    ASSERT_TRUE(physical.Inject(static_cast<std::uint16_t>(3 * 1024 + 30),
                                std::string("\x09\x00\x08\x00\x00", 5) + Pattern(1024, 1)));
    EXPECT_TRUE(ch3.IsReceiving());
    // Channel 2's terminal connects, yet channel 3 loses its messages too: the mode belongs to the
    // link, not to one channel.
    Socket(51002).Accept();
    ASSERT_EQ(ch3.dropped.size(), 2u);
    EXPECT_EQ(ch3.dropped[0].id, 1);
    EXPECT_EQ(ch3.dropped[1].id, 2);
    ASSERT_EQ(ch3.partials.size(), 1u);
    EXPECT_EQ(ch3.partials[0].length, 2048u);
    EXPECT_EQ(ch3.GetQueuedCount(), 0u);
    EXPECT_FALSE(ch3.IsReceiving());
    // The completion of the frame the link forgot changes nothing.
    physical.Complete();
    EXPECT_TRUE(ch3.sent.empty());
    ch3.SendText(3, "terminal");
    Socket(51003).Accept();
    EXPECT_EQ(Socket(51003).written, StreamMessage(3, "terminal"));
}

TEST_F(CommTransportTerminalTest, ARefusedTerminalSendResetsEveryChannel) {
    Socket(51002).Accept();
    Socket(51003).Accept();
    Socket(51002).room = 0; // the analyser stops reading
    const std::string block = Pattern(500000, 1);
    int sends = 0;
    // Blocks pile up in the terminal's queue until one would exceed its limit. The bound of 100
    // ends the loop even if none is ever refused.
    while (ch2.dropped.empty() && sends < 100) {
        ch2.SendText(static_cast<std::uint8_t>(sends), block);
        ++sends;
    }
    ASSERT_EQ(ch2.dropped.size(), 1u);
    // A message counts as sent once the terminal has queued it, so all but the last were reported
    // as sent.
    EXPECT_EQ(ch2.sent.size(), static_cast<std::size_t>(sends - 1));
    EXPECT_EQ(ch2.dropped[0].id, sends - 1);
    EXPECT_LE(ch2.GetTerminal()->GetQueuedBytes(), CTCPTermFE::kMaxQueuedBytes);
    // Both terminals were closed, emptied and are connecting again.
    EXPECT_TRUE(ch2.IsConnectPending());
    EXPECT_TRUE(ch3.IsConnectPending());
    EXPECT_EQ(ch2.GetTerminal()->GetQueuedBytes(), 0u);
    EXPECT_FALSE(ch2.GetTerminal()->IsConnected());
    Socket(51002).Accept();
    ch2.SendText(0x7F, "after");
    // Nothing of the queued blocks reaches the new connection.
    EXPECT_EQ(Socket(51002).written, StreamMessage(0x7F, "after"));
}

TEST_F(CommTransportTerminalTest, ANewTerminalConnectionStartsAtAMessageBoundary) {
    Socket(51002).Accept();
    // 40 of 105 bytes: the header and 35 bytes of data.
    Socket(51002).Arrive(StreamMessage(1, Pattern(100, 1)).substr(0, 40));
    EXPECT_TRUE(ch2.IsReceiving());
    Socket(51002).PeerClose();
    EXPECT_FALSE(ch2.GetTerminal()->IsConnected());
    // The closed socket is given up at once, and a new one appears only after kReconnectMs.
    EXPECT_EQ(sockets.For(51002), nullptr);
    Advance(CTCPTermFE::kReconnectMs);
    Socket(51002).Accept();
    ASSERT_EQ(ch2.partials.size(), 1u);
    Socket(51002).Arrive(StreamMessage(2, "fresh"));
    ASSERT_EQ(ch2.messages.size(), 1u);
    EXPECT_EQ(ch2.messages[0].bytes, "fresh");
}

TEST_F(CommTransportTerminalTest, AMessageCutOffByALostConnectionGoesAgainWholeOnTheNext) {
    const std::string message = StreamMessage(0x21, "0123456789");
    // The connection is lost inside the header, right after it, and inside the data.
    for (const long long leftBeforeLoss : {3, 5, 9}) {
        SCOPED_TRACE(leftBeforeLoss);
        Socket(51002).Accept();
        // From the second round on, the socket is the one accepted at the end of the round before
        // and still holds that round's message.
        Socket(51002).written.clear();
        Socket(51002).room = leftBeforeLoss;
        ch2.SendText(0x21, "0123456789");
        EXPECT_EQ(Socket(51002).written, message.substr(0, static_cast<std::size_t>(leftBeforeLoss)));
        Socket(51002).PeerClose();
        Advance(CTCPTermFE::kReconnectMs);
        Socket(51002).Accept();
        // Starts again from the first header byte, not where the loss occurred, because the
        // receiver discards its half as well.
        EXPECT_EQ(Socket(51002).written, message);
    }
    EXPECT_EQ(ch2.sent.size(), 3u);
    EXPECT_TRUE(ch2.dropped.empty());
}

TEST_F(CommTransportTerminalTest, AMessageCutOffByALostConnectionIsDiscardedAtOnce) {
    Socket(51002).Accept();
    // Cut inside the data, then inside a header: neither leaves bytes for the next connection.
    Socket(51002).Arrive(StreamMessage(1, Pattern(100, 1)).substr(0, 40));
    Socket(51002).PeerClose();
    ASSERT_EQ(ch2.partials.size(), 1u);
    EXPECT_EQ(ch2.partials[0].id, 1);
    // Reports the length the header announced, not the 35 bytes that arrived.
    EXPECT_EQ(ch2.partials[0].length, 100u);
    EXPECT_FALSE(ch2.IsReceiving());
    Advance(CTCPTermFE::kReconnectMs);
    Socket(51002).Accept();
    Socket(51002).Arrive(StreamMessage(2, "abc").substr(0, 3));
    Socket(51002).PeerClose();
    Advance(CTCPTermFE::kReconnectMs);
    Socket(51002).Accept();
    Socket(51002).Arrive(StreamMessage(3, "fresh"));
    ASSERT_EQ(ch2.messages.size(), 1u);
    EXPECT_EQ(ch2.messages[0].id, 3);
    EXPECT_EQ(ch2.messages[0].bytes, "fresh");
    // The cut inside a header adds no partial, since no message had been recognised yet.
    EXPECT_EQ(ch2.partials.size(), 1u);
}

TEST_F(CommTransportTerminalTest, AFailedTerminalConnectKeepsAMessageHalfReceivedFromTheLink) {
    ASSERT_TRUE(physical.Inject(static_cast<std::uint16_t>(2 * 1024 + 30),
                                std::string("\x09\x00\x08\x00\x00", 5) + Pattern(1024, 1)));
    ASSERT_TRUE(ch2.IsReceiving());
    // The half message came over the link, not the terminal, so a refused terminal connect must
    // leave it alone.
    Socket(51002).Refuse();
    EXPECT_TRUE(ch2.IsReceiving());
    EXPECT_TRUE(ch2.partials.empty());
}

TEST_F(CommTransportTerminalTest, ARefusedConnectIsTriedAgainAfterAPause) {
    const int before = sockets.created;
    Socket(51002).Refuse();
    EXPECT_FALSE(ch2.IsConnectPending());
    // No new socket until the pause is over, so a refusing peer doesn't cause a tight loop of
    // attempts.
    EXPECT_EQ(sockets.created, before);
    Advance(CTCPTermFE::kReconnectMs);
    EXPECT_EQ(sockets.created, before + 1);
    Socket(51002).Accept();
    EXPECT_TRUE(link.IsTerminalMode());
}

TEST_F(CommTransportTerminalTest, LosingThePhysicalLayerEndsTerminalModeAndReconnectsTerminals) {
    Socket(51002).Accept();
    ASSERT_TRUE(link.IsTerminalMode());
    const int before = sockets.created;
    link.OnDisconnected();
    EXPECT_FALSE(link.IsTerminalMode());
    // Two new sockets: channel 2 gives up its connection and channel 3 its pending attempt.
    EXPECT_EQ(sockets.created, before + 2);
    EXPECT_TRUE(ch2.IsConnectPending());
    // Link up starts no second connect while one is pending.
    link.OnConnected();
    EXPECT_EQ(sockets.created, before + 2);
}

TEST_F(CommTransportTerminalTest, ATransportMadeWithoutConnectingWaitsForLinkUp) {
    // The last argument decides whether the constructor connects. With false the socket is made
    // when the link reports that it is up.
    RecordingTransport ch4{&link, 4, false};
    EXPECT_EQ(sockets.For(51004), nullptr);
    link.OnConnected();
    ASSERT_NE(sockets.For(51004), nullptr);
    EXPECT_TRUE(ch4.IsConnectPending());
}

} // namespace

}  // namespace VESTRA_TEST_FILE
