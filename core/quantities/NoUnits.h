#pragma once
// The empty unit list of the quantities that have no units.

#include "core/units/UnitsTypeList.h"

inline const CUnitsTypeList& NoUnits()
{
    static const CUnitsTypeList none;
    return none;
}
