// The two Dubinin fits of a data set: the Radushkevich line, the Astakhov line with its
// exponent search, and the Astakhov micropore distribution.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "calc/numeric/FitPointChecks.h"
#include "core/text/Format.h"
#include "isotherm/range/PointBounds.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/output/plot/LinearFit.h"

namespace {

using NMicroporePages::kCompactPathChars;
using NMicroporePages::kOverlayHeaderText;
using NMicroporePages::kOverlayLeadText;

constexpr unsigned int kTooFewPointsText = 5754;
constexpr unsigned int kNothingAdsorbedText = 38467;
constexpr unsigned int kDubininSampleUnusableText = 33059;  // in place of 5071
constexpr unsigned int kRadushkevichTooFewText = 5753;
constexpr unsigned int kNoCoefficientText = 5773;
constexpr unsigned int kAstakhovRangeText = 5756;
constexpr unsigned int kAstakhovRangeFormat = 5757;
constexpr unsigned int kAstakhovInvalidText = 5770;

// 2.303 x the gas constant in kJ/(mol K).
constexpr double kEnergyFactor = 0.01914808623;
constexpr double kAvogadro = 6.02214129e23;
// 22414 cm³ STP per mole times the 1e18 nm² of a m²: an area per molecule in nm² gives m².
constexpr double kScaledMolarVolume = 2.2414e22;
// Upper cap for the stored intercept; the capacity is computed from the uncapped value.
constexpr double kInterceptLimit = 1e10;
constexpr double kEnergyScale = 8969.0;
constexpr double kSearchStep = 0.25;
constexpr double kSearchLowest = 1.0;
constexpr double kSearchHighest = 10.0;
// Lies just above 0.25 / 2^15, so the exponent search ends after 15 sweeps, the last with a step
// of about 0.000015.
constexpr double kSearchFinest = 7.62939454e-6;

const char16_t* const kLessThanThree =
    u"1011- (INTERNAL) Cannot calc. Dubinin values for a data set: less than 3 points.";
const char16_t* const kExponentFailed = u"1013- (INTERNAL) Cannot calculate Astakhov exponent: Least Squares failed.";
const char16_t* const kAstakhovTooFew = u"1015- (INTERNAL) Cannot calculate Dubinin-Astakhov: Fewer than 2 points.";
const char16_t* const kRadushkevichInvalid =
    u"1017- (INTERNAL) Cannot calculate Radushkevich: bad least squares data.";

bool Fit(SLinearFit& fit, const std::vector<CVXPoint>& points)
{
    return fit.FitPoints(points.data(), static_cast<std::uint32_t>(points.size()));
}

// Gamma(1 + t) for 0 <= t <= 1 by the eight-term polynomial.
double GammaOnePlus(double t)
{
    // Evaluated from the highest power down. At t = 1 the coefficients add up to 1, which is
    // Gamma(2). The caller passes 1 / (3p), so the range holds for exponents from 1/3 up.
    static constexpr double kCoefficients[] = {1.0,          -0.577191652, 0.988205891, -0.897056937, 0.918206857,
                                               -0.756704078, 0.482199394,  -0.193527818, 0.035868343};
    double value = 0.0;
    for (int k = 8; k >= 0; --k)
        value = value * t + kCoefficients[k];
    return value;
}

bool OnlyDubinin(const CReportTypeBase* type)
{
    return dynamic_cast<const CDubininReportType*>(type) != nullptr;
}

}  // namespace

namespace NDubinin {

// A value of 0 or less gives 1e-9 instead of minus infinity or NaN, so a point without quantity
// still has a finite ordinate.
double SafeLog(double value)
{
    return value > 0.0 ? std::log10(value) : 1e-9;
}

// The abscissa of both fits. For P/Po = 0.01 and exponent 2, log10(100) = 2 and the result is 4.
double Transformed(double relativePressure, double exponent)
{
    return std::pow(SafeLog(1.0 / relativePressure), exponent);
}

}  // namespace NDubinin

SDubininResult::SDubininResult(std::uint16_t pointCount)
    : count(pointCount),
      daWidth(pointCount + 1u),
      daDifferential(pointCount + 1u),
      daX(pointCount + 1u),
      daUsed(pointCount + 1u),
      drX(pointCount + 1u),
      drUsed(pointCount + 1u),
      logQuantity(pointCount + 1u)
{
}

