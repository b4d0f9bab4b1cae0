#pragma once
// Where the two-by-two panes of an interactive editor meet: the column split is a share of
// the width (in whole hundredths) that leaves at least a minimum width on the right, the row
// split a share of the height. A window narrower than that minimum puts the whole width on
// the right rather than giving the left panes a negative width.

#include <cstdint>

#include "reports/output/pages/PixelRect.h"

struct SPaneSplit {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const SPaneSplit&) const = default;
};

SPaneSplit SplitPanes(std::int32_t width, std::int32_t height, double columnSplit, double rowSplit,
                      std::int32_t minimumRightWidth);

// The rectangle of quadrant 0 (top left), 1 (top right), 2 (bottom left) or 3 (bottom right),
// moved by (dx, dy); an empty rectangle for any other quadrant.
SPixelRect PaneRect(std::int32_t quadrant, std::int32_t width, std::int32_t height, SPaneSplit split,
                    std::int32_t dx = 0, std::int32_t dy = 0);
