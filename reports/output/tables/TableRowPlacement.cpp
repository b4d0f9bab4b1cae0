/*
 * Walks the rows once, adding up their heights, and closes a segment when the next row would pass
 * the printable bottom. An empty print area causes no page change, so everything stays in one
 * segment.
 */
#include "reports/output/tables/TableRowPlacement.h"

#include <algorithm>

std::vector<SPageSegment> PlaceTableRows(SPageSpot start, const STableRowLayout& layout, const SPrintArea& area)
{
    const auto& tops = layout.rowTops;
    const std::int32_t rows = tops.empty() ? 0 : static_cast<std::int32_t>(tops.size()) - 1;
    const std::int32_t n = std::clamp(layout.minimumRows, 0, rows);
    SPageSpot spot = start;
    if (spot.top + layout.headHeight + (n > 0 ? tops[n] - tops[0] : 0) >= area.bottom && !area.IsEmpty())
        spot = NextPage(spot, area);

    std::vector<SPageSegment> segments;
    SPageSegment segment{spot.page, 0, 0, layout.left, spot.top, layout.right, 0, 1};
    std::int32_t y = spot.top + layout.headHeight;
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::int32_t height = tops[r + 1] - tops[r];
        // Every segment takes one row at least, so that a row taller than a page ends.
        if (y + height > area.bottom && r > segment.offsetX && !area.IsEmpty()) {
            // Row r ends this segment without belonging to it and opens the next. With the head to
            // 20, rows of 30 and the bottom at 100, row 2 would reach 110, so the segment holds
            // rows 0 and 1.
            segment.offsetY = r;
            segment.bottom = y;
            segments.push_back(segment);
            spot = NextPage(spot, area);
            segment = SPageSegment{spot.page, r, 0, layout.left, spot.top, layout.right, 0, 0};
            y = spot.top + layout.headHeight;
        }
        y += height;
    }
    segment.offsetY = rows;
    segment.bottom = y;
    // Added even without rows, so the result has at least one segment.
    segments.push_back(segment);
    return segments;
}
