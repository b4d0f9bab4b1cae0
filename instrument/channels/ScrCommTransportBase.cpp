#include "instrument/channels/ScrCommTransportBase.h"

#include <algorithm>

CScrCommTransportBase::CScrCommTransportBase(CCommDataLink* link, int channel)
    : CCommCopyingTransport(link, channel, true) {}

std::uint8_t* CScrCommTransportBase::GetReceiveBuffer(std::uint8_t id, std::uint32_t length)
{
    if (id < 11 || id > 13 || length > kMaxMessage) return nullptr;
    m_incoming.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_incoming.data();
}

void CScrCommTransportBase::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length)
{
    if (buffer == nullptr) return;
    std::vector<std::uint8_t> message;
    message.swap(m_incoming);
    ReceiveMessage(id, message.data(), std::min<std::uint32_t>(length, static_cast<std::uint32_t>(message.size())));
}

void CScrCommTransportBase::OnPartialMessage(std::uint8_t /*id*/, std::uint8_t* /*buffer*/, std::uint32_t /*length*/)
{
    m_incoming.clear();
}
