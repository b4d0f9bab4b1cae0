/*
 * Computes overlay lines in pixels from the scales of two axes. FunctionPolylines samples a
 * function once per pixel column and cuts the result into separate lines wherever it leaves the
 * plot or has no value; ModelPolylines feeds a stored model through it. ValueLineSegment builds a
 * single vertical line and clips it to a box.
 */
#include "reports/output/graph/OverlayPath.h"

#include <algorithm>
#include <cmath>

#include "calc/numeric/NumLinearModel.h"
#include "reports/output/graph/GraphAxisScale.h"

namespace {

enum EColumnState { kInside, kAbove, kBelow, kMissing };

// Finite on purpose: a value of 0 or less on a logarithmic axis then counts as below the plot and
// is clamped to its edge, where minus infinity would count as missing and break the line.
constexpr double kLogOfNothing = -1e30;

}  // namespace

std::vector<SPolyline> FunctionPolylines(const std::function<double(double)>& f, const CGraphAxisScale& xAxis,
                                         const CGraphAxisScale& yAxis)
{
    std::vector<SPolyline> lines;
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    ScaleEnds(xAxis, a, b);
    ScaleEnds(yAxis, c, d);
    const std::int32_t p0 = xAxis.ValueToPixel(a);
    const std::int32_t p1 = xAxis.ValueToPixel(b);
    SPolyline current;
    // Stores the line only when it has two points or more, so a lone sample between gaps draws
    // nothing.
    const auto endLine = [&] {
        if (current.size() >= 2)
            lines.push_back(std::move(current));
        current.clear();
    };
    EColumnState previousState = kMissing;
    std::int32_t previousPixel = 0;
    bool first = true;
    // A reversed axis can have p0 above p1, so the smaller pixel is taken as the start.
    for (std::int32_t i = std::min(p0, p1); i <= std::max(p0, p1); ++i) {
        double y = f(xAxis.PixelToValue(i));
        if (!yAxis.IsLinear())
            y = y <= 0 ? kLogOfNothing : std::log10(y);
        EColumnState state = kInside;
        if (!std::isfinite(y))
            state = kMissing;
        else if (y > d)
            y = d, state = kAbove;
        else if (y < c)
            y = c, state = kBelow;
        const std::int32_t p = state == kMissing ? 0 : yAxis.ValueToPixel(y);
        if (state == kMissing) {
            endLine();
        } else if (first || previousState == kMissing) {
            endLine();
            current.push_back({i, p});
        } else if (state != kInside && state == previousState) {
            // Columns 10 to 13 that are inside, above, above, inside give two lines, 10 to 11 and
            // 12 to 13; the step along the edge from 11 to 12 is left out.
            endLine();
        } else {
            // Coming from outside, the line starts at the previous column's clamped point, so it
            // meets the edge of the plot.
            if (previousState != kInside || current.empty()) {
                endLine();
                current.push_back({i - 1, previousPixel});
            }
            current.push_back({i, p});
        }
        first = false;
        previousState = state;
        previousPixel = p;
    }
    endLine();
    return lines;
}

std::vector<SPolyline> ModelPolylines(const SLinearModelRecord& model, const CGraphAxisScale& xAxis,
                                      const CGraphAxisScale& yAxis)
{
    const CNumLinearModel evaluator(model);
    // Capturing by reference is enough because the function is called only before
    // FunctionPolylines returns.
    return FunctionPolylines([&evaluator](double x) { return evaluator.Evaluate(x); }, xAxis, yAxis);
}

bool ValueLineSegment(double x, const CGraphAxisScale& xAxis, const CGraphAxisScale& yAxis, const SClipBox& box,
                      SPixelPoint& from, SPixelPoint& to)
{
    if (!std::isfinite(x))
        return false;
    if (!xAxis.IsLinear()) {
        if (x <= 0)
            return false;
        x = std::log10(x);
    }
    if (!yAxis.IsLinear() && yAxis.Maximum() <= 0)
        return false;
    double c = 0;
    double d = 0;
    ScaleEnds(yAxis, c, d);
    const double px = xAxis.ValueToPixel(x);
    const double ya = yAxis.ValueToPixel(c);
    const double yb = yAxis.ValueToPixel(d);
    double t0 = 0;
    double t1 = 0;
    if (!ClipSegment(px, ya, px, yb, box, t0, t1))
        return false;
    const double dy = yb - ya;
    // The clip fractions run along dy, which may be negative; floor with 0.5 rounds to the nearest
    // pixel either way. From 400 to 100 with t0 = 0.25 the line starts at 400 - 75 = 325.
    from = {static_cast<std::int32_t>(px), static_cast<std::int32_t>(ya + std::floor(dy * t0 + 0.5))};
    to = {static_cast<std::int32_t>(px), static_cast<std::int32_t>(ya + std::floor(dy * t1 + 0.5))};
    return true;
}
