#pragma once
// Little-endian helpers for the stored forms. Every value is written byte by
// byte, lowest first, so files are the same whatever the host's byte order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <type_traits>

namespace io_detail {
template <std::size_t N> struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using type = std::uint8_t; };
template <> struct UnsignedOfSize<2> { using type = std::uint16_t; };
template <> struct UnsignedOfSize<4> { using type = std::uint32_t; };
template <> struct UnsignedOfSize<8> { using type = std::uint64_t; };
}

// Writes `value` as sizeof(T) little-endian bytes (integral, enum or floating T).
template <class T>
void WriteLE(std::ostream& out, T value)
{
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "WriteLE takes numbers");
    using U = typename io_detail::UnsignedOfSize<sizeof(T)>::type;
    U bits;
    std::memcpy(&bits, &value, sizeof(T));
    char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bits >> (8 * i)));
    out.write(bytes, sizeof(T));
}

// Reads sizeof(T) little-endian bytes into `value`. On a short read the value
// is 0, the stream is failed and the result is false.
template <class T>
bool ReadLE(std::istream& in, T& value)
{
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "ReadLE takes numbers");
    using U = typename io_detail::UnsignedOfSize<sizeof(T)>::type;
    unsigned char bytes[sizeof(T)] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof(T));
    if (!in || in.gcount() != static_cast<std::streamsize>(sizeof(T))) {
        value = T{};
        in.setstate(std::ios::failbit);
        return false;
    }
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    std::memcpy(&value, &bits, sizeof(T));
    return true;
}

inline void WriteBytes(std::ostream& out, const void* data, std::size_t n)
{
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
}

// Reads exactly n bytes; false (and a failed stream) when fewer are there.
inline bool ReadBytes(std::istream& in, void* data, std::size_t n)
{
    in.read(static_cast<char*>(data), static_cast<std::streamsize>(n));
    if (!in || in.gcount() != static_cast<std::streamsize>(n)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    return true;
}
