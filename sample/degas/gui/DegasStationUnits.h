#pragma once
// The networked degassing stations as the degas-conditions editor sees them: how many
// units there are and the conditions a unit holds for one of its ports. The stations are
// started above the sample sections, so the program installs this access at start-up;
// without it there is no unit.

#include <functional>

class CDegasCond;

struct SDegasStationUnits {
    // Units 0 to count - 1 exist.
    std::function<int()> unitCount;
    // Copies the conditions of port (0 to 5) of the unit into the argument; false when the
    // unit has no degas system or holds none for the port.
    std::function<bool(int unit, int port, CDegasCond& into)> portConditions;

    bool IsComplete() const { return unitCount && portConditions; }
};
struct SDegasStationUnitsTag;

void SetDegasStationUnits(SDegasStationUnits units);
const SDegasStationUnits& GetDegasStationUnits();
int DegasStationUnitCount();
