/*
 * Supplies the shared formatters for SPC values without a quantity type of their own. Each getter
 * returns a reference to its one static object, so a change made through that reference shows
 * wherever the formatter is used. Only the two micropore formatters are given a units type.
 */
#include "spc/variables/SPCFormatters.h"

#include "core/quantities/NumberFormat.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

TFormatter<double>& SPCConstantFormatter()
{
    static TFormatter<double> formatter(1.0, 900.0, 760.0, FixedFormat(10, 6), FixedFormat(10, 6));
    return formatter;
}

TFormatter<double>& SPCCorrelationFormatter()
{
    static TFormatter<double> formatter(0.0, 9.9999999, 0.0, FixedFormat(9, 7), FixedFormat(9, 7));
    return formatter;
}

TFormatter<double>& SPCMicroporeAreaFormatter()
{
    static TFormatter<double> formatter(1e-06, 9999.999999, 1.0, FixedFormat(11, 6), FixedFormat(0, 6),
                                        CUnitsTypeList(SurfaceArea_T::Instance()));
    return formatter;
}

TFormatter<double>& SPCMicroporeVolumeFormatter()
{
    static TFormatter<double> formatter(0.0, 10.0, 0.0, FixedFormat(10, 4), FixedFormat(10, 4),
                                        CUnitsTypeList(Volume_T::Instance()));
    return formatter;
}

TFormatter<double>& SPCUserValueFormatter()
{
    static TFormatter<double> formatter(0.0, 10.0, 0.0, FixedFormat(10, 3), FixedFormat(10, 3));
    return formatter;
}

TFormatter<double>& EmptySPCVariableFormatter()
{
    // Also what GasLibSPCFormatter returns for an id outside its range, so callers always get a
    // usable reference.
    static TFormatter<double> formatter(0.0, 0.0, 0.0, FixedFormat(5, 1), FixedFormat(5, 1));
    return formatter;
}

void BuildSPCFormatters()
{
    // Calling a getter is what constructs its static; a repeated call changes nothing. A formatter
    // missing from this list would still be made, but only at its first use.
    SPCConstantFormatter();
    SPCCorrelationFormatter();
    SPCMicroporeAreaFormatter();
    SPCMicroporeVolumeFormatter();
    SPCUserValueFormatter();
    EmptySPCVariableFormatter();
}
