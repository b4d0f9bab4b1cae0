#include "isotherm/models/GasLaw.h"

#include <cmath>

#include "isotherm/gas/GasCompressibilityBase.h"

using namespace gas_law;

namespace {

// Z of the gas at (p, t), with 1 where the gas has no value.
double CompressibilityOrOne(const CGasCompressibilityBase& gas, double p, double t)
{
    const double z = gas.CompressibilityAt(p, t);
    return z > 0 ? z : 1.0;
}

// The share of the adsorbed phase's volume that the gas would fill, 1 - (gas density /
// liquid density): the quantity adsorbed is the excess over it. 1 where the term is left
// out (vm 0), the gas has no Z there, or is as dense as its liquid (no adsorbed phase to
// tell apart).
double AdsorbedPhaseGasShare(double p, double t, const CGasCompressibilityBase& gas, double vm)
{
    if (vm == 0.0)
        return 1.0;
    const double z = gas.CompressibilityAt(p, t);
    if (z <= 0 || t <= 0)
        return 1.0;
    const double liquidShare = 1.0 - p * vm * kReferenceTemperature / (z * kMolarVolumeStp * t * kStandardPressure);
    return liquidShare > 0 ? liquidShare : 1.0;
}

}  // namespace

double FreeSpaceFromExpansion(double v, double p1, double p2, double t)
{
    if (std::abs(p2) < 1e-9 || std::abs(t) < 1e-9)
        return 0.0;
    return v * (p1 / p2 - 1.0) * kReferenceTemperature / t;
}

double StpVolumeFromPVT(double p, double v, double t, const CGasCompressibilityBase& gas)
{
    // Gas at no temperature has no defined amount; 0 keeps infinities out of the results.
    if (std::abs(t) < 1e-9)
        return 0.0;
    const double z = CompressibilityOrOne(gas, p, t);
    return p * v / (z * t) * kReferenceTemperature / kStandardPressure;
}

double NonidealitySubtract(double n, double fs, double p, double alpha)
{
    return n - (1.0 + alpha * p) * fs * p / kStandardPressure;
}

double NonidealityAdd(double n, double fs, double p, double alpha)
{
    return n + (1.0 + alpha * p) * fs * p / kStandardPressure;
}

double ColdZoneFreeSpace(double w, double c, double t, double r)
{
    if (std::abs(t - r) < 1e-6)
        return c;
    double zone = (c - w) / (1.0 - t / r);
    if (c < zone)
        zone = c;
    if (zone < 0)
        zone = 0.0;
    return zone;
}

double FreeSpaceGasAmount(double w, double c, double p, double t, double alpha, double k, double f)
{
    const double zone = ColdZoneFreeSpace(w, c, t, kSplitAmbientTemperature);
    if (t > kCorrectionTemperatureLimit) {
        f = 0.0;
        k = 0.0;
    }
    // Kept in this order of evaluation so results match stored ones to the last bit.
    return (zone * alpha * p * (1.0 - k) + c - zone * f) * (p / kReferenceTemperature) *
           kReferenceTemperature / kStandardPressure;
}

double SubtractFreeSpaceGasAmount(double n, double w, double c, double p, double t, double alpha,
                                  double k, double f)
{
    return n - FreeSpaceGasAmount(w, c, p, t, alpha, k, f);
}

double AddFreeSpaceGasAmount(double n, double w, double c, double p, double t, double alpha, double k,
                             double f)
{
    return n + FreeSpaceGasAmount(w, c, p, t, alpha, k, f);
}

double FreeSpaceGasCompressible(double w, double c, double p, double ta, double t,
                                const CGasCompressibilityBase& gas)
{
    const double zone = ColdZoneFreeSpace(w, c, t, ta);
    const double za = CompressibilityOrOne(gas, p, ta);
    const double zc = CompressibilityOrOne(gas, p, t);
    return p / kStandardPressure * ((c - zone) / za + zone / zc);
}

double SubtractFreeSpaceGasCompressible(double n, double w, double c, double p, double ta, double t,
                                        const CGasCompressibilityBase& gas, double vm)
{
    const double q = n - FreeSpaceGasCompressible(w, c, p, ta, t, gas);
    const double share = AdsorbedPhaseGasShare(p, t, gas, vm);
    return share == 1.0 ? q : q / share;
}

double AddFreeSpaceGasCompressible(double n, double w, double c, double p, double ta, double t,
                                   const CGasCompressibilityBase& gas, double vm)
{
    const double share = AdsorbedPhaseGasShare(p, t, gas, vm);
    return (share == 1.0 ? n : n * share) + FreeSpaceGasCompressible(w, c, p, ta, t, gas);
}

double ThermalTranspirationCorrect(double p, double d, double sigma, double tc, double tw, double* ratio)
{
    double r = 1.0;
    if (p > 0 && tc > 0 && tw > 0) {
        const double x = sigma * sigma * p * d * 1000.0 / (2.33 * (tc + tw) / 2.0);
        const double g = std::sqrt(tc / tw);
        r = 1.0 - (1.0 - g) / ((2.5 * x + 1.0) / (2.0 * x + 1.0) + 0.033 * x * x + 0.245 * x);
    }
    if (ratio)
        *ratio = r;
    return r * p;
}
