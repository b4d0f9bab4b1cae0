#pragma once
// How a number is written: field width, decimals and notation. Every quantity
// type carries two of these (the field format and the report format); the
// automatic and significant-digit modes are resolved against the value being
// shown before anything is written.

namespace number_format_mode {
inline constexpr int Fixed = 0;
inline constexpr int Scientific = 1;
inline constexpr int Significant = 2;  // decimals counts significant digits
inline constexpr int Automatic = 3;    // fixed between the bounds, scientific outside
}  // namespace number_format_mode

struct SNumberFormat {
    int width = 0;             // minimum field width, blanks on the left; 0 for none
    int decimals = 0;          // digits after the point, or significant digits in mode 2
    int mode = number_format_mode::Fixed;
    double upperBound = 0.0;   // automatic mode: largest magnitude (exclusive) shown fixed
    double lowerBound = 0.0;   // automatic mode: smallest magnitude (exclusive) shown fixed
    int sciDecimals = 0;       // automatic mode: decimals when shown in scientific form

    bool operator==(const SNumberFormat&) const = default;
};

// A fixed format of the given width and decimals.
constexpr SNumberFormat FixedFormat(int width, int decimals)
{
    return SNumberFormat{width, decimals, number_format_mode::Fixed, 0.0, 0.0, 0};
}

// A scientific format; bound is kept in the upper-bound field, which
// scientific notation never consults.
constexpr SNumberFormat ScientificFormat(int width, int decimals, double bound = 0.0)
{
    return SNumberFormat{width, decimals, number_format_mode::Scientific, bound, 0.0, 0};
}

// Resolves the automatic and significant-digit modes for one display value:
// automatic becomes fixed (value 0 or strictly between the bounds) or
// scientific with its scientific decimals; significant digits become fixed
// with as many decimals as the digits left after the integer part. Fixed and
// scientific formats come back unchanged.
SNumberFormat AdaptFormatToValue(const SNumberFormat& format, double displayValue);
