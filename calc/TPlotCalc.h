#pragma once
// CTPlotCalc: one isotherm reduced to t-plot results. Every relative pressure is
// turned into a film thickness by the report's thickness curve; the line of the
// quantity adsorbed against t over the chosen thickness range gives the micropore
// volume (intercept) and the external surface area (slope). All work happens in
// the constructor; the status says how far it got.

#include <vector>

class CThicknessFunction;

// What the t-plot report hands the engine.
struct STPlotCalcInput {
    std::vector<double> relativePressures;
    std::vector<double> quantities;  // cm3/g STP
    double densityFactor = 0.0;      // liquid volume per volume of gas at STP
    const CThicknessFunction* thickness = nullptr;  // not owned; may be null
    double thicknessLow = 0.0;                      // Å
    double thicknessHigh = 0.0;                     // Å
    double referenceArea = 0.0;                     // m2/g
    double areaCorrection = 1.0;
};

class CTPlotCalc {
public:
    enum EStatus : int {
        Computed = 0,
        ComputedNoReferenceArea = 1,
        NotComputed = 2,
        TooFewPressures = 3,
        TooFewPointsInRange = 4,
        NoThicknessCurve = 5,
        // No point of the thickness range holds a quantity above 0: nothing to fit.
        NothingAdsorbed = 6,
    };

    CTPlotCalc() = default;
    explicit CTPlotCalc(const STPlotCalcInput& input);

    double slope = 0.0;
    double slopeError = 0.0;
    double intercept = 0.0;
    double interceptError = 0.0;
    double correlation = 0.0;
    double microporeVolume = 0.0;  // cm3/g of liquid
    double microporeVolumeError = 0.0;
    double microporeArea = 0.0;  // m2/g
    double externalArea = 0.0;   // m2/g
    double externalAreaError = 0.0;

    double thicknessLow = 0.0;
    double thicknessHigh = 0.0;
    double densityFactor = 0.0;
    double areaCorrection = 0.0;
    double referenceArea = 0.0;

    std::vector<double> relativePressures;
    std::vector<double> quantities;
    std::vector<double> thicknesses;  // one per pressure; empty when stopped before
    int status = NotComputed;
};
