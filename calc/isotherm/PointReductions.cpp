/*
 * Converts the points of an isotherm between measured and reduced quantities, mostly in pairs of a
 * reduction and its inverse: absolute and relative pressure, measured and transpiration-corrected
 * pressure, dosed and adsorbed amount. Each function sizes its output to its main input and works
 * through the points in order. That order matters in three places: a missing Po zeroes the rest,
 * transpiration correction ends at the first point that reaches the threshold, and the
 * compressibility pair changes its gas temperature once and for good. An inverse restores the
 * input only when it gets the same side data as the reduction.
 */
#include "calc/isotherm/PointReductions.h"

#include <algorithm>
#include <cmath>

#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoInfo.h"
#include "isotherm/models/TemperatureInfo.h"

namespace {

// An index past the end reads as zero, so a point without an elapsed time is taken at time 0 and
// one without a pressure at pressure 0.
template <class T>
T At(const CNumVector<T>& values, unsigned i)
{
    return i < values.GetCount() ? values[i] : T{};
}

// Quantity per gram; 0 without a sample (see the header).
double PerGram(double quantity, double mass)
{
    return mass > 0 ? quantity / mass : 0.0;
}

// Quantity of the whole sample from a quantity per gram; 0 without a sample.
double WholeSample(double perGram, double mass)
{
    return mass > 0 ? perGram * mass : 0.0;
}

// p op Po(t) point by point; stops at the first Po not above 0.
template <class Op>
bool ConvertWithPo(CNumVector<double>& out, const CNumVector<double>& values,
                   const CNumVector<std::uint32_t>& elapsedMs, const CPoInfo& po, Op op)
{
    const unsigned n = values.GetCount();
    out.Resize(n);
    for (unsigned i = 0; i < n; ++i) {
        const double p0 = po.GetPoAtTime(At(elapsedMs, i));
        // The negated test also stops at a NaN. With four points and no Po at the third, the
        // output is two converted values and two zeros, and the result is false.
        if (!(p0 > 0)) {
            for (unsigned j = i; j < n; ++j)
                out[j] = 0.0;
            return false;
        }
        out[i] = op(values[i], p0);
    }
    return true;
}

}  // namespace

bool RelativePressuresFromPo(CNumVector<double>& out, const CNumVector<double>& pressures,
                             const CNumVector<std::uint32_t>& elapsedMs, const CPoInfo& po)
{
    // A pressure of 190 at a Po of 760 gives 0.25.
    return ConvertWithPo(out, pressures, elapsedMs, po, [](double p, double p0) { return p / p0; });
}

bool PressuresFromRelativePressures(CNumVector<double>& out, const CNumVector<double>& relativePressures,
                                    const CNumVector<std::uint32_t>& elapsedMs, const CPoInfo& po)
{
    // Here 0.25 at a Po of 760 gives 190 again, provided the same elapsed times are passed.
    return ConvertWithPo(out, relativePressures, elapsedMs, po, [](double p, double p0) { return p * p0; });
}

unsigned CorrectTranspiration(CNumVector<double>& out, const CNumVector<double>& pressures, double tubeDiameter,
                              double molecularDiameter, const CTemperatureInfo& temperatures, double threshold)
{
    const unsigned n = pressures.GetCount();
    out.Resize(n);
    const double cold = temperatures.GetAnalysisTemperature();
    const double warm = temperatures.GetAmbientTemperature();
    double factor = 0.0;
    unsigned i = 0;
    // The scan ends for good at the first point that is not corrected. With a threshold of 0.98
    // and factors of 0.90, 0.97, 0.99 and 0.96, two points are corrected, and the fourth stands
    // although its own factor is below the threshold.
    for (; i < n; ++i) {
        const double corrected = ThermalTranspirationCorrect(pressures[i], tubeDiameter, molecularDiameter, cold,
                                                             warm, &factor);
        // From the first point whose factor reaches the threshold on, the measured pressures stand.
        if (!(factor < threshold))
            break;
        out[i] = corrected;
    }
    const unsigned correctedCount = i;
    for (; i < n; ++i)
        out[i] = pressures[i];
    return correctedCount;
}

