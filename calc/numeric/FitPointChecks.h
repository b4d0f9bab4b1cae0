#pragma once
// Checks an engine makes on the points of a fit before it fits them: numbers that
// are not finite, a line through points that share one abscissa (whose zero
// denominator the rescaled sums of the line fit would turn into rounding noise), and
// quantities of which none is above 0 (nothing adsorbed: the transforms divide by
// the quantity or fit a flat line through zero, and either result means nothing).

#include <cmath>
#include <cstddef>

// Every value is a finite number.
inline bool AllFinite(const double* values, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

// At least two of the values differ, compared exactly.
inline bool HasTwoDistinctValues(const double* values, std::size_t n)
{
    for (std::size_t i = 1; i < n; ++i)
        if (values[i] != values[0])
            return true;
    return false;
}

// At least one quantity is above 0; false for none at all.
inline bool HasAdsorbedQuantity(const double* quantities, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (quantities[i] > 0.0)
            return true;
    return false;
}
