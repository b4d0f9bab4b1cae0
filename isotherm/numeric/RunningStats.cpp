/*
 * Keeps count, sum, sum of squares and extremes of the readings, so that mean and deviation need
 * no stored list; Reset sets the starting values.
 */
#include "isotherm/numeric/RunningStats.h"

#include <cmath>
#include <limits>

void CRunningStats::Reset()
{
    m_count = 0;
    m_sum = 0;
    m_sumOfSquares = 0;
    // Starts at the opposite extremes, so the first finite reading replaces both.
    m_min = std::numeric_limits<double>::max();
    m_max = -std::numeric_limits<double>::max();
}

void CRunningStats::Add(double x)
{
    if (x > m_max)
        m_max = x;
    if (x < m_min)
        m_min = x;
    m_count += 1;
    m_sum += x;
    m_sumOfSquares += x * x;
}

double CRunningStats::Mean() const
{
    return m_count == 0 ? 0.0 : m_sum / m_count;
}

double CRunningStats::StdDev() const
{
    if (m_count == 0)
        return 0.0;
    const double mean = Mean();
    // Divides by the count, not the count less one: 1, 2, 3 give 14/3 - 4 = 0.667.
    const double variance = m_sumOfSquares / m_count - mean * mean;
    // Rounding can leave a tiny negative variance for equal readings.
    return variance > 0 ? std::sqrt(variance) : 0.0;
}

double CRunningStats::RelativeStdDev() const
{
    const double mean = Mean();
    return (m_count > 0 && mean > 0) ? StdDev() / mean : 0.0;
}
