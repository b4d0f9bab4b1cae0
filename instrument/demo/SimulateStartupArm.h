#pragma once
// The simulated analyser's start-up channel (channel 0) in demo mode: answers identity
// requests with the configuration block, takes a firmware download (keeping its CRC as
// the identity's check value), and echoes the start-up conversation's values.

#include <cstdint>
#include <vector>

#include "instrument/link/CommTransport.h"

class CSimulateStartupArm : public CCommTransport {
public:
    static constexpr std::uint32_t kBlockSize = 2132;
    static constexpr std::uint32_t kIdentitySize = 84;
    static constexpr std::uint32_t kChunk = 0x7C00;
    static constexpr std::uint32_t kKeptSize = 16;

    // mode 0 answers identity requests with the identity alone, 1 with the whole block.
    CSimulateStartupArm(CCommDataLink* link, int mode);

    const std::uint8_t* GetBlock() const { return m_block; }

protected:
    std::uint8_t* GetReceiveBuffer(std::uint8_t id, std::uint32_t length) override;
    void OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) override;

private:
    void AskNextChunk();
    void SetApplicationText(const char* text);

    int m_mode;
    std::uint8_t m_block[kBlockSize] = {};
    // The download: total size, where the asked chunk starts and its length.
    std::uint32_t m_total = 0;
    std::uint32_t m_offset = 0;
    std::uint32_t m_length = 0;
    std::uint16_t m_crc = 0;
    std::uint8_t m_request[8] = {};
    std::uint8_t m_done = 0;
    // Message 10's payload, in an area of its own size: message 11 answers from it.
    std::uint8_t m_kept[kKeptSize] = {};
    std::uint8_t m_reply[4] = {};
    std::uint8_t m_echo[4] = {};
    std::vector<std::uint8_t> m_receive;
};
