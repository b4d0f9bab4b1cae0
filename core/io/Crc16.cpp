#include "core/io/Crc16.h"

#include <array>

namespace {

// table[i] is the CRC of the single byte i started from 0.
constexpr std::array<std::uint16_t, 256> MakeCrcTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
        table[i] = static_cast<std::uint16_t>(crc & 0xFFFF);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> CrcTable = MakeCrcTable();

}  // namespace

void CrcTableInit()
{
    // Nothing left to build: the table is a compile-time constant, which also
    // keeps a caller that forgets this call from getting wrong sums.
}

std::uint16_t Crc16Update(const void* data, std::size_t length, std::uint16_t crc)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    unsigned value = crc;
    for (std::size_t i = 0; i < length; ++i)
        value = ((value << 8) ^ CrcTable[((value >> 8) ^ bytes[i]) & 0xFF]) & 0xFFFF;
    return static_cast<std::uint16_t>(value);
}
