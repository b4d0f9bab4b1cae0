#pragma once
// Texts of the analyser's manual-control views: a reading in the user's unit, and the
// rule for showing the vacuum level.

#include "core/text/Str.h"

// The value (base units) as the quantity type shows it, one blank and its unit.
template <class Quantity>
CStr WithUnits(double value)
{
    Quantity quantity;
    quantity.SetRawValue(value);
    return quantity.FormatWithUnits();
}

// The vacuum gauge reads only below 950 with the manifold (or degas) pressure below 2;
// service mode shows it always.
inline bool IsVacuumLevelShown(double level, double pressure, bool serviceMode)
{
    return (level < 950 && pressure < 2) || serviceMode;
}
