#include "scripts/steps/StepTime.h"

#include <cmath>
#include <limits>

std::uint32_t ToMilliseconds(double value, double millisecondsPerUnit)
{
    const double milliseconds = value * millisecondsPerUnit;
    if (std::isnan(milliseconds) || milliseconds <= 0.0)
        return 0;
    constexpr double kPastRange = 4294967296.0;
    if (milliseconds >= kPastRange)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(milliseconds);
}