void UncorrectTranspiration(CNumVector<double>& out, const CNumVector<double>& corrected, double tubeDiameter,
                            double molecularDiameter, const CTemperatureInfo& temperatures, double threshold)
{
    const unsigned n = corrected.GetCount();
    out.Resize(n);
    const double cold = temperatures.GetAnalysisTemperature();
    const double warm = temperatures.GetAmbientTemperature();
    const auto correct = [&](double measured, double* factor) {
        return ThermalTranspirationCorrect(measured, tubeDiameter, molecularDiameter, cold, warm, factor);
    };
    unsigned i = 0;
    for (; i < n; ++i) {
        const double target = corrected[i];
        double factor = 1.0;
        correct(target, &factor);
        // A pressure whose own factor reaches the threshold is not corrected: it stands, and
        // so do the later ones.
        if (!(factor < threshold)) {
            break;
        }
        // The factor lies between sqrt(cold / warm) (no pressure) and 1, and the corrected
        // pressure grows with the measured one: the measured pressure lies between target
        // and target / sqrt(cold / warm), found by halving.
        const double lowestFactor = std::sqrt(cold / warm);
        // For temperatures of 77 and 300 the lowest factor is about 0.507, so a target of 1 is
        // searched between 1 and about 1.97. Min and max keep the bounds in order when cold is
        // above warm, and a target of 0 makes them equal, which skips the halving.
        double lo = std::min(target, target / lowestFactor);
        double hi = std::max(target, target / lowestFactor);
        for (int step = 0; step < 200 && lo < hi; ++step) {
            const double mid = lo + (hi - lo) / 2;
            // Once lo and hi are neighbouring doubles, the midpoint rounds to one of them and
            // halving gets no further.
            if (mid <= lo || mid >= hi)
                break;
            (correct(mid, nullptr) < target ? lo : hi) = mid;
        }
        // Of the two remaining bounds, the one whose corrected pressure comes closer to the target
        // is taken, and lo on a tie.
        const double measured = std::fabs(correct(lo, nullptr) - target) <= std::fabs(correct(hi, nullptr) - target)
                                    ? lo
                                    : hi;
        out[i] = measured;
        correct(measured, &factor);
        if (!(factor < threshold)) {
            // Stepping past this point keeps its recovered pressure, which the copy loop below
            // would otherwise overwrite with the corrected one.
            ++i;
            break;
        }
    }
    for (; i < n; ++i)
        out[i] = corrected[i];
}

unsigned AdsorbedFromDosedNonideal(CNumVector<double>& out, const CNumVector<double>& dosed,
                                   const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                                   double alpha)
{
    const unsigned n = dosed.GetCount();
    out.Resize(n);
    const double cold = freeSpace.GetColdFreeSpace(true);
    // The free-space gas belongs to the whole dose and not to a gram of sample, so it is
    // subtracted before the division: 10 left over with a mass of 0.5 gives 20 per gram. Without a
    // mass each result is 0.
    for (unsigned i = 0; i < n; ++i)
        out[i] = PerGram(NonidealitySubtract(dosed[i], cold, At(pressures, i), alpha), mass);
    return n;
}

void DosedFromAdsorbedNonideal(CNumVector<double>& out, const CNumVector<double>& adsorbed,
                               const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                               double alpha)
{
    const unsigned n = adsorbed.GetCount();
    out.Resize(n);
    const double cold = freeSpace.GetColdFreeSpace(true);
    // The mass is multiplied in first and the free-space gas added afterwards, the reverse order
    // of AdsorbedFromDosedNonideal. Without a mass the sample's share is 0 and just the free-space
    // term remains.
    for (unsigned i = 0; i < n; ++i)
        out[i] = NonidealityAdd(WholeSample(adsorbed[i], mass), cold, At(pressures, i), alpha);
}

