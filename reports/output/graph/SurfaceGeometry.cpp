/*
 * Turns a surface's series into coloured four-cornered pixel shapes, one for each pair of
 * neighbouring series and pair of neighbouring points that can be shown. SurfaceQuads first clips
 * in plain values, then takes the colour from SurfaceColor, and only then lets Place convert to
 * logarithms for the axis mapping. DepthOffset supplies the shift that sets the two series of a
 * pair apart.
 */
#include "reports/output/graph/SurfaceGeometry.h"

#include <algorithm>
#include <cmath>

#include "reports/model/graph/GraphSurfaceData.h"
#include "reports/output/graph/ColumnNumbers.h"
#include "reports/output/graph/GraphAxisScale.h"

namespace {

// Red goes into the lowest byte and blue into the third.
std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

// Replaces v by its logarithm on a logarithmic axis, as ValueToPixel expects. False means v has no
// place on the axis, and callers must then drop the point.
bool Place(double& v, bool linear)
{
    if (!linear) {
        if (v <= 0)
            return false;
        v = std::log10(v);
    }
    return std::isfinite(v);
}

// The pixel offsets of a depth position.
SPixelPoint DepthOffset(const CGraphAxisScale* depth, double position)
{
    if (!depth || !Place(position, depth->IsLinear()))
        return {};
    return {depth->DepthX(position), depth->DepthY(position)};
}

}  // namespace

std::uint32_t SurfaceColor(double r, double yMinimum, double yMaximum)
{
    int c = 0;
    // Tested before the flat-scale case below, so a value above a scale of no height still gets
    // 255. The flat-scale test keeps the division from a zero divisor.
    if (r > yMaximum)
        c = 255;
    else if (r < yMinimum || !(yMaximum > yMinimum))
        c = 0;
    else
        c = static_cast<int>((r - yMinimum) * 255 / (yMaximum - yMinimum));
    // Runs from green through blue to red. On a scale of 0 to 10, r = 5 gives c = 127 and the
    // colour (0, 1, 254); c = 255 gives (254, 0, 1).
    return c < 128 ? Rgb(0, 255 - 2 * c, 2 * c) : Rgb(2 * c - 256, 0, 511 - 2 * c);
}

std::vector<SSurfaceQuad> SurfaceQuads(const CRSGraphSurfaceData& surface, const CGraphAxisScale& xAxis,
                                       const CGraphAxisScale& yAxis, const CGraphAxisScale* depthAxis)
{
    std::vector<SSurfaceQuad> quads;
    const std::vector<double>* xs = NumbersOf(surface.xColumn);
    if (!xs)
        return quads;
    const double xMin = xAxis.Minimum();
    const double xMax = xAxis.Maximum();
    const double yMin = yAxis.Minimum();
    const double yMax = yAxis.Maximum();
    const std::vector<double>* depths = NumbersOf(surface.extraColumn);
    for (std::size_t k = 1; k < surface.columns.size(); ++k) {
        const std::vector<double>* back = NumbersOf(surface.columns[k - 1]);
        const std::vector<double>* front = NumbersOf(surface.columns[k]);
        if (!back || !front)
            continue;
        // A pair uses the depth column only when it covers both series; otherwise the series stand
        // at their numbers counted from 1, so the first pair lies at 1 and 2.
        const bool given = depths && depths->size() > k;
        const SPixelPoint backShift = DepthOffset(depthAxis, given ? (*depths)[k - 1] : static_cast<double>(k));
        const SPixelPoint frontShift = DepthOffset(depthAxis, given ? (*depths)[k] : static_cast<double>(k + 1));
        const std::size_t n = std::min({xs->size(), back->size(), front->size()});
        for (std::size_t i = 1; i < n; ++i) {
            double x0 = (*xs)[i - 1];
            double x1 = (*xs)[i];
            // Back and front series at x0, then at x1.
            double b0 = (*back)[i - 1];
            double f0 = (*front)[i - 1];
            double b1 = (*back)[i];
            double f1 = (*front)[i];
            // Equal x values would make the interpolation below divide by zero.
            if (x0 == x1 || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(b0) || !std::isfinite(f0) ||
                !std::isfinite(b1) || !std::isfinite(f1))
                continue;
            // The clipping below relies on x0 < x1, so each series' values change ends together
            // with the x values.
            if (x0 > x1) {
                std::swap(x0, x1);
                std::swap(b0, b1);
                std::swap(f0, f1);
            }
            if (x1 < xMin || x0 > xMax)
                continue;
            // Skipped only when all four corners lie beyond the same limit; a shape reaching from
            // below the scale to above it crosses the plot and stays.
            if ((b0 > yMax && f0 > yMax && b1 > yMax && f1 > yMax) ||
                (b0 < yMin && f0 < yMin && b1 < yMin && f1 < yMin))
                continue;
            // Ends outside the x scale move to its limits, both series interpolated.
            const double x0Was = x0;
            const double x1Was = x1;
            const auto at = [&](double x, double y0, double y1) { return y0 + (y1 - y0) * (x - x0Was) / (x1Was - x0Was); };
            // The right end must be interpolated from the unmoved left values. With x 0 to 10,
            // values 0 to 100 and a scale of 2 to 5, the ends become 20 and 50; starting from the
            // moved 20 would give 60.
            const double b0Was = b0;
            const double f0Was = f0;
            if (x0 < xMin) {
                b0 = at(xMin, b0Was, b1);
                f0 = at(xMin, f0Was, f1);
            }
            if (x1 > xMax) {
                b1 = at(xMax, b0Was, b1);
                f1 = at(xMax, f0Was, f1);
            }
            const double left = std::max(x0, xMin);
            const double right = std::min(x1, xMax);
            // The corners go round the outline: back left, back right, front right, front left.
            // xsOf and shifts below must keep this order, or the shape crosses itself.
            double ys[4] = {b0, b1, f1, f0};
            for (double& y : ys)
                y = std::clamp(y, yMin, yMax);
            SSurfaceQuad quad;
            // The highest clamped corner decides the colour, measured in values even on a
            // logarithmic axis.
            quad.color = SurfaceColor(*std::max_element(ys, ys + 4), yMin, yMax);
            double xl = left;
            double xr = right;
            if (!Place(xl, xAxis.IsLinear()) || !Place(xr, xAxis.IsLinear()))
                continue;
            const double xsOf[4] = {xl, xr, xr, xl};
            const SPixelPoint shifts[4] = {backShift, backShift, frontShift, frontShift};
            bool placed = true;
            for (int c = 0; c < 4; ++c) {
                double y = ys[c];
                placed = placed && Place(y, yAxis.IsLinear());
                quad.corners[static_cast<std::size_t>(c)] = {xAxis.ValueToPixel(xsOf[c]) + shifts[c].x,
                                                             yAxis.ValueToPixel(y) + shifts[c].y};
            }
            // One corner without a place on the y axis drops the whole shape.
            if (placed)
                quads.push_back(quad);
        }
    }
    return quads;
}
