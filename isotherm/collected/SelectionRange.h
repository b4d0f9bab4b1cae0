#pragma once
// The pressure range that a report's point selections of an old file stand for: the
// selected points of one isotherm branch, bounded half-way to their unselected
// neighbours, with the unselected points inside it excluded. CGasCollPressTable turns
// old files' selections into report ranges with it.

#include <cstdint>
#include <vector>

struct SSelectionRange {
    double lower = 0.0;
    double upper = 0.0;
    // One per branch row: an unselected row whose value lies strictly inside the range.
    std::vector<bool> excluded;
};

// values and selected: the branch's rows in order; ascending: the adsorption branch
// (else desorption); defaultTop: the top of the pressure scale (1 relative, else the
// largest absolute pressure). The branch's first row bounds at 0 (ascending) or at
// the top (descending) when it is selected itself, its last row the other way. No
// selected row, or no usable bound, gives top .. top without exclusions.
SSelectionRange RangeOfSelection(const std::vector<double>& values, const std::vector<bool>& selected,
                                 bool ascending, double defaultTop);
