#pragma once
// What the generator asks of a reference equation of state: pressure and Z at a
// temperature and density, the gas density at a pressure, the second virial
// coefficient, and the vapour-liquid equilibrium from the equality of pressure and
// chemical potential (no ancillary equations: the tables come from the equation alone).

#include <optional>

namespace gasdata {

struct SEquationOfState;

struct SSaturation {
    double pressure;        // Pa
    double liquidDensity;   // mol/m3
    double vapourDensity;   // mol/m3
};

class CFluidState {
public:
    explicit CFluidState(const SEquationOfState& eos) : m_eos(eos) {}

    // Pa at T (K) and density (mol/m3).
    double Pressure(double temperature, double density) const;
    double Compressibility(double temperature, double density) const;
    // The density of the gas branch at pressure p (Pa): the lowest density at which
    // the isotherm reaches p. Nothing when the isotherm turns back before reaching it.
    std::optional<double> GasDensity(double temperature, double pressure) const;
    // Z of the gas at (T, p).
    std::optional<double> GasCompressibility(double temperature, double pressure) const;
    // B(T) in m3/mol.
    double SecondVirialCoefficient(double temperature) const;
    // Vapour-liquid equilibrium at T below the critical temperature; below the triple
    // point the metastable (supercooled) liquid. Nothing when the equation gives none.
    std::optional<SSaturation> Saturation(double temperature) const;
    // The temperature at which the saturation pressure is p (Pa), searched between the
    // two temperatures.
    std::optional<double> SaturationTemperature(double pressure, double low, double high) const;

private:
    const SEquationOfState& m_eos;
};

}  // namespace gasdata
