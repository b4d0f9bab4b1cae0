#pragma once
// The figures the SPC charts print under their graphs, over the values a graph draws.
// Control chart: mean, sample standard deviation (N - 1), coefficient of variation and
// the control limits around the mean. Regression chart: the least-squares line in the
// population form, its correlation coefficient and the point count.

#include <cstddef>
#include <span>

struct SControlStatistics {
    std::size_t count = 0;
    double mean = 0.0;
    // 0 below two values and when the variance is not above 0.
    double standardDeviation = 0.0;
    // Standard deviation over mean; 0 for a mean of 0.
    double coefficient = 0.0;

    // Mean +/- k x standard deviation: the N-sigma limits, always around the mean.
    double UpperLimit(double k) const { return mean + k * standardDeviation; }
    double LowerLimit(double k) const { return mean - k * standardDeviation; }
};

SControlStatistics ControlStatistics(std::span<const double> values);

struct SRegressionLine {
    std::size_t count = 0;
    // 0 when every x is equal.
    double slope = 0.0;
    double intercept = 0.0;
    // 0 when x or y does not vary.
    double correlation = 0.0;
};

// x and y of the same length.
SRegressionLine RegressionLine(std::span<const double> x, std::span<const double> y);
