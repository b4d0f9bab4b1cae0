#include "reports/output/graph/TickLabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "reports/output/graph/AxisRounding.h"

namespace {

const char kUnknown[] = "????";

// The decimal digits of a whole, non-negative number.
std::string WholeDigits(double whole)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

std::string Printf(const char* format, int decimals, double value)
{
    const int length = std::snprintf(nullptr, 0, format, decimals, value);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 0)) + 1);
    std::snprintf(text.data(), text.size(), format, decimals, value);
    return std::string(text.data());
}

}  // namespace

STickLabel FormatTickLabel(double value, double step, bool stepIsExact, bool scientific, bool mantissa)
{
    if (!std::isfinite(value) || !std::isfinite(step))
        return {kUnknown, {}};
    if (!stepIsExact)
        step = Pow10(std::floor(std::log10(std::fabs(value)))) * std::min(step, 1.0);
    if (!(step > 0))
        return {kUnknown, {}};
    const int s = static_cast<int>(std::floor(std::log10(step)));
    int x = s;
    double m = 0;
    if (value != 0) {
        x = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        m = Pow10(std::log10(std::fabs(value)) - x);
    }
    if (scientific) {
        STickLabel label;
        if (mantissa)
            label.main = Printf(value < 0 ? "-%.*f x 10" : "%.*f x 10", std::max(x - s, 0), m);
        else
            label.main = "10";
        label.exponent = std::to_string(x);
        return label;
    }
    int decimals = 0;
    if (step < 1) {
        const double inverse = 1 / step;
        // A step too small to invert keeps its own power of ten.
        decimals = static_cast<int>(std::isfinite(inverse) ? std::ceil(std::log10(inverse)) : -std::floor(std::log10(step)));
    }
    return {FormatFixed(value, decimals), {}};
}

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return kUnknown;
    decimals = std::max(decimals, 0);
    const double v = std::fabs(value) + 0.5 * Pow10(-decimals);
    const double whole = std::floor(v);
    // The whole part by its digits, so that no size of number overflows an integer.
    const std::string digits = WholeDigits(whole);
    std::string text;
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text += digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3)
        text += "," + digits.substr(i, 3);
    if (value < 0)
        text.insert(text.begin(), '-');
    if (decimals > 0) {
        text += '.';
        double f = v - whole;
        for (int i = 0; i < decimals; ++i) {
            const int digit = std::clamp(static_cast<int>(f * 10), 0, 9);
            text += static_cast<char>('0' + digit);
            f = f * 10 - digit;
        }
    }
    return text;
}
