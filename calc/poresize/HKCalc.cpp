/*
 * Assigns pore widths to isotherm points by inverting a potential model that gives ln p for a
 * slit, cylindrical or spherical pore. The constructor does all the work in a fixed order:
 * constants, an optional Langmuir fit for the Cheng-Yang correction, the width search point by
 * point, effective widths with volumes and derivatives, then summary figures. The steps hand
 * results on through member vectors, in which a width of 0 means that the point got none. A status
 * set after the input checks does not stop the later steps.
 */
#include "calc/poresize/HKCalc.h"

#include <algorithm>
#include <cmath>

#include "calc/PhysicalConstants.h"
#include "calc/numeric/StatAccumulator.h"
#include "calc/poresize/SmoothedDerivative.h"

namespace {

constexpr double kGasConstant = 8.31441e7;  // erg/(mol·K)
constexpr double kHKHighestPressure = 0.9999998807907104;
// This limit keeps 1 - theta away from 0, so the logarithm in the Cheng-Yang term stays below
// about ln 10000 = 9.2.
constexpr double kFullCoverage = 0.9999;
constexpr int kMaxSearchSteps = 100'000;
constexpr double kSmallestDivisor = 2.220446049250313e-12;

// Dispersion constant between unlike molecules. Both susceptibilities are divisors, so neither may
// be 0.
double AdsorbentConstant(const CPhysParameterBase& s, const CPhysParameterBase& a)
{
    return 4.9098e-6 * s.polarizability * a.polarizability /
           (a.polarizability / a.magneticSusceptibility + s.polarizability / s.magneticSusceptibility);
}

double AdsorptiveConstant(const CPhysParameterBase& a)
{
    return 1.22745e-6 * a.polarizability * a.magneticSusceptibility;
}

}  // namespace

// Each coefficient follows from the one before: k = 1 gives alpha 5.5² = 30.25 and beta 2.5² =
// 6.25. The table is built once, on the first call.
const SSaitoFoleyTable& SaitoFoleyCoefficients()
{
    static const SSaitoFoleyTable table = [] {
        SSaitoFoleyTable t{};
        t.alpha[0] = 1;
        t.beta[0] = 1;
        for (int k = 1; k < SSaitoFoleyTable::kTerms; ++k) {
            const double a = (-4.5 - k) / k;
            const double b = (-1.5 - k) / k;
            t.alpha[k] = a * a * t.alpha[k - 1];
            t.beta[k] = b * b * t.beta[k - 1];
        }
        return t;
    }();
    return table;
}

// The same sum as the computed branch of DeriveConstants, without its 1e32 scaling; the two must
// change together.
double HKInteractionParameter(const CPhysParameterBase& adsorbent, const CPhysParameterBase& adsorptive)
{
    return adsorptive.density * AdsorptiveConstant(adsorptive) +
           adsorbent.density * AdsorbentConstant(adsorbent, adsorptive);
}

CHKCalc::CHKCalc() = default;

CHKCalc::CHKCalc(const CHKCalcInput& input)
    : m_chengYang(input.chengYang),
      m_smoothDerivative(input.smoothDerivative),
      m_poreModel(input.poreModel),
      m_adsorptive(input.adsorptive),
      m_adsorbent(input.adsorbent),
      m_densityConversion(input.densityConversion),
      m_temperature(input.temperature),
      m_enteredInteraction(input.enteredInteraction),
      m_computeInteraction(input.computeInteraction),
      m_pressures(input.relativePressures),
      m_quantities(input.quantities)
{
    const unsigned n = m_pressures.GetCount();
    if (n < 2 || m_quantities.GetCount() != n) {
        m_status = TooFewPoints;
        return;
    }
    // A temperature that is not a positive number gives no RT to compare with.
    if (!(m_temperature > 0) || !std::isfinite(m_temperature)) {
        m_status = NoTemperature;
        return;
    }
    // Set before the later steps because they replace it when they meet a problem.
    m_status = Computed;
    m_widths.SetSize(n);
    m_volumes.SetSize(n);
    m_derivatives.SetSize(n);
    // Points that the search skips or does not reach keep these zeros, and later steps test for
    // them.
    for (unsigned j = 0; j < n; ++j)
        m_widths[j] = m_volumes[j] = m_derivatives[j] = 0;

    DeriveConstants();
    if (m_chengYang != 0)
        FitChengYang(input);
    FindWidths();
    Summaries();
}

