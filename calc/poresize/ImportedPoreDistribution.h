#pragma once
// A pore distribution imported from a data file (overlaid on the pore-size
// and micropore reports): n sizes, n − 1 increments, and the volume that
// belongs before the first size (start) or after the last (end). Extended to
// one value per size (the imported points), the start volume goes in front when
// it is above 0 or the end volume is 0; otherwise the end volume is appended. A
// cumulative curve summed from the first size starts from the start volume, one
// summed from the last size from the end volume, whatever the stored order.

#include "calc/poresize/PoreDistribution.h"

class CRSGraphCurveData;
class CUnitsTypeList;

class CImportedPoreDistribution : public CPoreDistribution {
public:
    // The series FillColumns draws.
    enum ESeriesKind : int {
        CumulativeCurve = 0,  // every size with the cumulative volume
        ImportedPoints = 1,   // every size with the value as imported (not summed)
        DensityCurve = 2,     // bin midpoints with dV/dD
        LogDensityCurve = 3,  // bin midpoints with dV/dlog D
    };

    // The direction in which a cumulative curve sums: as the set was imported, or the
    // way the report sums its own curve (from the smallest or the largest size).
    enum ESumFrom : int { SumAsImported = 0, SumFromSmallest = 1, SumFromLargest = 2 };

    CImportedPoreDistribution() = default;
    CImportedPoreDistribution(const CNumVector<double>& sizes, const CNumVector<double>& increments,
                              double startVolume, double endVolume);
    ~CImportedPoreDistribution() override = default;

    void GetCumulative(CNumVector<double>& out, bool fromFirst) const override;
    bool GetDensity(CNumVector<double>& out, bool smooth) const override;
    bool GetLogDensity(CNumVector<double>& out, bool smooth) const override;
    // x := all n sizes; false (both emptied) should the lengths not match.
    bool GetCumulativeCurve(CNumVector<double>& x, CNumVector<double>& y, bool fromFirst) const override;

    // (size_i + size_{i+1}) / 2 for each bin; out left as it was when invalid.
    void GetMidpoints(CNumVector<double>& out) const;
    // All sizes and the values extended to one per size, not summed; two
    // empty outputs when invalid.
    void GetPoints(CNumVector<double>& sizes, CNumVector<double>& values) const;

    // The direction in which the imported values sum up to the curve as it was
    // imported: from the first size unless only an end volume is given.
    bool SumsFromFirst() const;

    // Whether summing in that direction starts at the first stored size.
    bool SumsFromFirst(ESumFrom from) const;

    // Clears the curve's x and y columns and fills them with the series of the
    // kind: sizes in the display units of xUnits, y values in base units. The
    // curve's shape depends only on the distribution, the kind, smooth and the
    // direction a cumulative curve sums in. False, with both columns empty, for an
    // unknown kind, an invalid distribution or a curve without x or y column.
    bool FillColumns(CRSGraphCurveData& curve, int kind, const CUnitsTypeList& xUnits, bool smooth,
                     ESumFrom from = SumAsImported) const;

    double GetStartVolume() const { return m_startVolume; }
    double GetEndVolume() const { return m_endVolume; }
    void SetStartVolume(double volume) { m_startVolume = volume; }
    void SetEndVolume(double volume) { m_endVolume = volume; }

private:
    void ExtendedValues(CNumVector<double>& out) const;
    bool Density(CNumVector<double>& out, bool smooth, int mode) const;

    double m_startVolume = 0;
    double m_endVolume = 0;
};
