#pragma once
// CPoreColumns: the six columns of the DFT pore result table, by default pore width,
// cumulative and incremental pore volume, cumulative and incremental surface area and
// no sixth column.

#include <vector>

#include "reports/framework/columns/ColumnArray.h"

namespace NPoreCols {
// The quantities the DFT pore result table can show, 0 for a position without a column.
enum EPoreCols : std::uint16_t {
    None = 0,
    PoreWidth = 1,
    IncrementalVolume = 2,
    CumulativeVolume = 3,
    DifferentialVolume = 4,
    LogDifferentialVolume = 5,
    IncrementalArea = 6,
    CumulativeArea = 7,
    DifferentialArea = 8,
    LogDifferentialArea = 9,
    Count = 10
};
}  // namespace NPoreCols

class CPoreColumns : public TColumnArray<NPoreCols::EPoreCols, 6> {
public:
    CPoreColumns();

    // The same ten names for every column, in value order.
    void GetColumnNames(int column, std::vector<CStr>& names) const override;
    // 1, 3, 2, 7, 6, 0.
    void SetDefaults() override;
};

// The text of a column choice in the change record; string 3433 past the ten.
CStr GetPoreColumnText(int value);
