/*
 * Blends two gas records into a third, computing each property on its own, so one can change while
 * the other keeps its old value.
 */
#include "isotherm/gui/AdsorptiveMixture.h"

#include <algorithm>
#include <cmath>

void MixAdsorptiveGases(CAdsorptiveDataSubset::SData& mixture, const CAdsorptiveDataSubset::SData& activeGas,
                        const CAdsorptiveDataSubset::SData& balanceGas)
{
    // A percentage outside 0 to 100 counts as the nearer limit, so 150 gives exactly 1.0 and meets
    // the equality tests below.
    const double f = std::clamp(mixture.activeGasPercent.GetValue() * 0.01, 0.0, 1.0);

    const double cA = activeGas.mfcGasConstant.GetValue();
    const double cB = balanceGas.mfcGasConstant.GetValue();
    if (f == 1.0)
        mixture.mfcGasConstant = cA;
    else if (f == 0.0)
        mixture.mfcGasConstant = cB;
    else if (cA > 0 && cB > 0)
        mixture.mfcGasConstant = (cA * cB) / (cA * (1 - f) + cB * f);

    const double kA = activeGas.thermalConductivity.GetValue();
    const double kB = balanceGas.thermalConductivity.GetValue();
    const double dA = activeGas.hardSphereDiameter;
    const double dB = balanceGas.hardSphereDiameter;
    const double mA = activeGas.molecularWeight.GetValue();
    const double mB = balanceGas.molecularWeight.GetValue();
    if (f == 1.0) {
        mixture.thermalConductivity = kA;
    } else if (f == 0.0) {
        mixture.thermalConductivity = kB;
    } else if (dA > 0 && dB > 0 && mA > 0 && mB > 0) {
        // Both pure cases are gone here, so r is finite and above 0: f = 0.25 gives r = 3.
        const double r = (1 - f) / f;
        const double d = dA + dB;
        const double m = mA + mB;
        // For two identical gases both factors come to 1, and the sum below returns their common
        // conductivity.
        const double phiAB = std::pow(d / (2 * dA), 2) * std::sqrt(m / (2 * mB));
        const double phiBA = std::pow(d / (2 * dB), 2) * std::sqrt(m / (2 * mA));
        mixture.thermalConductivity = kA / (1 + r * phiAB) + kB / (1 + phiBA / r);
    }
}
