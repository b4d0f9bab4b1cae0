#pragma once
// Stored bytes built field by field from a record's layout (little-endian), for the
// stored-form tests of every folder. A test folder with fields of its own derives
// from TLittleEndianBytes, so that its own fields chain with these.

#include <bit>
#include <cstdint>
#include <string>

template <class Self>
class TLittleEndianBytes {
public:
    Self& U8(std::uint8_t value) { return Little(value, 1); }
    Self& U16(std::uint16_t value) { return Little(value, 2); }
    Self& I16(std::int16_t value) { return Little(static_cast<std::uint16_t>(value), 2); }
    Self& U32(std::uint32_t value) { return Little(value, 4); }
    Self& I64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
    Self& F32(float value) { return Little(std::bit_cast<std::uint32_t>(value), 4); }
    Self& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    Self& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return AsSelf();
    }
    Self& Zeros(std::size_t count)
    {
        m_bytes.append(count, '\0');
        return AsSelf();
    }
    // A fixed 8-bit text field: the text, zero-filled (or cut) to the width.
    Self& Ansi(const std::string& text, std::size_t width)
    {
        std::string field = text;
        field.resize(width, '\0');
        return Raw(field);
    }
    // The text stream form: marker 0xE0, form 1, byte count, UTF-16LE with a zero; the
    // empty text has count 0 and nothing after it.
    Self& Text(const std::u16string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(2 * text.size() + 2));
        for (char16_t u : text)
            U16(u);
        return U16(0);
    }
    // The same for an ASCII text.
    Self& Text(const std::string& ascii) { return Text(std::u16string(ascii.begin(), ascii.end())); }
    const std::string& Str() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    Self& AsSelf() { return static_cast<Self&>(*this); }
    Self& Little(std::uint64_t value, int width)
    {
        for (int index = 0; index < width; ++index)
            m_bytes.push_back(static_cast<char>(value >> (8 * index)));
        return AsSelf();
    }
    std::string m_bytes;
};

class CLittleEndianBytes : public TLittleEndianBytes<CLittleEndianBytes> {};
