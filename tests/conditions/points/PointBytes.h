#pragma once
// Builds stored records byte by byte, little-endian, for the pressure-point tests.

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>

class CPointBytes {
public:
    CPointBytes& Byte(std::uint8_t value)
    {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CPointBytes& U16(std::uint16_t value) { return Little(value, 2); }
    CPointBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    CPointBytes& Raw(std::initializer_list<std::uint8_t> bytes)
    {
        for (const std::uint8_t value : bytes)
            Byte(value);
        return *this;
    }
    // 0xE0 and the quiet NaN that open version 2 and later.
    CPointBytes& NaNHeader(std::uint16_t version)
    {
        return Byte(0xE0).Raw({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F}).U16(version);
    }
    const std::string& Str() const { return m_bytes; }

private:
    CPointBytes& Little(std::uint64_t value, int width)
    {
        for (int index = 0; index < width; ++index)
            Byte(static_cast<std::uint8_t>(value >> (8 * index)));
        return *this;
    }

    std::string m_bytes;
};