// The Dubinin options stored with the isotherm itself, which may differ from this object's. Null
// when the isotherm has no such report or one of another type; the dynamic check is what permits
// the static cast.
const CDubininReportType* CDubininReportType::OwnOptions(const GAD& isotherm)
{
    const CReportTypeBase* type = isotherm.GetReportType(kReportNumber);
    return OnlyDubinin(type) ? static_cast<const CDubininReportType*>(type) : nullptr;
}

// Copies what the fits need from each isotherm into m_fitInputs and makes an empty result for each
// data set that can be fitted. An unusable overlay is marked and passed over, its result staying
// null; an unusable sample, index 0, returns false.
bool CDubininReportType::PrepareInputs(GADList& isotherms, unsigned int count)
{
    // Cleared for all data sets, not just the first count, so no result of an earlier run with
    // more overlays survives.
    for (auto& result : m_fitResults)
        result.reset();
    // The per-data-set arrays hold 26 entries: a larger count never reaches past them.
    count = std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataSets)});
    for (unsigned int i = 0; i < count; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (isotherm == nullptr)
            return false;
        if (i > 0) {
            AddError(kOverlayLeadText);
            AddError(CStr(kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars));
        }
        // The coefficient comes from this report's own table by adsorptive name, while the fit
        // ranges below come from the isotherm's options. The fits refuse a coefficient of 0, since
        // they divide by it.
        const double beta = affinityCoefficients.Find(isotherm->AdsorptiveName).GetValue(0);
        m_fitInputs[i].reset();
        const CDubininReportType* own = OwnOptions(*isotherm);
        if (own == nullptr)
            return false;
        auto input = std::make_unique<SDubininInput>();
        input->densityConversion = isotherm->DensityFactor;
        input->crossSectionalArea = isotherm->CrossSectionalArea;
        input->temperature = isotherm->AnalysisTemperature;
        input->affinityCoefficient = beta;
        input->radushkevichRange[0] = own->radushkevichRange[0];
        input->radushkevichRange[1] = own->radushkevichRange[1];
        input->astakhovRange[0] = own->astakhovRange[0];
        input->astakhovRange[1] = own->astakhovRange[1];
        isotherm->GetReportPoints(input->points, NPressureData::relativePressure, *own);
        isotherm->GetReportPoints(input->pressurePoints, NPressureData::correctedPressure, *own);
        std::vector<double> quantities;
        for (const CVXPoint& point : input->points)
            quantities.push_back(point.Y());
        // Points without any quantity adsorbed give level lines of log 0: nothing to fit.
        const bool nothingAdsorbed = !quantities.empty() && !HasAdsorbedQuantity(quantities.data(), quantities.size());
        // Two points are enough here, but CalculateDataSet asks for three, so a data set of two
        // gets a result object and fails there.
        input->hasPoints = input->points.GetCount() > 1 && !nothingAdsorbed ? 1 : 0;
        // Both values are taken out before the move, after which input is null.
        const bool hasPoints = input->hasPoints != 0;
        const std::uint16_t points = input->points.GetCount();
        m_fitInputs[i] = std::move(input);
        if (hasPoints) {
            m_fitResults[i] = std::make_unique<SDubininResult>(points);
            continue;
        }
        m_itemFailed[i] = 1;
        m_anyFailed = 1;
        AddError(nothingAdsorbed ? kNothingAdsorbedText : kTooFewPointsText);
        if (i == 0) {
            AddError(kDubininSampleUnusableText);
            return false;
        }
    }
    return true;
}

// Runs both fits whatever is selected, so either may add errors. The return value counts just the
// analyses switched on in the isotherm's own options: with Radushkevich alone on, a failed
// Astakhov fit does not matter, and with neither on the answer is true.
bool CDubininReportType::CalculateDataSet(const GAD& isotherm, const SDubininInput& input, SDubininResult& result)
{
    if (input.points.GetCount() < 3) {
        AddError(CStr(kLessThanThree));
        return false;
    }
    const CDubininReportType* own = OwnOptions(isotherm);
    if (own == nullptr)
        return false;
    const bool astakhov = CalcAstakhov(input, result);
    const bool radushkevich = CalcRadushkevich(input, result);
    bool ok = true;
    if (own->On(DUBAstakhov))
        ok = astakhov;
    if (own->On(DUBRadushkevich))
        ok = ok && radushkevich;
    return ok;
}

