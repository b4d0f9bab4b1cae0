/*
 * Builds the byte string that a test expects a stored object to equal. Each call appends to one
 * buffer and returns the builder, so a layout is written as a chain in storage order and read with
 * Str. Wider values are split into halves, low half first, down to U8, which makes the result
 * independent of the machine's own byte order.
 */
#pragma once
// Builds expected stored forms byte by byte, little-endian.

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace gas_test {

class CStoredBytes {
public:
    CStoredBytes& U8(std::uint8_t v)
    {
        m_bytes.push_back(static_cast<char>(v));
        return *this;
    }
    CStoredBytes& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    CStoredBytes& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16)); }
    CStoredBytes& F64(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
    CStoredBytes& Vector(std::initializer_list<double> values)
    {
        U32(static_cast<std::uint32_t>(values.size()));
        for (double v : values)
            F64(v);
        return *this;
    }
    // A text in its stored form (marker, form 1, byte count, UTF-16LE with its zero).
    CStoredBytes& Text(const std::string& ascii)
    {
        // "N2" becomes E0, 01 00, 06 00 00 00, 4E 00, 32 00, 00 00: the count 2 x 2 + 2 = 6 is in
        // bytes and includes the closing zero.
        U8(0xE0).U16(1).U32(static_cast<std::uint32_t>(2 * ascii.size() + 2));
        for (char c : ascii)
            U16(static_cast<std::uint8_t>(c));
        return U16(0);
    }
    CStoredBytes& Bytes(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Str() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace gas_test
