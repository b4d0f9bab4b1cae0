#pragma once
// The quantities adsorbed a user imported or typed are hers: the import completes each
// point with the dose that the sample's free space, gas correction and mass turn back
// into her quantity, so any later change of those would recompute it. These tell whether
// the collected data hold such quantities and what a change would do to them, so that
// the change is asked first.

#include <cstddef>
#include <vector>

#include "core/text/Str.h"

class CGasAdsCollectedData;

// Whether the points are the user's own (imported or typed, not measured).
bool HoldsEnteredQuantities(const CGasAdsCollectedData& data);

// The points' relative pressures, quantities adsorbed and pressures at the sample as last
// reduced.
struct SPointQuantities {
    std::vector<double> relative;
    std::vector<double> adsorbed;  // cm3 STP/g
    std::vector<double> pressure;  // mmHg, the column the absolute-pressure reports read
};
SPointQuantities ReadPointQuantities(const CGasAdsCollectedData& data);

// What a recalculation did: how many quantities changed and the point that changed most;
// how many relative pressures changed (a change of p°, temperature or the pressures'
// correction) and the one that changed most.
struct SQuantityChange {
    std::size_t changed = 0;
    std::size_t index = 0;  // of the point that changed most
    double relative = 0.0;
    double before = 0.0;
    double after = 0.0;
    std::size_t relativeChanged = 0;
    double relativeBefore = 0.0;  // of the relative pressure that changed most
    double relativeAfter = 0.0;
    // How many pressures moved apart from their relative pressures (the isotherm's smoothing
    // turned on or off: a pressure that moves with its relative pressure is told by it), and
    // the one that moved most, at its relative pressure.
    std::size_t pressureChanged = 0;
    double pressureRelative = 0.0;
    double pressureBefore = 0.0;
    double pressureAfter = 0.0;
};
// Values that differ by more than the rounding of a completion (a part in 1e9) count as
// changed; a point count that differs changes every point.
SQuantityChange FindQuantityChange(const SPointQuantities& before, const SPointQuantities& after);

// The question asked before such a change stands: how many quantities (and relative
// pressures, and pressures) it recomputes and what becomes of the one that changes most, in
// the units shown. No keeps them.
CStr RecomputeQuantitiesQuestion(const SQuantityChange& change);

// Recalculates the data with recalculate(); when that changed the user's points, the
// question to ask before the change stands; empty otherwise (nothing to ask).
template <class Recalculate>
CStr RecalculateAndDescribeEnteredChange(const CGasAdsCollectedData& data, Recalculate recalculate);

// ---- Template ---------------------------------------------------------------------------------

template <class Recalculate>
CStr RecalculateAndDescribeEnteredChange(const CGasAdsCollectedData& data, Recalculate recalculate)
{
    if (!HoldsEnteredQuantities(data)) {
        recalculate();
        return CStr();
    }
    const SPointQuantities before = ReadPointQuantities(data);
    recalculate();
    const SQuantityChange change = FindQuantityChange(before, ReadPointQuantities(data));
    if (change.changed == 0 && change.relativeChanged == 0 && change.pressureChanged == 0)
        return CStr();
    return RecomputeQuantitiesQuestion(change);
}
