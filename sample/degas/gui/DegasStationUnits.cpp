#include "sample/degas/gui/DegasStationUnits.h"

namespace {
SDegasStationUnits& Units()
{
    static SDegasStationUnits units;
    return units;
}
}  // namespace

void SetDegasStationUnits(SDegasStationUnits units) { Units() = std::move(units); }
const SDegasStationUnits& GetDegasStationUnits() { return Units(); }

int DegasStationUnitCount()
{
    const SDegasStationUnits& units = Units();
    return units.unitCount ? units.unitCount() : 0;
}
