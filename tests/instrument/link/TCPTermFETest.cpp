/*
 * Runs a terminal connection against in-memory sockets and checks what it queues, sends and
 * reports. Each test plays the remote end through the fake socket that appears after Connect,
 * looked up by port. Time is virtual, so retries, reconnects and polls happen only when a test
 * calls Advance. The recording observer collects the terminal's callbacks for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Str.h"
#include "instrument/link/TCPTermFE.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

struct RecordingObserver : CTCPTermFE::CObserver {
    void OnTerminalData(const std::vector<std::uint8_t>& bytes) override {
        // One entry for each call, so a test can tell a single delivery from several smaller ones.
        blocks.emplace_back(bytes.begin(), bytes.end());
    }
    void OnTerminalConnected() override { ++connects; }
    void OnTerminalClosed() override { ++closes; }
    void OnTerminalError(const CStr&) override { ++errors; }
    std::vector<std::string> blocks;
    int connects = 0;
    int closes = 0;
    int errors = 0;
};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class TCPTermFETest : public ::testing::Test {
protected:
    TCPTermFETest() {
        SetNow(1000);
        terminal.AddObserver(&observer);
    }
    // Looked up anew on each call because a reconnect replaces the socket; null while no live
    // socket has this port.
    FakeStreamSocket* Socket() const { return sockets.For(51004); }

    // Members are built in this order and destroyed in reverse, so the clock and the fake sockets
    // are in place before the terminal and outlast it.
    CScopedTickClock clock{&VirtualNow};
    FakeSockets sockets;
    platform::net::ScopedNetServices services{sockets.Services()};
    CTCPTermFE terminal{"10.0.0.9", 51004};
    RecordingObserver observer;
};

TEST_F(TCPTermFETest, QueuesUntilConnectedAndKeepsUnsentBytesFirst) {
    EXPECT_TRUE(terminal.Send(Bytes("early")));
    terminal.Connect();
    ASSERT_NE(Socket(), nullptr);
    EXPECT_EQ(Socket()->address, "10.0.0.9");
    Socket()->room = 3;
    Socket()->Accept();
    EXPECT_EQ(observer.connects, 1);
    EXPECT_EQ(Socket()->written, "ear");
    EXPECT_TRUE(terminal.Send(Bytes("next")));
    // The count still includes the three bytes already written: 5 for "early" plus 4 for "next",
    // not the 6 that remain unsent.
    EXPECT_EQ(terminal.GetQueuedBytes(), 9u);
    // Negative room takes any amount; the retry goes on at "ly", so nothing is written twice.
    Socket()->room = -1;
    Advance(CTCPTermFE::kRetrySendMs);
    EXPECT_EQ(Socket()->written, "earlynext");
    EXPECT_EQ(terminal.GetQueuedBytes(), 0u);
    // An observer added now hears at once that the terminal is connected.
    RecordingObserver late;
    terminal.AddObserver(&late);
    EXPECT_EQ(late.connects, 1);
    terminal.RemoveObserver(&late);
}

TEST_F(TCPTermFETest, DeliversWhatIsWaitingAsOneBlock) {
    terminal.Connect();
    Socket()->Accept();
    // Filling incoming directly raises no event. Arrive appends and signals once, so all 11 bytes
    // wait behind a single readable event.
    Socket()->incoming = "one" "two";
    Socket()->Arrive("three");
    ASSERT_EQ(observer.blocks.size(), 1u);
    EXPECT_EQ(observer.blocks[0], "onetwothree");
}

TEST_F(TCPTermFETest, ASendFailureReportsAndReconnectsKeepingTheQueue) {
    terminal.Connect();
    Socket()->Accept();
    Socket()->sendError = 10054;
    // Send still returns true: the block was accepted into the queue, and the failure reaches the
    // observer instead.
    EXPECT_TRUE(terminal.Send(Bytes("kept")));
    EXPECT_EQ(observer.errors, 1);
    EXPECT_EQ(observer.closes, 1);
    EXPECT_EQ(Socket(), nullptr);
    Advance(CTCPTermFE::kReconnectMs);
    ASSERT_NE(Socket(), nullptr);
    Socket()->Accept();
    EXPECT_EQ(Socket()->written, "kept");
}

TEST_F(TCPTermFETest, RefusesBlocksBeyondItsQueueBound) {
    // Nothing is connected, so nothing drains: two halves fill the bound and one more byte is
    // refused until the queue is cleared.
    const std::vector<std::uint8_t> block(CTCPTermFE::kMaxQueuedBytes / 2, 1);
    EXPECT_TRUE(terminal.Send(block));
    EXPECT_TRUE(terminal.Send(block));
    EXPECT_FALSE(terminal.Send(std::vector<std::uint8_t>(1, 1)));
    terminal.ClearQueue();
    EXPECT_TRUE(terminal.Send(std::vector<std::uint8_t>(1, 1)));
}

} // namespace

namespace {

// A poll period wakes the terminal to read what waits even without a socket event.
TEST(TCPTermFEPollTest, PollPeriodWakesTheTerminal) {
    linktest::SetNow(1000);
    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::FakeSockets sockets;
    platform::net::ScopedNetServices services{sockets.Services()};
    for (unsigned poll : {500u, 0u}) {
        CTCPTermFE terminal{"10.0.0.9", 51004, poll};
        RecordingObserver observer;
        terminal.AddObserver(&observer);
        terminal.Connect();
        sockets.For(51004)->Accept();
        for (const char* text : {"abc", "def"}) {
            sockets.For(51004)->incoming = text; // no readable event
            linktest::Advance(400);
            // After 400 ms the 500 ms period has not run out, so the new text is still unread.
            // With polling the count is 0 for "abc" and 1 for "def", that one being the earlier
            // "abc".
            EXPECT_EQ(observer.blocks.size(), 0u + (poll != 0 && std::string(text) == "def"));
            linktest::Advance(100);
            if (poll != 0) {
                ASSERT_FALSE(observer.blocks.empty());
                EXPECT_EQ(observer.blocks.back(), text);
            } else {
                EXPECT_TRUE(observer.blocks.empty());
            }
        }
        terminal.RemoveObserver(&observer);
    }
}

} // namespace

}  // namespace VESTRA_TEST_FILE
