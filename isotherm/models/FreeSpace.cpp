#include "isotherm/models/FreeSpace.h"

#include "isotherm/models/FreeSpaceFromTube.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/TemperatureInfo.h"

namespace {

// The sample's volume reduced at temperature t; nothing at a temperature not above 0,
// where the reduction has no value.
double ReducedVolume(double volume, double t)
{
    return t > 0 ? volume * gas_law::kReferenceTemperature / t : 0.0;
}

}  // namespace

CCalculatedFreeSpace::CCalculatedFreeSpace(const CTemperatureInfo& temperatures, double blankWarm,
                                           double blankCold, double mass, double density, double factor,
                                           double portVolume)
    : CFreeSpace(0.0, 0.0, factor, portVolume)
{
    const double v = SampleVolume(mass, density);
    m_warm = blankWarm - ReducedVolume(v, temperatures.GetAmbientTemperature());
    m_cold = blankCold - ReducedVolume(v, temperatures.GetAnalysisTemperature());
}
