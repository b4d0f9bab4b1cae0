/*
 * Computes free spaces by scaling each gas volume by the reference temperature over its own
 * temperature, with the sample's volume taken from the bath part only.
 */
#include "isotherm/models/FreeSpaceFromTube.h"

#include "isotherm/models/GasLaw.h"

using gas_law::kReferenceTemperature;
using gas_law::kSplitAmbientTemperature;

double SampleVolume(double mass, double density)
{
    return density > 0 ? mass / density : 0.0;
}

bool TubeVolumeFreeSpaces(double coldZone, double ambientZone, double sampleVolume, double t,
                          STubeFreeSpaces& out)
{
    // Written as a negation so that a NaN temperature is refused too.
    if (!(t > 0))
        return false;
    const double ambientPart = ambientZone * kReferenceTemperature / kSplitAmbientTemperature;
    out.warm = (coldZone - sampleVolume) * kReferenceTemperature / kSplitAmbientTemperature + ambientPart;
    // With a cold zone of 20, a sample of 1, an ambient zone of 10 and t = 77, this is 19 * 273.15
    // / 77 + 9.17, about 76.57.
    out.cold = (coldZone - sampleVolume) * kReferenceTemperature / t + ambientPart;
    return true;
}

bool EmptyTubeFreeSpaces(double coldZone, double ambientZone, double t, STubeFreeSpaces& out)
{
    if (!(t > 0))
        return false;
    out.warm = (coldZone + ambientZone) * kReferenceTemperature / kSplitAmbientTemperature;
    out.cold = coldZone * kReferenceTemperature / t + ambientZone * kReferenceTemperature / kSplitAmbientTemperature;
    return true;
}

double ColdFreeSpaceFromBlank(double blankCold, double mass, double density, double t)
{
    if (!(density > 0) || !(t > 0))
        return blankCold;
    return blankCold - mass / density * kReferenceTemperature / t;
}
