#pragma once
// CCommCopyingTransport: a transport channel that sends some messages from buffers of its
// own (a copy of the caller's block, a script made for the message). The transport
// borrows such a buffer and gives it back once the message is sent or dropped; a message
// the full queue refuses frees its buffer at once.

#include <cstdint>
#include <memory>

#include "instrument/link/CommTransport.h"

class CCommCopyingTransport : public CCommTransport {
public:
    using CCommTransport::CCommTransport;

protected:
    void SendCopy(std::uint8_t id, const std::uint8_t* data, std::uint32_t length);
    void SendOwned(std::uint8_t id, std::unique_ptr<std::uint8_t[]> buffer, std::uint32_t length);

    std::uint8_t* AllocFragment(std::uint8_t id, std::uint32_t length) override;
    void FreeFragment(std::uint8_t id, std::uint8_t* buffer) override;

private:
    std::unique_ptr<std::uint8_t[]> m_pending;
};