// Fits log10 of the quantity against log10(Po/P) squared over the points in range. The intercept
// gives the capacity and the slope the energy. On failure the capacity and the values after it are
// not written.
bool CDubininReportType::CalcRadushkevich(const SDubininInput& input, SDubininResult& result)
{
    const double lo = input.radushkevichRange[0];
    const double hi = input.radushkevichRange[1];
    // Bounded by both sizes, because the result arrays were made for result.count points.
    const std::uint16_t n = std::min(input.points.GetCount(), result.count);
    result.drCount = 0;
    if (n < 2) {
        AddError(kRadushkevichTooFewText);
        return false;
    }
    const double beta = input.affinityCoefficient;
    if (beta == 0.0) {
        AddError(kNoCoefficientText);
        return false;
    }
    std::vector<CVXPoint> line;
    for (std::uint16_t j = 0; j < n; ++j) {
        const CVXPoint& point = input.points[j];
        // Transformed values are stored for all points, in range or not; drUsed tells which of
        // them entered the line.
        result.drX[j] = NDubinin::Transformed(point.X(), 2.0);
        result.logQuantity[j] = NDubinin::SafeLog(point.Y());
        const bool used = IsWithinAtStoredPrecision(point.X(), lo, hi);
        result.drUsed[j] = used ? 1 : 0;
        if (used)
            line.emplace_back(result.drX[j], result.logQuantity[j]);
    }
    result.drCount = static_cast<std::uint16_t>(line.size());
    SLinearFit fit;
    // A level line would give an infinite energy: no more valid than no line.
    if (!Fit(fit, line) || fit.slope == 0.0) {
        AddError(CStr(kRadushkevichInvalid));
        return false;
    }
    result.drCapacity = std::pow(10.0, fit.intercept);
    result.drVolume = result.drCapacity * input.densityConversion;
    // The intercept is a logarithm, so its error acts as a factor: an error of 0.01 gives 10^0.01
    // - 1, about 2.3 % of the volume.
    result.drVolumeError = (std::pow(10.0, fit.interceptError) - 1.0) * result.drVolume;
    // At 77 K with slope -0.1 and coefficient 0.33 this is 1.474 / 0.480 / 0.33, about 9.3 kJ/mol.
    result.drEnergy = kEnergyFactor * input.temperature / std::sqrt(2.303 * std::fabs(fit.slope)) / beta;
    // A capacity of 100 with an area of 0.162 nm² per molecule gives about 435 m².
    result.drSurfaceArea = input.crossSectionalArea * result.drCapacity * kAvogadro / kScaledMolarVolume;
    result.drSlope = fit.slope;
    result.drSlopeError = fit.slopeError;
    result.drIntercept = std::min(fit.intercept, kInterceptLimit);
    result.drInterceptError = fit.interceptError;
    result.drCorrelation = std::fabs(fit.correlation);
    return true;
}

