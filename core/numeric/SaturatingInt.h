#pragma once
// Whole numbers from values an instrument reports: a float from the wire may be NaN,
// infinite or far outside the int range, and converting such a value to int is
// undefined. These conversions give a defined answer for every double.

#include <cmath>
#include <limits>

// The value cut towards zero and held to the int range; NaN gives nanValue.
inline int SaturatingToInt(double value, int nanValue)
{
    if (std::isnan(value))
        return nanValue;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
