#include "calc/poresize/PoreDistribution.h"

#include <cmath>

#include "calc/poresize/SmoothedDerivative.h"

CPoreDistribution::CPoreDistribution(const CNumVector<double>& boundaries, const CNumVector<double>& values)
{
    if (boundaries.GetCount() >= 1 && boundaries.GetCount() == values.GetCount() + 1) {
        m_boundaries = boundaries;
        m_values = values;
    }
}

bool CPoreDistribution::IsValid() const
{
    return m_boundaries.GetCount() >= 1 && m_boundaries.GetCount() == m_values.GetCount() + 1;
}

void CPoreDistribution::GetCumulative(CNumVector<double>& out, bool fromFirst) const
{
    out.SetSize(0);
    if (!IsValid())
        return;
    const unsigned n = m_values.GetCount();
    out.SetSize(n);
    double sum = 0;
    for (unsigned k = 0; k < n; ++k) {
        const unsigned i = fromFirst ? k : n - 1 - k;
        sum += m_values[i];
        out[i] = sum;
    }
}

bool CPoreDistribution::GetCumulativeCurve(CNumVector<double>& x, CNumVector<double>& y, bool fromFirst) const
{
    if (!IsValid())
        return false;
    GetCumulative(y, fromFirst);
    const unsigned n = m_values.GetCount();
    x.SetSize(n);
    for (unsigned i = 0; i < n; ++i)
        x[i] = m_boundaries[i + 1];
    return true;
}

bool CPoreDistribution::ComputeDensity(CNumVector<double>& out, int mode) const
{
    if (!IsValid())
        return false;
    const unsigned n = m_values.GetCount();
    out.SetSize(n);
    for (unsigned i = 0; i < n; ++i) {
        double width = m_boundaries[i] - m_boundaries[i + 1];
        if (mode == PerDecade) {
            const double ratio = m_boundaries[i] / m_boundaries[i + 1];
            width = ratio > 0 ? std::log10(ratio) : 1e-9;
        }
        out[i] = m_values[i] / width;
    }
    return true;
}

bool CPoreDistribution::ComputeSmoothedDensity(const CNumVector<double>& positions, CNumVector<double>& out,
                                               int mode) const
{
    CNumVector<double> x;
    CNumVector<double> y;
    if (!GetCumulativeCurve(x, y, true))
        return false;
    return SmoothedDerivative(x, y, positions, out, false, mode == PerDecade);
}

bool CBJHPoreDistribution::GetDensity(CNumVector<double>& out, bool smooth) const
{
    return Density(out, smooth, PerDiameter);
}

bool CBJHPoreDistribution::GetLogDensity(CNumVector<double>& out, bool smooth) const
{
    return Density(out, smooth, PerDecade);
}

bool CBJHPoreDistribution::Density(CNumVector<double>& out, bool smooth, int mode) const
{
    if (!IsValid())
        return false;
    if (!smooth)
        return ComputeDensity(out, mode);
    const unsigned n = m_values.GetCount();
    CNumVector<double> positions(n);
    for (unsigned i = 0; i < n; ++i)
        positions[i] = m_boundaries[i + 1];
    return ComputeSmoothedDensity(positions, out, mode);
}

bool CumulativeToIncrements(const CNumVector<double>& x, CNumVector<double>& y, double& start, double& end)
{
    const unsigned n = y.GetCount();
    if (x.GetCount() != n)
        return false;
    unsigned decreases = 0;
    unsigned increases = 0;
    for (unsigned i = 1; i < n; ++i) {
        if (y[i] < y[i - 1])
            ++decreases;
        else if (y[i] > y[i - 1])
            ++increases;
    }
    const bool decreasesCount = decreases >= increases || (3 * decreases >= increases && decreases > 2);
    const bool increasesCount = increases >= decreases || (3 * increases >= decreases && increases > 2);

    bool rising = false;
    if (increases > 0 && decreases > 0) {
        if (decreasesCount && increasesCount)
            return false;
        rising = !decreasesCount;
    } else if (increases > 0) {
        rising = true;
    } else if (decreases == 0) {
        return false;
    }

    CNumVector<double> increments(n - 1);
    for (unsigned i = 0; i + 1 < n; ++i)
        increments[i] = rising ? y[i + 1] - y[i] : y[i] - y[i + 1];
    if (rising) {
        start = y[0];
        end = 0;
    } else {
        end = y[n - 1];
        start = 0;
    }
    y = increments;
    return true;
}
