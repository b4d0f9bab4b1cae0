#include "isotherm/models/PoLookups.h"

#include <cmath>

#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/numeric/PsatVsT.h"

namespace {

bool IsLookupValue(double value)
{
    return std::isfinite(value) && value > 0.0;
}

double Checked(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace

namespace NPoLookup {

double TemperatureAtPsat(const CGasCompressibilityBase& gas, double psat)
{
    if (!IsLookupValue(psat))
        return 0.0;
    double temperature = 0.0;
    return gas.SaturationTemperature(temperature, psat, true) ? Checked(temperature) : 0.0;
}

double TemperatureAtPsat(const CPsatVsT& fit, double psat)
{
    if (!IsLookupValue(psat))
        return 0.0;
    double temperature = 0.0;
    fit.TAtPsat(temperature, psat);
    return Checked(temperature);
}

double PsatAtTemperature(const CGasCompressibilityBase& gas, double temperature)
{
    if (!IsLookupValue(temperature))
        return 0.0;
    double psat = 0.0;
    if (gas.SaturationPressure(psat, temperature, false))
        return Checked(psat);
    psat = 0.0;
    return gas.SaturationPressure(psat, temperature, true) ? Checked(psat) : 0.0;
}

double PsatAtTemperature(const CPsatVsT& fit, double temperature)
{
    if (!IsLookupValue(temperature))
        return 0.0;
    double psat = 0.0;
    fit.PsatAtT(psat, temperature);
    return Checked(psat);
}

}  // namespace NPoLookup
