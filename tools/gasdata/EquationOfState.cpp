#include "tools/gasdata/EquationOfState.h"

#include <cmath>

namespace gasdata {

Dual ResidualHelmholtz(const SEquationOfState& eos, Dual delta, double tau)
{
    Dual sum;
    for (const SPowerTerm& term : eos.power) {
        Dual part = pow(delta, term.d) * (term.n * std::pow(tau, term.t));
        if (term.l > 0)
            part = part * exp(-pow(delta, term.l));
        sum = sum + part;
    }
    for (const SGaussianTerm& term : eos.gaussian) {
        const Dual offset = delta - term.epsilon;
        const double tauPart = term.n * std::pow(tau, term.t) * std::exp(-term.beta * (tau - term.gamma) * (tau - term.gamma));
        sum = sum + pow(delta, term.d) * exp(-term.eta * (offset * offset)) * tauPart;
    }
    for (const SNonAnalyticTerm& term : eos.nonAnalytic) {
        const Dual squared = (delta - 1) * (delta - 1);
        const Dual theta = (1 - tau) + term.A * pow(squared, 1 / (2 * term.beta));
        const Dual distance = theta * theta + term.B * pow(squared, term.a);
        const Dual psi = exp(-term.C * squared - term.D * (tau - 1) * (tau - 1));
        sum = sum + term.n * pow(distance, term.b) * delta * psi;
    }
    return sum;
}

double IdealGasHeatCapacity(const SEquationOfState& eos, double temperature)
{
    const double tau = eos.criticalTemperature / temperature;
    const SIdealGasHeatCapacity& ideal = eos.idealGas;
    // cv0/R = -tau^2 d2(alpha0)/d(tau)2, term by term.
    double cv = ideal.c0;
    for (std::size_t i = 0; i < ideal.powerN.size(); ++i) {
        const double t = ideal.powerT[i];
        cv -= ideal.powerN[i] * t * (t - 1) * std::pow(tau, t);
    }
    for (std::size_t i = 0; i < ideal.einsteinN.size(); ++i) {
        const double x = ideal.einsteinT[i] * tau;
        const double e = std::exp(-x);
        cv += ideal.einsteinN[i] * x * x * e / ((1 - e) * (1 - e));
    }
    return cv + 1;
}

}  // namespace gasdata
