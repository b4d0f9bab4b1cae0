#pragma once
// Little-endian numbers read out of a record received from the analyser; the caller has
// checked that the record holds the bytes read.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace link_bytes {

inline std::uint16_t U16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }
inline std::uint32_t U32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
inline float F32(const std::uint8_t* at)
{
    const std::uint32_t bits = U32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
inline double F64(const std::uint8_t* at)
{
    const std::uint64_t bits = U32(at) | (static_cast<std::uint64_t>(U32(at + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Whether two records differ in the count bytes at a and b.
inline bool BytesDiffer(const std::uint8_t* a, const std::uint8_t* b, std::size_t count)
{
    return std::memcmp(a, b, count) != 0;
}

// Whether one of two flags is set and the other is not (a flag byte is set when not 0).
inline bool FlagsDiffer(bool a, bool b) { return a != b; }

} // namespace link_bytes