// Finds or takes the exponent, fits the line, then derives the energy and the pore distribution
// from it. Whether to search, and the fixed exponent, come from this report's options, while the
// range comes from the input.
bool CDubininReportType::CalcAstakhov(const SDubininInput& input, SDubininResult& result)
{
    const double lo = input.astakhovRange[0];
    const double hi = input.astakhovRange[1];
    const std::uint16_t n = std::min(input.points.GetCount(), result.count);
    result.daCount = 0;
    // The exponent of the last successful fit stands in until one is chosen. It remains when the
    // search has too few points, and daX is then still computed with it.
    result.daExponent = m_workingExponent;
    m_searchFits = 0;
    if (n < 2) {
        AddError(CStr(kAstakhovTooFew));
        return false;
    }
    const double beta = input.affinityCoefficient;
    if (beta == 0.0) {
        AddError(kNoCoefficientText);
        return false;
    }
    const auto inRange = [&](std::uint16_t j) { return IsWithinAtStoredPrecision(input.points[j].X(), lo, hi); };
    SLinearFit fit;
    bool fitted = false;
    if (On(DUBOptimizeExponent)) {
        // Holds the logarithms of the points in range once, so that each try needs just a power of
        // u.
        std::vector<double> u;
        std::vector<double> y;
        for (std::uint16_t j = 0; j < n; ++j) {
            result.daUsed[j] = inRange(j) ? 1 : 0;
            if (result.daUsed[j] != 0) {
                u.push_back(NDubinin::SafeLog(1.0 / input.points[j].X()));
                y.push_back(NDubinin::SafeLog(input.points[j].Y()));
            }
        }
        result.daCount = static_cast<std::uint16_t>(u.size());
        if (u.size() < 3) {
            AddError(kAstakhovRangeText);
            AddError(CStr(LoadFormat(kAstakhovRangeFormat) % lo % hi));
        } else {
            double step = kSearchStep;
            double lower = kSearchLowest;
            double upper = kSearchHighest;
            double best = 0.0;
            double bestCorrelation = 0.0;
            std::vector<CVXPoint> line(u.size());
            // The first sweep tries 1 to 10 in steps of 0.25, 37 fits. Each later sweep halves the
            // step and looks one step to either side of the best: after 2.25 it tries 2.125 and
            // 2.375.
            do {
                for (int k = 0;; ++k) {
                    const double p = lower + k * step;
                    if (p > upper)
                        break;
                    // The best exponent has its correlation already. The initial 0 matches no try,
                    // as the search begins at 1.
                    if (p == best)
                        continue;
                    for (std::size_t i = 0; i < u.size(); ++i)
                        line[i] = CVXPoint(std::pow(u[i], p), y[i]);
                    ++m_searchFits;
                    if (!Fit(fit, line)) {
                        AddError(CStr(kExponentFailed));
                        return false;
                    }
                    // The absolute value is compared because the sign of the correlation follows
                    // the slope. On a tie the exponent tried first stays.
                    if (std::fabs(fit.correlation) > bestCorrelation) {
                        best = p;
                        bestCorrelation = std::fabs(fit.correlation);
                    }
                }
                step /= 2.0;
                // Keeps the window inside 1 to 10: with 1 as the best, the next sweep tries just
                // 1.125.
                lower = std::max(best - step, kSearchLowest);
                upper = std::min(best + step, kSearchHighest);
            } while (step > kSearchFinest);
            // The line stays that of the last try; the correlation and the exponent are the best.
            fitted = true;
            fit.correlation = bestCorrelation;
            result.daCorrelation = bestCorrelation;
            result.daExponent = best;
        }
    } else {
        const double p = astakhovExponent[DUBExponent];
        result.daExponent = p;
        std::vector<CVXPoint> line;
        for (std::uint16_t j = 0; j < n; ++j) {
            result.daUsed[j] = inRange(j) ? 1 : 0;
            if (result.daUsed[j] != 0)
                line.emplace_back(NDubinin::Transformed(input.points[j].X(), p),
                                  NDubinin::SafeLog(input.points[j].Y()));
        }
        result.daCount = static_cast<std::uint16_t>(line.size());
        // With fewer than three points fitted stays false, and the check below reports the line as
        // invalid.
        if (line.size() >= 3) {
            fitted = Fit(fit, line);
            result.daCorrelation = std::fabs(fit.correlation);
        }
    }
    const double limit = std::log(DBL_MAX);
    // A level line would give an infinite energy and a distribution of 0 x infinity.
    const bool valid = fitted && fit.valid != 0 && fit.slope != 0.0 && fit.slope <= limit &&
                       fit.intercept <= limit && fit.interceptError <= limit && result.daCount >= 3;
    if (valid) {
        result.daSlope = fit.slope;
        result.daSlopeError = fit.slopeError;
        result.daIntercept = std::min(fit.intercept, kInterceptLimit);
        result.daInterceptError = fit.interceptError;
    } else {
        AddError(kAstakhovInvalidText);
        result.daSlope = result.daSlopeError = result.daIntercept = result.daInterceptError = 0.0;
        result.daCorrelation = 0.0;
    }
    const double p = result.daExponent;
    // Filled before the invalid line returns, so the transformed points are available even without
    // a fit.
    for (std::uint16_t j = 0; j < n; ++j) {
        result.daX[j] = NDubinin::Transformed(input.points[j].X(), p);
        result.logQuantity[j] = NDubinin::SafeLog(input.points[j].Y());
    }
    if (!valid)
        return false;
    // The formulas below divide by p.
    if (p == 0.0) {
        AddError(CStr(kExponentFailed));
        return false;
    }
    const double capacity = std::pow(10.0, fit.intercept);
    const double volume = capacity * input.densityConversion;
    result.daCapacity = capacity;
    result.daVolume = volume;
    result.daVolumeError = (std::pow(10.0, fit.interceptError) - 1.0) * volume;
    // With p = 2 this is the Radushkevich energy formula, the power 1/p being the square root.
    result.daEnergy = kEnergyFactor * input.temperature / std::pow(2.303 * std::fabs(fit.slope), 1.0 / p) / beta;
    // Example for the lines below: an energy of 8.969 gives k = 0.001. With p = 2, gamma is about
    // 0.928, the mode width about 19.5 and the mean width about 21.6.
    const double k = result.daEnergy / kEnergyScale;
    const double three = 3.0 * p;
    const double gamma = GammaOnePlus(1.0 / three);
    // The width at which the distribution computed per point below peaks; the next value is the
    // height of that peak.
    result.daModeWidth = 2.0 * std::cbrt(std::pow(three / (three + 1.0), 1.0 / p) / k);
    result.daPeakDifferential = volume * (three + 1.0) / 2.0 * std::pow((three + 1.0) / three, 1.0 / three) *
                                std::exp(-(three + 1.0) / three) * std::cbrt(k);
    result.daMeanWidth = 2.0 * std::cbrt(1.0 / k) / gamma;
    result.daSurfaceArea = 2e4 * volume * std::cbrt(k) * gamma;
    const double scale = std::pow(1.0 / k, p);
    for (std::uint16_t j = 0; j < n; ++j) {
        const double quantity = input.points[j].Y();
        // At or above the limiting volume the logarithm below would be 0 or positive and yield no
        // width. Such a point repeats the previous width, or 0 for the first, with a differential
        // of 0.
        const double liquid = quantity * input.densityConversion;
        // Nothing below a quantity of 0 either: the logarithm of its share would be 0 x infinity.
        if (liquid >= volume || quantity <= 0.0) {
            result.daWidth[j] = j == 0 ? 0.0 : result.daWidth[j - 1];
            result.daDifferential[j] = 0.0;
            continue;
        }
        // Solves the distribution for the radius at which the filled share is liquid / volume.
        // With k = 0.001 and p = 2, half the volume gives r of about 10.6 and a width of about
        // 21.3.
        const double r = std::pow(-scale / std::log(liquid / volume), 1.0 / three);
        result.daWidth[j] = 2.0 * r;
        // The derivative of the filled volume by radius; the factor 0.5 turns it into one by
        // width, since the width is 2r.
        result.daDifferential[j] = 0.5 * three * volume * scale * std::pow(r, -(three + 1.0)) *
                                   std::exp(-scale * std::pow(r, -three));
    }
    // Kept just after a complete fit, so a failed data set does not change the starting exponent
    // of the next.
    m_workingExponent = p;
    return true;
}

