#pragma once
// What the statistics sub-editors offer in their column and unit combos: the named
// columns of a recording (or of the instrument kind) and the units of one column.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "scripts/editing/ScrRptItem.h"

class CVXListBoxBase;

struct SScrColumnChoice {
    std::uint16_t position;  // in the column list; the column id without one
    std::uint16_t column;
    CStr name;
};

// Per position of the column list (per column id of the kind without one), the columns
// whose name text is not empty, in order.
std::vector<SScrColumnChoice> ScrColumnChoices(const ScrColumnList* columns, std::int32_t kind);
// The column id at a position of the column list, the position itself without a list;
// none (0xFFFF) beyond the list.
std::uint16_t ScrColumnAt(const ScrColumnList* columns, std::uint16_t position);
// Appends one entry per unit choice of the column, its data the unit index.
void AddScrUnitChoices(CVXListBoxBase& combo, std::uint16_t column, std::int32_t kind);
