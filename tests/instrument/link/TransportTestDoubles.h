#pragma once
// Stand-ins around transport channels under test: a transport that records what it hears
// and gives out receive buffers, and in-memory stream sockets for the channels' terminal
// connections (connect, arrival, refusal and close are played by the test).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "instrument/link/CommTransport.h"
#include "platform/net/NetServices.h"
#include "platform/net/StreamSocket.h"

namespace linktest {

class RecordingTransport : public CCommTransport {
public:
    using CCommTransport::CCommTransport;

    struct Message {
        std::uint8_t id = 0;
        std::uint32_t length = 0;
        bool hasBuffer = false;
        std::string bytes;
    };
    struct Outcome {
        std::uint8_t id = 0;
        const std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
    };

    // Sends a copy of the text kept alive by the transport's recorder.
    void SendText(std::uint8_t id, const std::string& text);

    bool giveBuffers = true;
    std::vector<Message> messages;
    std::vector<Message> partials;
    std::vector<Outcome> sent;
    std::vector<Outcome> dropped;
    std::vector<std::uint32_t> bufferRequests;
    std::string streamed;
    // Called from OnMessage, e.g. to send from inside the link's processing.
    void (*onMessage)(RecordingTransport&) = nullptr;

protected:
    void OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    void OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnPartialMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnStreamData(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) override;

private:
    std::vector<std::unique_ptr<std::string>> m_outgoing;
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> m_buffers;
};

class FakeSockets;

class FakeStreamSocket : public platform::net::IStreamSocket {
public:
    explicit FakeStreamSocket(FakeSockets& owner);
    ~FakeStreamSocket() override;

    void SetEvents(platform::net::IStreamSocketEvents* events) override { m_events = events; }
    int ConnectTo(const char* address, std::uint16_t port, const char* localAddress) override;
    std::size_t BytesAvailable() const override { return incoming.size(); }
    long long Receive(void* buffer, std::size_t size, int& error) override;
    long long Send(const void* data, std::size_t size, int& error) override;
    int SetNoDelay() override { return 0; }

    // The analyser's side.
    void Accept();
    void Refuse();
    void Arrive(const std::string& bytes);
    void PeerClose();

    std::string address;
    std::uint16_t port = 0;
    std::string incoming;
    std::string written;
    // Bytes a send may take; negative: any.
    long long room = -1;
    int sendError = 0;

private:
    FakeSockets& m_owner;
    platform::net::IStreamSocketEvents* m_events = nullptr;
};

// Makes the sockets and finds the live one of a port.
class FakeSockets {
public:
    platform::net::NetServices Services();
    FakeStreamSocket* For(std::uint16_t port) const;
    int created = 0;
    std::vector<FakeStreamSocket*> live;
};

std::string Pattern(std::size_t length, unsigned seed);
// A message as a terminal stream carries it.
std::string StreamMessage(std::uint8_t id, const std::string& data);

} // namespace linktest
