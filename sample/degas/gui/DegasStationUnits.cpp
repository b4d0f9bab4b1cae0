/*
 * Keeps the one installed station access in a hook slot; while no unitCount function is set, the
 * unit count is 0.
 */
#include "sample/degas/gui/DegasStationUnits.h"

#include "core/hooks/HookSlot.h"

namespace {
SDegasStationUnits& Units()
{
    return HookSlot<SDegasStationUnits, SDegasStationUnitsTag>();
}
}  // namespace

void SetDegasStationUnits(SDegasStationUnits units) { Units() = std::move(units); }
const SDegasStationUnits& GetDegasStationUnits() { return Units(); }

int DegasStationUnitCount()
{
    const SDegasStationUnits& units = Units();
    return units.unitCount ? units.unitCount() : 0;
}
