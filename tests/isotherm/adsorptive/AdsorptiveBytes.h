#pragma once
// Stored forms written field by field for the adsorptive-record tests: little-endian
// numbers, texts in the stored form (0xE0, 16-bit 1, 32-bit byte count with the closing
// zero, UTF-16LE), fixed ANSI fields and the legacy text form (marker 0x05765768, 32-bit
// length, the characters and a zero), and a subset whose file flags are given.

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/options/SubsetOptions.h"

namespace adsorptive_bytes {

struct Bytes {
    std::string data;

    Bytes& U8(std::uint8_t v)
    {
        data.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Bytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& F64(double v)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            U8(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    // The stored text form of ASCII text.
    Bytes& Text(const std::string& text)
    {
        U8(0xE0).U16(1);
        if (text.empty())
            return U32(0);
        U32(static_cast<std::uint32_t>(2 * text.size() + 2));
        for (char c : text)
            U16(static_cast<std::uint8_t>(c));
        return U16(0);
    }
    // A fixed ANSI field of n bytes, zero-padded.
    Bytes& Ansi(const std::string& text, std::size_t n)
    {
        std::string field = text;
        field.resize(n, '\0');
        data += field;
        return *this;
    }
    Bytes& LegacyText(const std::string& text)
    {
        U32(0x05765768).U32(static_cast<std::uint32_t>(text.size()));
        data += text;
        return U8(0);
    }
    Bytes& Raw(const std::string& bytes)
    {
        data += bytes;
        return *this;
    }
};

// The stored form of a record of its own (the parts of the adsorptive record that
// other records define).
template <class Record>
std::string StoredForm(const Record& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

// A root subset without a file whose creating program's options set the flags.
inline std::unique_ptr<CAdsorptiveDataSubset> SubsetWithFlags(const std::vector<std::int32_t>& flags,
                                                              std::int32_t value7185 = 0)
{
    static int programs = 0;
    auto options = std::make_shared<CSubsetOptions>();
    for (const std::int32_t flag : flags)
        options->SetFlag(flag, true);
    options->SetValue(7185, value7185);
    const CStr name = CStr::FromUtf8("Adsorptive flags " + std::to_string(++programs));
    RegisterSubsetOptions(name, options);
    const CAdsorptiveLibraryGuard noLookup;
    auto subset = std::make_unique<CAdsorptiveDataSubset>(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
    subset->SetOptionsFor(name);
    subset->SetDefaults();
    return subset;
}

}  // namespace adsorptive_bytes
