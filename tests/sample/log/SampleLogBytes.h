#pragma once
// Byte-exact sample-log records built field by field in the stored little-endian
// layout, independent of the code that writes them.

#include <cstdint>
#include <string>

class CLogBytes {
public:
    CLogBytes& U8(std::uint8_t value)
    {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CLogBytes& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    CLogBytes& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // The nine calendar fields, second first.
    CLogBytes& Stamp(int sec, int min, int hour, int day, int month, int year, int wday, int yday, int dst)
    {
        for (int field : {sec, min, hour, day, month, year, wday, yday, dst})
            U16(static_cast<std::uint16_t>(field));
        return *this;
    }
    // The stored form of a text: 0xE0, form 1, byte count, UTF-16LE with terminator.
    CLogBytes& Text(const std::u16string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(text.size() * 2 + 2));
        for (char16_t unit : text)
            U16(unit);
        return U16(0);
    }
    // The legacy form: u16 length and the ANSI bytes.
    CLogBytes& Ansi(const std::string& text)
    {
        U16(static_cast<std::uint16_t>(text.size()));
        m_bytes += text;
        return *this;
    }
    const std::string& Str() const { return m_bytes; }

private:
    std::string m_bytes;
};
