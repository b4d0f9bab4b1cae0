#pragma once
// The column choices of the graph, histogram and table editors: after the leading
// entries, one entry per column of the recording's column list (or, without one, per
// column id of the instrument kind), showing the column's name and carrying the number
// of leading entries plus its position.

#include <cstdint>

#include "scripts/editing/ScrRptItem.h"

class CVXComboBoxField;

// Adds the column entries; with skipUnnamed a column without a name gets none but keeps
// its position number. With an empty column list and emptyEntry, one empty entry.
void ScrAddColumnEntries(CVXComboBoxField& combo, std::int32_t kind, const ScrColumnList* columns,
                         std::uint16_t leading, bool skipUnnamed, bool emptyEntry = false);
// The item data of the entry of the column id; 0 when there is none.
std::uint16_t ScrColumnEntry(std::int32_t kind, const ScrColumnList* columns, std::uint16_t leading,
                             std::uint16_t column);
// The column id of a column entry: at that position of the list, or the position itself
// without a list; none when the list is shorter.
bool ScrColumnOfEntry(const ScrColumnList* columns, std::uint16_t leading, std::uint16_t entry,
                      std::uint16_t& column);
