#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Str.h"
#include "instrument/link/TCPTermFE.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace {

using namespace linktest;

struct RecordingObserver : CTCPTermFE::CObserver {
    void OnTerminalData(const std::vector<std::uint8_t>& bytes) override {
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
    FakeStreamSocket* Socket() const { return sockets.For(51004); }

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
    EXPECT_EQ(terminal.GetQueuedBytes(), 9u);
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
    Socket()->incoming = "one" "two";
    Socket()->Arrive("three");
    ASSERT_EQ(observer.blocks.size(), 1u);
    EXPECT_EQ(observer.blocks[0], "onetwothree");
}

TEST_F(TCPTermFETest, ASendFailureReportsAndReconnectsKeepingTheQueue) {
    terminal.Connect();
    Socket()->Accept();
    Socket()->sendError = 10054;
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
    const std::vector<std::uint8_t> block(CTCPTermFE::kMaxQueuedBytes / 2, 1);
    EXPECT_TRUE(terminal.Send(block));
    EXPECT_TRUE(terminal.Send(block));
    EXPECT_FALSE(terminal.Send(std::vector<std::uint8_t>(1, 1)));
    terminal.ClearSendQueue();
    EXPECT_TRUE(terminal.Send(std::vector<std::uint8_t>(1, 1)));
}

} // namespace
