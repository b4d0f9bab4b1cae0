#include "calc/TPlotCalc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "calc/numeric/FitPointChecks.h"
#include "calc/numeric/StatAccumulator.h"
#include "calc/thickness/ThicknessFunction.h"

namespace {
// Slope x g is cm3 of liquid per gram per Å; 1e10 / 1e6 makes it m2/g.
constexpr double kTPlotAreaFactor = 1e10 / 1e6;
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
    // A point without a pressure, or one in the range whose quantity is not a number,
    // leaves no result; so do points that share one thickness (no line through them)
    // and factors that are not numbers or, the one divided by, not positive.
    std::vector<double> fitT, fitQ;
    bool invalid = !std::isfinite(densityFactor) || !std::isfinite(areaCorrection) || !(areaCorrection > 0) ||
                   !std::isfinite(referenceArea);
    const std::size_t n = std::min(thicknesses.size(), quantities.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double t = thicknesses[i];
        if (!std::isfinite(relativePressures[i]))
            invalid = true;
        if (thicknessLow <= t && t <= thicknessHigh && !(quantities[i] < 0.0)) {
            fitT.push_back(t);
            fitQ.push_back(quantities[i]);
        }
    }
    if (invalid || fitT.size() < 2 || !HasTwoDistinctValues(fitT.data(), fitT.size()) ||
        !AllFinite(fitT.data(), fitT.size()) || !AllFinite(fitQ.data(), fitQ.size())) {
        status = TooFewPointsInRange;
        return;
    }
    if (!HasAdsorbedQuantity(fitQ.data(), fitQ.size())) {
        status = NothingAdsorbed;
        return;
    }
    CStatAccumulator fit(static_cast<unsigned>(fitT.size()), fitT.data(), fitQ.data());
    fit.ScaleToResidualVariance();
    slope = fit.Slope();
    slopeError = std::sqrt(fit.SlopeVariance());
    intercept = fit.Intercept();
    interceptError = std::sqrt(fit.InterceptVariance());
    correlation = fit.Correlation();

    externalArea = densityFactor * slope * kTPlotAreaFactor / areaCorrection;
    externalAreaError = densityFactor * slopeError * kTPlotAreaFactor / areaCorrection;
    microporeVolume = densityFactor * intercept;
    microporeVolumeError = densityFactor * interceptError;
    microporeArea = referenceArea - externalArea;
    status = referenceArea <= 0.0 ? ComputedNoReferenceArea : Computed;
}
