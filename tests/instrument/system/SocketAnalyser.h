#pragma once
// A stand-in analyser on real loopback sockets for the unit's TCP start-up: the simulated
// analyser's channels on a data link of their own, whose frames travel as length-prefixed
// records over the connection the program makes; and the program's sockets with their
// ports mapped, so that the analyser's fixed ports (1040, 51000 + channel) reach the
// stand-in's listening sockets on ports the system chose.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "instrument/config/InstConfigBase.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/demo/SimulateStartupArm.h"
#include "instrument/link/CommPhysical.h"
#include "platform/net/NetServices.h"
#include "platform/net/StreamSocket.h"
#include "tests/instrument/link/FakeAnalyser.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"
#include "tests/instrument/link/TransportTestDoubles.h"

namespace systemtest {

// The analyser's operation channel, for a simulated analyser that does not answer it.
inline void AnswerStatus(linktest::RecordingTransport& far)
{
    if (far.messages.back().id == 0) far.SendText(100, std::string(968, '\0'));
}

// A real socket whose connect goes to the port the map gives for the port asked for.
class MappedSocket : public platform::net::IStreamSocket {
public:
    using PortMap = std::function<std::uint16_t(std::uint16_t)>;
    MappedSocket(std::unique_ptr<platform::net::IStreamSocket> real, PortMap map)
        : m_real(std::move(real)), m_map(std::move(map))
    {
    }
    void SetEvents(platform::net::IStreamSocketEvents* events) override { m_real->SetEvents(events); }
    int ConnectTo(const char* address, std::uint16_t port, const char* localAddress) override
    {
        return m_real->ConnectTo(address, m_map(port), localAddress);
    }
    std::size_t BytesAvailable() const override { return m_real->BytesAvailable(); }
    long long Receive(void* buffer, std::size_t size, int& error) override { return m_real->Receive(buffer, size, error); }
    long long Send(const void* data, std::size_t size, int& error) override { return m_real->Send(data, size, error); }
    int SetNoDelay() override { return m_real->SetNoDelay(); }

private:
    std::unique_ptr<platform::net::IStreamSocket> m_real;
    PortMap m_map;
};

// The link's services with real sockets whose ports the map turns; wake-ups recorded.
inline platform::net::NetServices MappedServices(ProbeRecord& probe, MappedSocket::PortMap map)
{
    platform::net::NetServices services = FakeNetServices(probe);
    const auto real = services.createStreamSocket;
    services.createStreamSocket = [real, map] { return std::make_unique<MappedSocket>(real(), map); };
    return services;
}

// A loopback port on which nothing listens (free a moment ago).
inline std::uint16_t UnusedPort()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    return closed.serverPort();
}

// The stand-in analyser: the simulated analyser's channels on their own data link, whose
// frames travel as length-prefixed records over the connection the program makes.
class SocketAnalyser : public CCommPhysicalEvH {
public:
    // Backplane serial of the identity block (after the 84-byte identity).
    static constexpr std::size_t kBackplaneSerialAt = 84 + 28;

    explicit SocketAnalyser(CInstConfigBase& config) : demo(config)
    {
        Attach(&demo);
        auto* block = const_cast<std::uint8_t*>(demo.GetStartupSimulation().GetBlock());
        std::memcpy(block + kBackplaneSerialAt, "1234", 4);
        if (demo.GetFarLink().GetChannel(3) == nullptr) {
            m_operation = std::make_unique<linktest::RecordingTransport>(&demo.GetFarLink(), 3, true);
            m_operation->onMessage = &AnswerStatus;
        }
    }
    ~SocketAnalyser() override { Detach(); }

    // Frames of the simulated analyser go out as records, unless the terminals take them.
    void OnFrameReceived() override
    {
        while (demo.HasFrame()) {
            const QByteArray frame(reinterpret_cast<const char*>(demo.GetFrame()), static_cast<qsizetype>(demo.GetFrameLength()));
            demo.ReleaseFrame();
            if (silent || (divert && divert(frame))) continue;
            analyser.Send(FakeAnalyser::Record(frame));
        }
    }
    void OnSendComplete() override
    {
        m_sending = false;
        SendNext();
    }
    // Whole records that arrived go to the simulated analyser, one frame at a time.
    void Pump()
    {
        const QByteArray all = analyser.Received(0, 0);
        if (all.size() < m_consumed) m_consumed = 0;
        if (!silent) m_buffer += all.mid(m_consumed);
        m_consumed = all.size();
        while (m_buffer.size() >= 2) {
            const int length = static_cast<std::uint8_t>(m_buffer[0]) | static_cast<std::uint8_t>(m_buffer[1]) << 8;
            if (length < 2 || m_buffer.size() < length) break;
            m_frames.push_back(m_buffer.mid(2, length - 2));
            m_buffer.remove(0, length);
        }
        SendNext();
    }
    // The port the program's connect to the analyser's port reaches.
    std::uint16_t LinkPort() const { return analyser.Port(); }

    FakeAnalyser analyser;
    CDemoPhysical4810 demo;
    // A silent analyser hears nothing and says nothing.
    bool silent = false;
    // Answers true for a frame of the simulated analyser that must not go over the link.
    std::function<bool(const QByteArray& frame)> divert;

private:
    void SendNext()
    {
        if (m_sending || m_frames.empty()) return;
        m_current = m_frames.front();
        m_frames.erase(m_frames.begin());
        m_sending = true;
        demo.SendFrame(reinterpret_cast<const std::uint8_t*>(m_current.constData()), static_cast<std::uint32_t>(m_current.size()),
                       nullptr, 0, nullptr, 0);
    }

    std::unique_ptr<linktest::RecordingTransport> m_operation;
    QByteArray m_buffer;
    QByteArray m_current;
    std::vector<QByteArray> m_frames;
    int m_consumed = 0;
    bool m_sending = false;
};

// Virtual time moves 100 ms a step; the sockets get a real moment in each, and the
// stand-in passes on what arrived. Stops early once done answers true.
inline void RunWithSockets(linktest::LoopbackBus& bus, SocketAnalyser& standIn, int steps, const std::function<bool()>& done)
{
    for (int step = 0; step < steps && !done(); ++step) {
        linktest::Advance(100);
        QTest::qWait(2);
        bus.Pump();
        standIn.Pump();
        bus.Pump();
    }
}

}  // namespace systemtest
