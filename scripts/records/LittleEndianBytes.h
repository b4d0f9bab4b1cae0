#pragma once
// Little-endian numbers placed into and taken from a byte array, lowest byte
// first, so a record reads the same on the analyser whatever the host's byte
// order. The stream helpers of core/io serve files; records are written in
// place into a preallocated buffer instead.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace scr_le_detail {
template <std::size_t N> struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using type = std::uint8_t; };
template <> struct UnsignedOfSize<2> { using type = std::uint16_t; };
template <> struct UnsignedOfSize<4> { using type = std::uint32_t; };
template <> struct UnsignedOfSize<8> { using type = std::uint64_t; };
}  // namespace scr_le_detail

// Writes `value` as sizeof(T) little-endian bytes at `at`.
template <class T>
void StoreLE(std::uint8_t* at, T value)
{
    static_assert(std::is_arithmetic_v<T>, "StoreLE takes numbers");
    using U = typename scr_le_detail::UnsignedOfSize<sizeof(T)>::type;
    U bits;
    std::memcpy(&bits, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Reads sizeof(T) little-endian bytes at `at`; the caller has checked that they are there.
template <class T>
T LoadLE(const std::uint8_t* at)
{
    static_assert(std::is_arithmetic_v<T>, "LoadLE takes numbers");
    using U = typename scr_le_detail::UnsignedOfSize<sizeof(T)>::type;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<U>(static_cast<U>(at[i]) << (8 * i));
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}
