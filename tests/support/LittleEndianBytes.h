#pragma once
// Stored bytes built field by field from a record's layout (little-endian), for the
// stored-form tests of every folder.

#include <bit>
#include <cstdint>
#include <string>

class CLittleEndianBytes {
public:
    CLittleEndianBytes& U8(std::uint8_t value) { return Little(value, 1); }
    CLittleEndianBytes& U16(std::uint16_t value) { return Little(value, 2); }
    CLittleEndianBytes& I16(std::int16_t value) { return Little(static_cast<std::uint16_t>(value), 2); }
    CLittleEndianBytes& U32(std::uint32_t value) { return Little(value, 4); }
    CLittleEndianBytes& F32(float value) { return Little(std::bit_cast<std::uint32_t>(value), 4); }
    CLittleEndianBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    CLittleEndianBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // A fixed 8-bit text field: the text, zero-filled to the width.
    CLittleEndianBytes& Ansi(const std::string& text, std::size_t width)
    {
        std::string field = text;
        field.resize(width, '\0');
        return Raw(field);
    }
    // The text stream form: marker 0xE0, form 1, byte count, UTF-16LE with a zero.
    CLittleEndianBytes& Text(const std::u16string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(2 * text.size() + 2));
        for (char16_t u : text)
            U16(u);
        return U16(0);
    }
    const std::string& Str() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    CLittleEndianBytes& Little(std::uint64_t value, int width)
    {
        for (int index = 0; index < width; ++index)
            m_bytes.push_back(static_cast<char>(value >> (8 * index)));
        return *this;
    }
    std::string m_bytes;
};
