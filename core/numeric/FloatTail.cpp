#include "core/numeric/FloatTail.h"

#include <charconv>
#include <cmath>
#include <limits>

double WithoutFloatTail(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return value;
    const auto narrow = static_cast<float>(value);
    if (static_cast<double>(narrow) != value)
        return value;
    // The shortest text that reads back as the same float, read again as a double.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, narrow);
    if (written.ec != std::errc())
        return value;
    double wide = value;
    const auto read = std::from_chars(text, written.ptr, wide);
    return read.ec == std::errc() ? wide : value;
}
