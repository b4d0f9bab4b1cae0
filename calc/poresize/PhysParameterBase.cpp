#include "calc/poresize/PhysParameterBase.h"

CPhysParameterBase::CPhysParameterBase(double diameterValue, double zeroEnergyDiameter, double densityValue,
                                       double polarizabilityValue, double susceptibility)
    : diameter(diameterValue),
      diameterAtZeroEnergy(zeroEnergyDiameter),
      density(densityValue),
      polarizability(polarizabilityValue),
      magneticSusceptibility(susceptibility)
{
}

CPhysParameterBase& CPhysParameterBase::operator=(const CPhysParameterBase& other)
{
    diameter = other.diameter;
    diameterAtZeroEnergy = other.diameterAtZeroEnergy;
    density = other.density;
    polarizability = other.polarizability;
    magneticSusceptibility = other.magneticSusceptibility;
    return *this;
}

void CPhysParameterBase::SetDefaults()
{
    diameter = kDefaultDiameter;
    diameterAtZeroEnergy = kDefaultZeroEnergyDiameter;
    density = kDefaultDensity;
    polarizability = kDefaultPolarizability;
    magneticSusceptibility = kDefaultSusceptibility;
}
