#pragma once
// A gas property table for the Po model tests: saturation relations given as
// functions, each may refuse (without or with sublimation), and the calls it
// received. A refused lookup leaves NaN in its answer, so a model that used it
// anyway would show.

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "isotherm/gas/GasCompressibilityBase.h"

namespace po_test {

struct SLookup {
    double value;
    bool sublimation;
};

class CFakeGas : public CGasCompressibilityBase {
public:
    using Relation = std::function<double(double)>;

    // Po = psatAtT(T), T = tAtPsat(P); a relation left empty refuses.
    Relation psatAtT;
    Relation tAtPsat;
    // The relations refuse without sublimation (below the triple point).
    bool onlySublimation = false;
    mutable std::vector<SLookup> pressureCalls;
    mutable std::vector<SLookup> temperatureCalls;

    double Compressibility(double, double) const override { return 1.0; }
    bool SaturationPressure(double& pressure, double t, bool sublimation) const override
    {
        pressureCalls.push_back({t, sublimation});
        return Answer(psatAtT, pressure, t, sublimation);
    }
    bool SaturationTemperature(double& temperature, double p, bool sublimation) const override
    {
        temperatureCalls.push_back({p, sublimation});
        return Answer(tAtPsat, temperature, p, sublimation);
    }
    double LiquidMolarVolume(double) const override { return 0.0; }
    int GetNumberOfAtoms() const override { return 2; }
    double GetMolecularWeight() const override { return 28.0134; }
    double GetCriticalTemperature() const override { return 126.2; }
    double GetCriticalPressure() const override { return 25.0; }
    double GetTriplePointTemperature() const override { return 63.15; }

private:
    bool Answer(const Relation& relation, double& out, double in, bool sublimation) const
    {
        out = std::numeric_limits<double>::quiet_NaN();
        if (!relation || (onlySublimation && !sublimation))
            return false;
        out = relation(in);
        return true;
    }
};

}  // namespace po_test
