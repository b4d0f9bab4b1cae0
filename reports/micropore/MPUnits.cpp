/*
 * Converts MP results to the active display units by naming the unit type of each quantity and
 * leaving the arithmetic to the base units.
 */
#include "reports/micropore/MPUnits.h"

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace NMPUnits {

const CUnitsTypeList& LengthUnits()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const CUnitsTypeList units(SmallLength_T::Instance());
    return units;
}

double LengthToDisplay(double value)
{
    return GetBaseUnits().ToDisplay(value, LengthUnits());
}

double PerLengthToDisplay(double value)
{
    return GetBaseUnits().ToDisplay(value, CUnitsTypeList(SmallLength_Inv_T::Instance()));
}

double VolumeDistributionToDisplay(double value)
{
    return GetBaseUnits().ToDisplay(value, CUnitsTypeList(DifferentialVolume_T::Instance()));
}

double AreaDistributionToDisplay(double value)
{
    return GetBaseUnits().ToDisplay(value, CUnitsTypeList(DifferentialArea_T::Instance()));
}

}  // namespace NMPUnits
