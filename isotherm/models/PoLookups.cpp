/*
 * Wraps the saturation calls of gases and fits so that the Po models get a finite number, with 0
 * for a failed lookup. Inputs are screened before the source is asked, and results are screened
 * again afterwards.
 */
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
    // The fit's return value is left aside on purpose: a pressure beyond the table still yields
    // the temperature at its nearer end.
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
    // Cleared so that nothing the refused call may have written carries over into the sublimation
    // lookup.
    psat = 0.0;
    return gas.SaturationPressure(psat, temperature, true) ? Checked(psat) : 0.0;
}

double PsatAtTemperature(const CPsatVsT& fit, double temperature)
{
    if (!IsLookupValue(temperature))
        return 0.0;
    double psat = 0.0;
    if (fit.PsatAtT(psat, temperature) || fit.GetCount() < 2)
        return Checked(psat);
    // A bath outside the table's temperatures has its own saturation pressure, not that of
    // the table's nearer end: ln Psat goes on falling with 1/T as between the table's end
    // entries (Clausius-Clapeyron).
    const double t0 = fit.GetTemperature(0);
    const double t1 = fit.GetLastTemperature();
    const double p0 = fit.GetPsat(0);
    const double p1 = fit.GetLastPsat();
    // Logarithms and reciprocals need positive ends, and equal end temperatures would make the
    // slope's divisor 0.
    if (!(IsLookupValue(t0) && IsLookupValue(t1) && IsLookupValue(p0) && IsLookupValue(p1)) || t0 == t1)
        return Checked(psat);
    // With ends of 100 mmHg at 80 K and 1000 mmHg at 100 K, the slope is ln 10 / (0.01 - 0.0125),
    // about -921. At 66.67 K, 1/T is 0.015 and the result is 100 x exp(-921 x 0.0025), about 10
    // mmHg.
    const double slope = std::log(p1 / p0) / (1.0 / t1 - 1.0 / t0);
    const double extended = p0 * std::exp(slope * (1.0 / temperature - 1.0 / t0));
    // An exponential that overflows or vanishes to 0 falls back to what the fit itself gave.
    return IsLookupValue(extended) ? extended : Checked(psat);
}

}  // namespace NPoLookup
