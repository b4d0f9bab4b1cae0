#pragma once
// One recorded row as the tables hand it out: a u32 time in milliseconds, then the
// row's 32-bit float values, little-endian, back to back.

#include <cstdint>
#include <cstring>
#include <optional>

// Row times are milliseconds; the reports show them in minutes.
inline constexpr double kScrRowMsPerMinute = 60000.0;

inline std::uint32_t ScrRowTime(const std::uint8_t* row)
{
    return static_cast<std::uint32_t>(row[0]) | static_cast<std::uint32_t>(row[1]) << 8 |
           static_cast<std::uint32_t>(row[2]) << 16 | static_cast<std::uint32_t>(row[3]) << 24;
}

// Value at the column position; absent at or beyond the row's value count (the
// positions come from the script, the rows from the instrument or the file).
inline std::optional<float> ScrRowValue(const std::uint8_t* row, std::uint16_t valueCount, std::uint32_t position)
{
    if (!row || position >= valueCount)
        return std::nullopt;
    const std::uint32_t bits = ScrRowTime(row + 4 + 4 * static_cast<std::size_t>(position));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
