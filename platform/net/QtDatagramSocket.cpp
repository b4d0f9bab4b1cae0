/*
 * Implements the broadcast socket on QUdpSocket. Open has to succeed before SendTo is used to send
 * from the chosen local address and port, and failures of either are translated by ToSocketError.
 */
#include "platform/net/QtDatagramSocket.h"

#include <QHostAddress>
#include <QUdpSocket>

#include "platform/net/DatagramSocket.h"
#include "platform/net/QtSocketErrors.h"
#include "platform/net/SocketErrors.h"

namespace platform::net {
namespace {

class QtDatagramSocket final : public IDatagramSocket {
public:
    ~QtDatagramSocket() override { m_socket.abort(); }

    int Open(const char* localAddress, std::uint16_t localPort, Step& failedStep) override {
        failedStep = Step::None;
        QHostAddress local(QHostAddress::AnyIPv4);
        const QByteArrayView text(localAddress ? localAddress : "");
        if (!text.isEmpty() && text != "0.0.0.0" && !local.setAddress(QString::fromLatin1(text))) {
            failedStep = Step::Bind;
            return kErrAddressNotAvailable;
        }
        // Qt allows broadcasts on every UDP socket it creates, so binding is the one step
        // that can fail here.
        if (!m_socket.bind(local, localPort, QAbstractSocket::ReuseAddressHint)) {
            failedStep = Step::Bind;
            return ToSocketError(m_socket.error());
        }
        return 0;
    }

    int SendTo(const void* data, std::size_t size, std::uint32_t ipv4, std::uint16_t port) override {
        // QHostAddress takes the IPv4 number in host byte order, so no htonl is needed here. Zero
        // bytes sent is a success for an empty datagram.
        const qint64 sent = m_socket.writeDatagram(static_cast<const char*>(data), static_cast<qint64>(size),
                                                   QHostAddress(ipv4), port);
        return sent < 0 ? ToSocketError(m_socket.error()) : 0;
    }

private:
    QUdpSocket m_socket;
};

} // namespace

std::unique_ptr<IDatagramSocket> CreateQtDatagramSocket() { return std::make_unique<QtDatagramSocket>(); }

} // namespace platform::net
