/*
 * Gives labels and converted values for pore sizes by asking the base units on each call; nothing
 * is kept here. A label takes one unit type, while a pore size needs two, the length unit and the
 * pore dimension.
 */
#include "reports/poresize/BJHUnitLabels.h"

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace NBJHUnits {

namespace {

CUnitsTypeList Compound(const CUnitsType& first, const CUnitsType& second)
{
    CUnitsTypeList units(first);
    units.Add(second);
    return units;
}

}  // namespace

CStr PoreLabel(bool secondForm)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), secondForm);
}

CStr LengthLabel(bool secondForm)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(SmallLength_T::Instance()), secondForm);
}

CStr UnitLabel(const CUnitsTypeList& units, bool secondForm)
{
    return GetBaseUnits().GetLabel(units, secondForm);
}

double PoreToDisplay(double value)
{
    // Both types count here; LengthToDisplay leaves out the pore dimension, so a plain length does
    // not change when pores are shown as radii.
    return GetBaseUnits().ToDisplay(value, Compound(SmallLength_T::Instance(), BJHPoreDim_T::Instance()));
}

double LengthToDisplay(double value)
{
    return GetBaseUnits().ToDisplay(value, CUnitsTypeList(SmallLength_T::Instance()));
}

double PerPoreToDisplay(double value)
{
    // Values per size scale inversely to the size: where 10 Å show as 1 nm, 1 per Å must show as
    // 10 per nm. Hence the inverse types for both parts.
    return GetBaseUnits().ToDisplay(value, Compound(SmallLength_Inv_T::Instance(), BJHPoreDim_Inv_T::Instance()));
}

CStr Filled(unsigned int formatId, const CStr& first)
{
    return CStr(LoadFormat(formatId) % first.ToWide());
}

CStr Filled(unsigned int formatId, const CStr& first, const CStr& second)
{
    return CStr(LoadFormat(formatId) % first.ToWide() % second.ToWide());
}

}  // namespace NBJHUnits
