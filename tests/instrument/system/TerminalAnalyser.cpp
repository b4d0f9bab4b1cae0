/*
 * Gives channels of the simulated analyser TCP terminals on loopback ports. Frames that the
 * simulated analyser sends on these channels are taken off its link through the divert hook,
 * joined into whole messages and written to the channel's socket as id, 32-bit length and data.
 * Messages finished while no connection stands wait and go out first on the next one. In the other
 * direction, the bytes from the program are cut into messages, recorded and handed to the
 * simulated channel. The program's connects must go through Map to reach these ports.
 */
#include "tests/instrument/system/TerminalAnalyser.h"

#include <QHostAddress>

#include "instrument/link/CommPhysicalTCP.h"
#include "instrument/link/CommTransport.h"
#include "instrument/link/LinkControlWord.h"
#include "instrument/link/TCPTermFE.h"
#include "tests/instrument/system/SocketAnalyser.h"

namespace systemtest {

namespace {

constexpr int kStreamHeader = 5;
// A first fragment longer than this carries the message's length after its id.
constexpr int kShortFirstFragment = 1 + 1024;

// The lowest byte comes first: 01 04 00 00 reads as 1025. Four bytes must be present from the
// given position on.
std::uint32_t ReadLength(const QByteArray& bytes, int at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

QByteArray StreamForm(std::uint8_t id, const QByteArray& data)
{
    QByteArray stream(kStreamHeader, '\0');
    stream[0] = static_cast<char>(id);
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 4; ++i) stream[1 + i] = static_cast<char>(length >> (8 * i));
    return stream + data;
}

}  // namespace

struct TerminalAnalyser::Terminal {
    QTcpServer server;
    // Becomes null by itself once the socket is deleted, so testing it is enough before use.
    QPointer<QTcpSocket> peer;
    int connections = 0;
    // The analyser's messages waiting for a connection.
    std::vector<QByteArray> held;
    // From the program.
    QByteArray raw;
    QByteArray incoming;
    std::vector<Message> received;
    // An analyser message whose fragments are still coming from the simulated link.
    bool assembling = false;
    std::uint8_t id = 0;
    // Counts the data bytes only, without the id and the length field.
    std::uint32_t length = 0;
    QByteArray data;
};

TerminalAnalyser::TerminalAnalyser(SocketAnalyser& analyser) : m_analyser(analyser), m_unused(UnusedPort())
{
    for (int channel = kFirstChannel; channel <= kLastChannel; ++channel) {
        m_terminals[channel] = std::make_unique<Terminal>();
        Terminal& terminal = *m_terminals[channel];
        terminal.server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&terminal.server, &QTcpServer::newConnection, &terminal.server, [this, channel] { OnConnection(channel); });
    }
    // The hook holds this object, so the destructor has to clear it before the terminals go.
    m_analyser.divert = [this](const QByteArray& frame) { return Divert(frame); };
}

TerminalAnalyser::~TerminalAnalyser()
{
    m_analyser.divert = nullptr;
    for (auto& terminal : m_terminals) {
        if (terminal && terminal->peer) terminal->peer->abort();
    }
}

// Only channels from kFirstChannel to kLastChannel have a terminal behind their slot.
TerminalAnalyser::Terminal& TerminalAnalyser::At(int channel) const { return *m_terminals.at(static_cast<std::size_t>(channel)); }

// Notes each port asked for, including those with no counterpart here. A port below the terminal
// base gives a negative channel, fails the range test and gets the port where nothing listens.
std::uint16_t TerminalAnalyser::Map(std::uint16_t port)
{
    m_asked.push_back(port);
    if (port == CCommPhysicalTCP::kAnalyserPort) return m_analyser.LinkPort();
    const int channel = port - CCommTransport::kTerminalBasePort;
    if (channel >= kFirstChannel && channel <= kLastChannel) return At(channel).server.serverPort();
    return m_unused;
}

const QByteArray& TerminalAnalyser::RawReceived(int channel) const { return At(channel).raw; }
const std::vector<TerminalAnalyser::Message>& TerminalAnalyser::Received(int channel) const { return At(channel).received; }
int TerminalAnalyser::Connections(int channel) const { return At(channel).connections; }

// Half a message from the old connection is dropped, since the next one starts at a message. The
// records of what arrived stay, and messages delivered after this are held.
void TerminalAnalyser::HangUp()
{
    for (int channel = kFirstChannel; channel <= kLastChannel; ++channel) {
        Terminal& terminal = At(channel);
        if (terminal.peer) terminal.peer->disconnectFromHost();
        terminal.incoming.clear();
    }
}

