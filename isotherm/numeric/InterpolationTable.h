#pragma once
// One-dimensional interpolation over (x, y) pairs, linear or by Akima's spline
// (gas tables, thickness curves, isotherm access). The pairs are kept sorted by
// x with equal x merged; the spline's slopes are built on first use and kept
// until the data or the mode changes.

#include "isotherm/numeric/NumVector.h"

class CInterpolationTable {
public:
    // Mode 1 is the spline; any other value interpolates linearly.
    static constexpr int Linear = 0;
    static constexpr int Spline = 1;

    explicit CInterpolationTable(int mode = Linear);
    CInterpolationTable(const CNumVector<double>& x, const CNumVector<double>& y, int mode);

    // Replaces the data with the pairs the two vectors have in common.
    void SetData(const CNumVector<double>& x, const CNumVector<double>& y);
    void SetData(int n, const double* x, const double* y);
    void SetMode(int mode);

    int GetMode() const { return m_mode; }
    int GetCount() const { return static_cast<int>(m_x.GetCount()); }
    double GetX(int i) const { return m_x[i]; }
    double GetY(int i) const { return m_y[i]; }

    // The interpolated y at x: 0 without data, the single y for one pair. Linear
    // mode extrapolates the end intervals; the spline holds the end values.
    double Evaluate(double x) const;

private:
    int FindIndex(double x) const;
    void Prepare() const;
    void BuildSlopes() const;
    double EvaluateLinear(double x) const;
    double EvaluateSpline(double x) const;

    int m_mode = Linear;
    CNumVector<double> m_x;
    CNumVector<double> m_y;
    // Caches of the evaluation: they change no answer.
    mutable int m_lastIndex = 0;
    mutable bool m_prepared = false;
    mutable CNumVector<double> m_slopes;       // count + 4 entries; m[k+2] is interval k's
    mutable CNumVector<double> m_derivatives;  // one per node
};
