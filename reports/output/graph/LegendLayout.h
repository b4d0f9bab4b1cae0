#pragma once
// The arithmetic of a graph's legend: how each placement mode 0 to 7 lays the entries out
// (stacked, in one row or in a grid of columns) and anchors the block, the block's size and
// each entry's place. A mode above 7 lays out nothing, as mode 0.

#include <cstdint>
#include <vector>

#include "reports/output/graph/CurveShapes.h"

struct SLegendPlacement {
    bool shown = false;
    bool stacked = false;         // entries one below the other
    bool rightAnchored = false;   // the block ends at the x it is drawn at
    bool bottomAnchored = false;  // the block ends at the y it is drawn at
    bool grid = false;            // entries in columns of equal cells
};

SLegendPlacement LegendPlacement(std::uint8_t mode);

struct SLegendEntrySize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct SLegendBlock {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t columns = 1;
    std::int32_t cellWidth = 0;   // the largest entry width
    std::int32_t cellHeight = 0;  // the largest entry height
};

// The block of the counted entries in the mode, a grid filling availableWidth.
SLegendBlock MeasureLegend(std::uint8_t mode, const std::vector<SLegendEntrySize>& entries,
                           std::int32_t availableWidth);

// The top-left corners of the entries when the block is drawn at (x, y).
std::vector<SPixelPoint> PlaceLegendEntries(std::uint8_t mode, const SLegendBlock& block,
                                            const std::vector<SLegendEntrySize>& entries, std::int32_t x,
                                            std::int32_t y);
