#pragma once
// Builds expected report-file bytes field by field, independently of the code under
// test, so that fixtures read as the layout they stand for.
#include <cstdint>
#include <cstring>
#include <string>

class ReportBytes {
public:
    ReportBytes& U8(std::uint32_t v) { m_bytes.push_back(static_cast<char>(v)); return *this; }
    ReportBytes& U16(std::uint32_t v) { return Le(v, 2); }
    ReportBytes& U32(std::uint64_t v) { return Le(v, 4); }
    ReportBytes& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
    ReportBytes& F64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return Le(bits, 8);
    }
    // The stored text form: 0xE0, u16 1, byte count, UTF-16LE with a zero unit.
    ReportBytes& Str(const std::u16string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(2 * text.size() + 2);
        for (char16_t u : text)
            U16(u);
        return U16(0);
    }
    // The older stored text: u32 0x05765768, u32 length n, n narrow characters and a zero.
    ReportBytes& LegacyStr(const std::string& text)
    {
        U32(0x05765768).U32(text.size());
        m_bytes += text;
        return U8(0);
    }
    ReportBytes& Raw(const std::string& bytes) { m_bytes += bytes; return *this; }
    // A 51-byte font record.
    ReportBytes& Font(const std::string& face, std::int32_t height, std::int32_t width, std::int32_t rotation,
                      std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t effects, std::uint8_t useDefault,
                      std::uint16_t styleIndex)
    {
        std::string f = face.substr(0, 32);
        f.resize(32, '\0');
        m_bytes += f;
        return I32(height).I32(width).I32(rotation).U8(r).U8(g).U8(b).U8(effects).U8(useDefault).U16(styleIndex);
    }
    // A record header and its payload.
    ReportBytes& Record(std::uint16_t kind, const ReportBytes& payload)
    {
        U16(0x0367).U16(kind).U32(payload.size()).U32(0).U32(0);
        m_bytes += payload.str();
        return *this;
    }

    const std::string& str() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    ReportBytes& Le(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string m_bytes;
};

inline ReportBytes ReportFileStart() { return ReportBytes().U32(0x0306070F); }
