/*
 * Fits a straight line to points without storing them: adding a pair only updates running sums,
 * and each statistic is worked out from those sums when asked for. The point count and the weight
 * start equal but are kept apart, because scaling divides the weight and the sums by one factor
 * and leaves the count alone. Slope, intercept and correlation are ratios in which that factor
 * cancels; the two variances do not cancel it, so scaling has to come before they are read as
 * squared errors.
 */
#include "calc/numeric/StatAccumulator.h"

#include <algorithm>
#include <cmath>

namespace {

double Ratio(double numerator, double denominator)
{
    return denominator == 0 ? 0.0 : numerator / denominator;
}

}  // namespace

CStatAccumulator::CStatAccumulator(unsigned n, const double* x, const double* y, int model)
{
    Reset(model);
    Add(n, x, y);
}

void CStatAccumulator::Reset(int model)
{
    m_count = 0;
    m_n = 0;
    m_sumX = m_sumXX = m_sumY = m_sumYY = m_sumXY = 0;
    m_model = model == LineThroughOrigin ? LineThroughOrigin : LineWithIntercept;
    m_exactFit = false;
}

void CStatAccumulator::Add(double x, double y)
{
    m_exactFit = false;
    m_count += 1;
    m_n += 1;
    m_sumX += x;
    m_sumXX += x * x;
    m_sumY += y;
    m_sumYY += y * y;
    m_sumXY += x * y;
}

void CStatAccumulator::Add(unsigned n, const double* x, const double* y)
{
    for (unsigned i = 0; i < n; ++i)
        Add(x[i], y[i]);
}

double CStatAccumulator::Denominator() const
{
    // Zero when all x are equal, which makes the intercept model's results 0. For x = 1, 2, 3 it
    // is 3 * 14 - 6 * 6 = 6.
    return m_n * m_sumXX - m_sumX * m_sumX;
}

bool CStatAccumulator::IsTwoPointFit() const
{
    // The weight alone would not do: scaling can bring three points to a weight of 2.
    return m_count == 2 && m_n == 2;
}

double CStatAccumulator::Slope() const
{
    if (m_model == LineThroughOrigin)
        return Ratio(m_sumXY, m_sumXX);
    return Ratio(m_n * m_sumXY - m_sumX * m_sumY, Denominator());
}

double CStatAccumulator::Intercept() const
{
    if (m_model == LineThroughOrigin)
        return 0;
    return Ratio(m_sumY * m_sumXX - m_sumXY * m_sumX, Denominator());
}

double CStatAccumulator::InverseIntercept() const
{
    if (m_model == LineThroughOrigin)
        return 0;
    // The intercept formula with x and y exchanged, so the spread of y is the divisor.
    return Ratio(m_sumX * m_sumYY - m_sumXY * m_sumY, m_n * m_sumYY - m_sumY * m_sumY);
}

double CStatAccumulator::SlopeVariance() const
{
    if (m_exactFit)
        return 0;
    if (m_model == LineThroughOrigin)
        return std::max(0.0, Ratio(1.0, m_sumXX));
    if (IsTwoPointFit())
        return 0;
    return std::max(0.0, Ratio(m_n, Denominator()));
}

double CStatAccumulator::InterceptVariance() const
{
    if (m_model == LineThroughOrigin || IsTwoPointFit() || m_exactFit)
        return 0;
    return std::max(0.0, Ratio(m_sumXX, Denominator()));
}

double CStatAccumulator::ResidualDeviation() const
{
    if (m_n == 0)
        return 0;
    double squares = 0;
    if (m_model == LineThroughOrigin) {
        if (m_sumXX == 0)
            return 0;
        squares = m_sumYY - m_sumXY * m_sumXY / m_sumXX;
    } else {
        // The sum of (y - a x - b)^2 expanded over the kept sums.
        const double a = Slope();
        const double b = Intercept();
        squares = m_sumYY + b * b * m_n + a * a * m_sumXX - 2 * b * m_sumY - 2 * a * m_sumXY
                  + 2 * a * b * m_sumX;
    }
    // Rounding can leave a tiny negative sum for a near-perfect fit; the clamp keeps the root from
    // giving NaN.
    return std::sqrt(std::max(0.0, squares / m_n));
}

double CStatAccumulator::Covariance() const
{
    if (m_n == 0)
        return 0;
    return m_sumXY / m_n - (m_sumY / m_n) * (m_sumX / m_n);
}

double CStatAccumulator::Correlation() const
{
    if (m_n == 0)
        return 0;
    const double meanX = m_sumX / m_n;
    const double meanY = m_sumY / m_n;
    const double varianceX = m_sumXX / m_n - meanX * meanX;
    const double varianceY = m_sumYY / m_n - meanY * meanY;
    const double product = std::max(varianceX, 0.0) * std::max(varianceY, 0.0);
    // Written as a negation so that a NaN product also gives 0.
    if (!(product > 0))
        return 0;
    return Covariance() / std::sqrt(product);
}

void CStatAccumulator::ScaleToResidualVariance()
{
    if (m_count <= 2)
        return;
    const double deviation = ResidualDeviation();
    if (!(deviation > 0)) {
        // Unscaled sums would report the unit-variance errors (0.71 for
        // three points on a line) as if they were measured.
        m_exactFit = true;
        return;
    }
    // The squared residuals' sum over count - 2. Points (0,0), (1,0), (2,3) leave 1.5, so c = 1.5
    // / 1 and the slope variance goes from 0.5 to 0.75. A second call finds c = 1, up to rounding.
    const double c = deviation * deviation * m_n / (m_count - 2);
    m_n /= c;
    m_sumX /= c;
    m_sumXX /= c;
    m_sumY /= c;
    m_sumYY /= c;
    m_sumXY /= c;
}
