/*
 * Smooths the low-pressure pressures of an isotherm while its quantities stay as measured. Smooth
 * picks the leading region, builds the inherited curve over it and resamples it at equal quantity
 * steps into a work table. FitLowPressure may replace the first pressures there by a fitted power
 * law, then Filter averages the table. The curve is built again over the result and read at the
 * original quantities. Both builds share the one curve of the object, so the resampling must be
 * finished before the second.
 */
#include "isotherm/collected/IsothermSmooth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/numeric/StatAccumulator.h"

namespace {

// Symmetric, summing to 0.9999996.
constexpr std::array<double, 11> kKernel = {2.9918e-3, 2.0005e-2, 6.1858e-2, 0.12503,  0.18509,  0.21005,
                                            0.18509,   0.12503,   6.1858e-2, 2.0005e-2, 2.9918e-3};
// Points on each side of the kernel's centre, (11 - 1) / 2; it must change together with the
// kernel's length.
constexpr int kKernelHalf = 5;
constexpr double kLowestPressure = 5e-5;
constexpr double kRegionRelativePressure = 0.1;
constexpr std::uint16_t kMostResampled = 1000;
constexpr std::uint16_t kFewestResampled = 11;
constexpr std::uint16_t kFewestFitted = 5;
constexpr double kFitQuantityShare = 0.2;
constexpr double kFirstOffset = -0.0999;
constexpr double kOffsetStep = 0.0001;
constexpr double kOffsetBound = 0.1;
constexpr double kLeastCorrelation = 0.2;

struct SLine {
    double slope = 0;
    double intercept = 0;
    double correlation = 0;
};

// The report types' weighted line: slope and intercept of the weighted least
// squares, the correlation of the unweighted fit. Where the unweighted fit is
// impossible (no spread in x) the line is empty; where only the weighted one is,
// the unweighted line stands.
SLine FitWeightedLine(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w)
{
    const std::size_t n = x.size();
    if (n == 0 || std::all_of(x.begin(), x.end(), [&](double v) { return v == x.front(); }))
        return {};
    CStatAccumulator sums;
    double sw = 0, swx = 0, swy = 0, swxx = 0, swxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sums.Add(x[i], y[i]);
        sw += w[i];
        swx += w[i] * x[i];
        swy += w[i] * y[i];
        swxx += w[i] * x[i] * x[i];
        swxy += w[i] * x[i] * y[i];
    }
    const double spread = double(n) * sums.GetSumXX() - sums.GetSumX() * sums.GetSumX();
    // The negated test also turns away a spread that is not a number.
    if (!(spread > 0))
        return {};
    SLine line{sums.Slope(), sums.Intercept(), sums.Correlation()};
    const double determinant = sw * swxx - swx * swx;
    // The determinant is 0 when, for example, only one point has a weight other than 0; the slope
    // and intercept of the unweighted fit then remain.
    if (determinant != 0 && sw != 0) {
        line.slope = (sw * swxy - swx * swy) / determinant;
        line.intercept = (swy - line.slope * swx) / sw;
    }
    return line;
}

// Gives 0 outside the table, which lets Filter reflect a table shorter than its kernel half
// without reading past the rows.
double PressureAt(const TDynamicTableBase<CVXPoint, 0>& table, long index)
{
    return index >= 0 && index < table.GetCount() ? table[static_cast<std::uint16_t>(index)].X() : 0.0;
}

}  // namespace

std::uint16_t CIsothermSmooth::Smooth(double po, TDynamicTableBase<CVXPoint, 0>& points)
{
    const std::uint16_t n = points.GetCount();
    if (n < 5)
        return 0;
    auto quantity = [&](std::uint16_t k) { return points[k].Y(); };

    std::uint16_t end = 0;
    while (end < n && !(points[end].X() / po > kRegionRelativePressure))
        ++end;
    // The region stops before the first quantity above 90 % of the last one within the relative
    // pressure limit: with 100 there, a point at 95 is left out.
    const double limit = end == 0 ? 0.0 : 0.9 * quantity(end - 1);

    double lowest = points[0].X();
    std::uint16_t region = 0;
    for (; region < end; ++region) {
        // FitLowPressure takes logarithms of the quantities, so one of 0 or below ends the call
        // here, before any pressure has been changed.
        if (!(quantity(region) > 0))
            return 0;
        if (quantity(region) > limit)
            break;
        lowest = std::min(lowest, points[region].X());
    }

    if (lowest <= 0) {
        // Logarithms of the pressures follow: the region is lifted so that its
        // smallest pressure becomes positive, the rest moved alike.
        const double shift = kLowestPressure - lowest;
        for (CVXPoint& point : points)
            *point.At(0) += shift;
    }

    // Twice as many points as the region has, at most 1000. Five points give 10 and are refused,
    // six give 12; this refusal also keeps region - 1 below from wrapping at an empty region.
    std::uint16_t resampled = static_cast<std::uint16_t>(std::min<unsigned>(2u * region, kMostResampled));
    if (resampled < kFewestResampled)
        return 0;
    const double first = quantity(0);
    // Dividing by one less than the count puts the last sample on the region's last quantity: 12
    // samples from 2 to 13 are 1 apart. Equal steps let Filter use the same weights at each point.
    const double step = (quantity(region - 1) - first) / (resampled - 1);

    if (!Build(points, region, 1, DefaultMaxNodes))
        return 0;
    TDynamicTableBase<CVXPoint, 0> work;
    for (std::uint16_t k = 0; k < resampled; ++k) {
        const double v = first + k * step;
        work.Append(CVXPoint(Evaluate(v), v));
    }
    // The fit comes first because the filter averages over the fitted pressures too, and its
    // answer decides whether the first five are kept.
    const bool keepStart = FitLowPressure(work, lowest);
    Filter(work, keepStart);
    if (!Build(work, resampled, 1, DefaultMaxNodes))
        return 0;
    for (std::uint16_t k = 0; k < region; ++k)
        *points[k].At(0) = Evaluate(points[k].Y());
    return 1;
}

