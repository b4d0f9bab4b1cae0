#pragma once
// The fixed sets of relative pressures with which a report's interpolation table can be
// filled (the BET surface-area points), and how a set goes into a table: only into the
// table's leading rising run, skipping values already in that run, so that the rows of a
// later, falling part stay where they are.

#include <cstdint>

class CPressureTableBase;

// Which preset set: 0 none, 1 the single point 0.3, 2 three points, 3 five points, 4 five
// low points.
enum EnumSurfaceArea : std::uint16_t {
    kSurfaceAreaNone = 0,
    kSurfaceAreaSinglePoint = 1,
    kSurfaceAreaThreePoints = 2,
    kSurfaceAreaFivePoints = 3,
    kSurfaceAreaLowPoints = 4,
};

// What the preset dialog offers first.
inline constexpr EnumSurfaceArea kDefaultSurfaceArea = kSurfaceAreaFivePoints;

// The index of the last row of the leading run whose relative pressures rise; the row
// count minus one with fewer than two rows.
int LeadingRunEnd(const CPressureTableBase& table);

// Inserts the set's relative pressures into the leading run (new rows hold 0 in every
// other column). A table holding only the grid's placeholder row (1e-9) is emptied first.
// A value outside 0..4 inserts nothing.
void InsertSurfaceAreaSet(CPressureTableBase& table, std::uint16_t set);
