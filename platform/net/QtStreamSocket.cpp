#include "platform/net/QtStreamSocket.h"

#include <algorithm>
#include <memory>

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/net/QtSocketErrors.h"
#include "platform/net/SocketErrors.h"
#include "platform/net/StreamSocket.h"

namespace platform::net {
namespace {

// Bytes the socket buffers on either side before it answers "would block" to a writer or
// leaves further bytes in the system's buffers for a slow reader: the link's flow control
// then works as it does over a plain socket.
constexpr qint64 kBufferLimit = 64 * 1024;

bool IsAnyAddress(const char* text) {
    return text == nullptr || *text == '\0' || QByteArrayView(text) == "0.0.0.0";
}

class QtStreamSocket final : public IStreamSocket {
public:
    QtStreamSocket() : m_socket(new QTcpSocket) {
        m_socket->setReadBufferSize(kBufferLimit);
        QObject::connect(m_socket, &QTcpSocket::connected, m_socket, [this] {
            m_connected = true;
            if (m_events) m_events->OnSocketConnect(0);
        });
        QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] {
            if (m_events) m_events->OnSocketReadable();
        });
        QObject::connect(m_socket, &QTcpSocket::bytesWritten, m_socket, [this] {
            if (m_waitingForRoom && m_socket->bytesToWrite() < kBufferLimit) {
                m_waitingForRoom = false;
                if (m_events) m_events->OnSocketWritable();
            }
        });
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, m_socket,
                         [this](QAbstractSocket::SocketError error) { OnError(error); });
        QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [this] { OnEnded(0); });
    }

    ~QtStreamSocket() override {
        if (!m_socket) return;
        // The socket may be destroyed from inside one of its own signals: no further
        // signal reaches this object, and Qt deletes the socket once that signal is over.
        QObject::disconnect(m_socket, nullptr, nullptr, nullptr);
        m_socket->abort();
        m_socket->deleteLater();
    }

    void SetEvents(IStreamSocketEvents* events) override { m_events = events; }

    int ConnectTo(const char* address, std::uint16_t port, const char* localAddress) override {
        QHostAddress host;
        if (address == nullptr || !host.setAddress(QString::fromLatin1(address)) ||
            host.protocol() != QAbstractSocket::IPv4Protocol) {
            return kErrAddressNotAvailable;
        }
        if (!IsAnyAddress(localAddress)) {
            QHostAddress local;
            if (!local.setAddress(QString::fromLatin1(localAddress))) return kErrAddressNotAvailable;
            if (!m_socket->bind(local, 0)) return ToSocketError(m_socket->error());
        }
        m_socket->connectToHost(host, port);
        return 0;
    }

    std::size_t BytesAvailable() const override {
        return static_cast<std::size_t>(std::max<qint64>(m_socket->bytesAvailable(), 0));
    }

    long long Receive(void* buffer, std::size_t size, int& error) override {
        const qint64 got = m_socket->read(static_cast<char*>(buffer), static_cast<qint64>(size));
        if (got < 0) error = m_connected ? ToSocketError(m_socket->error()) : kErrNotConnected;
        return got;
    }

    long long Send(const void* data, std::size_t size, int& error) override {
        if (!m_connected || m_socket->state() != QAbstractSocket::ConnectedState) {
            error = kErrNotConnected;
            return -1;
        }
        if (m_socket->bytesToWrite() >= kBufferLimit) {
            m_waitingForRoom = true;
            error = kErrWouldBlock;
            return -1;
        }
        const qint64 taken = m_socket->write(static_cast<const char*>(data), static_cast<qint64>(size));
        if (taken < 0) error = ToSocketError(m_socket->error());
        return taken;
    }

    int SetNoDelay() override {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return m_socket->socketOption(QAbstractSocket::LowDelayOption).toInt() == 1 ? 0 : kErrInvalidArgument;
    }

private:
    void OnError(QAbstractSocket::SocketError error) {
        if (!m_connected) {
            if (m_failedConnect) return;
            m_failedConnect = true;
            // A connect to a near address can fail inside connectToHost itself; the
            // outcome still arrives later, as an event, never inside ConnectTo.
            const int code = ToSocketError(error);
            std::weak_ptr<int> alive = m_alive;
            QTimer::singleShot(0, m_socket, [this, alive, code] {
                if (!alive.expired() && m_events) m_events->OnSocketConnect(code);
            });
            return;
        }
        // The peer's orderly close is an end without an error.
        OnEnded(error == QAbstractSocket::RemoteHostClosedError ? 0 : ToSocketError(error));
    }

    void OnEnded(int error) {
        if (!m_connected || m_ended) return;
        m_ended = true;
        if (m_events) m_events->OnSocketClose(error);
    }

    QPointer<QTcpSocket> m_socket;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    IStreamSocketEvents* m_events = nullptr;
    bool m_connected = false;
    bool m_failedConnect = false;
    bool m_ended = false;
    bool m_waitingForRoom = false;
};

} // namespace

std::unique_ptr<IStreamSocket> CreateQtStreamSocket() { return std::make_unique<QtStreamSocket>(); }

} // namespace platform::net
