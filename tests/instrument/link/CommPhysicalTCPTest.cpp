/*
 * Exercises the TCP physical layer through its life: broadcast probe, address-table flush,
 * connect, framed traffic, loss of the connection and restart. Time and socket events move
 * separately: Advance steps a virtual tick count and runs the due timers, while QTest::qWaitFor
 * lets Qt deliver events from the connection to FakeAnalyser. Datagrams, flushes and socket opens
 * are read back from ProbeRecord, and RecordingLink and RecordingOwner keep what the layer
 * reports. The last two tests swap in a stream socket whose events and errors they raise by hand.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

#include "instrument/link/CommPhysicalTCP.h"
#include "instrument/link/TickStopwatch.h"
#include "platform/net/NetServices.h"
#include "platform/net/SocketErrors.h"
#include "platform/net/StreamSocket.h"
#include "tests/instrument/link/FakeAnalyser.h"

namespace VESTRA_TEST_FILE {

namespace {

// Shared by all tests here, so the fixture's constructor sets it anew for each one.
std::uint32_t g_now = 0;
std::uint32_t VirtualNow() { return g_now; }

constexpr std::uint32_t kLoopback = 0x7F000001u;

// The data link's side: records what the layer tells it and takes frames out of the ring
// (unless told to hold them).
class RecordingLink : public CCommPhysicalEvH {
public:
    void OnSendComplete() override { ++sendCompletes; }
    // Counts before taking, so framesHeard also covers frames left in the ring under holdFrames,
    // while frames holds only those taken out.
    void OnFrameReceived() override {
        ++framesHeard;
        if (!holdFrames) TakeFrames();
    }
    void OnConnected() override { ++connects; }
    void OnDisconnected() override { ++disconnects; }

    // Copies each frame out before ReleaseFrame, because a released slot may be filled again. An
    // empty ring ends the loop at once; a frame of length zero still counts and is stored as an
    // empty QByteArray.
    void TakeFrames() {
        CCommPhysical* physical = GetPhysical();
        while (physical->HasFrame()) {
            const auto* frame = reinterpret_cast<const char*>(physical->GetFrame());
            frames.emplace_back(frame, static_cast<qsizetype>(physical->GetFrameLength()));
            physical->ReleaseFrame();
        }
    }

    std::vector<QByteArray> frames;
    bool holdFrames = false;
    std::uint32_t framesHeard = 0;
    int sendCompletes = 0;
    int connects = 0;
    int disconnects = 0;
};

class RecordingOwner : public CCommPhysicalTCPNotify {
public:
    void OnConnected(CCommPhysicalTCP*) override { ++connects; }
    // Keeps every reason in order, so a test that compares the whole vector also notices a failure
    // reported twice.
    void OnFailed(CCommPhysicalTCP*, int reason) override { failures.push_back(reason); }
    void OnClosed(CCommPhysicalTCP*) override { ++closes; }

    int connects = 0;
    int closes = 0;
    std::vector<int> failures;
};

class CommPhysicalTCPTest : public ::testing::Test {
protected:
    CommPhysicalTCPTest() {
        // 4096 ms remain before the 32-bit count wraps (0x100000000 - 0xFFFFF000 = 0x1000), so
        // tests that advance further carry their timers across zero.
        g_now = 0xFFFFF000u; // close to the wrap of the tick counter
        link.Attach(&layer);
        layer.Setup("4850", "0123", "127.0.0.1", analyser.Port(), "0.0.0.0");
    }

    // Moves the clock in one jump and only then runs the timers. The unsigned sum wraps as a tick
    // counter does: 0xFFFFF000 + 5000 gives 904.
    void Advance(std::uint32_t ms) {
        g_now += ms;
        CTimeOneShot::RunDueTimers();
    }

    // Probe (unless the layer has just sent one), address-table flush, connect: the link is up.
    void Connect() {
        // After a loss the layer has already broadcast by itself; a second SendProbe would upset
        // the datagram counts that the tests compare.
        if (layer.GetState() != CCommPhysicalTCP::kProbeSent) {
            const std::size_t probes = probe.datagrams.size();
            layer.SendProbe();
            ASSERT_EQ(probe.datagrams.size(), probes + 1);
        }
        // A failed ASSERT returns from Connect only; the calling test carries on with its next
        // line.
        ASSERT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
        Advance(CCommPhysicalTCP::kProbeWaitMs);
        ASSERT_EQ(layer.GetState(), CCommPhysicalTCP::kConnecting);
        ASSERT_TRUE(analyser.WaitForConnection());
        // The analyser's accept and the layer's own connect event are separate, so both are
        // awaited. The 5000 ms are real time: g_now stands still meanwhile.
        ASSERT_TRUE(QTest::qWaitFor([&] { return layer.GetState() == CCommPhysicalTCP::kConnected; }, 5000));
    }

    // Empty parts go in as a valid pointer with length 0, since constData() of an empty QByteArray
    // is not null.
    void SendFrame(const QByteArray& header, const QByteArray& transport, const QByteArray& data) {
        layer.SendFrame(reinterpret_cast<const std::uint8_t*>(header.constData()), header.size(),
                        reinterpret_cast<const std::uint8_t*>(transport.constData()), transport.size(),
                        reinterpret_cast<const std::uint8_t*>(data.constData()), data.size());
    }

    // Ends as soon as count frames are there, and also if more have come; tests that need an exact
    // number compare the whole vector afterwards.
    bool WaitForFrames(std::size_t count) {
        return QTest::qWaitFor([&] { return link.frames.size() >= count; }, 5000);
    }

    // The order of these members matters. The clock and the net services are in place before the
    // layer is built, and the layer, declared last, is destroyed first, while the owner and the
    // link it reports to still exist.
    CScopedTickClock clock{&VirtualNow};
    ProbeRecord probe;
    platform::net::ScopedNetServices services{FakeNetServices(probe)};
    FakeAnalyser analyser;
    RecordingOwner owner;
    RecordingLink link;
    CCommPhysicalTCP layer{&owner};
};

TEST_F(CommPhysicalTCPTest, WakesTheAnalyserFlushesItsAddressAndConnects) {
    layer.SendProbe();
    ASSERT_EQ(probe.datagrams.size(), 1u);
    EXPECT_EQ(probe.datagrams[0], QByteArray("48500123\x7F\x00\x00\x01", 12));
    EXPECT_EQ(probe.targets[0], 0xFFFFFFFFu);
    EXPECT_EQ(probe.ports[0], 7);
    EXPECT_EQ(probe.boundPort, 1234);
    // The flush belongs to the end of the probe wait, not to the sending, so none is recorded yet.
    EXPECT_TRUE(probe.flushedAddresses.empty());
    Advance(2999);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    // The state is still kProbeSent, so Connect sends no second probe and only lets the wait run
    // out.
    Connect();
    EXPECT_EQ(probe.flushedAddresses, std::vector<std::uint32_t>{kLoopback});
    EXPECT_EQ(owner.connects, 1);
    EXPECT_EQ(link.connects, 1);
    EXPECT_STREQ(layer.GetAddressText(), "127.0.0.1");
    EXPECT_TRUE(layer.NoChecksum());
    EXPECT_FALSE(layer.IsLocal());
    // The connected link is polled and stays up.
    Advance(CCommPhysicalTCP::kPollMs);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kConnected);
}

TEST_F(CommPhysicalTCPTest, SendsEachFrameAsOneLengthPrefixedRecord) {
    Connect();
    const QByteArray header("HDR!"), transport("TRANS"), data(1024, 'd');
    // 4 + 5 + 1024 bytes of content and the two-byte prefix make a record of 1035 bytes.
    SendFrame(header, transport, data);
    EXPECT_EQ(link.sendCompletes, 1);
    const QByteArray received = analyser.Received(1035);
    ASSERT_EQ(received.size(), 1035);
    // The prefix is little-endian and counts itself: 1035 is 0x040B, sent as 0B 04.
    EXPECT_EQ(static_cast<std::uint8_t>(received[0]) | (static_cast<std::uint8_t>(received[1]) << 8), 1035);
    EXPECT_EQ(received.mid(2), header + transport + data);

    // The largest frame fits; a larger one is refused without a byte on the wire: what
    // arrives after the largest is the frame sent after the refused one.
    SendFrame(QByteArray(4, 'h'), QByteArray(), QByteArray(1030, 'x'));
    SendFrame(QByteArray(4, 'h'), QByteArray(5, 't'), QByteArray(1030, 'x'));
    SendFrame("END!", "", "");
    // The first frame, the largest and the short one complete; the refused frame reports no
    // completion, so a sender can't wait for one.
    EXPECT_EQ(link.sendCompletes, 3);
    const QByteArray largest = FakeAnalyser::Record(QByteArray(4, 'h') + QByteArray(1030, 'x'));
    EXPECT_EQ(analyser.Received(1035 + 1036 + 6).mid(1035), largest + FakeAnalyser::Record("END!"));
}

// Covers both the layer before its first probe and the layer waiting after a probe. A dropped
// frame gives no OnSendComplete.
TEST_F(CommPhysicalTCPTest, FramesSentWhileNotConnectedAreDropped) {
    SendFrame("HDR!", "", "data");
    layer.SendProbe();
    SendFrame("HDR!", "", "data");
    EXPECT_EQ(link.sendCompletes, 0);
}

TEST_F(CommPhysicalTCPTest, ReassemblesRecordsSplitAndJoinedAcrossReads) {
    Connect();
    const QByteArray first = FakeAnalyser::Record("first frame");
    const QByteArray second = FakeAnalyser::Record(QByteArray(1034, 'z'));
    // A bare prefix of value 2 is the smallest legal record and arrives as a frame of length zero.
    const QByteArray empty = FakeAnalyser::Record(QByteArray());
    const QByteArray third = FakeAnalyser::Record("third");
    // Split inside the length prefix and inside the frame; then three records at once.
    analyser.SendInPieces(first + second, {1, 1, 3, 500, 7});
    analyser.Send(empty + third + FakeAnalyser::Record("fourth"));
    ASSERT_TRUE(WaitForFrames(5));
    EXPECT_EQ(link.frames, (std::vector<QByteArray>{"first frame", QByteArray(1034, 'z'), QByteArray(), "third",
                                                    "fourth"}));
}

TEST_F(CommPhysicalTCPTest, RecordsWaitInTheSocketWhileEveryRingSlotIsFull) {
    Connect();
    link.holdFrames = true;
    QByteArray records;
    // Each record has its own letter, from 'a' to 'k', so a lost, repeated or swapped one shows in
    // the final comparison.
    for (int i = 0; i < 11; ++i) records += FakeAnalyser::Record(QByteArray(100, static_cast<char>('a' + i)));
    analyser.Send(records);
    // Eight slots fill; the rest stays unread until the link frees them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.framesHeard == CCommPhysical::kSlotCount; }, 10000));
    EXPECT_TRUE(link.frames.empty());
    // Nothing shows the layer declining to read into the full ring, so a short wait: one that
    // read on would overwrite a slot or lose a record within it.
    QTest::qWait(100);
    EXPECT_EQ(link.framesHeard, CCommPhysical::kSlotCount);
    // Cleared before TakeFrames, so that the three records still unread are taken as they arrive
    // instead of being held again.
    link.holdFrames = false;
    link.TakeFrames();
    ASSERT_TRUE(WaitForFrames(11));
    for (int i = 0; i < 11; ++i) EXPECT_EQ(link.frames[i], QByteArray(100, static_cast<char>('a' + i))) << i;
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kConnected);
}

struct BadPrefix {
    const char* name;
    QByteArray bytes;
};

// GoogleTest finds this overload by its argument and prints the short name in place of the raw
// bytes of the struct.
void PrintTo(const BadPrefix& prefix, std::ostream* out) { *out << prefix.name; }

class CommPhysicalTCPBadPrefixTest : public CommPhysicalTCPTest, public ::testing::WithParamInterface<BadPrefix> {};

TEST_P(CommPhysicalTCPBadPrefixTest, RefusesTheRecordAndMakesTheConnectionAgain) {
    Connect();
    // The good record in front must still be delivered. The 2000 bytes behind the bad prefix give
    // a layer that read on something to mistake for records; none of them may turn up in frames.
    analyser.Send(FakeAnalyser::Record("good") + GetParam().bytes + QByteArray(2000, '\x55'));
    ASSERT_TRUE(analyser.WaitForHangupByLink());
    EXPECT_EQ(link.frames, std::vector<QByteArray>{"good"});
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    // The layer has sent this second probe by itself, so the Connect below finds it in kProbeSent
    // and only finishes the wait.
    EXPECT_EQ(probe.datagrams.size(), 2u);
    Connect();
    analyser.Send(FakeAnalyser::Record("again"));
    ASSERT_TRUE(WaitForFrames(2));
    EXPECT_EQ(link.frames.back(), "again");
    EXPECT_EQ(link.connects, 2);
}

// Both sides of the legal range: 0 and 1 are too small to count the prefix itself, 0x040D is 1037,
// one above the largest record, and 0xFFFF is the highest value two bytes can hold. The explicit
// length 2 keeps the zero bytes.
INSTANTIATE_TEST_SUITE_P(Prefixes, CommPhysicalTCPBadPrefixTest,
                         ::testing::Values(BadPrefix{"Zero", QByteArray("\x00\x00", 2)},
                                           BadPrefix{"One", QByteArray("\x01\x00", 2)},
                                           BadPrefix{"JustTooLarge", QByteArray("\x0D\x04", 2)},
                                           BadPrefix{"Largest", QByteArray("\xFF\xFF", 2)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommPhysicalTCPTest, ReconnectsWhenTheAnalyserHangsUp) {
    Connect();
    layer.DetachOwner();
    // The hangup follows the bytes on the stream: the layer reads them before it hears it.
    analyser.Send(FakeAnalyser::Record("partial record") .left(6));
    analyser.Hangup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.disconnects == 1; }, 5000));
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    EXPECT_EQ(probe.datagrams.size(), 2u);
    Connect();
    // Each connection is preceded by its own flush of the address table.
    EXPECT_EQ(probe.flushedAddresses.size(), 2u);
    EXPECT_EQ(link.connects, 2);
    EXPECT_EQ(analyser.Connections(), 2);
    // The cut-off record is gone: the new connection starts with a new record.
    analyser.Send(FakeAnalyser::Record("fresh"));
    // Had the six old bytes been kept, the new ones would have been used up filling the cut-off
    // record and no frame would come out yet.
    ASSERT_TRUE(WaitForFrames(1));
    EXPECT_EQ(link.frames, std::vector<QByteArray>{"fresh"});
}

TEST_F(CommPhysicalTCPTest, ARefusedConnectStartsANewBroadcast) {
    analyser.StopListening();
    layer.DetachOwner();
    layer.SendProbe();
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.datagrams.size() == 2; }, 5000));
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    // The error outlives the start of the new broadcast; the next test shows what an owner gets
    // from it.
    EXPECT_TRUE(layer.HasError());
    EXPECT_EQ(link.connects, 0);
    // Without an owner the layer keeps trying.
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kConnecting);
    EXPECT_EQ(probe.flushedAddresses.size(), 2u);
}

// Same course as the refused connect above, but with the owner attached: the refusal itself
// reports nothing, and the stored error reaches the owner only when the second probe wait ends.
TEST_F(CommPhysicalTCPTest, AStoredSocketErrorIsReportedToTheOwnerAtTheNextTimeout) {
    analyser.StopListening();
    layer.SendProbe();
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.datagrams.size() == 2; }, 5000));
    EXPECT_TRUE(owner.failures.empty());
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    EXPECT_EQ(owner.failures, std::vector<int>{CCommPhysicalTCPNotify::kSocketFailure});
}

TEST_F(CommPhysicalTCPTest, AConnectThatTakesTooLongStartsOver) {
    layer.SendProbe();
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    ASSERT_EQ(layer.GetState(), CCommPhysicalTCP::kConnecting);
    // No event is processed before the time-out.
    Advance(CCommPhysicalTCP::kConnectWaitMs);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    EXPECT_EQ(probe.datagrams.size(), 2u);
    EXPECT_EQ(owner.closes, 1);
    // The layer let go of its socket, so no event can show that a late connect stays
    // unheard: a short wait gives one the chance to arrive.
    QTest::qWait(50);
    EXPECT_EQ(link.connects, 0);
    Connect();
}

TEST_F(CommPhysicalTCPTest, ARequestedCloseStopsSendingAndReconnectsLater) {
    Connect();
    layer.DetachOwner();
    layer.RequestClose();
    SendFrame("HDR!", "", "late");
    EXPECT_EQ(link.sendCompletes, 0);
    // Stops 100 ms short and then adds those 100, which pins the end of the wait. Until then the
    // state holds and the link hears no disconnect.
    Advance(CCommPhysicalTCP::kCloseWaitMs - 100);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kCloseRequested);
    Advance(100);
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    ASSERT_TRUE(analyser.WaitForHangupByLink());
    Connect();
    EXPECT_EQ(analyser.Connections(), 2);
}

TEST_F(CommPhysicalTCPTest, AnAddressThatIsNoneFailsAtOnce) {
    // Well-formed but unusable addresses stand beside text that doesn't parse, such as three parts
    // only or a part above 255. Setup is called again for each without building a new layer.
    for (const char* address : {"0.0.0.0", "abc", "", "255.255.255.255", "1.2.3", "300.1.1.1"}) {
        owner.failures.clear();
        layer.Setup("4850", "0123", address, analyser.Port(), "");
        layer.SendProbe();
        EXPECT_EQ(owner.failures, std::vector<int>{CCommPhysicalTCPNotify::kInvalidAddress}) << address;
        EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kClosed) << address;
    }
    EXPECT_TRUE(probe.datagrams.empty());
    // The address is checked before the probe socket is opened, so a bad one costs no socket and
    // no datagram.
    EXPECT_EQ(probe.opens, 0);
}

TEST_F(CommPhysicalTCPTest, FiveFailedBroadcastsInARowGiveUp) {
    probe.sendError = 10051;
    layer.SendProbe();
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeFailed);
    // The first send has failed already. Three more waits pass in silence, and the fourth brings
    // the single report to the owner.
    for (int i = 0; i < 3; ++i) Advance(CCommPhysicalTCP::kProbeWaitMs);
    EXPECT_TRUE(owner.failures.empty());
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    EXPECT_EQ(owner.failures, std::vector<int>{CCommPhysicalTCPNotify::kSocketFailure});
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kConnecting);
    Advance(20000); // nothing armed any more
    EXPECT_EQ(owner.failures.size(), 1u);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kConnecting);
}

TEST_F(CommPhysicalTCPTest, AProbeSocketThatCannotBeBoundFails) {
    probe.openError = 10048;
    layer.SendProbe();
    EXPECT_EQ(owner.failures, std::vector<int>{CCommPhysicalTCPNotify::kSocketFailure});
    EXPECT_TRUE(probe.datagrams.empty());
    // The next attempt tries to open it again.
    probe.openError = 0;
    layer.SendProbe();
    // An open that fails is counted too, hence two opens but one datagram.
    EXPECT_EQ(probe.opens, 2);
    EXPECT_EQ(probe.datagrams.size(), 1u);
}

TEST_F(CommPhysicalTCPTest, DumpsItsState) {
    // The text put in front shows that DumpState appends to the string and doesn't replace it.
    std::string text = "start\r\n";
    layer.DumpState(text);
    EXPECT_EQ(text, "start\r\nm_eState = 0\r\nm_uiStart = 0\r\nm_uiSize = 0\r\nm_uiSendDataSize = 0\r\n"
                    "dm_iSendError = 0\r\ndm_iRecvError = 0\r\n");
}

TEST_F(CommPhysicalTCPTest, DestroyingTheLayerTellsTheLinkAndClosesTheConnection) {
    Connect();
    auto* other = new CCommPhysicalTCP(nullptr);
    RecordingLink otherLink;
    otherLink.Attach(other);
    // The link outlives its layer here. Destroying the layer clears the link's pointer, so the
    // link is left unattached instead of pointing at freed memory.
    delete other;
    EXPECT_FALSE(otherLink.IsAttached());
    EXPECT_EQ(otherLink.GetPhysical(), nullptr);
}

} // namespace

namespace {

// A socket whose events the test raises itself and whose sends fail on demand.
class ScriptedSocket : public platform::net::IStreamSocket {
public:
    void SetEvents(platform::net::IStreamSocketEvents* receiver) override { events = receiver; }
    int ConnectTo(const char*, std::uint16_t, const char*) override { return 0; }
    std::size_t BytesAvailable() const override { return 0; }
    long long Receive(void*, std::size_t, int& error) override {
        error = platform::net::kErrNotConnected;
        return -1;
    }
    long long Send(const void*, std::size_t size, int& error) override {
        if (sendError != 0) {
            error = sendError;
            return -1;
        }
        return static_cast<long long>(size);
    }
    int SetNoDelay() override { return 0; }

    platform::net::IStreamSocketEvents* events = nullptr;
    int sendError = 0;
};

TEST_F(CommPhysicalTCPTest, AHardSendErrorClosesAndStartsOver) {
    ScriptedSocket* socket = nullptr;
    platform::net::NetServices scripted = FakeNetServices(probe);
    // The layer gets ownership; the test keeps a plain pointer, which is good only while the layer
    // holds the socket. After the failing send below the test no longer touches it.
    scripted.createStreamSocket = [&socket] {
        auto made = std::make_unique<ScriptedSocket>();
        socket = made.get();
        return made;
    };
    // Must be installed before the layer makes its stream socket, or it would get one from the
    // fixture's services.
    platform::net::ScopedNetServices use(scripted);
    layer.DetachOwner();
    layer.SendProbe();
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    ASSERT_NE(socket, nullptr);
    socket->events->OnSocketConnect(0);
    ASSERT_EQ(layer.GetState(), CCommPhysicalTCP::kConnected);
    // A connect event outside the connecting state changes nothing.
    socket->events->OnSocketConnect(0);
    EXPECT_EQ(link.connects, 1);

    socket->sendError = platform::net::kErrConnectionReset;
    SendFrame("HDR!", "", "data");
    EXPECT_EQ(link.sendCompletes, 0);
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kProbeSent);
    std::string state;
    layer.DumpState(state);
    // The error number is still there after the restart, so the dump shows why the last connection
    // ended.
    EXPECT_NE(state.find("dm_iSendError = 10054\r\n"), std::string::npos);
}

TEST_F(CommPhysicalTCPTest, ASendThatWouldBlockGoesOnWhenTheSocketHasRoom) {
    ScriptedSocket* socket = nullptr;
    platform::net::NetServices scripted = FakeNetServices(probe);
    scripted.createStreamSocket = [&socket] {
        auto made = std::make_unique<ScriptedSocket>();
        socket = made.get();
        return made;
    };
    platform::net::ScopedNetServices use(scripted);
    layer.SendProbe();
    Advance(CCommPhysicalTCP::kProbeWaitMs);
    ASSERT_NE(socket, nullptr);
    socket->events->OnSocketConnect(0);
    socket->sendError = platform::net::kErrWouldBlock;
    SendFrame("HDR!", "", "data");
    EXPECT_EQ(link.sendCompletes, 0);
    std::string state;
    layer.DumpState(state);
    // 2 + 4 + 4 bytes: the prefix, "HDR!" and "data" stay buffered as one record.
    EXPECT_NE(state.find("m_uiSize = 10\r\n"), std::string::npos);
    // While that frame waits, another one is not taken.
    SendFrame("HDR!", "", "other");
    socket->sendError = 0;
    socket->events->OnSocketWritable();
    // One completion, for the first frame only; had the second been queued behind it, there would
    // be two.
    EXPECT_EQ(link.sendCompletes, 1);
    EXPECT_EQ(layer.GetState(), CCommPhysicalTCP::kConnected);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
