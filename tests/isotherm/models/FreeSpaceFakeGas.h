#pragma once
// A gas whose compressibility the test chooses: a fixed Z, optionally none (0)
// at or above a temperature. Everything else is refused.

#include "isotherm/gas/GasCompressibilityBase.h"

class CFakeGas : public CGasCompressibilityBase {
public:
    explicit CFakeGas(double z, double noValueFromT = 1e300) : m_z(z), m_noValueFromT(noValueFromT) {}

    double Compressibility(double, double t) const override { return t >= m_noValueFromT ? 0.0 : m_z; }
    bool SaturationPressure(double&, double, bool) const override { return false; }
    bool SaturationTemperature(double&, double, bool) const override { return false; }
    double LiquidMolarVolume(double) const override { return 0.0; }
    int GetNumberOfAtoms() const override { return 2; }
    double GetMolecularWeight() const override { return 28.0; }
    double GetCriticalTemperature() const override { return 126.2; }
    double GetCriticalPressure() const override { return 25500.0; }
    double GetTriplePointTemperature() const override { return 63.15; }

private:
    double m_z;
    double m_noValueFromT;
};
