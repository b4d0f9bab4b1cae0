// The inclusive upper bound of absolute pressures: equal as the report shows them counts
// as equal, so a bound typed from a report's text includes the pressure it was read from.

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"

bool DPressureAbs::IsAtMost(const DPressureAbs& other) const
{
    return other.GetValue() > GetValue() || other.GetSecondText() == GetSecondText();
}
