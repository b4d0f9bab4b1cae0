#include "instrument/channels/ScrCommTransportBase.h"

CScrCommTransportBase::CScrCommTransportBase(CCommDataLink* link, int channel)
    : CCommCopyingTransport(link, channel, true) {}

bool CScrCommTransportBase::KeepsMessage(std::uint8_t id, std::uint32_t length) const
{
    return id >= 11 && id <= 13 && length <= kMaxMessage;
}
