#include "reports/output/graph/ClippedSegment.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The parameter limits of the segment p + t * delta between the lines at low and high.
// A segment along the lines (delta 0) is inside only between them.
bool Limits(double p, double delta, double low, double high, double& t0, double& t1)
{
    if (delta == 0) {
        t0 = 0;
        t1 = 1;
        return p >= std::min(low, high) && p <= std::max(low, high);
    }
    t0 = (low - p) / delta;
    t1 = (high - p) / delta;
    if (t0 > t1)
        std::swap(t0, t1);
    return true;
}

std::int32_t Along(std::int32_t start, double delta, double t)
{
    return start + static_cast<std::int32_t>(std::floor(delta * t + 0.5));
}

}  // namespace

bool ClipSegmentToPlot(const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                       SPixelSegment& out)
{
    const double e = static_cast<double>(c) - a;
    const double h = static_cast<double>(d) - b;
    double tx1 = 0;
    double tx2 = 1;
    double ty1 = 0;
    double ty2 = 1;
    if (!Limits(a, e, plot.left, plot.right, tx1, tx2) || !Limits(b, h, plot.bottom, plot.top, ty1, ty2))
        return false;
    const double t0 = std::clamp(std::max(tx1, ty1), 0.0, 1.0);
    const double t1 = std::clamp(std::min(tx2, ty2), 0.0, 1.0);
    if (!(t0 < t1))
        return false;
    out = {{Along(a, e, t0), Along(b, h, t0)}, {Along(a, e, t1), Along(b, h, t1)}};
    return true;
}

bool ClipVerticalToPlot(const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                        SPixelSegment& out)
{
    if (a != c || b == d)
        return false;
    return ClipSegmentToPlot(plot, a, b, c, d, out);
}
