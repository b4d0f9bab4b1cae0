#include "reports/output/graph/CurvePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "reports/output/graph/GraphAxisScale.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value as the axis maps it; false when a logarithmic axis has no place for it.
bool ToAxisSpace(double& v, bool linear)
{
    if (linear)
        return true;
    if (v <= 0)
        return false;
    v = std::log10(v);
    return true;
}

// The parameter interval of a segment from p0 by d inside lo..hi; false when none.
bool Interval(double p0, double d, double lo, double hi, double& t0, double& t1)
{
    if (d == 0) {
        if (p0 < lo || p0 > hi)
            return false;
        t0 = -std::numeric_limits<double>::infinity();
        t1 = std::numeric_limits<double>::infinity();
        return true;
    }
    t0 = (lo - p0) / d;
    t1 = (hi - p0) / d;
    if (t0 > t1)
        std::swap(t0, t1);
    return true;
}

std::int32_t Round(double start, double delta, double t)
{
    return static_cast<std::int32_t>(std::floor(start + std::floor(delta * t + 0.5)));
}

}  // namespace

bool SCurvePoints::IsGap(std::size_t i) const { return !std::isfinite(x[i]) || !std::isfinite(y[i]); }

SCurvePoints PrepareCurvePoints(const std::vector<double>& xs, const std::vector<double>& ys, bool xLinear,
                                bool yLinear, const std::vector<CStr>* labels)
{
    SCurvePoints points;
    const std::size_t n = std::min(xs.size(), ys.size());
    const bool withLabels = labels != nullptr && labels->size() == n;
    points.x.reserve(n);
    points.y.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        double x = xs[i];
        double y = ys[i];
        if (!ToAxisSpace(x, xLinear) || !ToAxisSpace(y, yLinear))
            continue;
        if (!std::isfinite(x) || !std::isfinite(y))
            x = y = kNaN;
        points.x.push_back(x);
        points.y.push_back(y);
        points.source.push_back(i);
        if (withLabels)
            points.labels.push_back((*labels)[i]);
    }
    return points;
}

