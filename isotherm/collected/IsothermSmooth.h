#pragma once
// Smoothing of the low-pressure end of an isotherm: the pressures of the points up
// to a relative pressure of 0.1 are read off a smoothed curve of pressure against
// quantity adsorbed; the quantities stay. The smoother is the Akima curve it ends
// built over.

#include <cstdint>

#include "isotherm/numeric/Akima.h"

class CIsothermSmooth : public CAkima {
public:
    CIsothermSmooth() = default;
    ~CIsothermSmooth() override = default;

    // points: (pressure, quantity adsorbed) in the order of measurement. 1 when the
    // low-pressure pressures were replaced, 0 otherwise; a region starting at a
    // pressure of 0 or below shifts every pressure (so the smallest becomes 5e-5)
    // even when the result is 0.
    std::uint16_t Smooth(double po, TDynamicTableBase<CVXPoint, 0>& points);

    // The steps of Smooth, on the resampled work table.
    // Fits log10(P - c) against log10(V) over the points below 0.2 of the top
    // quantity for an offset c on a grid bounded by limit, and replaces those
    // pressures by the best fit when its correlation is above 0.2.
    bool FitLowPressure(TDynamicTableBase<CVXPoint, 0>& work, double limit);
    // The eleven-weight kernel over the pressures, reflected at both ends; with
    // keepStart the first five points stay (they come from the fit).
    void Filter(TDynamicTableBase<CVXPoint, 0>& work, bool keepStart);
};
