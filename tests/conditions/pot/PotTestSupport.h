#pragma once
// Shared pieces of the Po and temperature tests: a builder of record bytes written
// field by field.

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "conditions/pot/PoAndTDC.h"
#include "core/io/BinaryIO.h"
#include "core/text/Str.h"

namespace pot_test {

// Record bytes, little-endian, field by field.
class CBytes {
public:
    CBytes& U8(std::uint8_t v) { return Put(v); }
    CBytes& U16(std::uint16_t v) { return Put(v); }
    CBytes& U32(std::uint32_t v) { return Put(v); }
    CBytes& F64(double v) { return Put(v); }
    // The text form of stored texts: marker 0xE0, u16 1, u32 byte count (0 for an
    // empty text), then UTF-16LE with its terminator.
    CBytes& Text(const char16_t* text)
    {
        const std::u16string units(text);
        U8(0xE0).U16(1);
        if (units.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(2 * units.size() + 2));
        for (const char16_t unit : units)
            U16(static_cast<std::uint16_t>(unit));
        return U16(0);
    }
    // A fixed-length narrow text, zero-padded.
    CBytes& Ansi(const std::string& text, std::size_t length)
    {
        std::string field = text.substr(0, length);
        field.resize(length, '\0');
        m_bytes += field;
        return *this;
    }
    // A Psat table record of version 2: count, then (Psat, T) pairs.
    CBytes& Table(const std::vector<std::pair<double, double>>& pairs)
    {
        U8(2).U32(static_cast<std::uint32_t>(pairs.size()));
        for (const auto& [psat, temperature] : pairs)
            F64(psat).F64(temperature);
        return *this;
    }
    const std::string& Str() const { return m_bytes; }

private:
    template <class T>
    CBytes& Put(T v)
    {
        std::ostringstream out;
        WriteLE(out, v);
        m_bytes += out.str();
        return *this;
    }
    std::string m_bytes;
};

inline std::string Written(const PoAndTDC& block)
{
    std::ostringstream out;
    block.Write(out);
    return out.str();
}

inline std::uint16_t ReadFrom(PoAndTDC& block, const std::string& bytes)
{
    std::istringstream in(bytes);
    return block.Read(in);
}

}  // namespace pot_test
