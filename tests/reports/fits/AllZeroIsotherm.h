#pragma once
// An isotherm with nothing adsorbed, as a run that dosed nothing leaves it: 46 points up
// the adsorption branch from 0.01 to 0.99 p/p°, every quantity 0 cm3/g.

#include <utility>
#include <vector>

namespace all_zero_test {

inline constexpr int kZeroPointCount = 46;

// (p/p° times the scale, quantity 0) of each point; a scale of 760 gives mmHg.
inline std::vector<std::pair<double, double>> ZeroIsotherm(double scale = 1.0)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < kZeroPointCount; ++i)
        points.emplace_back(scale * (0.01 + 0.98 * i / (kZeroPointCount - 1)), 0.0);
    return points;
}

}  // namespace all_zero_test