std::vector<SPointRun> MonotonicRuns(const std::vector<double>& x)
{
    std::vector<SPointRun> runs;
    std::size_t start = 0;
    while (start < x.size()) {
        // The stretch of finite values from start.
        if (!std::isfinite(x[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end + 1 < x.size() && std::isfinite(x[end + 1]))
            ++end;
        for (std::size_t a = start;;) {
            std::size_t i = 1;
            if (a < end && x[a + 1] != x[a]) {
                const bool rising = x[a + 1] > x[a];
                while (a + i <= end && (rising ? x[a + i] > x[a + i - 1] : x[a + i] < x[a + i - 1]))
                    ++i;
            }
            runs.push_back({a, i});
            if (a + i - 1 >= end)
                break;
            a = i < 2 ? a + 1 : a + i - 1;
        }
        start = end + 1;
    }
    return runs;
}

std::vector<CInterpolationTable> SplinePieces(const SCurvePoints& points)
{
    std::vector<CInterpolationTable> pieces;
    for (const SPointRun& run : MonotonicRuns(points.x)) {
        CInterpolationTable& piece = pieces.emplace_back(CInterpolationTable::Spline);
        piece.SetData(static_cast<int>(run.count), points.x.data() + run.first, points.y.data() + run.first);
    }
    return pieces;
}

SClipBox ShrinkClip(const SPixelRect& clip, int width)
{
    const double half = std::max(width, 0) / 2;
    return {std::min(clip.left, clip.right) + half, std::min(clip.top, clip.bottom) + half,
            std::max(clip.left, clip.right) - half, std::max(clip.top, clip.bottom) - half};
}

bool ClipSegment(double ax, double ay, double bx, double by, const SClipBox& box, double& t0, double& t1)
{
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;
    if (!Interval(ax, bx - ax, box.left, box.right, x0, x1) || !Interval(ay, by - ay, box.top, box.bottom, y0, y1))
        return false;
    t0 = std::max({x0, y0, 0.0});
    t1 = std::min({x1, y1, 1.0});
    return t0 <= t1;
}

bool PointPixel(const SCurvePoints& points, std::size_t i, const CGraphAxisScale& xAxis,
                const CGraphAxisScale& yAxis, SPixelPoint& pixel)
{
    if (points.IsGap(i))
        return false;
    pixel = {xAxis.ValueToPixel(points.x[i]), yAxis.ValueToPixel(points.y[i])};
    return true;
}

std::vector<SPolyline> StraightPolylines(const SCurvePoints& points, const CGraphAxisScale& xAxis,
                                         const CGraphAxisScale& yAxis, const SClipBox& box)
{
    std::vector<SPolyline> lines;
    SPolyline current;
    const auto endLine = [&] {
        if (current.size() >= 2)
            lines.push_back(std::move(current));
        current.clear();
    };
    bool havePrevious = false;
    SPixelPoint previous;
    for (std::size_t i = 0; i < points.Count(); ++i) {
        SPixelPoint next;
        if (!PointPixel(points, i, xAxis, yAxis, next)) {
            endLine();
            havePrevious = false;
            continue;
        }
        if (havePrevious) {
            const double dx = static_cast<double>(next.x) - previous.x;
            const double dy = static_cast<double>(next.y) - previous.y;
            double t0 = 0;
            double t1 = 0;
            if (!ClipSegment(previous.x, previous.y, next.x, next.y, box, t0, t1)) {
                endLine();
            } else {
                if (t0 > 0 || current.empty()) {
                    endLine();
                    current.push_back({Round(previous.x, dx, t0), Round(previous.y, dy, t0)});
                }
                current.push_back({Round(previous.x, dx, t1), Round(previous.y, dy, t1)});
                if (t1 < 1)
                    endLine();
            }
        }
        previous = next;
        havePrevious = true;
    }
    endLine();
    return lines;
}

void ScaleEnds(const CGraphAxisScale& axis, double& lo, double& hi)
{
    lo = axis.Minimum();
    hi = axis.Maximum();
    if (!axis.IsLinear()) {
        lo = std::log10(std::max(lo, 1e-300));
        hi = std::log10(std::max(hi, 1e-300));
    }
    if (lo > hi)
        std::swap(lo, hi);
}

std::vector<SPolyline> SmoothPolylines(const std::vector<CInterpolationTable>& pieces, const CGraphAxisScale& xAxis,
                                       const CGraphAxisScale& yAxis, const SClipBox& box)
{
    std::vector<SPolyline> lines;
    double a = 0;
    double b = 0;
    ScaleEnds(xAxis, a, b);
    const double columnLo = std::ceil(box.left);
    const double columnHi = std::floor(box.right);
    for (const CInterpolationTable& piece : pieces) {
        SPolyline line;
        for (int k = 1; k < piece.GetCount(); ++k) {
            const double x0 = std::max(a, piece.GetX(k - 1));
            const double x1 = std::min(b, piece.GetX(k));
            if (x0 > x1)
                continue;
            double p0 = xAxis.ValueToPixel(x0);
            double p1 = xAxis.ValueToPixel(x1);
            double v0 = x0;
            double v1 = x1;
            if (p0 > p1) {
                std::swap(p0, p1);
                std::swap(v0, v1);
            }
            const double from = std::max(p0, columnLo);
            const double to = std::min(p1, columnHi);
            for (double column = from; column <= to; ++column) {
                const double v = p1 == p0 ? v0 : v0 + (v1 - v0) * (column - p0) / (p1 - p0);
                const double y = yAxis.ValueToPixel(piece.Evaluate(v));
                if (box.ContainsY(y))
                    line.push_back({static_cast<std::int32_t>(column), static_cast<std::int32_t>(y)});
            }
        }
        if (line.size() >= 2)
            lines.push_back(std::move(line));
    }
    return lines;
}
