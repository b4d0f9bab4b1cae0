#pragma once
// CCommCopyingTransport: a transport channel that sends some messages from buffers of its
// own (a copy of the caller's block, a script made for the message) and keeps each
// message it wants from the analyser whole, in a buffer of the message's own size, until
// ReceiveMessage has handled it. The transport borrows an outgoing buffer and gives it
// back once the message is sent or dropped; a message the full queue refuses frees its
// buffer at once. The channel keeps owning the lent buffers, so those still queued when it
// is destroyed go with it.

#include <cstdint>
#include <memory>
#include <vector>

#include "instrument/link/CommTransport.h"

class CCommCopyingTransport : public CCommTransport {
public:
    using CCommTransport::CCommTransport;

    // A whole message from the analyser, as the link delivered it.
    virtual void ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) = 0;

protected:
    // Whether the channel wants a message of that id and length.
    virtual bool KeepsMessage(std::uint8_t id, std::uint32_t length) const = 0;

    void SendCopy(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);
    void SendOwned(std::uint8_t id, std::unique_ptr<std::uint8_t[]> buffer, std::uint32_t length);

    std::uint8_t* AllocFragment(std::uint8_t id, std::uint32_t length) override;
    void FreeFragment(std::uint8_t id, std::uint8_t* buffer) override;
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;
    void OnPartialMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;

private:
    std::unique_ptr<std::uint8_t[]> m_pending;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_lent;
    std::vector<std::uint8_t> m_incoming;
};
