#pragma once
// CNumBETCalculation: one isotherm reduced to a BET surface area. The line fit of
// x / ((1 - x) Q) against x over the points the report selected gives the monolayer
// quantity, the BET constant and the area with their errors; the Rouquerol values
// (1 - x) Q and the model curve are kept for display. All work happens in the
// constructor; the status says what is present.

#include "isotherm/numeric/NumVector.h"

// What the BET report hands the engine.
struct SBETCalcInput {
    CNumVector<double> relativePressures;
    CNumVector<double> quantities;  // cm3/g STP
    CNumVector<short> flags;        // bit 2: takes part; bit 4: inside the fit range
    double crossSection = 0.0;      // molecular cross-sectional area, nm2
};

class CNumBETCalculation {
public:
    enum EStatus : short {
        TooFewPoints = 1,
        Computed = 4,
        ZeroIntercept = 17,
        ComputedPointsAtOrAboveOne = 35,
        // No point of the fit holds a quantity above 0: nothing was adsorbed to fit.
        NothingAdsorbed = 49,
    };
    static constexpr short FlagTakesPart = 2;
    static constexpr short FlagInFitRange = 4;

    CNumBETCalculation();
    explicit CNumBETCalculation(const SBETCalcInput& input);

    double crossSection = 1.0;
    CNumVector<double> relativePressures;
    CNumVector<double> quantities;
    CNumVector<short> flags;

    double surfaceArea = 0.0;  // m2/g
    double surfaceAreaError = 0.0;
    double slope = 0.0;
    double slopeError = 0.0;
    double intercept = 0.0;
    double interceptError = 0.0;
    double constantC = 0.0;
    double monolayerQuantity = 0.0;  // cm3/g STP
    double correlation = 0.0;
    short status = TooFewPoints;

    CNumVector<double> fitQuantities;
    CNumVector<double> fitPressures;
    CNumVector<double> otherQuantities;
    CNumVector<double> otherPressures;
    CNumVector<double> curve;  // model quantity at every input pressure
    CNumVector<double> fitTransform;
    CNumVector<double> otherTransform;
    CNumVector<double> fitRouquerol;
    CNumVector<double> otherRouquerol;

    // Results are present (statuses 4 and 35).
    bool HasResults() const { return (status & 0xF) > 2; }
};
