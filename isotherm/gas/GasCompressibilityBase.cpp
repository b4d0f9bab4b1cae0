/*
 * Gives the table and other property sources one shared fallback for Z near the condensation line.
 */
#include "isotherm/gas/GasCompressibilityBase.h"

#include <cmath>

namespace {
// How far the saturation temperature may lie from the one asked for.
constexpr double SaturationFallbackRange = 5.0;
}

double CGasCompressibilityBase::CompressibilityAt(double p, double t, double* usedT) const
{
    if (usedT)
        *usedT = t;
    const double z = Compressibility(p, t);
    if (z > 0)
        return z;
    double saturationT = t;
    // The result may go unchecked: saturationT starts as t, so an implementation that leaves it
    // alone merely repeats the first lookup.
    SaturationTemperature(saturationT, p, true);
    if (!std::isfinite(saturationT) || std::fabs(saturationT - t) > SaturationFallbackRange)
        return z;
    if (usedT)
        *usedT = saturationT;
    return Compressibility(p, saturationT);
}
