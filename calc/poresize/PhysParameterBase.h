#pragma once
// The physical parameters of one substance (adsorbent or adsorptive) that the
// Horvath-Kawazoe engine reads: diameter (Å), diameter at zero energy (Å),
// density (atoms or molecules per cm²), polarizability (cm³) and magnetic
// susceptibility (cm³). The report's stored, named entries derive from it.

class CPhysParameterBase {
public:
    static constexpr double kDefaultDiameter = 2.0;
    static constexpr double kDefaultZeroEnergyDiameter = 1.0;
    static constexpr double kDefaultDensity = 1e14;
    static constexpr double kDefaultPolarizability = 1e-24;
    static constexpr double kDefaultSusceptibility = 1e-29;

    CPhysParameterBase() = default;
    CPhysParameterBase(double diameter, double zeroEnergyDiameter, double density, double polarizability,
                       double susceptibility);
    CPhysParameterBase(const CPhysParameterBase&) = default;
    virtual ~CPhysParameterBase() = default;

    // Copies the five values only (a derived entry keeps its own name).
    CPhysParameterBase& operator=(const CPhysParameterBase& other);

    virtual void SetDefaults();

    double diameter = kDefaultDiameter;
    double diameterAtZeroEnergy = kDefaultZeroEnergyDiameter;
    double density = kDefaultDensity;
    double polarizability = kDefaultPolarizability;
    double magneticSusceptibility = kDefaultSusceptibility;
};
