#pragma once
// A curve's points as drawn: taken from its columns into axis space (decimal logarithms on
// logarithmic axes, points that have none dropped), split into the monotonic runs its
// smoothed line is drawn through, and turned into the polylines of its straight or
// smoothed line inside the plot. A point whose x or y is not a finite number is kept as a
// gap: the line breaks there and nothing is drawn for it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "reports/output/graph/CurveShapes.h"
#include "reports/output/pages/PixelRect.h"

class CGraphAxisScale;

struct SCurvePoints {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<CStr> labels;          // one per point, or none
    std::vector<std::size_t> source;   // each point's row in the columns

    std::size_t Count() const { return x.size(); }
    bool IsGap(std::size_t i) const;
};

// The points of xs and ys up to the shorter; labels (when given) follow their points.
SCurvePoints PrepareCurvePoints(const std::vector<double>& xs, const std::vector<double>& ys, bool xLinear,
                                bool yLinear, const std::vector<CStr>* labels);

// A run of points: the first index and the count.
struct SPointRun {
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const SPointRun&) const = default;
};

// The runs along which x keeps strictly rising or strictly falling (set by a run's first
// pair; equal x values there make a run of one point); a run starts at the last point of
// the one before. Gaps end a run; the next starts after the gap.
std::vector<SPointRun> MonotonicRuns(const std::vector<double>& x);
// One spline table per run.
std::vector<CInterpolationTable> SplinePieces(const SCurvePoints& points);

using SPolyline = std::vector<SPixelPoint>;

// The clip rectangle shrunk by half a pen of width, sides in order.
struct SClipBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool ContainsY(double y) const { return y >= top && y <= bottom; }
    bool Contains(double x, double y) const { return x >= left && x <= right && ContainsY(y); }
};
SClipBox ShrinkClip(const SPixelRect& clip, int width);

// The pixel of a point; false for a gap.
bool PointPixel(const SCurvePoints& points, std::size_t i, const CGraphAxisScale& xAxis,
                const CGraphAxisScale& yAxis, SPixelPoint& pixel);

// The straight line through the points, each segment clipped to box; each polyline starts
// with a move.
std::vector<SPolyline> StraightPolylines(const SCurvePoints& points, const CGraphAxisScale& xAxis,
                                         const CGraphAxisScale& yAxis, const SClipBox& box);
// The smoothed line: each piece walked pixel column by column over the x axis's scale,
// collecting the pixels inside box; one polyline per piece.
std::vector<SPolyline> SmoothPolylines(const std::vector<CInterpolationTable>& pieces, const CGraphAxisScale& xAxis,
                                       const CGraphAxisScale& yAxis, const SClipBox& box);

// The ends of the segment from a to b inside box, by the parameters t0 <= t1 in 0..1; false
// when nothing of it lies inside (also for a segment along an axis outside the box).
bool ClipSegment(double ax, double ay, double bx, double by, const SClipBox& box, double& t0, double& t1);

// The scale's ends in axis space (logarithms on logarithmic axes), smaller first.
void ScaleEnds(const CGraphAxisScale& axis, double& lo, double& hi);
