// The least-squares straight line of the report types (alpha-s, Freundlich, Langmuir,
// Temkin, heat of adsorption, Dubinin, smoothing), unweighted and weighted.
#include "reports/output/plot/LinearFit.h"
#include <cmath>

#include "core/data/DynamicTable.h"
#include "reports/output/plot/LinearFit.h"
#include "storage/reflection/VXPoint.h"

namespace {

// True when every x equals the first: the sums' denominator need not come out as
// exactly 0 then (3 * 0.03 - 0.3^2 is not), and a line through it would be noise.
bool AllXEqual(const CVXPoint* points, std::uint32_t count)
{
    for (std::uint32_t i = 1; i < count; ++i) {
        if (points[i].X() != points[0].X())
            return false;
    }
    return true;
}

}  // namespace

bool SLinearFit::FitPoints(const CVXPoint* points, std::uint32_t count)
{
    *this = SLinearFit{};
    if (points == nullptr || count < 1 || AllXEqual(points, count))
        return false;
    // Sums about the means, and the residuals summed point by point: sums of squares
    // expanded from raw running sums lose the residual of a close fit to cancellation,
    // and with it the last digits of the standard errors.
    const double n = count;
    double meanX = 0.0;
    double meanY = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        meanX += points[i].X();
        meanY += points[i].Y();
    }
    meanX /= n;
    meanY /= n;
    double sxx = 0.0;
    double sxy = 0.0;
    double syy = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const double dx = points[i].X() - meanX;
        const double dy = points[i].Y() - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    if (!(sxx > 0))
        return false;
    slope = sxy / sxx;
    intercept = meanY - slope * meanX;
    correlation = syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
    if (count > 2) {
        double residuals = 0.0;
        for (std::uint32_t i = 0; i < count; ++i) {
            // About the means, where the differences are small: y - (a + b x) would
            // subtract numbers near y and lose the last digits of a small residual.
            const double r = (points[i].Y() - meanY) - slope * (points[i].X() - meanX);
            residuals += r * r;
        }
        // The residual variance per degree of freedom; points exactly on the line give 0.
        const double variance = residuals / (n - 2);
        slopeError = std::sqrt(variance / sxx);
        interceptError = std::sqrt(variance * (1.0 / n + meanX * meanX / sxx));
    }
    valid = 1;
    return true;
}

bool SLinearFit::Fit(const TDynamicTableBase<CVXPoint, 0>& points)
{
    if (points.GetCount() == 0) {
        *this = SLinearFit{};
        return false;
    }
    return FitPoints(&points[0], points.GetCount());
}

bool SLinearFit::FitWeighted(const TDynamicTableBase<CVXPoint, 0>& points, const TDynamicTableBase<double, 0>& weights)
{
    if (!Fit(points) || weights.GetCount() != points.GetCount())
        return valid != 0;
    double w = 0, wx = 0, wy = 0, wxx = 0, wxy = 0;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        const double x = points[i].X();
        const double y = points[i].Y();
        const double weight = weights[i];
        w += weight;
        wx += weight * x;
        wy += weight * y;
        wxx += weight * x * x;
        wxy += weight * x * y;
    }
    const double denominator = w * wxx - wx * wx;
    if (denominator == 0 || w == 0)
        return false;
    slope = (w * wxy - wx * wy) / denominator;
    intercept = (wy - slope * wx) / w;
    valid = 1;
    return true;
}
