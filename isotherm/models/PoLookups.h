#pragma once
// The saturation lookups the Po models make, through a gas's property table or a
// Psat-versus-temperature fit. A lookup the source refuses answers 0, never NaN: a
// Po of 0 is one the relative-pressure computation reports as failed, and an
// analysis temperature of 0 is one the free-space model declines.
//
// A pressure or temperature not above 0 (a reading or a temperature that nothing
// could give) is no value to look up: its lookup answers 0 without asking the
// source, so a missing value never turns into the end of a fit's table.

class CGasCompressibilityBase;
class CPsatVsT;

namespace NPoLookup {

// The temperature at which the gas's saturation pressure, or its sublimation
// pressure, is psat (mmHg).
double TemperatureAtPsat(const CGasCompressibilityBase& gas, double psat);
// The fit's temperature at psat, also where the fit can only give its nearest end.
double TemperatureAtPsat(const CPsatVsT& fit, double psat);

// The gas's saturation pressure at the temperature (K); where the gas refuses it
// (below the triple point), its sublimation pressure.
double PsatAtTemperature(const CGasCompressibilityBase& gas, double temperature);
// The fit's saturation pressure at the temperature, also where the fit can only
// give its nearest end.
double PsatAtTemperature(const CPsatVsT& fit, double temperature);

}  // namespace NPoLookup
