#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>

#include <string>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalTCP.h"
#include "platform/net/NetServices.h"
#include "tests/instrument/link/FakeAnalyser.h"
#include "tests/instrument/link/LinkTestDoubles.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace linktest;

QByteArray WireRecord(std::uint16_t control, const std::string& payload = {}) {
    const std::string frame = MakeFrame(control, payload, false);
    return FakeAnalyser::Record(QByteArray(frame.data(), static_cast<qsizetype>(frame.size())));
}

// The data link over the real TCP layer, talking to a fake analyser on the loopback
// interface; the link's and the layer's time-outs run on virtual time.
class CommDataLinkTCPTest : public ::testing::Test {
protected:
    CommDataLinkTCPTest() {
        SetNow(5000);
        CCommDataLink::SetCommTimeout(10);
        layer.Setup("4850", "0123", "127.0.0.1", analyser.Port(), "0.0.0.0");
    }
    ~CommDataLinkTCPTest() override { CCommDataLink::SetCommTimeout(2); }

    // Wake-up broadcast, 3000 ms of silence, connection.
    void Connect() {
        if (layer.GetState() != CCommPhysicalTCP::kProbeSent) layer.SendProbe();
        Advance(CCommPhysicalTCP::kProbeWaitMs);
        ASSERT_TRUE(analyser.WaitForConnection());
        ASSERT_TRUE(QTest::qWaitFor([&] { return layer.GetState() == CCommPhysicalTCP::kConnected; }, 5000));
    }

    CScopedTickClock clock{&VirtualNow};
    ProbeRecord probe;
    platform::net::ScopedNetServices services{FakeNetServices(probe)};
    FakeAnalyser analyser;
    CCommPhysicalTCP layer{nullptr};
    CCommDataLink link{&layer};
    TestMonitor monitor{&link};
    TestChannel channel{&link, 1};
};

TEST_F(CommDataLinkTCPTest, FramesGoBothWaysAndAResetEndsInANewConnection) {
    Connect();
    EXPECT_EQ(channel.ups, 1);
    channel.Queue("hello");
    link.Run();
    const QByteArray hello = WireRecord(0x041E, "hello"); // channel 1, N(S) 0, N(R) 30
    EXPECT_EQ(analyser.Received(hello.size()), hello);
    EXPECT_EQ(channel.sentCount, 1);

    analyser.Send(WireRecord(0x041E, "reply"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.received.size() == 1; }, 5000));
    EXPECT_EQ(channel.received[0], "reply");

    link.SendReset();
    const QByteArray request = WireRecord(0x03E0);
    EXPECT_EQ(analyser.Received(hello.size() + request.size()).mid(hello.size()), request);
    // The layer closes 3000 ms later; the channels hear of it and of the new connection.
    Advance(CCommPhysicalTCP::kCloseWaitMs);
    EXPECT_EQ(channel.resets, 2);
    Connect();
    EXPECT_EQ(channel.ups, 2);
    EXPECT_TRUE(link.IsResetting());
    // The request goes again at the retransmission time, now on the new connection.
    Advance(10000 - 2 * CCommPhysicalTCP::kCloseWaitMs);
    EXPECT_EQ(analyser.Received(request.size()), request);
    analyser.Send(WireRecord(0x03FF));
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.ups == 1; }, 5000));
    EXPECT_FALSE(link.IsResetting());

    channel.Queue("again");
    link.Run();
    const QByteArray again = WireRecord(0x041E, "again");
    EXPECT_EQ(analyser.Received(request.size() + again.size()).mid(request.size()), again);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
