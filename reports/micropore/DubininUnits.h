#pragma once
// A base value of the Dubinin pages in the user's active unit of its unit type.

#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"

class CUnitsType;

namespace NDubininUnits {

inline double ToDisplay(double value, const CUnitsType& type)
{
    return GetBaseUnits().ToDisplay(value, CUnitsTypeList(type));
}

}  // namespace NDubininUnits