bool CIsothermSmooth::FitLowPressure(TDynamicTableBase<CVXPoint, 0>& work, double limit)
{
    const std::uint16_t count = work.GetCount();
    const double top = count == 0 ? 0.0 : work[count - 1].Y();
    std::uint16_t fitted = 0;
    // Only the leading points count. With quantities 2 to 13 in steps of 1 the bound is 2.6, which
    // leaves one point, too few for a fit.
    while (fitted < count && !(work[fitted].Y() > kFitQuantityShare * top))
        ++fitted;
    if (fitted < kFewestFitted)
        return false;

    std::vector<double> logQuantity(fitted), logPressure(fitted), weight(fitted);
    for (std::uint16_t k = 0; k < fitted; ++k) {
        logQuantity[k] = std::log10(work[k].Y());
        // The logarithm magnifies differences at small pressures; the squared pressure as weight
        // offsets this.
        weight[k] = work[k].X() * work[k].X();
    }

    SLine best;
    double bestOffset = 0;
    double offset = kFirstOffset;
    // Each pass tries the model P = 10^intercept * V^slope + offset. The offset must stay below
    // limit for the logarithm of P - offset to exist: with limit 0.00305 the last one tried is
    // about 0.003.
    do {
        for (std::uint16_t k = 0; k < fitted; ++k)
            logPressure[k] = std::log10(work[k].X() - offset);
        const SLine line = FitWeightedLine(logQuantity, logPressure, weight);
        // Only a rising line with a better correlation can win, and only if its pressure at the
        // first quantity is at least 5e-5. A correlation that is not a number fails the
        // comparison.
        if (line.correlation > best.correlation && line.slope > 0) {
            const double firstPressure = std::pow(10.0, logQuantity[0] * line.slope + line.intercept);
            if (firstPressure + offset >= kLowestPressure) {
                best = line;
                bestOffset = offset;
            }
        }
        offset += kOffsetStep;
    } while (std::fabs(offset) < kOffsetBound && limit - offset > 0);

    if (!(best.correlation > kLeastCorrelation))
        return false;
    for (std::uint16_t k = 0; k < fitted; ++k)
        *work[k].At(0) = std::pow(10.0, logQuantity[k] * best.slope + best.intercept) + bestOffset;
    return true;
}

void CIsothermSmooth::Filter(TDynamicTableBase<CVXPoint, 0>& work, bool keepStart)
{
    const long n = work.GetCount();
    if (n == 0)
        return;
    // The pressures extended by reflections beyond both ends, taken before any
    // point changes; extended[k + 5] holds point k.
    std::vector<double> extended(static_cast<std::size_t>(n + 2 * kKernelHalf));
    const double firstPressure = PressureAt(work, 0);
    const double lastPressure = PressureAt(work, n - 1);
    // Points are mirrored through the end point, not just repeated, so a straight run continues:
    // pressures 1, 2, 3 get 0, -1 before them. A plain mirror would flatten the ends.
    for (long k = -kKernelHalf; k < n + kKernelHalf; ++k) {
        double value = 0;
        if (k < 0)
            value = 2 * firstPressure - PressureAt(work, -k);
        else if (k >= n)
            value = 2 * lastPressure - PressureAt(work, 2 * (n - 1) - k);
        else
            value = PressureAt(work, k);
        extended[static_cast<std::size_t>(k + kKernelHalf)] = value;
    }
    // The window starts at extended[k], which is point k - 5, so the middle weight falls on point
    // k itself.
    for (long k = keepStart ? kKernelHalf : 0; k < n; ++k) {
        double sum = 0;
        for (int l = 0; l < 11; ++l)
            sum += kKernel[static_cast<std::size_t>(l)] * extended[static_cast<std::size_t>(k + l)];
        *work[static_cast<std::uint16_t>(k)].At(0) = sum;
    }
}
