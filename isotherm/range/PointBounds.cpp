#include "isotherm/range/PointBounds.h"

#include <cmath>
#include <limits>

namespace {

// The quotient of two single-precision readings differs from the exact one by at most
// about one unit of the last single-precision place.
bool IsAtBound(double value, double bound)
{
    return std::fabs(value - bound) <= std::numeric_limits<float>::epsilon() * std::fabs(bound);
}

}  // namespace

bool IsWithinAtStoredPrecision(double value, double lower, double upper)
{
    return (lower <= value || IsAtBound(value, lower)) && (value <= upper || IsAtBound(value, upper));
}
