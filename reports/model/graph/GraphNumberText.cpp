#include "reports/model/graph/GraphNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSignificant = 6;

// Drops trailing zeros of the fraction, and the point when nothing follows it.
std::string TrimFraction(std::string digits)
{
    if (digits.find('.') == std::string::npos)
        return digits;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
    return digits;
}

}  // namespace

std::string GraphNumberText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    char buffer[64];
    // The exponent after rounding to six digits decides the form.
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificant - 1, value);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = value == 0.0 || e == nullptr ? 0 : std::atoi(e + 1);
    if (exponent < -5 || exponent >= kSignificant) {
        std::string text(buffer);
        const std::size_t at = text.find('e');
        return TrimFraction(text.substr(0, at)) + text.substr(at);
    }
    std::snprintf(buffer, sizeof buffer, "%.*f", kSignificant - 1 - exponent, value);
    return TrimFraction(buffer);
}
