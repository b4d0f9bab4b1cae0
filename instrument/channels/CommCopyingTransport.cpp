/*
 * Moves messages between the transport and buffers this channel owns. An outgoing block waits in
 * m_pending while Send runs, passes to m_lent when AllocFragment hands it out, and is freed in
 * FreeFragment. An incoming one is collected in m_incoming and ends in ReceiveMessage.
 */
#include "instrument/channels/CommCopyingTransport.h"

#include <algorithm>
#include <cstring>

void CCommCopyingTransport::SendCopy(std::uint8_t id, const std::uint8_t* data, std::uint32_t length)
{
    if (data == nullptr) return;
    auto copy = std::make_unique<std::uint8_t[]>(length);
    std::memcpy(copy.get(), data, length);
    SendOwned(id, std::move(copy), length);
}

void CCommCopyingTransport::SendOwned(std::uint8_t id, std::unique_ptr<std::uint8_t[]> buffer, std::uint32_t length)
{
    if (buffer == nullptr || length == 0) return;
    m_pending = std::move(buffer);
    // Send asks AllocFragment for the buffer; when it does not (a full queue), it goes here.
    Send(id, nullptr, length);
    m_pending.reset();
}

std::uint8_t* CCommCopyingTransport::AllocFragment(std::uint8_t /*id*/, std::uint32_t /*length*/)
{
    if (m_pending == nullptr) return nullptr;
    // Moving the owner leaves the block where it is, so pointers already lent stay valid when
    // m_lent grows.
    m_lent.push_back(std::move(m_pending));
    return m_lent.back().get();
}

void CCommCopyingTransport::FreeFragment(std::uint8_t /*id*/, std::uint8_t* buffer)
{
    const auto lent = std::find_if(m_lent.begin(), m_lent.end(), [buffer](const auto& b) { return b.get() == buffer; });
    if (lent != m_lent.end()) m_lent.erase(lent);
}

std::uint8_t* CCommCopyingTransport::GetReceiveBuffer(std::uint8_t id, std::uint32_t length)
{
    if (!KeepsMessage(id, length)) return nullptr;
    // One byte at least, so that data() is not null for an empty message.
    m_incoming.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_incoming.data();
}

void CCommCopyingTransport::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length)
{
    if (buffer == nullptr) return;
    std::vector<std::uint8_t> message;
    // Taken out first, so a receive begun inside ReceiveMessage cannot overwrite the bytes being
    // read.
    message.swap(m_incoming);
    ReceiveMessage(id, message.data(), std::min<std::uint32_t>(length, static_cast<std::uint32_t>(message.size())));
}

void CCommCopyingTransport::OnPartialMessage(std::uint8_t /*id*/, std::uint8_t* /*buffer*/, std::uint32_t /*length*/)
{
    m_incoming.clear();
}
