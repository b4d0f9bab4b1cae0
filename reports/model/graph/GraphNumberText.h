#pragma once
// The number form of graph XML: general notation with six significant digits, in
// exponent form when the decimal exponent is below -5 or at least 6, always with a
// point as the decimal mark.

#include <string>

std::string GraphNumberText(double value);
