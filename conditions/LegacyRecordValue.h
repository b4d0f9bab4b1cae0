#pragma once
// A value stored little-endian at a fixed byte offset of a record written by an older
// program; the caller has checked that the record holds it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

template <class T>
T LegacyRecordValue(std::span<const std::uint8_t> record, std::size_t offset)
{
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, record.data() + offset, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}
