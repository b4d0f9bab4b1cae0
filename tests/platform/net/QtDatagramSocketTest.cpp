/*
 * Exercises the datagram socket from CreateQtDatagramSocket over loopback: one test sends a
 * payload to a plain QUdpSocket, the other makes Open fail. Open reports twice, with an error code
 * as its result and with the step it stopped at through its last argument.
 */
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include "platform/net/DatagramSocket.h"
#include "platform/net/QtDatagramSocket.h"
#include "platform/net/SocketErrors.h"

namespace platform::net {
namespace VESTRA_TEST_FILE {

namespace {

TEST(QtDatagramSocket, SendsDatagramsFromItsBoundAddress) {
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost, 0));
    auto socket = CreateQtDatagramSocket();
    // Starts at a value other than the expected None, so the check below proves that a successful
    // Open writes it.
    IDatagramSocket::Step failed = IDatagramSocket::Step::Create;
    ASSERT_EQ(socket->Open("127.0.0.1", 0, failed), 0);
    EXPECT_EQ(failed, IDatagramSocket::Step::None);
    // The target is a number with the first octet highest: 0x7F000001 is 127.0.0.1.
    ASSERT_EQ(socket->SendTo("wake", 4, 0x7F000001u, receiver.localPort()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.hasPendingDatagrams(); }, 5000));
    const QNetworkDatagram datagram = receiver.receiveDatagram();
    EXPECT_EQ(datagram.data(), "wake");
    EXPECT_EQ(datagram.senderAddress(), QHostAddress(QHostAddress::LocalHost));
}

TEST(QtDatagramSocket, ABindThatFailsNamesTheStep) {
    QUdpSocket holder;
    // The holder stays bound until the test ends, so its port is taken when Open asks for it.
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0));
    auto socket = CreateQtDatagramSocket();
    IDatagramSocket::Step failed = IDatagramSocket::Step::None;
    EXPECT_EQ(socket->Open("127.0.0.1", holder.localPort(), failed), kErrAddressInUse);
    EXPECT_EQ(failed, IDatagramSocket::Step::Bind);
    auto other = CreateQtDatagramSocket();
    EXPECT_EQ(other->Open("no address", 0, failed), kErrAddressNotAvailable);
    EXPECT_EQ(failed, IDatagramSocket::Step::Bind);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
} // namespace platform::net
