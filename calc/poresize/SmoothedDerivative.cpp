#include "calc/poresize/SmoothedDerivative.h"

#include <array>
#include <cmath>

#include "calc/numeric/FitPointChecks.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/numeric/NumVector.h"

namespace {

constexpr int kGridSize = 200;
constexpr int kLast = kGridSize - 1;
constexpr int kHalfWidth = 4;
// The least spread of log10 x that is a spread at all: sizes computed alike differ in their
// last digits (about 1e-16 of the size), measured ones by far more than a billionth of a
// decade. Below it the grid step would divide the curve's rounding into a derivative.
constexpr double kLeastDecades = 1e-9;

// log10 of a size; sizes that are not above 0 sit at the floor of the axis.
double LogAxis(double value) { return std::log10(value > 0 ? value : 1e-9); }

// Sample i of the grid, reflected through the end sample beyond either end.
double Sample(const std::array<double, kGridSize>& s, int i)
{
    if (i < 0)
        return 2 * s[0] - s[-i];
    if (i > kLast)
        return 2 * s[kLast] - s[2 * kLast - i];
    return s[i];
}

void FillZeros(unsigned count, CNumVector<double>& out)
{
    out.SetSize(count);
    for (unsigned j = 0; j < count; ++j)
        out[j] = 0;
}

}  // namespace

bool SmoothedDerivative(const CNumVector<double>& x, const CNumVector<double>& y, const CNumVector<double>& positions,
                        CNumVector<double>& out, bool ascending, bool perDecade)
{
    const unsigned n = x.GetCount();
    const unsigned positionCount = positions.GetCount();
    if (n < 2 || y.GetCount() != n || !AllFinite(x.GetData(), n) || !AllFinite(y.GetData(), n)) {
        FillZeros(positionCount, out);
        return false;
    }

    CNumVector<double> u(n);
    CNumVector<double> v(n);
    for (unsigned i = 0; i < n; ++i) {
        const unsigned k = ascending ? i : n - 1 - i;
        u[i] = LogAxis(x[k]);
        v[i] = y[k];
    }
    const double h = (u[n - 1] - u[0]) / kLast;
    // A grid without width, or only the width of rounding (or one made of non-numbers), has
    // no derivative.
    if (!std::isfinite(h) || !(std::fabs(u[n - 1] - u[0]) >= kLeastDecades)) {
        FillZeros(positionCount, out);
        return false;
    }

    const CInterpolationTable curve(u, v, CInterpolationTable::Spline);
    std::array<double, kGridSize> grid{};
    std::array<double, kGridSize> samples{};
    for (int i = 0; i < kGridSize; ++i) {
        grid[i] = u[0] + i * h;
        samples[i] = curve.Evaluate(grid[i]);
    }

    constexpr double kLn10 = 2.302585092994046;
    CNumVector<double> g(kGridSize);
    CNumVector<double> d(kGridSize);
    for (int i = 0; i < kGridSize; ++i) {
        double sum = 0;
        for (int k = 1; k <= kHalfWidth; ++k)
            sum += k * (Sample(samples, i + k) - Sample(samples, i - k));
        const double slope = sum / 60;
        g[i] = grid[i];
        d[i] = perDecade ? slope / h : slope / (std::pow(10.0, grid[i]) * kLn10 * h);
    }

    const CInterpolationTable derivative(g, d, CInterpolationTable::Spline);
    out.SetSize(positionCount);
    for (unsigned j = 0; j < positionCount; ++j) {
        const double value = derivative.Evaluate(LogAxis(positions[j]));
        out[j] = ascending ? value : -value;
    }
    return true;
}
