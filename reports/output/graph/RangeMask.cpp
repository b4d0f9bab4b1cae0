/*
 * Builds a mask of 1.0 and 0.0 with one entry per x value, in the same order, from a range test
 * and optional exclusion flags.
 */
#include "reports/output/graph/RangeMask.h"

#include "isotherm/range/PointBounds.h"

std::vector<double> RangeMask(const std::vector<double>& x, double from, double to, const short* exclusions,
                              std::size_t exclusionCount)
{
    std::vector<double> mask;
    mask.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The count is tested first, so a null exclusions pointer with a count of 0 is not read.
        const bool excluded = i < exclusionCount && exclusions[i] != 0;
        mask.push_back(IsWithinAtStoredPrecision(x[i], from, to) && !excluded ? 1.0 : 0.0);
    }
    return mask;
}
