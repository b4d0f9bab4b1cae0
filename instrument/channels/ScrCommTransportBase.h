#pragma once
// CScrCommTransportBase: the transport under a script channel (channels 4 and 5 of the
// analyser, and the degassing station's). It keeps the whole of each script status (11),
// data-item (12) and record (13) message in a buffer of the message's own size; a message
// above 65,535 bytes is no message of the analyser's and gets no buffer, so its bytes go.

#include <cstdint>

#include "instrument/channels/CommCopyingTransport.h"

class CScrCommTransportBase : public CCommCopyingTransport {
public:
    static constexpr std::uint32_t kMaxMessage = 65535;

    CScrCommTransportBase(CCommDataLink* link, int channel);

protected:
    bool KeepsMessage(std::uint8_t id, std::uint32_t length) const override;

private:
};
