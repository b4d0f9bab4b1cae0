#pragma once
// A reference equation of state in the reduced Helmholtz energy,
// a(T, rho) / (R T) = alpha0(delta, tau) + alphar(delta, tau), delta = rho / rhoc,
// tau = Tc / T, with the residual terms the reference equations for the shipped gases
// use, and the ideal-gas heat capacity that their ideal parts give.

#include <vector>

#include "tools/gasdata/Dual.h"

namespace gasdata {

// n delta^d tau^t, times exp(-delta^l) when l > 0.
struct SPowerTerm {
    double n, t;
    int d, l;
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
struct SGaussianTerm {
    double n, t;
    int d;
    double eta, epsilon, beta, gamma;
};

// n Delta^b delta psi, Delta = theta^2 + B ((delta-1)^2)^a,
// theta = (1 - tau) + A ((delta-1)^2)^(1/(2 beta)), psi = exp(-C (delta-1)^2 - D (tau-1)^2).
struct SNonAnalyticTerm {
    double n, a, b, beta, A, B, C, D;
};

// Isobaric ideal-gas heat capacity: cp0/R = 1 + c0 + sum of the power and
// Planck-Einstein contributions, in the tau of the equation.
struct SIdealGasHeatCapacity {
    double c0 = 1.5;                        // cv0/R of the constant part (a ln tau)
    std::vector<double> powerN, powerT;     // n tau^t in alpha0
    std::vector<double> einsteinN, einsteinT;  // n ln(1 - exp(-t tau)) in alpha0
};

struct SEquationOfState {
    double criticalTemperature;  // K, the reducing temperature
    double criticalDensity;      // mol/m3, the reducing density
    double criticalPressure;     // Pa, as published
    double gasConstant;          // J/(mol K), the equation's own
    double triplePointTemperature;  // K
    std::vector<SPowerTerm> power;
    std::vector<SGaussianTerm> gaussian;
    std::vector<SNonAnalyticTerm> nonAnalytic;
    SIdealGasHeatCapacity idealGas;
};

// alphar and its derivatives with respect to delta at fixed tau.
Dual ResidualHelmholtz(const SEquationOfState& eos, Dual delta, double tau);

// cp0 / R at temperature T.
double IdealGasHeatCapacity(const SEquationOfState& eos, double temperature);

}  // namespace gasdata
