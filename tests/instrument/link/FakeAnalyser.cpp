/*
 * Plays the analyser's end of the TCP link and records what the link asks of the wake-up services.
 * Connections and incoming bytes are handled in Qt signals, so they are taken in only while events
 * are processed, as the waiting methods do. The stored socket and bytes belong to the newest
 * connection; another one replaces both.
 */
#include "tests/instrument/link/FakeAnalyser.h"

#include <QHostAddress>
#include <QTest>

#include "platform/net/StreamSocket.h"

FakeAnalyser::FakeAnalyser() {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Deleted later and not at once, since this runs in a signal handler. Until then the
            // old socket may still report bytes, which the check against m_peer keeps out.
            if (m_peer) m_peer->deleteLater();
            m_peer = socket;
            m_received.clear();
            ++m_connections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket == m_peer) m_received += socket->readAll();
            });
        }
    });
}

FakeAnalyser::~FakeAnalyser() {
    if (m_peer) m_peer->abort();
    delete m_peer;
}

// The count is taken at the call, so only a connection accepted during the wait ends it.
bool FakeAnalyser::WaitForConnection(int timeoutMs) {
    const int before = m_connections;
    return QTest::qWaitFor([&] { return m_connections > before; }, timeoutMs);
}

// Returns what has arrived even after a timeout. Bytes are not used up: a second call sees the
// earlier ones again, so atLeast counts from the start of the connection.
QByteArray FakeAnalyser::Received(int atLeast, int timeoutMs) {
    (void)QTest::qWaitFor([&] { return m_received.size() >= atLeast; }, timeoutMs);
    return m_received;
}

void FakeAnalyser::Send(const QByteArray& bytes) {
    if (!m_peer) return;
    m_peer->write(bytes);
    m_peer->flush();
}

void FakeAnalyser::SendInPieces(const QByteArray& bytes, const std::vector<int>& pieceSizes) {
    int at = 0;
    for (const int size : pieceSizes) {
        Send(bytes.mid(at, size));
        at += size;
        // Nothing outside the link shows that it has read a piece: a short pause lets each
        // arrive on its own (pieces that arrive together on a slow machine are read as one,
        // which the link handles as well).
        QTest::qWait(15);
    }
    if (at < bytes.size()) Send(bytes.mid(at));
}

void FakeAnalyser::Hangup() {
    if (m_peer) m_peer->disconnectFromHost();
}

bool FakeAnalyser::WaitForHangupByLink(int timeoutMs) {
    return QTest::qWaitFor([&] { return !m_peer || m_peer->state() == QAbstractSocket::UnconnectedState; },
                           timeoutMs);
}

QByteArray FakeAnalyser::Record(const QByteArray& frame) {
    // The length counts its own two bytes and goes low byte first: a 300-byte frame gets 302
    // (0x012E), written 2E 01.
    const int length = frame.size() + 2;
    QByteArray record;
    record.append(static_cast<char>(length & 0xFF));
    record.append(static_cast<char>((length >> 8) & 0xFF));
    return record + frame;
}

namespace {

class RecordingProbe final : public platform::net::IDatagramSocket {
public:
    explicit RecordingProbe(ProbeRecord& record) : m_record(record) {}
    int Open(const char*, std::uint16_t localPort, Step& failedStep) override {
        ++m_record.opens;
        m_record.boundPort = localPort;
        failedStep = m_record.openError ? Step::Bind : Step::None;
        return m_record.openError;
    }
    int SendTo(const void* data, std::size_t size, std::uint32_t ipv4, std::uint16_t port) override {
        // A failed send leaves no entry, so the three lists keep the same length.
        if (m_record.sendError) return m_record.sendError;
        m_record.datagrams.emplace_back(static_cast<const char*>(data), static_cast<qsizetype>(size));
        m_record.targets.push_back(ipv4);
        m_record.ports.push_back(port);
        return 0;
    }

private:
    ProbeRecord& m_record;
};

} // namespace

platform::net::NetServices FakeNetServices(ProbeRecord& record) {
    platform::net::NetServices services = platform::net::DefaultNetServices();
    // The lambdas and the sockets they make hold a reference, so the record must outlive them.
    services.createDatagramSocket = [&record] { return std::make_unique<RecordingProbe>(record); };
    services.removeArpEntry = [&record](std::uint32_t ipv4) {
        record.flushedAddresses.push_back(ipv4);
        return 0;
    };
    return services;
}
