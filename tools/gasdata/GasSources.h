#pragma once
// The reviewed source table of the shipped gases: for each gas its names, the constants
// an adsorptive file and a gas property file carry, each with where it comes from, and
// the reference equation of state from which the tables are computed.

#include <optional>
#include <string>
#include <vector>

#include "tools/gasdata/EquationOfState.h"

namespace gasdata {

// ln(psub / pt) = (Tt / T) sum a_i (1 - T/Tt)^e_i, below the triple point.
struct SSublimationEquation {
    double triplePointTemperature;  // K
    double triplePointPressure;     // Pa
    std::vector<double> a, e;
    const char* source;
};

struct SGasSource {
    const char* fileName;   // "N2": N2.ADP and N2.FPI
    const char* longName;
    const char* shortName;  // at most 6 characters
    int numberOfAtoms;
    double molecularWeight;       // g/mol
    const char* molecularWeightSource;
    double crossSectionalArea;    // nm2
    const char* crossSectionalAreaSource;
    double hardSphereDiameter;    // angstrom
    const char* hardSphereDiameterSource;
    double thermalConductivity;   // dilute gas at 300 K relative to nitrogen
    const char* thermalConductivitySource;
    double bathTemperature;       // K: the usual analysis bath of this adsorptive
    bool nonCondensing;           // no saturation at the bath temperature
    // Marked for krypton analyses (the analysis with the 10-torr transducer): the
    // analysis window of that kind takes only such an adsorptive, every other refuses it.
    bool kryptonAnalysis;
    // The adsorptive file's nonideality factor, density conversion factor and Psat
    // pairs, when they are fixed values rather than computed (nitrogen keeps the
    // program's reset values).
    bool keepResetValues;
    SEquationOfState equation;
    const char* equationSource;
    // Where the bath lies below the triple point, the liquid's saturation pressure
    // there is an extrapolation of the equation; a Po convention (mmHg at the bath
    // temperature, 0: none) then sets it. Below the triple point ln Psat is the
    // equation's plus a correction that grows linearly in T from 0 at the triple
    // point to the one that meets the convention at the bath temperature.
    double bathPoConvention;
    const char* bathPoConventionSource;
    std::optional<SSublimationEquation> sublimation;
    // The temperature axis of the property file, rising.
    std::vector<double> temperatures;
};

// N2, Ar, Kr, O2, CO2, He, in that order.
const std::vector<SGasSource>& GetGasSources();
const SGasSource* FindGasSource(const std::string& fileName);

// The pressure axis (mmHg) of every property file, above 0, rising.
std::vector<double> GetPressureAxis();

// One mmHg (the torr, 101325/760 Pa) in pascal.
constexpr double PascalPerMmHg = 101325.0 / 760.0;
// The gas constant in the units of the nonideality factor, cm3 mmHg / (mol K).
constexpr double GasConstantCm3MmHg = 62363.6;
// The molar volume of an ideal gas at STP, cm3/mol, of the density conversion factor.
constexpr double MolarVolumeStp = 22414.0;

}  // namespace gasdata
