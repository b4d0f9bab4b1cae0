/*
 * Plays the surroundings of a transport channel in memory. The recording transport logs its
 * callbacks and hands out receive buffers, while the fake stream socket accepts or refuses bytes
 * as scripted and raises events when a test asks. Each socket enters itself in its owner's live
 * list and leaves it on destruction, so the owner must outlive its sockets. Two helpers build
 * repeatable payloads and framed messages.
 */
#include "tests/instrument/link/TransportTestDoubles.h"

#include <algorithm>
#include <cstring>

#include "platform/net/DatagramSocket.h"
#include "platform/net/SocketErrors.h"

namespace linktest {

void RecordingTransport::SendText(std::uint8_t id, const std::string& text) {
    // Each copy is a heap string of its own, so its bytes stay put when the list grows.
    m_outgoing.push_back(std::make_unique<std::string>(text));
    Send(id, reinterpret_cast<const std::uint8_t*>(m_outgoing.back()->data()),
         static_cast<std::uint32_t>(text.size()));
}

void RecordingTransport::OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    // Keeps the pointer, not the bytes, so a test can check that the very block it sent is
    // reported.
    sent.push_back({id, data, length});
}

void RecordingTransport::OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    dropped.push_back({id, data, length});
}

std::uint8_t* RecordingTransport::GetReceiveBuffer(std::uint8_t, std::uint32_t length) {
    bufferRequests.push_back(length);
    if (!giveBuffers) return nullptr;
    // Filled with 0xEE so that bytes nobody wrote stand out from received zeros.
    m_buffers.push_back(std::make_unique<std::vector<std::uint8_t>>(length, 0xEE));
    return m_buffers.back()->data();
}

void RecordingTransport::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    Message message{id, length, buffer != nullptr, {}};
    if (buffer != nullptr) message.bytes.assign(reinterpret_cast<const char*>(buffer), length);
    messages.push_back(message);
    // Runs after the message is recorded, so the hook can already find it in messages.
    if (onMessage != nullptr) onMessage(*this);
}

void RecordingTransport::OnPartialMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    // The contents are left out even when there is a buffer; only its presence and the length are
    // kept.
    partials.push_back({id, length, buffer != nullptr, {}});
}

void RecordingTransport::OnStreamData(std::uint8_t, const std::uint8_t* data, std::uint32_t length) {
    streamed.append(reinterpret_cast<const char*>(data), length);
}

FakeStreamSocket::FakeStreamSocket(FakeSockets& owner) : m_owner(owner) {
    ++owner.created;
    owner.live.push_back(this);
}

FakeStreamSocket::~FakeStreamSocket() {
    m_owner.live.erase(std::remove(m_owner.live.begin(), m_owner.live.end(), this), m_owner.live.end());
}

int FakeStreamSocket::ConnectTo(const char* to, std::uint16_t toPort, const char*) {
    address = to;
    port = toPort;
    // Success here only means the attempt has begun; the outcome comes later through Accept or
    // Refuse.
    return 0;
}

long long FakeStreamSocket::Receive(void* buffer, std::size_t size, int& error) {
    if (incoming.empty()) {
        // Would-block rather than a result of 0, which on a stream socket conventionally means
        // that the peer has closed.
        error = platform::net::kErrWouldBlock;
        return -1;
    }
    const std::size_t take = std::min(size, incoming.size());
    std::memcpy(buffer, incoming.data(), take);
    incoming.erase(0, take);
    return static_cast<long long>(take);
}

long long FakeStreamSocket::Send(const void* data, std::size_t size, int& error) {
    if (sendError != 0) {
        error = sendError;
        return -1;
    }
    std::size_t take = size;
    // With room 3, a send of 5 bytes takes 3 and leaves room 0, so the next one would block.
    // Negative room sets no limit and is never counted down.
    if (room >= 0) take = std::min<std::size_t>(size, static_cast<std::size_t>(room));
    if (take == 0) {
        error = platform::net::kErrWouldBlock;
        return -1;
    }
    if (room >= 0) room -= static_cast<long long>(take);
    written.append(static_cast<const char*>(data), take);
    return static_cast<long long>(take);
}

void FakeStreamSocket::Accept() {
    if (m_events != nullptr) m_events->OnSocketConnect(0);
}

void FakeStreamSocket::Refuse() {
    if (m_events != nullptr) m_events->OnSocketConnect(platform::net::kErrConnectionRefused);
}

void FakeStreamSocket::Arrive(const std::string& bytes) {
    // Added before the event, so a handler that reads at once finds the bytes, behind those still
    // unread.
    incoming += bytes;
    if (m_events != nullptr) m_events->OnSocketReadable();
}

void FakeStreamSocket::PeerClose() {
    if (m_events != nullptr) m_events->OnSocketClose(0);
}

platform::net::NetServices FakeSockets::Services() {
    platform::net::NetServices services;
    // The factory holds a pointer to this object, so the services must not be used after it is
    // gone.
    services.createStreamSocket = [this] { return std::make_unique<FakeStreamSocket>(*this); };
    services.createDatagramSocket = [] { return nullptr; };
    services.removeArpEntry = [](std::uint32_t) { return 0; };
    return services;
}

FakeStreamSocket* FakeSockets::For(std::uint16_t port) const {
    // Newest first, so after a reconnect the new socket is found even if an older one of the same
    // port is still alive.
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        if ((*it)->port == port) return *it;
    }
    return nullptr;
}

std::string Pattern(std::size_t length, unsigned seed) {
    std::string text(length, '\0');
    // The term i * 7 alone repeats every 256 bytes; i / 251 shifts later stretches, so data taken
    // from a wrong offset shows up.
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>((i * 7 + seed * 13 + i / 251) & 0xFF);
    return text;
}

std::string StreamMessage(std::uint8_t id, const std::string& data) {
    std::string out(1, static_cast<char>(id));
    const auto length = static_cast<std::uint32_t>(data.size());
    // Length with the low byte first: 300 goes out as 2C 01 00 00, after the id.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xFF);
    return out + data;
}

} // namespace linktest
