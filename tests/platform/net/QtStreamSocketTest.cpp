/*
 * Drives the stream socket from CreateQtStreamSocket against a local QTcpServer, whose accepted
 * QTcpSocket plays the peer. Calls such as ConnectTo and Send answer at once, while their outcome
 * arrives later as events that EventLog stores as text. The tests therefore run the event loop
 * with qWaitFor until the expected text or byte count appears, and only then go on to the next
 * call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/QtStreamSocket.h"
#include "platform/net/SocketErrors.h"
#include "platform/net/StreamSocket.h"

namespace platform::net {
namespace VESTRA_TEST_FILE {

namespace {

// Records the events of a socket; may destroy the socket from inside an event.
class EventLog : public IStreamSocketEvents {
public:
    void OnSocketConnect(int error) override { Add("connect " + std::to_string(error)); }
    void OnSocketReadable() override { Add("readable"); }
    void OnSocketWritable() override { Add("writable"); }
    void OnSocketClose(int error) override {
        Add("close " + std::to_string(error));
        // Points at the fixture's own unique_ptr, so the reset destroys the socket that is still
        // delivering this event.
        if (destroyOnClose) destroyOnClose->reset();
    }

    // Drops a repeat of the event just before it, since the number of readable or writable events
    // depends on timing: readable, readable, close 0 is kept as two entries. The second list keeps
    // repeats, because there a single entry already matters.
    void Add(const std::string& event) {
        if (events.empty() || events.back() != event) events.push_back(event);
        if (insideCall) eventsInsideCalls.push_back(event);
    }
    bool Saw(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    std::vector<std::string> events;
    std::vector<std::string> eventsInsideCalls;
    bool insideCall = false;
    std::unique_ptr<IStreamSocket>* destroyOnClose = nullptr;
};

class QtStreamSocketTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which the tests read back with serverPort().
    QtStreamSocketTest() {
        server.listen(QHostAddress::LocalHost, 0);
        socket->SetEvents(&log);
    }

    // Gives nullptr after five seconds without a connection, so callers assert on the result. The
    // returned socket is a child of the server; the tests delete it earlier themselves.
    QTcpSocket* Accept() {
        if (!QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000)) return nullptr;
        return server.nextPendingConnection();
    }

    QTcpServer server;
    // Declared before the socket and so destroyed after it: events raised while the socket goes
    // away still find a living log.
    EventLog log;
    std::unique_ptr<IStreamSocket> socket = CreateQtStreamSocket();
};

TEST_F(QtStreamSocketTest, ConnectsSendsReceivesAndHearsTheClose) {
    ASSERT_EQ(socket->ConnectTo("127.0.0.1", server.serverPort(), "0.0.0.0"), 0);
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.Saw("connect 0"); }, 5000));
    EXPECT_EQ(socket->SetNoDelay(), 0);

    int error = 0;
    EXPECT_EQ(socket->Send("hello", 5, error), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() >= 5; }, 5000));
    EXPECT_EQ(peer->readAll(), "hello");

    peer->write("answer");
    peer->flush();
    // Waits for all six bytes and not just for the readable event, because TCP may deliver them in
    // pieces.
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket->BytesAvailable() >= 6; }, 5000));
    EXPECT_TRUE(log.Saw("readable"));
    char buffer[16] = {};
    // A short read leaves the rest in place: 4 of the 6 bytes are taken, 2 remain, and the second
    // call appends them at offset 4. The zeroed buffer ends the string.
    EXPECT_EQ(socket->Receive(buffer, 4, error), 4);
    EXPECT_EQ(socket->BytesAvailable(), 2u);
    EXPECT_EQ(socket->Receive(buffer + 4, sizeof buffer - 4, error), 2);
    EXPECT_EQ(std::string(buffer), "answer");

    // The peer's orderly close is a close without an error; destroying the socket in its
    // own close event is safe.
    log.destroyOnClose = &socket;
    peer->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.Saw("close 0"); }, 5000));
    EXPECT_EQ(socket, nullptr);
    // Qt deletes the socket's own object once its close signal is over: that runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete peer;
}

TEST_F(QtStreamSocketTest, ARefusedConnectArrivesAsAnEventWithItsError) {
    // Read before the close, after which the server no longer reports its port. With no listener
    // left there, the connect is refused.
    const quint16 port = server.serverPort();
    server.close();
    // Brackets ConnectTo, so that an event delivered before the call returns would land in
    // eventsInsideCalls. The refusal must come from the event loop, after ConnectTo itself has
    // answered 0.
    log.insideCall = true;
    ASSERT_EQ(socket->ConnectTo("127.0.0.1", port, ""), 0);
    log.insideCall = false;
    EXPECT_TRUE(log.eventsInsideCalls.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.events.empty(); }, 5000));
    // Compares the whole log, so a close event beside the failed connect would fail the test too.
    EXPECT_EQ(log.events, std::vector<std::string>{"connect " + std::to_string(kErrConnectionRefused)});
    int error = 0;
    EXPECT_EQ(socket->Send("x", 1, error), -1);
    EXPECT_EQ(error, kErrNotConnected);
}

TEST_F(QtStreamSocketTest, AddressesThatAreNoIPv4AddressAreRefused) {
    EXPECT_EQ(socket->ConnectTo("not an address", 1040, ""), kErrAddressNotAvailable);
    EXPECT_EQ(socket->ConnectTo("::1", 1040, ""), kErrAddressNotAvailable);
    EXPECT_EQ(socket->ConnectTo("127.0.0.1", 1040, "bad local"), kErrAddressNotAvailable);
}

TEST_F(QtStreamSocketTest, AFullSendBufferAnswersWouldBlockThenWritable) {
    ASSERT_EQ(socket->ConnectTo("127.0.0.1", server.serverPort(), nullptr), 0);
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.Saw("connect 0"); }, 5000));
    // The loop offers at most 16 blocks of 16 KiB, 256 KiB in all, and the socket has to refuse
    // one within that amount.
    const std::string block(16 * 1024, 'b');
    int error = 0;
    long long total = 0;
    // Without the event loop nothing leaves the socket's buffer, so it fills up.
    for (int i = 0; i < 16; ++i) {
        const long long taken = socket->Send(block.data(), block.size(), error);
        if (taken < 0) break;
        total += taken;
    }
    EXPECT_EQ(error, kErrWouldBlock);
    EXPECT_GT(total, 0);
    // Once the event loop has moved bytes on, there is room again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.Saw("writable"); }, 5000));
    EXPECT_GT(socket->Send(block.data(), block.size(), error), 0);
    delete peer;
}

} // namespace

}  // namespace VESTRA_TEST_FILE
} // namespace platform::net
