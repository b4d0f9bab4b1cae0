#pragma once
// The windowless arithmetic of the lines a user drags over a graph: which line or range edge
// the cursor is on, which data point a Ctrl+click picks, the range as receivers get it, the
// range's share of the x axis's automatic scale, and the selection flags of the points.
// All distances are in pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "isotherm/numeric/NumVector.h"
#include "reports/output/graph/GraphAxisScale.h"

// Where one value lies against its axis: its pixel when on the axis, otherwise on which
// side (-1 below the minimum, +1 above the maximum, 0 neither: not a number, or not positive
// on a logarithmic axis).
struct SEdgePlace {
    bool onAxis = false;
    std::int32_t pixel = 0;
    int side = 0;
};

// The vertical extent of the lines: the y axis's pixels of its minimum (y1) and maximum
// (y2), usable only when both lie on the axis.
struct SLineExtent {
    bool onAxis = false;
    std::int32_t y1 = 0;
    std::int32_t y2 = 0;
};

// The four answers of a range hit test. The zones flank the plot, five pixels wide, one
// pixel off its left and right edges; they grab an edge that lies off the axis on their side.
struct SRangeHit {
    bool onStart = false;
    bool onEnd = false;
    bool leftZone = false;
    bool rightZone = false;
};

// A data point shown on the main axes, by its index in the curve.
struct SPickablePoint {
    std::size_t index = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Where value lies against the axis.
SEdgePlace PlaceOnAxis(const CGraphAxisScale& axis, double value);
// The lines' extent along the y axis.
SLineExtent ExtentOfAxis(const CGraphAxisScale& axis);

// The cursor is on a line closer than this in x.
constexpr std::int32_t kLineGrabSlack = 2;
// A Ctrl+click picks a point closer than this in x and in y.
constexpr std::int32_t kPointPickSlack = 5;

// y strictly between the line's ends.
bool WithinLineExtent(std::int32_t y, const SLineExtent& extent);
// The cursor on a vertical line at pixel lineX of the extent.
bool HitsLine(std::int32_t x, std::int32_t y, std::int32_t lineX, const SLineExtent& extent);
SRangeHit HitTestRangeEdges(std::int32_t x, std::int32_t y, std::int32_t plotLeft, std::int32_t plotRight,
                            const SLineExtent& extent, const SEdgePlace& start, const SEdgePlace& end);

// The nearest point to (x, y) by |dx| + |dy| (the first of equal distances), taken only when
// it lies closer than kPointPickSlack in both x and y; false otherwise.
bool PickNearestPoint(const std::vector<SPickablePoint>& points, std::int32_t x, std::int32_t y, std::size_t& index);

// Start and end as receivers get them: the smaller first.
SAxisRange OrderedRange(double start, double end);
// The range's share of its x axis's automatic scale: start to end, except that on a
// logarithmic axis a start of 0 gives only the end.
SAxisRange RangeScaleShare(double start, double end, bool linear);

// The flags sized to count: kept as they are when the count matches, else all 0.
void MatchFlagsToCount(CNumVector<short>& flags, unsigned count);
// The flags sized to count keeping those that still have a point (new ones 0).
void FitFlagsToCount(CNumVector<short>& flags, unsigned count);
// Matches the flags to count, then inverts the flag of index (0 to 1, any other to 0).
void ToggleSelectionFlag(CNumVector<short>& flags, unsigned count, std::size_t index);
