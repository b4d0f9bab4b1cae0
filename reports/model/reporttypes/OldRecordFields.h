#pragma once
// Fields of the records of the oldest sample and method formats, as the report types'
// converters take them: little-endian values at byte offsets, the numbers as 32-bit
// floats.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// The value at the offset; a record too short for the field gives 0 rather than read
// past its end.
template <typename T>
T OldRecordValue(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    T value{};
    if (offset + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The 32-bit float at the offset, widened.
inline double OldRecordReal(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return OldRecordValue<float>(bytes, offset);
}