void CHKCalc::DeriveConstants()
{
    m_adsorbentConstant = AdsorbentConstant(m_adsorbent, m_adsorptive);
    m_adsorptiveConstant = AdsorptiveConstant(m_adsorptive);
    m_adsorbentDensity = m_adsorbent.density;
    m_adsorptiveDensity = m_adsorptive.density;
    const double b = m_computeInteraction != 0
                         ? m_adsorptiveDensity * m_adsorptiveConstant + m_adsorbentDensity * m_adsorbentConstant
                         : m_enteredInteraction;
    // The lengths here are in Å, so cm⁴ becomes Å⁴ by (1e8)⁴ = 1e32. An entered parameter is
    // scaled the same way.
    m_interaction = b * 1e32;
    m_diameterSum = m_adsorptive.diameter + m_adsorbent.diameter;
    m_d0 = m_diameterSum / 2;
    m_d0Pow3 = m_d0 * m_d0 * m_d0;
    m_d0Pow4 = m_d0Pow3 * m_d0;
    m_d0Pow6 = m_d0Pow3 * m_d0Pow3;
    m_d0Pow9 = m_d0Pow6 * m_d0Pow3;
    m_sigma = (m_adsorptive.diameterAtZeroEnergy + m_adsorbent.diameterAtZeroEnergy) / 2;
    m_sigmaPow4 = std::pow(m_sigma, 4);
    m_sigmaPow10 = std::pow(m_sigma, 10);
    m_slitConstant = m_interaction * kAvogadro / (m_temperature * kGasConstant * m_sigmaPow4);
    // 3π N_A B / (4 R T d0^4)
    m_cylinderConstant = m_interaction * 5.675734444177655e24 / (m_temperature * 3.325764e8 * m_d0Pow4);
    // The sphere model uses these two constants instead of m_interaction, so an entered
    // interaction parameter does not reach it.
    m_sphereAdsorbent = m_adsorbentConstant / (4 * m_d0Pow6);
    m_sphereAdsorptive = m_adsorptiveConstant / (4 * std::pow(m_adsorptive.diameter, 6));
}

// Fits p / q against p, the Langmuir line whose slope is 1 / capacity: a slope of 0.01 gives a
// capacity of 100. The capacity is stored only for a rising line with a correlation of at least
// 0.98.
void CHKCalc::FitChengYang(const CHKCalcInput& input)
{
    const unsigned n = m_pressures.GetCount();
    // The fit window ends at the highest measured pressure, but not below 0.2; fmax passes over
    // NaN.
    double largest = 0.2;
    for (unsigned j = 0; j < n; ++j)
        largest = std::fmax(largest, m_pressures[j]);

    CStatAccumulator fit;
    const unsigned fitCount = std::min(input.fitPressures.GetCount(), input.fitQuantities.GetCount());
    for (unsigned i = 0; i < fitCount; ++i) {
        const double p = input.fitPressures[i];
        const double q = input.fitQuantities[i];
        if (p >= 0.02 && p <= largest && std::isfinite(q))
            fit.Add(p, q != 0 ? p / q : 0);
    }
    if (fit.GetCount() < 2) {
        m_status = TooFewFitPoints;
        return;
    }
    const double slope = fit.Slope();
    if (!(fit.Correlation() >= 0.98) || !(slope > 0)) {
        m_status = PoorFit;
        return;
    }
    m_monolayerCapacity = 1 / slope;
    m_chengYangFitted = 1;
    if (m_quantities[n - 1] > m_monolayerCapacity)
        m_status = CoverageReached;
}

// Sums the Saito-Foley series in powers of (1 - x)², x being d0 over the pore radius. The width
// must exceed 2 d0 so that x < 1, which the search floor ensures. At x = 0.5 the powers run 1,
// 0.25, 0.0625; wide pores have a small x and need more terms.
double CHKCalc::CylinderSum(double width) const
{
    const SSaitoFoleyTable& table = SaitoFoleyCoefficients();
    const double x = m_d0 / (width / 2);
    const double x4 = std::pow(x, 4);
    const double x10 = std::pow(x, 10);
    const double shrink = (1 - x) * (1 - x);
    double power = 1;  // (1 - x)^(2k)
    double sum = 0;
    for (int k = 0; k < SSaitoFoleyTable::kTerms; ++k) {
        const double term = power * (21 * table.alpha[k] * x10 * 0.03125 - table.beta[k] * x4) / (k + 1);
        sum += term;
        if (std::fabs(term) < 1e-7 * std::fabs(sum))
            break;
        power *= shrink;
    }
    return sum * m_cylinderConstant;
}

