#include "isotherm/numeric/LeastSquaresHfti.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A dense row-major working copy.
struct SWork {
    int m = 0;
    int n = 0;
    std::vector<double> v;
    double& operator()(int r, int c) { return v[static_cast<std::size_t>(r) * n + c]; }
};

double ColumnNormSquared(SWork& a, int column, int fromRow)
{
    double sum = 0;
    for (int r = fromRow; r < a.m; ++r)
        sum += a(r, column) * a(r, column);
    return sum;
}

// Reflects column j below the diagonal to zero and applies the same reflection
// to the later columns and to c.
void TriangulariseColumn(SWork& a, std::vector<double>& c, int j)
{
    const double sigma = std::sqrt(ColumnNormSquared(a, j, j));
    if (sigma == 0)
        return;
    const double alpha = a(j, j) > 0 ? -sigma : sigma;
    std::vector<double> u(static_cast<std::size_t>(a.m - j));
    for (int r = j; r < a.m; ++r)
        u[r - j] = a(r, j);
    u[0] -= alpha;
    double uu = 0;
    for (double value : u)
        uu += value * value;

    for (int col = j + 1; col < a.n; ++col) {
        double dot = 0;
        for (int r = j; r < a.m; ++r)
            dot += u[r - j] * a(r, col);
        const double f = 2 * dot / uu;
        for (int r = j; r < a.m; ++r)
            a(r, col) -= f * u[r - j];
    }
    double dot = 0;
    for (int r = j; r < a.m; ++r)
        dot += u[r - j] * c[r];
    const double f = 2 * dot / uu;
    for (int r = j; r < a.m; ++r)
        c[r] -= f * u[r - j];

    a(j, j) = alpha;
    for (int r = j + 1; r < a.m; ++r)
        a(r, j) = 0;
}

// A reflection from the right acting on the positions {i, k..n-1}.
struct SRightReflection {
    int i = 0;
    std::vector<double> v;  // v[0] for position i, v[1..] for k..n-1
    double vv = 0;
};

}  // namespace

SHftiResult SolveLeastSquaresHfti(const CNumMatrix<double>& matrix, const CNumVector<double>& b,
                                  CNumVector<double>& x, double relativeTolerance,
                                  double absoluteTolerance)
{
    SWork a;
    a.m = static_cast<int>(matrix.GetRows());
    a.n = static_cast<int>(matrix.GetColumns());
    x.SetSize(static_cast<unsigned>(a.n));
    std::fill(x.begin(), x.end(), 0.0);
    if (a.m == 0 || a.n == 0 || b.GetCount() < static_cast<unsigned>(a.m))
        return {};

    a.v.resize(static_cast<std::size_t>(a.m) * a.n);
    for (int r = 0; r < a.m; ++r)
        for (int col = 0; col < a.n; ++col)
            a(r, col) = matrix.At(r, col);
    std::vector<double> c(b.begin(), b.begin() + a.m);

    const int diagonal = std::min(a.m, a.n);
    std::vector<int> pivot(static_cast<std::size_t>(diagonal));
    for (int j = 0; j < diagonal; ++j) {
        // Bring the column with the largest remaining norm to position j.
        int best = j;
        double bestNorm = ColumnNormSquared(a, j, j);
        for (int col = j + 1; col < a.n; ++col) {
            const double norm = ColumnNormSquared(a, col, j);
            if (norm > bestNorm) {
                best = col;
                bestNorm = norm;
            }
        }
        pivot[j] = best;
        if (best != j)
            for (int r = 0; r < a.m; ++r)
                std::swap(a(r, j), a(r, best));
        TriangulariseColumn(a, c, j);
    }

    const double first = std::fabs(a(0, 0));
    if (!(first >= absoluteTolerance))
        return {};
    const double tau = relativeTolerance * first;
    int rank = 0;
    while (rank < diagonal && std::fabs(a(rank, rank)) > tau)
        ++rank;
    if (rank == 0)
        return {};

    // Lower rank: reflect the trailing columns of the first rank rows away, so
    // that the solution with the trailing part 0 is the one of minimal length.
    const int k = rank;
    std::vector<SRightReflection> reflections;
    if (k < a.n) {
        for (int i = k - 1; i >= 0; --i) {
            SRightReflection h;
            h.i = i;
            h.v.push_back(a(i, i));
            for (int col = k; col < a.n; ++col)
                h.v.push_back(a(i, col));
            double sigma = 0;
            for (double value : h.v)
                sigma += value * value;
            sigma = std::sqrt(sigma);
            if (sigma == 0)
                continue;
            const double alpha = a(i, i) > 0 ? -sigma : sigma;
            h.v[0] -= alpha;
            for (double value : h.v)
                h.vv += value * value;
            for (int r = 0; r < i; ++r) {
                double dot = h.v[0] * a(r, i);
                for (int col = k; col < a.n; ++col)
                    dot += h.v[col - k + 1] * a(r, col);
                const double f = 2 * dot / h.vv;
                a(r, i) -= f * h.v[0];
                for (int col = k; col < a.n; ++col)
                    a(r, col) -= f * h.v[col - k + 1];
            }
            a(i, i) = alpha;
            for (int col = k; col < a.n; ++col)
                a(i, col) = 0;
            reflections.push_back(std::move(h));
        }
    }

    // Back substitution in the leading k x k triangle.
    std::vector<double> z(static_cast<std::size_t>(a.n), 0.0);
    for (int i = k - 1; i >= 0; --i) {
        double sum = c[i];
        for (int col = i + 1; col < k; ++col)
            sum -= a(i, col) * z[col];
        z[i] = sum / a(i, i);
    }

    // Undo the right reflections, the one of row 0 first (they were made from
    // the last row up).
    for (auto it = reflections.rbegin(); it != reflections.rend(); ++it) {
        const SRightReflection& h = *it;
        double dot = h.v[0] * z[h.i];
        for (int col = k; col < a.n; ++col)
            dot += h.v[col - k + 1] * z[col];
        const double f = 2 * dot / h.vv;
        z[h.i] -= f * h.v[0];
        for (int col = k; col < a.n; ++col)
            z[col] -= f * h.v[col - k + 1];
    }

    // Undo the column exchanges, the last first.
    for (int j = diagonal - 1; j >= 0; --j)
        if (pivot[j] != j)
            std::swap(z[j], z[pivot[j]]);

    std::copy(z.begin(), z.end(), x.begin());
    return {true, rank};
}
