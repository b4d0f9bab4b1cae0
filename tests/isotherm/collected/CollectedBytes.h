#pragma once
// Builds the collected data's stored records byte by byte, little-endian, as the
// file holds them.

#include <bit>
#include <cstdint>
#include <string>

class CCollectedBytes {
public:
    CCollectedBytes& U8(std::uint8_t value)
    {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CCollectedBytes& U16(std::uint16_t value) { return Little(value, 2); }
    CCollectedBytes& U32(std::uint32_t value) { return Little(value, 4); }
    CCollectedBytes& I64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
    CCollectedBytes& F32(float value) { return Little(std::bit_cast<std::uint32_t>(value), 4); }
    CCollectedBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    // A text's stored form: 0xE0, form 1, byte count, UTF-16LE units and a zero unit
    // (ASCII texts only); the empty text has count 0 and nothing after it.
    CCollectedBytes& Text(const std::string& ascii)
    {
        U8(0xE0).U16(1);
        if (ascii.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(2 * ascii.size() + 2));
        for (const char c : ascii)
            U8(static_cast<std::uint8_t>(c)).U8(0);
        return U16(0);
    }
    // A fixed field of single-byte characters, zero-padded.
    CCollectedBytes& Ansi(const std::string& text, std::size_t width)
    {
        for (std::size_t index = 0; index < width; ++index)
            U8(index < text.size() ? static_cast<std::uint8_t>(text[index]) : 0);
        return *this;
    }
    // A time stamp: second, minute, hour, day, month (0 = January), years since 1900,
    // weekday, yearday, daylight.
    CCollectedBytes& Stamp(std::uint16_t second, std::uint16_t minute, std::uint16_t hour, std::uint16_t day,
                           std::uint16_t month, std::uint16_t year, std::uint16_t weekday = 0,
                           std::uint16_t yearday = 0, std::uint16_t daylight = 0)
    {
        return U16(second).U16(minute).U16(hour).U16(day).U16(month).U16(year).U16(weekday).U16(yearday).U16(
            daylight);
    }
    CCollectedBytes& ClearStamp() { return Stamp(0, 0, 0, 0, 0, 0); }
    CCollectedBytes& Zeros(std::size_t count)
    {
        m_bytes.append(count, '\0');
        return *this;
    }
    CCollectedBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Str() const { return m_bytes; }

private:
    CCollectedBytes& Little(std::uint64_t value, int width)
    {
        for (int index = 0; index < width; ++index)
            U8(static_cast<std::uint8_t>(value >> (8 * index)));
        return *this;
    }

    std::string m_bytes;
};