// The division by L³ needs a width above d0, which the search floor guarantees. With width 10 and
// d0 2.5, L / width is 0.75, so u is 1.75 and v is 0.25.
double CHKCalc::SphereValue(double width) const
{
    const double L = width - m_d0;
    const double u = 1 + L / width;
    const double v = 1 - L / width;
    const double ratio = m_d0 / width;
    const double ratio6 = std::pow(ratio, 6);
    const double ratio12 = ratio6 * ratio6;
    const double repulsion = (std::pow(u, -8) - std::pow(v, -8)) / 80 + (std::pow(v, -9) - std::pow(u, -9)) / 90;
    const double attraction = (std::pow(u, -2) - std::pow(v, -2)) * 0.125 + (std::pow(v, -3) - std::pow(u, -3)) / 12;
    const double weight = L * L * 12.5663706 * m_adsorptiveDensity * m_sphereAdsorptive +
                          width * width * 12.5663706 * m_adsorbentDensity * m_sphereAdsorbent;
    return (repulsion * ratio12 - attraction * ratio6) * weight * 3.6132847739999997e56 * width * width * width /
           (L * L * L * m_temperature * kGasConstant);
}

double CHKCalc::LogRelativePressure(double width) const
{
    switch (m_poreModel) {
    case Slit: {
        // At a width of 2 d0 the gap equals d0, and both the bracket and the divisor become 0. The
        // search floor must therefore stay above that width.
        const double gap = width - m_d0;
        return (m_sigmaPow4 / (3 * gap * gap * gap) - m_sigmaPow10 / (9 * std::pow(gap, 9)) -
                m_sigmaPow4 / (3 * m_d0Pow3) + m_sigmaPow10 / (9 * m_d0Pow9)) *
               m_slitConstant / (width - m_diameterSum);
    }
    case Cylinder:
        return CylinderSum(width);
    case Sphere:
        return SphereValue(width);
    // An unknown model makes the smallest pressure in FindWidths exp(0) = 1, so no point passes
    // the range test.
    default:
        return 0;
    }
}

// Steps outward by a tenth of the start width until the model pressure passes the target, then
// turns back with a tenth of the step: from 10 the steps are 1, -0.1, 0.01 and so on. This relies
// on pressure rising with width. It ends within 0.1 % of the target or once the step is below 1e-5
// of the start width; running out of steps returns false and leaves width untouched.
bool CHKCalc::SearchWidth(unsigned j, double logCorrection, double smallest, double& width) const
{
    const double target = m_pressures[j];
    // The previous width is still the raw one here; the adsorbent diameter comes off only in
    // EffectiveWidths, after the whole search.
    double e = (j > 0 && m_widths[j - 1] != 0) ? m_widths[j - 1] : 1.5 * m_diameterSum;
    double f = 0.1 * e;
    const double tolerance = 1e-5 * e;
    // Starting at 0 makes the first move go outward, even if the start width is already too large.
    double p = 0;
    for (int step = 0; step < kMaxSearchSteps; ++step) {
        if ((p < target && f < 0) || (p > target && f > 0))
            f = -0.1 * f;
        if (std::fabs(f) < tolerance)
            break;
        if (e + f < smallest) {
            // A step that would cross the floor restarts from it, outward and ten times smaller.
            f = 0.1 * std::fabs(f);
            e = smallest;
            if (f < tolerance)
                break;
        }
        e += f;
        p = std::exp(LogRelativePressure(e) - logCorrection);
        if (std::fabs(p / target - 1) <= 0.001)
            break;
        if (step + 1 == kMaxSearchSteps)
            return false;
    }
    width = e;
    // The step tests end the search only while the numbers are numbers.
    return std::isfinite(e) && std::isfinite(p);
}

