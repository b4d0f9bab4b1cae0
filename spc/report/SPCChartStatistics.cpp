/*
 * Computes the chart figures from running sums gathered in one pass over the values. Empty input
 * returns the zeroed structure, and each division or root that could fail is guarded and gives 0
 * instead.
 */
#include "spc/report/SPCChartStatistics.h"

#include <algorithm>
#include <cmath>

// Values 2, 4, 6 have sum 12 and squares 56: mean 4, variance (56 - 3 x 16) / 2 = 4, deviation 2,
// coefficient 0.5.
SControlStatistics ControlStatistics(std::span<const double> values)
{
    SControlStatistics statistics;
    statistics.count = values.size();
    if (values.empty())
        return statistics;
    double sum = 0.0;
    double squares = 0.0;
    for (const double y : values) {
        sum += y;
        squares += y * y;
    }
    const double n = static_cast<double>(values.size());
    statistics.mean = sum / n;
    if (values.size() >= 2) {
        const double variance = (squares - n * statistics.mean * statistics.mean) / (n - 1.0);
        // Rounding can push the variance of nearly equal values just below 0, where the root would
        // be NaN.
        if (variance > 0.0)
            statistics.standardDeviation = std::sqrt(variance);
    }
    statistics.coefficient = statistics.mean != 0.0 ? statistics.standardDeviation / statistics.mean : 0.0;
    return statistics;
}

// For x 1, 2, 3 and y 2, 4, 6, kxx is 2, kyy 8 and kxy 4, which gives slope 2, intercept 0 and
// correlation 1.
SRegressionLine RegressionLine(std::span<const double> x, std::span<const double> y)
{
    SRegressionLine line;
    // Surplus values of a longer span are ignored.
    const std::size_t count = std::min(x.size(), y.size());
    line.count = count;
    if (count == 0)
        return line;
    double sx = 0.0;
    double sy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
        sxy += x[i] * y[i];
    }
    const double n = static_cast<double>(count);
    const double meanX = sx / n;
    const double meanY = sy / n;
    const double kxx = sxx - n * meanX * meanX;
    const double kyy = syy - n * meanY * meanY;
    const double kxy = sxy - n * meanX * meanY;
    line.slope = kxx != 0.0 ? kxy / kxx : 0.0;
    line.intercept = meanY - line.slope * meanX;
    const double deviationX = kxx > 0.0 ? std::sqrt(kxx / n) : 0.0;
    const double deviationY = kyy > 0.0 ? std::sqrt(kyy / n) : 0.0;
    const double product = deviationX * deviationY;
    line.correlation = product != 0.0 ? (kxy / n) / product : 0.0;
    return line;
}