// A data frame of a served channel carries a fragment of one of its messages: the first
// fragment [id][data] (or [id][u32 length][data] when longer than 1 + 1024 bytes), the
// further ones data only.
bool TerminalAnalyser::Divert(const QByteArray& frame)
{
    // A frame with nothing after its header stays on the link; past this test the payload has at
    // least its id byte.
    if (frame.size() <= static_cast<int>(datalink::kFrameHeaderSize)) return false;
    const std::uint16_t control = datalink::ReadWord(reinterpret_cast<const std::uint8_t*>(frame.constData()) + 2);
    if (datalink::SequenceNumber(control) == datalink::kControlSequence || datalink::IsCompressed(control)) return false;
    const int channel = static_cast<int>(datalink::ChannelNumber(control));
    if (channel < kFirstChannel || channel > kLastChannel) return false;
    Terminal& terminal = At(channel);
    const QByteArray payload = frame.mid(datalink::kFrameHeaderSize);
    if (!terminal.assembling) {
        terminal.assembling = true;
        terminal.id = static_cast<std::uint8_t>(payload[0]);
        // A fragment of 1025 bytes is an id and 1024 data bytes, complete in itself. One of 1030
        // bytes has a length in bytes 1 to 4 and its first 1025 data bytes from byte 5.
        if (payload.size() > kShortFirstFragment) {
            terminal.length = ReadLength(payload, 1);
            terminal.data = payload.mid(kStreamHeader);
        } else {
            terminal.length = static_cast<std::uint32_t>(payload.size() - 1);
            terminal.data = payload.mid(1);
        }
    } else {
        terminal.data += payload;
    }
    if (static_cast<std::uint32_t>(terminal.data.size()) >= terminal.length) {
        terminal.assembling = false;
        Deliver(channel, StreamForm(terminal.id, terminal.data.left(static_cast<qsizetype>(terminal.length))));
    }
    // True for an unfinished message too: otherwise some of its fragments would also travel over
    // the link.
    return true;
}

void TerminalAnalyser::Deliver(int channel, const QByteArray& stream)
{
    Terminal& terminal = At(channel);
    // Rewriting comes before holding, so a held message is sent later as it stands and not
    // rewritten twice.
    const QByteArray bytes = rewrite ? rewrite(channel, stream) : stream;
    if (terminal.peer && terminal.peer->state() == QAbstractSocket::ConnectedState) {
        terminal.peer->write(bytes);
        terminal.peer->flush();
    } else {
        terminal.held.push_back(bytes);
    }
}

void TerminalAnalyser::OnConnection(int channel)
{
    Terminal& terminal = At(channel);
    while (QTcpSocket* socket = terminal.server.nextPendingConnection()) {
        ++terminal.connections;
        // Such a connection is counted but gets no data; held messages stay for a later one.
        if (closeOnAccept) {
            socket->disconnectFromHost();
            socket->deleteLater();
            continue;
        }
        // A new connection of the channel replaces the one before; it starts at a message.
        if (terminal.peer) {
            terminal.peer->abort();
            terminal.peer->deleteLater();
        }
        terminal.peer = socket;
        terminal.incoming.clear();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, channel, socket] {
            // A replaced socket lives on until the event loop deletes it; its late bytes must not
            // mix with the new connection's.
            if (socket == At(channel).peer) OnBytes(channel);
        });
        for (const QByteArray& bytes : terminal.held) socket->write(bytes);
        terminal.held.clear();
        socket->flush();
    }
}

void TerminalAnalyser::OnBytes(int channel)
{
    Terminal& terminal = At(channel);
    const QByteArray bytes = terminal.peer->readAll();
    // Tested after the read, so that bytes sent to a silent analyser are lost and do not turn up
    // later.
    if (m_analyser.silent) return;
    terminal.raw += bytes;
    terminal.incoming += bytes;
    while (terminal.incoming.size() >= kStreamHeader) {
        const std::uint32_t length = ReadLength(terminal.incoming, 1);
        // With a length of 3 and 7 bytes here, only 2 data bytes have come, so the message waits
        // for more.
        if (static_cast<std::uint32_t>(terminal.incoming.size() - kStreamHeader) < length) break;
        const QByteArray message = terminal.incoming.left(kStreamHeader + static_cast<qsizetype>(length));
        terminal.incoming.remove(0, message.size());
        terminal.received.push_back({static_cast<std::uint8_t>(message[0]), message.mid(kStreamHeader)});
        // The simulated channel takes the whole message as its terminal would hand it over.
        auto* observer = dynamic_cast<CTCPTermFE::CObserver*>(m_analyser.demo.GetFarLink().GetChannel(channel));
        if (observer != nullptr) observer->OnTerminalData(std::vector<std::uint8_t>(message.begin(), message.end()));
    }
}

}  // namespace systemtest