bool CHKCalc::FindWidths()
{
    const unsigned n = m_pressures.GetCount();
    const double smallest = 1.001 * m_diameterSum;
    const double smallestPressure = std::exp(LogRelativePressure(smallest));
    const bool corrected = UseChengYang();
    unsigned settled = n;
    for (unsigned j = 0; j < n; ++j) {
        const double pj = m_pressures[j];
        // Outside the pores the model knows (and any point that is not a number).
        if (!(pj >= smallestPressure && pj <= kHKHighestPressure) || !std::isfinite(m_quantities[j]))
            continue;
        double correction = 0;
        if (corrected) {
            // A theta of 0.5 gives the correction 1 - 0.693 / 0.5 = -0.386, which SearchWidth
            // subtracts from the model's ln p.
            const double theta = m_quantities[j] / m_monolayerCapacity;
            if (theta >= kFullCoverage) {
                if (m_status == Computed)
                    m_status = CoverageReached;
                // From full coverage on, points repeat the last width found before it, so their
                // width differences, and with them the plain derivatives, are 0.
                if (j > 0)
                    for (unsigned k = j; k < n; ++k)
                        m_widths[k] = m_widths[j - 1];
                break;
            }
            // The Langmuir term tends to 0 with the coverage.
            correction = theta == 0 ? 0 : 1 - std::log(1 / (1 - theta)) / theta;
        }
        double width = 0;
        if (!SearchWidth(j, correction, smallest, width)) {
            // A search that cannot settle: this point and the later ones stay outside.
            settled = j;
            break;
        }
        m_widths[j] = width;
        if (j > 0 && m_widths[j - 1] > width)
            m_widthDecrease = 1;
    }
    EffectiveWidths(settled);
    return settled == n;
}

// Runs in rising order because each difference needs the previous width already reduced. Raw
// widths 8 and 9 with an adsorbent diameter of 3 become 5 and 6, and volumes 0.10 and 0.14 then
// give a derivative of 0.04. After a skipped point the difference is taken from 0, as for the
// first point.
void CHKCalc::EffectiveWidths(unsigned settledCount)
{
    for (unsigned j = 0; j < settledCount; ++j) {
        if (m_widths[j] == 0)
            continue;
        m_widths[j] -= m_adsorbent.diameter;
        m_volumes[j] = m_quantities[j] * m_densityConversion;
        const double dw = j == 0 ? m_widths[j] : m_widths[j] - m_widths[j - 1];
        const double dv = j == 0 ? m_volumes[j] : m_volumes[j] - m_volumes[j - 1];
        m_derivatives[j] = std::fabs(dw) < kSmallestDivisor ? 0 : dv / dw;
    }
    // A failed smoothing leaves zeros, which must not pass for a distribution.
    if (m_smoothDerivative != 0 && !SmoothedDerivative(m_widths, m_volumes, m_widths, m_derivatives, true, false))
        m_status = NoSmoothedDerivative;
}

void CHKCalc::Summaries()
{
    const unsigned n = m_volumes.GetCount();
    m_largestVolume = 0;
    m_pressureAtLargest = 0;
    for (unsigned j = 0; j < n; ++j) {
        // The strict comparison keeps the first point if the largest volume occurs again.
        if (m_volumes[j] > m_largestVolume) {
            m_largestVolume = m_volumes[j];
            m_pressureAtLargest = m_pressures[j];
        }
    }
    m_medianWidth = 0;
    const double half = m_volumes[n - 1] / 2;
    unsigned k = 0;
    while (k < n && !(m_volumes[k] >= half))
        ++k;
    if (k == n)
        return;
    if (k == 0) {
        m_medianWidth = m_widths[0];
        return;
    }
    const double v0 = m_volumes[k - 1];
    const double v1 = m_volumes[k];
    const double w0 = m_widths[k - 1];
    const double w1 = m_widths[k];
    // Interpolates in logarithms, so widths and volumes must be positive and the volumes must
    // differ; otherwise the median stays 0. Volumes 0.1 and 0.4 with widths 5 and 20 and a half of
    // 0.2 lie midway in logarithms and give 10.
    if (v0 > 0 && v1 > 0 && w0 != 0 && w1 != 0 && v0 != v1)
        m_medianWidth = std::exp((std::log(w1) - std::log(w0)) * (std::log(half) - std::log(v0)) /
                                     (std::log(v1) - std::log(v0)) +
                                 std::log(w0));
}
