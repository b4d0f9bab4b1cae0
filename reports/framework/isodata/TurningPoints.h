#pragma once
// The turning points of an isotherm run: from a start index, the highest point of the
// rise (the last adsorption point) and the lowest point of the fall that follows (the
// last desorption point). Small wobbles do not end a run: a value must fall (or rise)
// by more than 2 % of the list's largest value before the run turns (or ends).

#include <cstddef>
#include <vector>

struct STurningPoints {
    std::size_t top = 0;  // index of the highest value of the rise
    std::size_t end = 0;  // index of the lowest value of the fall
};

// With scanUp false the rise is skipped: the fall starts at the start index. Nothing
// changes in `points` for an empty list or a start past its end; the answer then is
// false.
bool FindIsothermTurningPoints(const std::vector<double>& values, std::size_t start, bool scanUp,
                               STurningPoints& points);
