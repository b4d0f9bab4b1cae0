/*
 * Turns a legend mode into layout flags, measures the block from the entry sizes and places each
 * entry in it. MeasureLegend and PlaceLegendEntries both read the flags from LegendPlacement, so
 * they agree on the layout only when called with the same mode and entries. The measured block
 * goes into the placing step, which needs its size for the anchoring and its cells for the grid.
 */
#include "reports/output/graph/LegendLayout.h"

#include <algorithm>

SLegendPlacement LegendPlacement(std::uint8_t mode)
{
    // The flags stand in member order: shown, stacked, rightAnchored, bottomAnchored, grid. Mode
    // 4, for example, is a stack that ends at the x it is drawn at.
    switch (mode) {
    case 1:
        return {true, true, false, true, false};
    case 2:
        return {true, false, false, true, true};
    case 3:
        return {true, true, false, false, false};
    case 4:
        return {true, true, true, false, false};
    case 5:
        return {true, false, false, false, true};
    case 6:
    case 7:
        return {true, false, false, false, false};
    default:
        return {};
    }
}

SLegendBlock MeasureLegend(std::uint8_t mode, const std::vector<SLegendEntrySize>& entries,
                           std::int32_t availableWidth)
{
    SLegendBlock block;
    const SLegendPlacement placement = LegendPlacement(mode);
    if (!placement.shown)
        return block;
    // Summed in 64 bits so that many large entries cannot overflow; clamp32 caps the results.
    std::int64_t widthSum = 0;
    std::int64_t heightSum = 0;
    for (const SLegendEntrySize& entry : entries) {
        block.cellWidth = std::max(block.cellWidth, entry.width);
        block.cellHeight = std::max(block.cellHeight, entry.height);
        widthSum += entry.width;
        heightSum += entry.height;
    }
    const auto clamp32 = [](std::int64_t v) { return static_cast<std::int32_t>(std::min<std::int64_t>(v, INT32_MAX)); };
    if (placement.grid) {
        const std::int64_t count = static_cast<std::int64_t>(entries.size());
        // A cell wider than the room still gets one column, and a cell width of 0 must not become
        // the divisor.
        const std::int64_t columns = block.cellWidth > 0 ? std::max<std::int64_t>(1, availableWidth / block.cellWidth) : 1;
        block.columns = static_cast<std::int32_t>(std::min<std::int64_t>(columns, INT32_MAX));
        // The division comes last, so the height is not cut to whole rows but never falls below
        // them: 4 entries of height 10 in 3 columns give 60 / 3 = 20, 5 entries give 70 / 3 = 23.
        block.height = clamp32((columns + count - 1) * block.cellHeight / columns);
        block.width = clamp32(static_cast<std::int64_t>(block.cellWidth) * columns);
    } else if (placement.stacked) {
        block.height = clamp32(heightSum);
        block.width = block.cellWidth;
    } else {
        block.width = clamp32(widthSum);
        block.height = block.cellHeight;
    }
    return block;
}

std::vector<SPixelPoint> PlaceLegendEntries(std::uint8_t mode, const SLegendBlock& block,
                                            const std::vector<SLegendEntrySize>& entries, std::int32_t x,
                                            std::int32_t y)
{
    std::vector<SPixelPoint> places;
    const SLegendPlacement placement = LegendPlacement(mode);
    if (!placement.shown)
        return places;
    // Moving the origin by the block's size lets the loop below run left to right and downwards
    // for every anchoring.
    if (placement.rightAnchored)
        x -= block.width;
    if (placement.bottomAnchored)
        y -= block.height;
    places.reserve(entries.size());
    const std::int32_t columns = std::max(block.columns, 1);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (placement.grid) {
            const auto index = static_cast<std::int32_t>(k);
            // Entries fill row by row: with 3 columns, index 4 lands in column 1 of row 1.
            places.push_back({x + index % columns * block.cellWidth, y + index / columns * block.cellHeight});
        } else {
            places.push_back({x, y});
            if (placement.stacked)
                y += entries[k].height;
            else
                x += entries[k].width;
        }
    }
    return places;
}
