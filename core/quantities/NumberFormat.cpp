/*
 * Settles automatic and significant-digit formats into a concrete notation and decimal count for
 * one display value.
 */
#include "core/quantities/NumberFormat.h"

#include <algorithm>
#include <cmath>

SNumberFormat AdaptFormatToValue(const SNumberFormat& format, double displayValue)
{
    const double magnitude = std::fabs(displayValue);
    SNumberFormat adapted = format;
    switch (format.mode) {
    case number_format_mode::Automatic: {
        // Zero needs its own test because it can never lie above a lower bound of 0 or more.
        const bool fixed =
            magnitude == 0.0 || (format.lowerBound < magnitude && magnitude < format.upperBound);
        adapted.mode = fixed ? number_format_mode::Fixed : number_format_mode::Scientific;
        adapted.decimals = fixed ? format.decimals : format.sciDecimals;
        // With the automatic-only fields cleared, the result compares equal to a plain fixed or
        // scientific format.
        adapted.upperBound = 0.0;
        adapted.lowerBound = 0.0;
        adapted.sciDecimals = 0;
        return adapted;
    }
    case number_format_mode::Significant: {
        const int digits = format.decimals;
        // The tiny addition keeps a value just below a power of ten, which
        // rounds up to it, from losing a digit to log10's rounding.
        int integerPower = 0;
        if (magnitude >= 10.0 && std::isfinite(magnitude))
            integerPower = static_cast<int>(std::floor(std::log10(magnitude + std::pow(10.0, -(digits + 1)))));
        // Width 8 and 4 digits give 123.4 a power of 2, hence 4 - 2 = 2 decimals.
        adapted.decimals = std::max(0, std::min(format.width - 2, digits) - integerPower);
        adapted.mode = number_format_mode::Fixed;
        return adapted;
    }
    default:
        return adapted;
    }
}
