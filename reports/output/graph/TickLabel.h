#pragma once
// The texts of axis tick labels: plain numbers with thousands grouping, or a mantissa
// "times 10" with the power of ten as a raised exponent text.

#include <string>

struct STickLabel {
    std::string main;
    std::string exponent;  // empty for plain labels

    bool operator==(const STickLabel&) const = default;
};

// The label of value on an axis stepping by step. A step that is not exact (logarithmic
// axes) is taken as the value's power of ten times the smaller of step and 1. Scientific
// labels show the mantissa (or only "10" without it) and the exponent; plain labels have as
// many decimals as the step needs. A step that is not positive, or a value or step that is
// not a finite number, gives "????".
STickLabel FormatTickLabel(double value, double step, bool stepIsExact, bool scientific, bool mantissa);

// value rounded to decimals places, its whole part grouped by thousands with commas:
// 1234567.5 with 0 decimals is "1,234,568", -0.05 with 3 is "-0.050".
std::string FormatFixed(double value, int decimals);
