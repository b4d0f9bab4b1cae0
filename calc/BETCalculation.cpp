/*
 * Turns one isotherm into a BET line fit in a single pass through the constructor. The flags sort
 * the points into a fit set and a set kept for display, and both are transformed alike, but only
 * the fit set reaches the accumulator. Slope and intercept then give area, constant and monolayer
 * quantity, from which the model curve is drawn at every input pressure. Failures leave the
 * numeric results at 0 and are told apart by the status alone.
 */
#include "calc/BETCalculation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/PhysicalConstants.h"
#include "calc/numeric/FitPointChecks.h"
#include "calc/numeric/StatAccumulator.h"

namespace {

// Molar volume 22,414 cm3 STP times 1e18 nm2 per m2.
constexpr double kMolarVolumeArea = 2.2414e22;
// Denominators smaller than this in magnitude are replaced by it.
constexpr double kTinyDenominator = 1e-30;

// The replacement is positive even for a tiny negative d, and NaN passes through because its
// comparison is false.
double SafeDenominator(double d) { return std::fabs(d) < kTinyDenominator ? kTinyDenominator : d; }

void SetValues(CNumVector<double>& target, const std::vector<double>& values)
{
    target.SetSize(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), target.begin());
}

}  // namespace

CNumBETCalculation::CNumBETCalculation() = default;

CNumBETCalculation::CNumBETCalculation(const SBETCalcInput& input)
    : crossSection(input.crossSection),
      relativePressures(input.relativePressures),
      quantities(input.quantities),
      flags(input.flags),
      status(Computed)
{
    // Only the points all three vectors describe.
    const unsigned n = std::min({relativePressures.GetCount(), quantities.GetCount(), flags.GetCount()});
    std::vector<double> fitX, fitQ, otherX, otherQ;
    bool invalidFitPoint = false;
    for (unsigned i = 0; i < n; ++i) {
        const double x = relativePressures[i];
        const short f = flags[i];
        const bool takesPart = (f & FlagTakesPart) != 0;
        const bool inRange = (f & FlagInFitRange) != 0;
        // At 1 and above, 1 - x is zero or negative, so the point joins neither set; either flag
        // is enough to report it.
        if (x >= 1.0) {
            if (takesPart || inRange)
                status = ComputedPointsAtOrAboveOne;
            continue;
        }
        // Only NaN gets here, since it fails both comparisons.
        if (!(x < 1.0)) {
            // NaN: a fit point without a pressure cannot be fitted.
            if (takesPart && inRange)
                invalidFitPoint = true;
            continue;
        }
        if (takesPart && inRange) {
            fitX.push_back(x);
            fitQ.push_back(quantities[i]);
        } else if (takesPart) {
            otherX.push_back(x);
            otherQ.push_back(quantities[i]);
        }
    }
    SetValues(fitPressures, fitX);
    SetValues(fitQuantities, fitQ);
    SetValues(otherPressures, otherX);
    SetValues(otherQuantities, otherQ);

    const auto transform = [](const std::vector<double>& x, const std::vector<double>& q, std::vector<double>& y,
                              std::vector<double>& rouquerol) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            // With x = 0.2 and q = 10 the product is 8, so y is 0.025 and the Rouquerol value 8.
            y.push_back(x[i] / SafeDenominator((1.0 - x[i]) * q[i]));
            rouquerol.push_back((1.0 - x[i]) * q[i]);
        }
    };
    std::vector<double> fitY, fitR, otherY, otherR;
    transform(fitX, fitQ, fitY, fitR);
    transform(otherX, otherQ, otherY, otherR);
    SetValues(fitTransform, fitY);
    SetValues(fitRouquerol, fitR);
    SetValues(otherTransform, otherY);
    SetValues(otherRouquerol, otherR);

    // A fit set whose points share one pressure gives no line, and a quantity or a
    // cross-section that is not a number gives no area: no result, not a meaningless one.
    if (fitX.size() < 2 || invalidFitPoint || !HasTwoDistinctValues(fitX.data(), fitX.size()) ||
        !AllFinite(fitQ.data(), fitQ.size()) || !std::isfinite(crossSection)) {
        // Overwrites a status of ComputedPointsAtOrAboveOne set in the loop, so a failed fit is
        // never reported as computed.
        status = TooFewPoints;
    } else if (!HasAdsorbedQuantity(fitQ.data(), fitQ.size())) {
        status = NothingAdsorbed;
    } else {
        CStatAccumulator fit(static_cast<unsigned>(fitX.size()), fitX.data(), fitY.data());
        // Must precede the variance reads, so that both errors come from the scaled fit.
        fit.ScaleToResidualVariance();
        slope = fit.Slope();
        slopeError = std::sqrt(fit.SlopeVariance());
        intercept = fit.Intercept();
        interceptError = std::sqrt(fit.InterceptVariance());
        correlation = fit.Correlation();
        if (intercept != 0.0) {
            // The sum is the reciprocal of the monolayer quantity. Slope 0.049 and intercept 0.001
            // give 0.05, hence C = 50 and 20 cm3/g; a cross-section of 0.162 then gives about 87
            // m2/g.
            const double sum = slope + intercept;
            surfaceArea = crossSection * kAvogadro / (sum * kMolarVolumeArea);
            surfaceAreaError = std::sqrt(slopeError * slopeError + interceptError * interceptError) * surfaceArea / sum;
            constantC = sum / intercept;
            monolayerQuantity = 1.0 / (constantC * intercept);
        } else {
            status = ZeroIntercept;
        }
    }

    // Runs for failed fits too: C and the monolayer quantity are then 0, so the curve is 0 at
    // every finite pressure.
    curve.SetSize(relativePressures.GetCount());
    for (unsigned i = 0; i < relativePressures.GetCount(); ++i) {
        const double x = relativePressures[i];
        curve[i] = constantC * monolayerQuantity * x /
                   SafeDenominator(((constantC - 1.0) * x + 1.0) * (1.0 - x));
    }
}
