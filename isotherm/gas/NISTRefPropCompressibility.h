#pragma once
// An adsorptive's gas properties from REFPROP, behind the same interface as the
// property-file table. It keeps only its fluid's name and the constants read
// once at construction; every call selects its fluid in the one library again,
// so models of different fluids can be used in turn.

#include "core/text/Str.h"
#include "isotherm/gas/GasCompressibilityBase.h"

class CNISTRefProp;

class CNISTRefPropCompressibility : public CGasCompressibilityBase {
public:
    // The fluid whose formula or file name is the adsorptive's name; without one
    // the model is still made, and the library's errors make it answer nothing.
    explicit CNISTRefPropCompressibility(const CStr& adsorptiveName);
    // The same over a binding of the caller's choosing.
    CNISTRefPropCompressibility(const CStr& adsorptiveName, CNISTRefProp& refProp);
    ~CNISTRefPropCompressibility() override = default;

    double Compressibility(double p, double t) const override;
    // False above the critical point or at non-positive values, without asking
    // the library.
    bool SaturationPressure(double& pressure, double t, bool sublimation) const override;
    bool SaturationTemperature(double& temperature, double p, bool sublimation) const override;
    double LiquidMolarVolume(double t) const override;
    int GetNumberOfAtoms() const override { return 1; }
    double GetMolecularWeight() const override { return m_molecularWeight; }
    double GetCriticalTemperature() const override { return m_criticalTemperature; }
    double GetCriticalPressure() const override { return m_criticalPressure; }
    double GetTriplePointTemperature() const override { return m_triplePointTemperature; }

    const CStr& GetFluidName() const { return m_fluidName; }

private:
    CNISTRefProp& m_refProp;
    CStr m_fluidName;
    double m_molecularWeight = 0.0;
    double m_criticalTemperature = 0.0;
    double m_criticalPressure = 0.0;  // mmHg
    double m_triplePointTemperature = 0.0;
};
