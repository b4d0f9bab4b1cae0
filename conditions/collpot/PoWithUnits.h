#pragma once
// A Po as the run's texts print it: in the user's pressure unit, with the unit.

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"

inline CStr PoWithUnits(double po)
{
    DPoPress shown;
    shown.SetRawValue(po);
    return shown.FormatWithUnits();
}
