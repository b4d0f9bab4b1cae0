#pragma once
// The straight lines drawn over a graph's plot (dragged positions, range edges) are clipped
// to the plot rectangle along the segment's parameter, in whole pixels.

#include <cstdint>

#include "reports/output/graph/CurveShapes.h"
#include "reports/output/pages/PixelRect.h"

struct SPixelSegment {
    SPixelPoint from;
    SPixelPoint to;
    bool operator==(const SPixelSegment&) const = default;
};

// The part of (a, b) to (c, d) inside plot (edges included); false when nothing is inside.
// A vertical or horizontal segment beside the plot has no part inside.
bool ClipSegmentToPlot(const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                       SPixelSegment& out);
// The same for vertical segments only: false for a slanted or zero-length one.
bool ClipVerticalToPlot(const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                        SPixelSegment& out);
