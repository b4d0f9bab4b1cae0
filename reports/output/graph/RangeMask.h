#pragma once
// The selection mask of a curve's points for an x range: 1 for a point inside
// [from, to] at the precision points are stored in (as the reports select their
// points) whose exclusion flag is 0 (points beyond the flags count as not
// excluded), 0 for every other point.

#include <cstddef>
#include <vector>

std::vector<double> RangeMask(const std::vector<double>& x, double from, double to, const short* exclusions = nullptr,
                              std::size_t exclusionCount = 0);