unsigned AdsorbedFromDosedCompressibility(CNumVector<double>& out, const CNumVector<double>& dosed,
                                          const CNumVector<double>& pressures, double mass,
                                          const CFreeSpace& freeSpace, const CTemperatureInfo& temperatures,
                                          const CGasCompressibilityBase& gas, double liquidMolarVolume)
{
    const unsigned n = dosed.GetCount();
    out.Resize(n);
    const double warm = freeSpace.GetWarmFreeSpace(true);
    const double cold = freeSpace.GetColdFreeSpace(true);
    const double analysisT = temperatures.GetAnalysisTemperature();
    // This temperature carries over from point to point and changes at most once. If Z is first
    // missing at point 3, points 0 to 2 use the ambient temperature and those from 3 on the bath
    // temperature, even if the pressure falls again later.
    double gasT = temperatures.GetAmbientTemperature();
    for (unsigned i = 0; i < n; ++i) {
        const double p = At(pressures, i);
        // Past the condensation line of the ambient gas the table has no Z there;
        // from then on the gas is reduced at the bath temperature.
        if (gasT != analysisT && !(gas.CompressibilityAt(p, gasT) > 0))
            gasT = analysisT;
        out[i] = PerGram(
            SubtractFreeSpaceGasCompressible(dosed[i], warm, cold, p, gasT, analysisT, gas, liquidMolarVolume),
            mass);
    }
    return n;
}

void DosedFromAdsorbedCompressibility(CNumVector<double>& out, const CNumVector<double>& adsorbed,
                                      const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                                      const CTemperatureInfo& temperatures, const CGasCompressibilityBase& gas,
                                      double liquidMolarVolume)
{
    const unsigned n = adsorbed.GetCount();
    out.Resize(n);
    const double warm = freeSpace.GetWarmFreeSpace(true);
    const double cold = freeSpace.GetColdFreeSpace(true);
    const double analysisT = temperatures.GetAnalysisTemperature();
    // The change of temperature depends on the pressures, the gas and the two temperatures, not on
    // the amounts. With the same inputs in the same order it therefore falls at the same point as
    // in AdsorbedFromDosedCompressibility.
    double gasT = temperatures.GetAmbientTemperature();
    for (unsigned i = 0; i < n; ++i) {
        const double p = At(pressures, i);
        // The warm zone's gas at the temperature the reduction takes it at (see above).
        if (gasT != analysisT && !(gas.CompressibilityAt(p, gasT) > 0))
            gasT = analysisT;
        out[i] = AddFreeSpaceGasCompressible(WholeSample(adsorbed[i], mass), warm, cold, p, gasT, analysisT, gas,
                                             liquidMolarVolume);
    }
}

unsigned AdsorbedFromDosedFreeSpaceModel(CNumVector<double>& out, const CNumVector<double>& dosed,
                                         const CNumVector<double>& pressures, double mass,
                                         const CFreeSpace& freeSpace, const CTemperatureInfo& temperatures,
                                         double alpha, double correction)
{
    const unsigned n = dosed.GetCount();
    out.Resize(n);
    const double warm = freeSpace.GetWarmFreeSpace(true);
    const double cold = freeSpace.GetColdFreeSpace(true);
    const double factor = freeSpace.GetFreeSpaceFactor();
    const double t = temperatures.GetAnalysisTemperature();
    // Volumes, factor and temperature are read once and hold for the whole curve; the dose and the
    // pressure are what change from point to point.
    for (unsigned i = 0; i < n; ++i)
        out[i] = PerGram(
            SubtractFreeSpaceGasAmount(dosed[i], warm, cold, At(pressures, i), t, alpha, correction, factor), mass);
    return n;
}

void DosedFromAdsorbedFreeSpaceModel(CNumVector<double>& out, const CNumVector<double>& adsorbed,
                                     const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                                     const CTemperatureInfo& temperatures, double alpha, double correction)
{
    const unsigned n = adsorbed.GetCount();
    out.Resize(n);
    const double warm = freeSpace.GetWarmFreeSpace(true);
    const double cold = freeSpace.GetColdFreeSpace(true);
    const double factor = freeSpace.GetFreeSpaceFactor();
    const double t = temperatures.GetAnalysisTemperature();
    // Alpha, correction, mass and pressures must be those given to
    // AdsorbedFromDosedFreeSpaceModel, or the amount added here differs from the one subtracted
    // there.
    for (unsigned i = 0; i < n; ++i)
        out[i] = AddFreeSpaceGasAmount(WholeSample(adsorbed[i], mass), warm, cold, At(pressures, i), t, alpha,
                                       correction, factor);
}
