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
// The fit's saturation pressure at the temperature: the one rule that turns a bath
// temperature into the adsorptive's Po wherever the program or the simulated analyser
// reckons it from the saturation table (the start checks, the measured Po, the Po
// models). Outside the table's temperatures, ln Psat extended along the line through the
// table's end entries over 1/T; a table of one entry (or ends that give no line) answers
// its nearest end.
double PsatAtTemperature(const CPsatVsT& fit, double temperature);

}  // namespace NPoLookup
