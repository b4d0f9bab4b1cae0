#pragma once
// A fake analyser for tests of the TCP link: a listening socket on 127.0.0.1 with a port
// the system chooses, holding the one connection the link makes, plus stand-ins for the
// wake-up broadcast and the address table so that no test touches the network.

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/net/DatagramSocket.h"
#include "platform/net/NetServices.h"

class FakeAnalyser {
public:
    FakeAnalyser();
    ~FakeAnalyser();

    std::uint16_t Port() const { return m_server.serverPort(); }
    // Waits until the link has connected (a new connection is taken as the current one).
    bool WaitForConnection(int timeoutMs = 5000);
    int Connections() const { return m_connections; }
    // Bytes the link has sent on the current connection, waiting until there are at least n.
    QByteArray Received(int atLeast, int timeoutMs = 5000);
    void Send(const QByteArray& bytes);
    // Sends the bytes in pieces, letting each arrive on its own.
    void SendInPieces(const QByteArray& bytes, const std::vector<int>& pieceSizes);
    // Closes the current connection from the analyser's side.
    void Hangup();
    // Whether the link has closed the current connection.
    bool WaitForHangupByLink(int timeoutMs = 5000);
    void StopListening() { m_server.close(); }

    static QByteArray Record(const QByteArray& frame);

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
    QByteArray m_received;
    int m_connections = 0;
};

// Records wake-up datagrams instead of broadcasting them; can be told to fail.
struct ProbeRecord {
    std::vector<QByteArray> datagrams;
    std::vector<std::uint32_t> targets;
    std::vector<std::uint16_t> ports;
    std::uint16_t boundPort = 0;
    int opens = 0;
    int openError = 0;
    int sendError = 0;
    std::vector<std::uint32_t> flushedAddresses;
};

// Services for the link under test: real TCP sockets, recorded broadcasts and flushes.
platform::net::NetServices FakeNetServices(ProbeRecord& record);
