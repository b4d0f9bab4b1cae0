#pragma once
// Byte-exact sample-information records built field by field in the stored
// little-endian layout, independent of the code that writes them.

#include <cstdint>
#include <cstring>
#include <string>

class CInfoBytes {
public:
    CInfoBytes& U8(std::uint8_t value)
    {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CInfoBytes& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    CInfoBytes& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    CInfoBytes& F64(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
    // The stored form of a text: 0xE0, form 1, byte count, UTF-16LE with terminator.
    CInfoBytes& Text(const std::u16string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(text.size() * 2 + 2));
        for (char16_t unit : text)
            U16(unit);
        return U16(0);
    }
    // A fixed-width ANSI field, zero-padded.
    CInfoBytes& Fixed(const std::string& text, std::size_t width)
    {
        std::string field = text;
        field.resize(width, '\0');
        m_bytes += field;
        return *this;
    }
    CInfoBytes& Zeros(std::size_t n)
    {
        m_bytes.append(n, '\0');
        return *this;
    }
    CInfoBytes& Texts(int count)
    {
        for (int i = 0; i < count; ++i)
            Text(u"");
        return *this;
    }
    CInfoBytes& Mass(std::uint32_t type, double sample, double tare, double gross, double density)
    {
        return U8(1).U32(type).F64(sample).F64(tare).F64(gross).F64(density);
    }
    // A user parameter record: version 2, name, value, switched-off flag.
    CInfoBytes& Parameter(const std::u16string& name, double value = 0.0, std::uint16_t hidden = 1)
    {
        return U8(2).Text(name).F64(value).U16(hidden);
    }
    // The user parameter as earlier builds of the program stored it: version 1, name and
    // value as texts.
    CInfoBytes& TextParameter(const std::u16string& name, const std::u16string& value)
    {
        return U8(1).Text(name).Text(value);
    }
    const std::string& Str() const { return m_bytes; }
    std::string Cut(std::size_t drop) const { return m_bytes.substr(0, m_bytes.size() - drop); }

private:
    std::string m_bytes;
};
