// The least-squares straight line of the report types (alpha-s, Freundlich, Langmuir,
// Temkin, heat of adsorption, Dubinin, smoothing). The unweighted fit is the
// calculation core's line fit; only the weighted line is summed here.
#include <cmath>

#include "calc/numeric/StatAccumulator.h"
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
    CStatAccumulator sums;
    for (std::uint32_t i = 0; i < count; ++i)
        sums.Add(points[i].X(), points[i].Y());
    const double n = sums.GetWeight();
    const double denominator = n * sums.GetSumXX() - sums.GetSumX() * sums.GetSumX();
    if (!(denominator > 0))  // never below 0 but by rounding
        return false;
    slope = sums.Slope();
    intercept = sums.Intercept();
    correlation = sums.Correlation();
    if (count > 2) {
        // The variances become the squared standard errors once the sums are scaled
        // by the residual variance per degree of freedom.
        sums.ScaleToResidualVariance();
        slopeError = std::sqrt(sums.SlopeVariance());
        interceptError = std::sqrt(sums.InterceptVariance());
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
