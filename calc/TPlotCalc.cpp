#include "calc/TPlotCalc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/numeric/StatAccumulator.h"
#include "calc/thickness/ThicknessFunction.h"

namespace {
// Slope x g is cm3 of liquid per gram per Å; 1e10 / 1e6 makes it m2/g.
constexpr double kAreaFactor = 1e10 / 1e6;
}  // namespace

CTPlotCalc::CTPlotCalc(const STPlotCalcInput& input)
    : thicknessLow(input.thicknessLow),
      thicknessHigh(input.thicknessHigh),
      densityFactor(input.densityFactor),
      areaCorrection(input.areaCorrection),
      referenceArea(input.referenceArea),
      relativePressures(input.relativePressures),
      quantities(input.quantities)
{
    if (input.thickness == nullptr || !input.thickness->IsValid()) {
        status = NoThicknessCurve;
        return;
    }
    if (relativePressures.size() < 2) {
        status = TooFewPressures;
        return;
    }
    thicknesses.reserve(relativePressures.size());
    for (double x : relativePressures)
        thicknesses.push_back(input.thickness->Evaluate(x));

    // A full-width index: isotherms of more than 65,535 points are counted right.
    CStatAccumulator fit;
    const std::size_t n = std::min(thicknesses.size(), quantities.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double t = thicknesses[i];
        if (thicknessLow <= t && t <= thicknessHigh && quantities[i] >= 0.0)
            fit.Add(t, quantities[i]);
    }
    if (fit.GetCount() < 2) {
        status = TooFewPointsInRange;
        return;
    }
    fit.ScaleToResidualVariance();
    slope = fit.Slope();
    slopeError = std::sqrt(fit.SlopeVariance());
    intercept = fit.Intercept();
    interceptError = std::sqrt(fit.InterceptVariance());
    correlation = fit.Correlation();

    externalArea = densityFactor * slope * kAreaFactor / areaCorrection;
    externalAreaError = densityFactor * slopeError * kAreaFactor / areaCorrection;
    microporeVolume = densityFactor * intercept;
    microporeVolumeError = densityFactor * interceptError;
    microporeArea = referenceArea - externalArea;
    status = referenceArea <= 0.0 ? ComputedNoReferenceArea : Computed;
}
