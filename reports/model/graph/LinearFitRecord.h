#pragma once
// SLinearFit: a least-squares straight line y = slope x + intercept with its statistics,
// as graph overlay lines keep and store it. The fitting operations are defined in
// reports/output/plot/LinearFit.cpp, above the calculation core.

#include <cstdint>
#include <iosfwd>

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

    static constexpr std::size_t kStoredSize = 5 * 8 + 2;
};

// The stored form: the five doubles in member order, then the valid word.
void WriteLinearFit(std::ostream& out, const SLinearFit& fit);
// Reads the stored form; false (stream failed) on a short read.
bool ReadLinearFit(std::istream& in, SLinearFit& fit);
