#pragma once
// The kinds of degassing device a heating programme is written for. The kind decides
// which of a step's three ramp rates is shown, edited and used. Stored as 16 bits; a
// value read from a file may lie outside the named kinds.

#include <cstdint>

class CStr;

enum EDegasType : std::uint16_t {
    eDegasPrepStation = 0,
    eDegasVacuumStation = 1,
    eDegasVacuumStationII = 2,  // the second vacuum-station model; same ramp rate as 1
    eDegasHeatingMantle = 3,
};

// The kind's name for value trees; the placeholder text for a value outside the kinds.
CStr EnumDisplayText(EDegasType kind);
