/*
 * Splits a window into four panes and gives the rectangle of each. SplitPanes finds the meeting
 * point, which PaneRect takes with the same width and height so that the panes touch without gaps.
 */
#include "reports/output/pages/PaneSplit.h"

#include <algorithm>
#include <cmath>

namespace {

std::int32_t Share(std::int32_t extent, double fraction)
{
    // The fraction is cut, not rounded: 0.257 of 640 uses 25 hundredths and gives 160.
    const auto hundredths = static_cast<std::int64_t>(std::trunc(fraction * 100));
    return static_cast<std::int32_t>(extent * hundredths / 100);
}

}  // namespace

SPaneSplit SplitPanes(std::int32_t width, std::int32_t height, double columnSplit, double rowSplit,
                      std::int32_t minimumRightWidth)
{
    SPaneSplit split{Share(width, columnSplit), Share(height, rowSplit)};
    // With width 300, a split at 150 and a minimum of 200, x moves to 100.
    if (width - split.x < minimumRightWidth)
        split.x = std::max(0, width - minimumRightWidth);
    return split;
}

SPixelRect PaneRect(std::int32_t quadrant, std::int32_t width, std::int32_t height, SPaneSplit split,
                    std::int32_t dx, std::int32_t dy)
{
    SPixelRect r;
    switch (quadrant) {
    case 0:
        r = {0, 0, split.x, split.y};
        break;
    case 1:
        r = {split.x, 0, width, split.y};
        break;
    case 2:
        r = {0, split.y, split.x, height};
        break;
    case 3:
        r = {split.x, split.y, width, height};
        break;
    default:
        return r;
    }
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
