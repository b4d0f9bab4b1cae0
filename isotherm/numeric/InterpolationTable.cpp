/*
 * Turns pairs in any order into a table with rising, distinct x and evaluates it. SetData does
 * this clean-up and drops the cached slopes; the next Evaluate runs Prepare, which in spline mode
 * fills them, and later calls go straight to the interval lookup. Evaluate is const yet writes
 * these caches and the last interval found, so an object shared between threads needs outside
 * locking.
 */
#include "isotherm/numeric/InterpolationTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "isotherm/numeric/IntervalSearch.h"

CInterpolationTable::CInterpolationTable(int mode) : m_mode(mode) {}

CInterpolationTable::CInterpolationTable(const CNumVector<double>& x, const CNumVector<double>& y, int mode)
    : m_mode(mode)
{
    SetData(x, y);
}

void CInterpolationTable::SetData(const CNumVector<double>& x, const CNumVector<double>& y)
{
    // A y vector shorter than x must not be read past its end.
    const unsigned n = std::min(x.GetCount(), y.GetCount());
    SetData(static_cast<int>(n), x.GetData(), y.GetData());
}

void CInterpolationTable::SetData(int n, const double* x, const double* y)
{
    if (n < 0)
        n = 0;
    m_x.SetSize(static_cast<unsigned>(n));
    m_y.SetSize(static_cast<unsigned>(n));
    std::copy_n(x, n, m_x.GetData());
    std::copy_n(y, n, m_y.GetData());

    bool sorted = true;
    for (int i = 0; i + 1 < n && sorted; ++i)
        sorted = !(m_x[i] > m_x[i + 1]);
    // Input already in order skips this quadratic sort.
    if (!sorted) {
        // Selection by smallest x, the first of equal ones, carrying its y.
        for (int j = 0; j + 1 < n; ++j) {
            int smallest = j;
            for (int k = j + 1; k < n; ++k)
                if (m_x[k] < m_x[smallest])
                    smallest = k;
            if (smallest != j) {
                std::swap(m_x[j], m_x[smallest]);
                std::swap(m_y[j], m_y[smallest]);
            }
        }
    }

    // Equal x: one pair with the mean of the run's y.
    if (n >= 2) {
        // Merges in place: out never passes i, so no unread pair is overwritten. For example, x 1,
        // 2, 2, 3 with y 5, 4, 8, 9 becomes x 1, 2, 3 with y 5, 6, 9. Distinct x keep the later
        // divisions by interval widths from dividing by zero.
        int out = 0;
        for (int i = 0; i < n;) {
            int end = i + 1;
            double sum = m_y[i];
            while (end < n && m_x[end] == m_x[i])
                sum += m_y[end++];
            m_x[out] = m_x[i];
            m_y[out] = sum / (end - i);
            ++out;
            i = end;
        }
        m_x.Resize(static_cast<unsigned>(out));
        m_y.Resize(static_cast<unsigned>(out));
    }

    m_prepared = false;
    m_lastIndex = 0;
    m_slopes.SetSize(0);
    m_derivatives.SetSize(0);
}

void CInterpolationTable::SetMode(int mode)
{
    m_mode = mode;
    m_prepared = false;
    m_slopes.SetSize(0);
    m_derivatives.SetSize(0);
}

int CInterpolationTable::FindIndex(double x) const
{
    m_lastIndex = FindInterval(x, m_x, m_lastIndex);
    return m_lastIndex;
}

void CInterpolationTable::Prepare() const
{
    m_prepared = true;
    // Below two pairs there is no slope to build, and Evaluate answers before it would read one.
    if (m_mode == Spline && m_x.GetCount() >= 2)
        BuildSlopes();
}

void CInterpolationTable::BuildSlopes() const
{
    const int n = static_cast<int>(m_x.GetCount());
    m_slopes.SetSize(static_cast<unsigned>(n + 4));
    m_derivatives.SetSize(static_cast<unsigned>(n));
    CNumVector<double>& m = m_slopes;

    for (int k = 0; k + 1 < n; ++k)
        m[k + 2] = (m_y[k + 1] - m_y[k]) / (m_x[k + 1] - m_x[k]);
    // Past the last interval its slope is repeated rather than extrapolated.
    m[n + 1] = m[n];
    m[n + 2] = m[n];
    if (n >= 3) {
        m[1] = 2 * m[2] - m[3];
        m[0] = 2 * m[1] - m[2];
    } else {
        m[1] = m[2];
        m[0] = m[2];
    }

    for (int i = 0; i < n; ++i) {
        const double d1 = std::fabs(m[i + 1] - m[i]);
        const double d2 = std::fabs(m[i + 3] - m[i + 2]);
        // Each side's slope is weighted by the change of slope on the other side, so the
        // straighter side wins: slopes 1, 1, 3, 5 give d1 = 0, d2 = 2 and a derivative of 1. With
        // no change on either side the weights would give 0/0, hence the mean.
        m_derivatives[i] = (d1 + d2 == 0) ? (m[i + 1] + m[i + 2]) / 2
                                          : (m[i + 2] * d1 + m[i + 1] * d2) / (d1 + d2);
    }
}

double CInterpolationTable::Evaluate(double x) const
{
    if (!m_prepared)
        Prepare();
    const unsigned n = m_x.GetCount();
    if (n == 0)
        return 0.0;
    if (n == 1)
        return m_y[0];
    return m_mode == Spline ? EvaluateSpline(x) : EvaluateLinear(x);
}

double CInterpolationTable::EvaluateLinear(double x) const
{
    const int i = FindIndex(x);
    // Outside the table i is an end interval: points (0, 0) and (1, 2) give 6 at x = 3.
    return m_y[i] + (m_y[i + 1] - m_y[i]) * (x - m_x[i]) / (m_x[i + 1] - m_x[i]);
}

double CInterpolationTable::EvaluateSpline(double x) const
{
    const unsigned n = m_x.GetCount();
    if (x <= m_x[0])
        return m_y[0];
    if (x >= m_x[n - 1])
        return m_y[n - 1];

    const int i = FindIndex(x);
    const double s = m_slopes[i + 2];
    const double t0 = m_derivatives[i];
    const double t1 = m_derivatives[i + 1];
    const double h = m_x[i + 1] - m_x[i];
    const double u = x - m_x[i];
    // Cubic with slope t0 at the left node and t1 at the right; at u = h the terms add up to
    // m_y[i] + s * h, which is the right node's y.
    const double value = m_y[i] + t0 * u + (3 * s - 2 * t0 - t1) * u * u / h
                         + (t0 + t1 - 2 * s) * u * u * u / (h * h);

    // The curve may not overshoot the interval's own end values.
    const double y0 = m_y[i];
    const double y1 = m_y[i + 1];
    // Equal end values take the second return, which then gives exactly y0.
    if (y0 < y1)
        return std::max(y0, std::min(y1, value));
    return std::min(y0, std::max(y1, value));
}
