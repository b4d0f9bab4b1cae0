#include "calc/poresize/ImportedPoreDistribution.h"

#include <algorithm>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/graph/GraphCurveData.h"

CImportedPoreDistribution::CImportedPoreDistribution(const CNumVector<double>& sizes,
                                                     const CNumVector<double>& increments, double startVolume,
                                                     double endVolume)
    : CPoreDistribution(sizes, increments), m_startVolume(startVolume), m_endVolume(endVolume)
{
}

bool CImportedPoreDistribution::SumsFromFirst() const { return m_startVolume > 0 || m_endVolume == 0; }

bool CImportedPoreDistribution::SumsFromFirst(ESumFrom from) const
{
    const unsigned count = m_boundaries.GetCount();
    if (from == SumAsImported || count < 2)
        return SumsFromFirst();
    const bool firstIsLargest = m_boundaries[0] > m_boundaries[count - 1];
    return firstIsLargest == (from == SumFromLargest);
}

void CImportedPoreDistribution::ExtendedValues(CNumVector<double>& out) const
{
    const unsigned n = m_values.GetCount();
    out.SetSize(n + 1);
    const bool front = SumsFromFirst();
    for (unsigned i = 0; i < n; ++i)
        out[front ? i + 1 : i] = m_values[i];
    out[front ? 0 : n] = front ? m_startVolume : m_endVolume;
}

void CImportedPoreDistribution::GetCumulative(CNumVector<double>& out, bool fromFirst) const
{
    out.SetSize(0);
    if (!IsValid())
        return;
    // A running sum starts from the volume beyond the end it starts at: the start volume
    // in front of the first size, the end volume after the last. Each bin's increment then
    // joins the sum at the size where the bin ends in the summing direction, so that
    // summing against the stored order shifts nothing by a bin.
    const unsigned n = m_values.GetCount();
    const unsigned count = n + 1;
    out.SetSize(count);
    if (fromFirst) {
        double sum = m_startVolume;
        out[0] = sum;
        for (unsigned i = 0; i < n; ++i) {
            sum += m_values[i];
            out[i + 1] = sum;
        }
    } else {
        double sum = m_endVolume;
        out[n] = sum;
        for (unsigned i = n; i-- > 0;) {
            sum += m_values[i];
            out[i] = sum;
        }
    }
}

bool CImportedPoreDistribution::GetCumulativeCurve(CNumVector<double>& x, CNumVector<double>& y,
                                                   bool fromFirst) const
{
    if (!IsValid())
        return false;
    GetCumulative(y, fromFirst);
    x = m_boundaries;
    if (x.GetCount() != y.GetCount()) {
        x.SetSize(0);
        y.SetSize(0);
        return false;
    }
    return true;
}

void CImportedPoreDistribution::GetMidpoints(CNumVector<double>& out) const
{
    if (!IsValid())
        return;
    const unsigned n = m_values.GetCount();
    out.SetSize(n);
    for (unsigned i = 0; i < n; ++i)
        out[i] = (m_boundaries[i] + m_boundaries[i + 1]) / 2;
}

void CImportedPoreDistribution::GetPoints(CNumVector<double>& sizes, CNumVector<double>& values) const
{
    sizes.SetSize(0);
    values.SetSize(0);
    if (!IsValid())
        return;
    sizes = m_boundaries;
    ExtendedValues(values);
}

bool CImportedPoreDistribution::GetDensity(CNumVector<double>& out, bool smooth) const
{
    return Density(out, smooth, PerDiameter);
}

bool CImportedPoreDistribution::GetLogDensity(CNumVector<double>& out, bool smooth) const
{
    return Density(out, smooth, PerDecade);
}

bool CImportedPoreDistribution::Density(CNumVector<double>& out, bool smooth, int mode) const
{
    if (!IsValid())
        return false;
    if (!smooth)
        return ComputeDensity(out, mode);
    CNumVector<double> midpoints;
    GetMidpoints(midpoints);
    return ComputeSmoothedDensity(midpoints, out, mode);
}

bool CImportedPoreDistribution::FillColumns(CRSGraphCurveData& curve, int kind, const CUnitsTypeList& xUnits,
                                            bool smooth, ESumFrom from) const
{
    CDataSetColumn* xColumn = curve.GetColumn(kSlotX);
    CDataSetColumn* yColumn = curve.GetColumn(kSlotY);
    if (xColumn != nullptr)
        xColumn->Clear();
    if (yColumn != nullptr)
        yColumn->Clear();
    if (xColumn == nullptr || yColumn == nullptr || !IsValid())
        return false;

    CNumVector<double> x;
    CNumVector<double> y;
    bool filled = false;
    switch (kind) {
    case CumulativeCurve:
        // As imported, the direction follows the volumes the set carries; over a
        // report's own curve it sums the way that curve does.
        filled = GetCumulativeCurve(x, y, SumsFromFirst(from));
        break;
    case ImportedPoints:
        GetPoints(x, y);
        filled = true;
        break;
    case DensityCurve:
        GetMidpoints(x);
        filled = GetDensity(y, smooth);
        break;
    case LogDensityCurve:
        GetMidpoints(x);
        filled = GetLogDensity(y, smooth);
        break;
    default:
        break;
    }
    if (!filled)
        return false;

    const unsigned count = std::min(x.GetCount(), y.GetCount());
    std::vector<double> shownSizes(count);
    const CBaseUnits& units = GetBaseUnits();
    for (unsigned i = 0; i < count; ++i)
        shownSizes[i] = units.ToDisplay(x[i], xUnits);
    xColumn->AppendValues(shownSizes.data(), count);
    yColumn->AppendValues(y.GetData(), count);
    return true;
}
