#include "instrument/demo/SimulateStartupArm.h"

#include <algorithm>
#include <cstring>

#include "core/io/Crc16.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {

constexpr int kStartupArmChannel = 0;
constexpr std::uint32_t kApplicationWordAt = 4;
constexpr std::uint32_t kCrcAt = 8;
constexpr std::uint32_t kBootTextAt = 12;
constexpr std::uint32_t kApplicationTextAt = 44;
constexpr std::uint32_t kTextSize = 16;
constexpr std::uint32_t kDateAt = 85;

} // namespace

CSimulateStartupArm::CSimulateStartupArm(CCommDataLink* link, int mode)
    : CCommTransport(link, kStartupArmChannel, true, false), m_mode(mode) {
    StoreLE<std::uint32_t>(m_block, 1);
    std::memcpy(m_block + kBootTextAt, "Demo Boot Block", 15);
    SetApplicationText("Demo Application");
    std::memcpy(m_block + kDateAt, "mmddyy000/00000/00", 18);
}

void CSimulateStartupArm::SetApplicationText(const char* text) {
    std::memset(m_block + kApplicationTextAt, 0, kTextSize + 1);
    std::memcpy(m_block + kApplicationTextAt, text, std::min<std::size_t>(std::strlen(text), kTextSize));
}

void CSimulateStartupArm::AskNextChunk() {
    m_length = std::min(kChunk, m_total - m_offset);
    StoreLE<std::uint32_t>(m_request, m_offset);
    StoreLE<std::uint32_t>(m_request + 4, m_length);
    Send(7, m_request, sizeof m_request);
}

std::uint8_t* CSimulateStartupArm::GetReceiveBuffer(std::uint8_t, std::uint32_t length) {
    m_receive.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_receive.data();
}

void CSimulateStartupArm::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    if (length != 0 && buffer == nullptr) return;
    switch (id) {
    case 0:
        StoreLE<std::uint32_t>(m_block + kApplicationWordAt, 0);
        Send(1, nullptr, 0);
        break;
    case 2:
        StoreLE<std::uint32_t>(m_block + kApplicationWordAt, 1);
        Send(3, nullptr, 0);
        break;
    case 4:
        if (m_mode == 0) Send(14, m_block, kIdentitySize);
        else Send(16, m_block, kBlockSize);
        break;
    case 6:
        // The offer: a kind byte, then the total size.
        if (length < 5) return;
        m_total = LoadLE<std::uint32_t>(buffer + 1);
        m_offset = 0;
        m_crc = 0;
        StoreLE<std::uint32_t>(m_block + kCrcAt, 0);
        AskNextChunk();
        break;
    case 8: {
        // Only what was asked counts; a chunk with no download under way changes nothing.
        if (m_length == 0) return;
        const std::uint32_t take = std::min(length, m_length);
        m_crc = Crc16Update(buffer, take, m_crc);
        StoreLE<std::uint32_t>(m_block + kCrcAt, m_crc);
        if (m_offset + m_length >= m_total) {
            m_length = 0;
            SetApplicationText("Demo Application");
            m_done = 0;
            Send(9, &m_done, 1);
        } else {
            m_offset += m_length;
            AskNextChunk();
        }
        break;
    }
    case 10:
        std::memset(m_kept, 0, sizeof m_kept);
        // An empty message comes without a buffer.
        if (length > 0)
            std::memcpy(m_kept, buffer, std::min<std::uint32_t>(length, kKeptSize));
        break;
    case 11:
        std::memcpy(m_reply, m_kept + 8, sizeof m_reply);
        Send(15, m_reply, sizeof m_reply);
        break;
    case 17:
        if (length < 4) return;
        std::memcpy(m_echo, buffer, sizeof m_echo);
        Send(18, m_echo, sizeof m_echo);
        break;
    default:
        break;
    }
}
