#pragma once
// CScrCommTransportBase: the transport under a script channel (channels 4 and 5 of the
// analyser, and the degassing station's). It keeps the whole of each script status (11),
// data-item (12) and record (13) message in a buffer of the message's own size; a message
// above 65,535 bytes is no message of the analyser's and gets no buffer, so its bytes go.

#include <cstdint>
#include <vector>

#include "instrument/channels/CommCopyingTransport.h"

class CScrCommTransportBase : public CCommCopyingTransport {
public:
    static constexpr std::uint32_t kMaxMessage = 65535;

    CScrCommTransportBase(CCommDataLink* link, int channel);

    // A whole message 11, 12 or 13 from the analyser (others are ignored).
    virtual void ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) = 0;

protected:
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnPartialMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;

private:
    std::vector<std::uint8_t> m_incoming;
};
