#pragma once
// SLinearFit: a least-squares straight line y = slope x + intercept with its statistics,
// as report types fit it over a table of points and hand it to a graph's overlay line
// (which keeps the line itself, not these statistics). The fitting operations are
// defined in reports/output/plot/LinearFit.cpp, above the calculation core.

#include <cstddef>
#include <cstdint>

class CVXPoint;
template <class T, int N>
class TDynamicTableBase;

struct SLinearFit {
    double slope = 0.0;
    double slopeError = 0.0;
    double intercept = 0.0;
    double interceptError = 0.0;
    double correlation = 0.0;
    std::uint16_t valid = 0;  // the fit succeeded

    // Least-squares fit of y on x over count points (x coordinate 0, y coordinate 1):
    // slope, intercept, their standard errors (0 with two points or fewer) and the
    // correlation coefficient. Fewer than one point, or all x equal, fails and leaves
    // the record cleared. Returns valid.
    bool FitPoints(const CVXPoint* points, std::uint32_t count);
    // FitPoints over the whole table; an empty table fails.
    bool Fit(const TDynamicTableBase<CVXPoint, 0>& points);
    // Fit, then, with one weight per point, slope and intercept of the weighted fit
    // (errors and correlation stay the unweighted ones). Weights of another count
    // keep the unweighted line; weights that make the weighted fit impossible too,
    // with the result false.
    bool FitWeighted(const TDynamicTableBase<CVXPoint, 0>& points, const TDynamicTableBase<double, 0>& weights);
};