// Uses the sample's exponent for overlays too, so all data share one axis; without a sample result
// it is 2. The pressure is held at 1e-9 or more, so 0 gives 9 squared, 81, with exponent 2.
double CDubininReportType::XFromRelativePressure(double relativePressure, bool useAstakhovExponent) const
{
    const SDubininResult* sample = SampleResult();
    const double p = useAstakhovExponent && sample != nullptr ? sample->daExponent : 2.0;
    return std::pow(-std::log10(std::max(relativePressure, 1e-9)), p);
}

// The inverse of XFromRelativePressure for pressures from 1e-9 to 1, given the same flag: 4 with
// exponent 2 gives 10^-2, so 0.01.
double CDubininReportType::RelativePressureFromX(double value, bool useAstakhovExponent) const
{
    const SDubininResult* sample = SampleResult();
    const double p = useAstakhovExponent && sample != nullptr ? sample->daExponent : 2.0;
    // A window end left of 0 has no root; it stands for x = 0 (P/Po = 1).
    return std::pow(10.0, -std::pow(std::max(value, 0.0), 1.0 / p));
}

// Changes the stored option alone. The fits use the copy PrepareInputs takes from an isotherm's
// own options, so existing results stay as they are.
void CDubininReportType::SetFitRange(bool astakhov, double lower, double upper)
{
    std::array<double, 2>& range = astakhov ? astakhovRange : radushkevichRange;
    range = {lower, upper};
}
