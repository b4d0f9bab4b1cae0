/*
 * Asks the base units for the small-length label and for the display value of 1.0, which gives the
 * pages plain factors to multiply base-unit widths and per-width values by.
 */
#include "reports/micropore/HKUnits.h"

#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace NHKUnits {

CStr WidthLabel()
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(SmallLength_T::Instance()), false);
}

double WidthScale()
{
    return GetBaseUnits().ToDisplay(1.0, CUnitsTypeList(SmallLength_T::Instance()));
}

double PerWidthScale()
{
    // Uses the inverse unit type because this factor runs the other way: with nanometres shown, a
    // width of 1 Å scales by 0.1 and a value per Å by 10.
    return GetBaseUnits().ToDisplay(1.0, CUnitsTypeList(SmallLength_Inv_T::Instance()));
}

CStr WithWidthLabel(unsigned int formatId)
{
    return CStr(LoadFormat(formatId) % WidthLabel().ToWide());
}

}  // namespace NHKUnits
