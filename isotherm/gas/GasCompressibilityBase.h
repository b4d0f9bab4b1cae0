#pragma once
// The gas properties an adsorptive needs -- compressibility factor, saturation
// and sublimation pressure, liquid molar volume and a few constants -- behind
// one interface, so that a table read from a property file and the REFPROP
// binding serve the same callers. Pressures in mmHg, temperatures in K, liquid
// molar volumes in cm3/mol.

class CGasCompressibilityBase {
public:
    virtual ~CGasCompressibilityBase() = default;

    // Z at pressure p and temperature t; a value <= 0 means there is none.
    virtual double Compressibility(double p, double t) const = 0;
    // The saturation (or, when asked, sublimation) pressure at t; false when it
    // cannot be given.
    virtual bool SaturationPressure(double& pressure, double t, bool sublimation) const = 0;
    // The temperature at which the saturation (or sublimation) pressure is p;
    // false when it cannot be given.
    virtual bool SaturationTemperature(double& temperature, double p, bool sublimation) const = 0;
    // 0 when there is no value at t.
    virtual double LiquidMolarVolume(double t) const = 0;
    virtual int GetNumberOfAtoms() const = 0;
    virtual double GetMolecularWeight() const = 0;
    virtual double GetCriticalTemperature() const = 0;
    virtual double GetCriticalPressure() const = 0;
    virtual double GetTriplePointTemperature() const = 0;

    // Z at (p, t); where the table has no value there -- typically just across
    // the condensation line -- Z at the temperature where p saturates, when that
    // lies within 5 K of t. usedT (when given) receives the temperature the
    // answer belongs to. A result <= 0 still means no value (callers take 1).
    double CompressibilityAt(double p, double t, double* usedT = nullptr) const;
};
