#include "isotherm/IsothermLibrary.h"

#include "isotherm/range/PressureRange.h"

void RegisterIsothermLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterPressureRangeDescription();
}
