#pragma once
// Problems for the non-negative least-squares solver that the tests and the
// benchmark share: random ones, and the system of a DFT fit on a slit-like kernel.

#include <cmath>
#include <cstdint>
#include <random>

#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

namespace nnls_problems {

struct SProblem {
    CNumMatrix<double> a;
    CNumVector<double> b;
};

// Uniform in [0, 1) from the generator's bits, the same on every standard library.
inline double Uniform(std::mt19937_64& random)
{
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

inline double Normal(std::mt19937_64& random)
{
    const double u = 1.0 - Uniform(random);
    const double v = Uniform(random);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

// m x n, entries of A in -1 .. 1, of b in -1 .. 2.
inline SProblem UniformProblem(std::mt19937_64& random, unsigned m, unsigned n)
{
    SProblem p{CNumMatrix<double>(m, n), CNumVector<double>(m)};
    for (unsigned i = 0; i < m; ++i)
        for (unsigned j = 0; j < n; ++j)
            p.a[i][j] = 2 * Uniform(random) - 1;
    for (unsigned i = 0; i < m; ++i)
        p.b[i] = 3 * Uniform(random) - 1;
    return p;
}

// Standard normal entries of A and b.
inline SProblem NormalProblem(std::uint64_t seed, unsigned m, unsigned n)
{
    std::mt19937_64 random(seed);
    SProblem p{CNumMatrix<double>(m, n), CNumVector<double>(m)};
    for (unsigned i = 0; i < m; ++i)
        for (unsigned j = 0; j < n; ++j)
            p.a[i][j] = Normal(random);
    for (unsigned i = 0; i < m; ++i)
        p.b[i] = Normal(random);
    return p;
}

// The system of a DFT fit: a slit-like kernel of `sizes` pore widths (3.5 .. 140 Å)
// at `points` relative pressures (1e-6 .. 1), the isotherm of a log-normal area
// distribution round 20 Å with 1 % noise (none when noise is 0), and with smoothing
// one row per inner width penalising the second difference, scaled as the fit does.
inline SProblem DftSystem(unsigned points, unsigned sizes, double lambda, double noise, std::uint64_t seed = 4850)
{
    std::mt19937_64 random(seed);
    const unsigned smoothing = lambda != 0 && sizes > 2 ? sizes - 2 : 0;
    SProblem p{CNumMatrix<double>(points + smoothing, sizes), CNumVector<double>(points + smoothing)};
    double squares = 0;
    for (unsigned i = 0; i < points; ++i) {
        const double pressure = std::pow(10.0, -6 + 6.0 * i / (points - 1));
        double q = 0;
        for (unsigned j = 0; j < sizes; ++j) {
            const double w = 3.5 * std::pow(40.0, static_cast<double>(j) / (sizes - 1));
            const double ratio = std::exp(-40 / w) / pressure;
            const double k = w * 22414 * 1e4 / (1e8 * 2) / (1 + ratio * ratio);
            p.a[i][j] = k;
            squares += k * k;
            const double x = std::log(w / 20);
            q += k * std::exp(-x * x / 0.5);
        }
        p.b[i] = q * (1 + noise * Normal(random));
    }
    const double f = smoothing > 0 ? std::sqrt(squares / (smoothing * 6.0)) * lambda : 0;
    for (unsigned r = 0; r < smoothing; ++r) {
        CNumVector<double>& row = p.a[points + r];
        for (unsigned j = 0; j < sizes; ++j)
            row[j] = 0;
        row[r] = f;
        row[r + 1] = -2 * f;
        row[r + 2] = f;
        p.b[points + r] = 0;
    }
    return p;
}

}  // namespace nnls_problems
