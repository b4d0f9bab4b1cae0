/*
 * Works out the wrapping of table rows in whole pixels, rounding down.
 */
#include "reports/output/tables/TableBlocks.h"

namespace {

std::int32_t CeilDiv(std::int32_t a, std::int32_t b)
{
    return (a + b - 1) / b;
}

}  // namespace

STableBlocks ComputeTableBlocks(std::int32_t itemWidth, std::int32_t columnsWidth, std::int32_t rows, bool wrap)
{
    STableBlocks out;
    if (wrap && columnsWidth > 0) {
        const std::int32_t fit = itemWidth / columnsWidth;
        if (fit >= 2) {
            out.blocks = fit;
            // With 1000 pixels and columns of 300, 3 blocks leave 100 spare, a gap of 50.
            out.gap = (itemWidth % columnsWidth) / (fit - 1);
        }
    }
    if (rows > 0) {
        // Fewer blocks may hold the rows once each block holds its share.
        out.rowsPerBlock = CeilDiv(rows, out.blocks);
        // 5 rows over 4 blocks need 2 each, which fills only 3 blocks.
        out.blocks = CeilDiv(rows, out.rowsPerBlock);
    } else {
        out.blocks = 1;
    }
    out.leftMargin = (itemWidth - (out.blocks - 1) * out.gap - columnsWidth * out.blocks) / 2;
    return out;
}
