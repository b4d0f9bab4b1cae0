#pragma once
// The stand-in analyser's terminals: a listening loopback socket for each of the channels
// 1 to 5, which the program's channels reach through the mapped port 51000 + channel
// (the start-up channel 0 has no terminal). Once a channel's terminal is connected, the
// simulated analyser's messages of that channel go over it, in the terminal stream's form
// [id][u32 length, little-endian][data], instead of over the link; until then they wait.
// What the program sends over a terminal is cut into messages by that form, recorded, and
// handed to the simulated channel whole. A silent analyser (SocketAnalyser::silent) reads
// its terminals and does nothing with what arrives.

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace systemtest {

class SocketAnalyser;

class TerminalAnalyser {
public:
    static constexpr int kFirstChannel = 1;
    static constexpr int kLastChannel = 5;

    struct Message {
        std::uint8_t id = 0;
        QByteArray data;
    };

    // Takes the analyser's messages of channels 1 to 5 off its link.
    explicit TerminalAnalyser(SocketAnalyser& analyser);
    ~TerminalAnalyser();
    TerminalAnalyser(const TerminalAnalyser&) = delete;
    TerminalAnalyser& operator=(const TerminalAnalyser&) = delete;

    // The program's port as the stand-in serves it: the analyser's port reaches the link,
    // 51000 + a served channel that channel's terminal, any other port nobody. Every port
    // asked for is noted.
    std::uint16_t Map(std::uint16_t port);
    const std::vector<std::uint16_t>& AskedPorts() const { return m_asked; }

    // What the program sent over the channel's terminal, as it arrived and message by message.
    const QByteArray& RawReceived(int channel) const;
    const std::vector<Message>& Received(int channel) const;
    // Connections the channel's terminal made.
    int Connections(int channel) const;
    // Closes every terminal connection from the analyser's side.
    void HangUp();

    // Takes each terminal connection and closes it at once.
    bool closeOnAccept = false;
    // Turns one analyser message (in the stream's form) into the bytes its terminal carries.
    std::function<QByteArray(int channel, const QByteArray& stream)> rewrite;

private:
    struct Terminal;

    bool Divert(const QByteArray& frame);
    void Deliver(int channel, const QByteArray& stream);
    void OnConnection(int channel);
    void OnBytes(int channel);
    Terminal& At(int channel) const;

    SocketAnalyser& m_analyser;
    std::uint16_t m_unused = 0;
    std::vector<std::uint16_t> m_asked;
    std::array<std::unique_ptr<Terminal>, kLastChannel + 1> m_terminals;
};

}  // namespace systemtest
