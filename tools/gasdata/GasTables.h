#pragma once
// The numbers the shipped files carry, computed from the source table: a gas's property
// table (the contents of its *.FPI file) and the values of its adsorptive record that
// come from its equation of state.

#include <utility>
#include <vector>

struct SGasPropertyData;

namespace gasdata {

struct SGasSource;

// Rounds to the given number of significant digits, so that the files do not depend on
// the last bits of an iterative solution.
double RoundSignificant(double value, int digits);

// The property table of the gas. Throws std::runtime_error when the equation gives no
// saturation where the table needs one.
SGasPropertyData BuildPropertyTable(const SGasSource& gas);

struct SAdsorptiveValues {
    double nonidealityFactor;        // per mmHg, -B/(R T) at the bath temperature
    double densityConversionFactor;  // saturated-liquid molar volume / 22414
    // (Psat mmHg, T K), ten rising pairs round the bath temperature; empty for a gas
    // that does not condense there.
    std::vector<std::pair<double, double>> psatVsT;
};

SAdsorptiveValues ComputeAdsorptiveValues(const SGasSource& gas);

}  // namespace gasdata
