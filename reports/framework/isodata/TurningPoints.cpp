/*
 * Walks forward from the start with one index shared by two loops, the first keeping the highest
 * value and the second the lowest.
 */
#include "reports/framework/isodata/TurningPoints.h"

#include <algorithm>

namespace {

constexpr double kToleranceShare = 0.02;

}  // namespace

bool FindIsothermTurningPoints(const std::vector<double>& values, std::size_t start, bool scanUp,
                               STurningPoints& points)
{
    if (values.empty() || start >= values.size())
        return false;
    const double tolerance = kToleranceShare * *std::max_element(values.begin(), values.end());
    // For 10, 50, 100, 99, 40, 41, 45 from index 0 the tolerance is 2: 99 does not end the rise,
    // 40 does, and 45 ends the fall, giving top 2 and end 4.
    double current = values[start];
    std::size_t top = start;
    std::size_t i = start + 1;
    if (scanUp) {
        for (; i < values.size() && !(values[i] < current - tolerance); ++i)
            if (values[i] >= current) {  // ties move the top forward
                current = values[i];
                top = i;
            }
    }
    // A rise that reaches the list's end leaves end equal to top.
    std::size_t end = top;
    for (; i < values.size() && !(values[i] > current + tolerance); ++i)
        if (values[i] <= current) {
            current = values[i];
            end = i;
        }
    points = {top, end};
    return true;
}
