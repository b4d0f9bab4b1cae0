#pragma once
// A pore-size histogram: n + 1 boundary diameters (Å, in the order of the data)
// and one value per bin (an incremental pore volume or area), with its
// cumulative curve and its density per unit diameter (dV/dD) or per decade
// (dV/dlog D), optionally smoothed. Only a matching pair (at least one
// boundary, one boundary more than values) is kept, so an invalid
// distribution is always the empty one; every operation on it answers false
// (or an empty result) and leaves its outputs as they were.

#include "isotherm/numeric/NumVector.h"

class CPoreDistribution {
public:
    enum EDensityMode : int { PerDiameter = 0, PerDecade = 1 };

    CPoreDistribution() = default;
    CPoreDistribution(const CNumVector<double>& boundaries, const CNumVector<double>& values);
    virtual ~CPoreDistribution() = default;

    bool IsValid() const;

    // out := running sum of the values, from the first bin on (fromFirst) or
    // from the last bin backwards. Emptied first; empty when invalid.
    virtual void GetCumulative(CNumVector<double>& out, bool fromFirst) const;
    // Density per unit diameter / per decade; smoothed through the cumulative
    // curve at the form's own positions when asked.
    virtual bool GetDensity(CNumVector<double>& out, bool smooth) const = 0;
    virtual bool GetLogDensity(CNumVector<double>& out, bool smooth) const = 0;
    // y := GetCumulative(fromFirst); x := boundaries 1 … n.
    virtual bool GetCumulativeCurve(CNumVector<double>& x, CNumVector<double>& y, bool fromFirst) const;

    // out_i = v_i / w_i, w_i the signed bin width in diameter (mode 0) or in
    // decades (mode 1; a ratio not above 0 gives the width 1e-9).
    bool ComputeDensity(CNumVector<double>& out, int mode) const;
    // The derivative of the from-first cumulative curve at positions. False
    // also when the curve cannot be differentiated (fewer than two distinct
    // sizes); out then holds a 0 per position.
    bool ComputeSmoothedDensity(const CNumVector<double>& positions, CNumVector<double>& out, int mode) const;

    unsigned GetBinCount() const { return m_values.GetCount(); }
    const CNumVector<double>& GetBoundaries() const { return m_boundaries; }
    const CNumVector<double>& GetValues() const { return m_values; }

protected:
    CNumVector<double> m_boundaries;
    CNumVector<double> m_values;
};

// The form the BJH engine produces: smoothed densities at boundaries 1 … n.
class CBJHPoreDistribution : public CPoreDistribution {
public:
    using CPoreDistribution::CPoreDistribution;

    bool GetDensity(CNumVector<double>& out, bool smooth) const override;
    bool GetLogDensity(CNumVector<double>& out, bool smooth) const override;

private:
    bool Density(CNumVector<double>& out, bool smooth, int mode) const;
};

// Turns an imported cumulative curve y (rising or falling) into bin increments
// in place, with the volume before the first bin (rising) or after the last
// (falling). x is only compared in length. False, with y, start and end
// untouched, when the lengths differ or the direction is not clear.
bool CumulativeToIncrements(const CNumVector<double>& x, CNumVector<double>& y, double& start, double& end);
