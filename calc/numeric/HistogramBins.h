#pragma once
// Equal-width bins over a linear or a logarithmic axis, with counters for the
// values below and above the range (the histograms of the service tests).

#include <cstdint>

#include "isotherm/numeric/NumVector.h"

class CHistogramBins {
public:
    enum EScale : std::int32_t { Linear = 0, Logarithmic = 1 };

    CHistogramBins() { Setup(0, 0, 0, Linear); }

    // Low and high are exchanged when low > high; an empty range has no bins.
    // Scale 1 is logarithmic, any other value linear. Clears every counter.
    void Setup(unsigned binCount, double low, double high, int scale);

    // The counter that x belongs to, for the caller to increment: below low
    // the underflow counter, from high on (and wherever the axis position is
    // not a number) the overflow counter, else its bin. A value on an inner
    // edge belongs to the bin above it.
    double& Find(double x);

    // The centre of every bin on the axis, back in x.
    CNumVector<double> BinCentres() const;

    unsigned GetBinCount() const { return m_bins.GetCount(); }
    double GetBin(unsigned i) const { return m_bins[i]; }
    double GetUnderflow() const { return m_underflow; }
    double GetOverflow() const { return m_overflow; }
    double GetLow() const { return m_low; }
    double GetHigh() const { return m_high; }
    int GetScale() const { return m_scale; }

private:
    double ToAxis(double x) const;

    std::int32_t m_scale = Linear;
    double m_low = 0;
    double m_high = 0;
    double m_overflow = 0;
    double m_underflow = 0;
    CNumVector<double> m_bins;
    double m_axisLow = 0;   // low on the axis (ln low on the logarithmic scale)
    double m_axisHigh = 0;  // high on the axis
};
