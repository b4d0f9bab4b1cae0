#pragma once
// How a table's rows wrap into side-by-side blocks on a wide item, and where the blocks
// stand: as many blocks as the item's width holds the shown columns, the same number of
// rows in each (the last may be short), the spare width shared out between the blocks and
// the blocks centred in the item. All in pixels.

#include <cstdint>

struct STableBlocks {
    std::int32_t blocks = 1;
    std::int32_t gap = 0;          // between two blocks
    std::int32_t rowsPerBlock = 0;
    std::int32_t leftMargin = 0;   // from the item's left to the first block
    bool operator==(const STableBlocks&) const = default;
};

// itemWidth: the item's width; columnsWidth: the shown columns' widths together; rows: the
// longest shown column's row count; wrap: the table's wrap option.
STableBlocks ComputeTableBlocks(std::int32_t itemWidth, std::int32_t columnsWidth, std::int32_t rows, bool wrap);
