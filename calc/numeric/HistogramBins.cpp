/*
 * Sorts values into equal bins on an axis that is x itself or its logarithm. Setup fixes the range
 * and its axis ends, which Find and BinCentres then use to go from x to a bin and back.
 */
#include "calc/numeric/HistogramBins.h"

#include <algorithm>
#include <cmath>
#include <utility>

void CHistogramBins::Setup(unsigned binCount, double low, double high, int scale)
{
    if (low > high)
        std::swap(low, high);
    m_scale = scale;
    m_low = low;
    m_high = high;
    // Without bins Find still works: every x is below low or not below high, or is NaN, so no bin
    // is indexed.
    m_bins.SetSize(low == high ? 0 : binCount);
    m_axisLow = ToAxis(low);
    m_axisHigh = ToAxis(high);
    std::fill(m_bins.begin(), m_bins.end(), 0.0);
    m_overflow = 0;
    m_underflow = 0;
}

double CHistogramBins::ToAxis(double x) const
{
    return m_scale == Logarithmic ? std::log(x) : x;
}

double& CHistogramBins::Find(double x)
{
    if (x < m_low)
        return m_underflow;
    if (x >= m_high)
        return m_overflow;
    const double count = m_bins.GetCount();
    // With 10 bins from 0 to 5 on the linear axis, x = 1.2 gives 2.4, hence bin 2.
    const double position = count * (ToAxis(x) - m_axisLow) / (m_axisHigh - m_axisLow);
    // Converting a NaN or an out-of-range position to an index would be
    // undefined (NaN input, a logarithmic axis reaching down to 0).
    if (!(position < count))
        return m_overflow;
    return m_bins[static_cast<unsigned>(std::max(position, 0.0))];
}

CNumVector<double> CHistogramBins::BinCentres() const
{
    const unsigned count = m_bins.GetCount();
    CNumVector<double> centres(count);
    for (unsigned i = 0; i < count; ++i) {
        const double centre = m_axisLow + (m_axisHigh - m_axisLow) * (i + 0.5) / count;
        centres[i] = m_scale == Logarithmic ? std::exp(centre) : centre;
    }
    return centres;
}
