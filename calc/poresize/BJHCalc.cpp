/*
 * Turns one isotherm branch into pore groups and their area and volume distributions, entirely
 * inside the constructor. Prepare reduces the input to usable points walked from high to low
 * pressure, one of three passes fills the boundaries, mean diameters (Å) and lengths (cm per
 * gram), and ResultStage cuts these to the diameter range and sums them. The steps share the
 * member vectors and depend on that order. A failure sets m_status and ends the work; the getters
 * only read what was stored.
 */
#include "calc/poresize/BJHCalc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/thickness/ThicknessFunction.h"

namespace {

// The constants as the method's formulas write them.
constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;
// Length in cm times diameter in Å times this factor gives m²: 0.01 turns cm into m and 1e-10
// turns Å into m.
constexpr double kBJHAreaFactor = 3.1415926500000005e-12;  // kPi × 0.01 × 1e-10
// ln 1 is 0 and would divide the Kelvin formula by zero; at this cap ln p is about -0.0002, so the
// radius is large but finite.
constexpr double kBJHHighestPressure = 0.9998;
// A floor above 0 keeps the logarithm finite and leaves the value 0 free to mark the empty point
// that Prepare appends.
constexpr double kLowestPressure = 1e-10;

double Square(double v) { return v * v; }

// A film thickness the engine can work with.
bool IsUsableThickness(double t) { return std::isfinite(t) && t >= 0; }

}  // namespace

CBJHCalc::CBJHCalc() = default;

// The thickness function is borrowed and must live while the constructor runs; the getters do not
// call it. An early return leaves the totals at -1 and the group count at 0.
CBJHCalc::CBJHCalc(const SInput& input)
    : m_correction(input.correction),
      m_bjh(input.bjh),
      m_adsorption(input.adsorption),
      m_propertyFactor(input.propertyFactor),
      m_densityConversion(input.densityConversion),
      m_maxDiameter(input.maxDiameter),
      m_minDiameter(input.minDiameter),
      m_openFraction(input.openFraction),
      m_thickness(input.thickness)
{
    // This check comes first because Prepare already evaluates the film thickness.
    if (m_thickness == nullptr || !m_thickness->IsValid()) {
        m_status = NoThicknessFunction;
        return;
    }
    // The open fraction divides the Kelvin radius by f + 1, so it is checked with A.
    if (!(m_propertyFactor > 0) || !std::isfinite(m_propertyFactor) ||
        (m_bjh != 0 && !(std::isfinite(m_openFraction) && m_openFraction > -1))) {
        m_status = BadPropertyFactor;
        return;
    }
    // The negated comparison also rejects NaN, which a plain test for <= 0 would let through.
    if (!(m_densityConversion > 0) || !std::isfinite(m_densityConversion)) {
        m_status = BadDensityFactor;
        return;
    }
    if (!Prepare(input))
        return;

    // Kruk-Jaroniec-Sayari has no pass of its own: it only shifts the Kelvin radius used by the
    // standard pass. Dollimore-Heal ignores the correction.
    if (m_bjh == 0)
        DollimoreHealPass();
    else if (m_correction == Faas)
        FaasPass();
    else
        StandardPass();
    ResultStage();
}

// Returns false with m_status set, or leaves at least two points for the passes, which index them
// without checking.
bool CBJHCalc::Prepare(const SInput& input)
{
    const unsigned given = std::min(input.relativePressures.GetCount(), input.quantities.GetCount());
    if (given < 2 || input.relativePressures.GetCount() != input.quantities.GetCount()) {
        m_status = TooFewPoints;
        return false;
    }
    // Points without a number say nothing about the pores; they never take part.
    CNumVector<double> p(given);
    CNumVector<double> q(given);
    unsigned count = 0;
    for (unsigned i = 0; i < given; ++i) {
        const double pressure = input.relativePressures[i];
        const double quantity = input.quantities[i];
        if (std::isnan(pressure) || !std::isfinite(quantity))
            continue;
        // Clamping can make neighbours equal: 1.0 and then 0.9999 both become 0.9998, and the
        // strict test further down drops the second.
        p[count] = std::fmin(std::fmax(pressure, kLowestPressure), kBJHHighestPressure);
        q[count] = quantity;
        ++count;
    }
    if (count < 2) {
        m_status = TooFewPoints;
        return false;
    }
    // A rising branch 0.1, 0.5, 0.9 becomes 0.9, 0.5, 0.1, so one walk serves both branches.
    if (m_adsorption != 0) {
        for (unsigned i = 0, j = count - 1; i < j; ++i, --j) {
            std::swap(p[i], p[j]);
            std::swap(q[i], q[j]);
        }
    }

    // The extra slot is for the empty point that may be appended.
    m_pressures.SetSize(count + 1);
    m_quantities.SetSize(count + 1);
    unsigned kept = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (i == 0 || (p[i] < p[i - 1] && q[i] < q[i - 1])) {
            m_pressures[kept] = p[i];
            m_quantities[kept] = q[i];
            ++kept;
        }
    }
    if (kept < 2) {
        m_pressures.SetSize(0);
        m_quantities.SetSize(0);
        m_status = TooFewAfterFilter;
        return false;
    }
    // The passes form no group in the step that ends at the final point. With the empty point
    // appended, two kept points can therefore still give one group.
    if (m_pressures[kept - 1] != 0 && m_quantities[kept - 1] != 0) {
        m_pressures[kept] = 0;
        m_quantities[kept] = 0;
        ++kept;
    }
    m_pressures.Resize(kept);
    m_quantities.Resize(kept);

    // Every measured point needs a film thickness (the appended empty point is
    // only read by the Faas pass, as the end of the last step).
    for (unsigned i = 0; i < kept; ++i) {
        if (m_pressures[i] > 0 && !IsUsableThickness(Thickness(m_pressures[i]))) {
            m_status = NoThicknessFunction;
            return false;
        }
    }
    return true;
}

double CBJHCalc::Thickness(double p) const { return m_thickness->Evaluate(p); }

// Core radius in Å. With A = 10 Å and p = 0.5 it is 10 / 0.693 = 14.4; an open fraction of 1
// halves it to 7.2, and Kruk-Jaroniec-Sayari then adds 3. Dollimore-Heal takes the first figure
// unchanged. KelvinPressure has to undo these steps in reverse order, so the two must change
// together.
double CBJHCalc::KelvinRadius(double p) const
{
    if (p < 1e-30)
        return 0;
    double r = -m_propertyFactor / std::log(p);
    if (m_bjh != 0) {
        r /= m_openFraction + 1;
        if (m_correction == KrukJaroniecSayari)
            r += 3;
    }
    return r;
}

// Inverse of KelvinRadius, but for a diameter, so the 3 Å shift is 6 here and the exponent carries
// a factor 2. The standard and Faas passes use it to find the film thickness that belongs to a
// mean core size.
double CBJHCalc::KelvinPressure(double diameter) const
{
    if (m_bjh != 0 && m_correction == KrukJaroniecSayari)
        diameter -= 6;
    const double u = m_bjh != 0 ? m_openFraction + 1 : 1.0;
    if (u * diameter < 1e-30)
        return kBJHHighestPressure;
    const double c = -2 * m_propertyFactor / (u * diameter);
    return c >= 11.51292 ? 99999.0 : std::exp(c);
}

// Each step between neighbouring points gives one group. The liquid lost in the step, less what
// the thinning film of earlier groups released, is the volume of newly emptied cores, which a
// squared radius ratio scales up to pore volume. The film term needs only running sums, so no
// inner loop is required. Areas here are cm² per gram, unlike the m² in ResultStage.
void CBJHCalc::DollimoreHealPass()
{
    const unsigned last = m_pressures.GetCount() - 1;  // I
    const unsigned groups = last > 1 ? last - 1 : 0;
    m_boundaries.SetSize(groups + 1);
    m_boundaryPressures.SetSize(groups + 1);
    m_meanDiameters.SetSize(groups);
    m_lengths.SetSize(groups);

    const double* P = m_pressures.GetData();
    const double* Q = m_quantities.GetData();
    const double dcf = m_densityConversion;
    m_boundaries[0] = 2 * (Thickness(P[0]) + KelvinRadius(P[0]));
    m_boundaryPressures[0] = P[0];
    double sumArea = 0;
    double sumLength = 0;
    for (unsigned c = 0; c < groups; ++c) {
        m_boundaryPressures[c + 1] = P[c + 1];
        m_boundaries[c + 1] = 2 * (Thickness(P[c + 1]) + KelvinRadius(P[c + 1]));
        const double mean = (m_boundaries[c] + m_boundaries[c + 1]) / 2;
        m_meanDiameters[c] = mean;
        const double dt = Thickness(P[c]) - Thickness(P[c + 1]);
        const double rMean = (KelvinRadius(P[c]) + KelvinRadius(P[c + 1])) / 2;
        const double tMean = (mean / 2 - rMean) * 1e-8;
        // Pore radius over core radius plus the film lost in the step: 50 Å, 40 Å and 2 Å give (50
        // / 42)², about 1.42.
        const double ratio = Square(mean / 2 / (rMean + dt));
        // Subtracting 2π t L from the wall area moves it inwards to the film surface, where the
        // thinning takes place.
        double volume = (Q[c] * dcf - Q[c + 1] * dcf - (sumArea - kTwoPi * tMean * sumLength) * dt * 1e-8) * ratio;
        // If the film accounts for more than was desorbed, or the result is NaN, the group stays
        // with volume 0, so group and step indices remain equal.
        if (!(volume > 0))
            volume = 0;
        const double area = mean > 0 ? 4 * volume / (mean * 1e-8) : 0;
        m_lengths[c] = mean > 0 ? area / (mean * kPi * 1e-8) : 0;
        sumArea += area;
        sumLength += m_lengths[c];
    }
    m_groupCount = static_cast<int>(groups);
}

// Earlier groups give up the ring between their film surfaces at the two pressures; the rest of
// the desorbed liquid comes from cores that empty now. That rest divided by the core cross-section
// is the length of the new group.
void CBJHCalc::StandardPass()
{
    const unsigned last = m_pressures.GetCount() - 1;  // I
    const double* P = m_pressures.GetData();
    const double* Q = m_quantities.GetData();
    // At most one group per step.
    m_boundaries.SetSize(last + 1);
    m_boundaryPressures.SetSize(last + 1);
    m_meanDiameters.SetSize(last);
    m_lengths.SetSize(last);
    m_boundaries[0] = 2 * (Thickness(P[0]) + KelvinRadius(P[0]));
    m_boundaryPressures[0] = P[0];

    unsigned groups = 0;
    unsigned s = 0;
    for (unsigned e = s + 1; e < last; ++e) {
        const double ts = Thickness(P[s]);
        const double te = Thickness(P[e]);
        double freed = 0;
        for (unsigned j = 0; j < groups; ++j) {
            const double half = m_meanDiameters[j] / 2;
            freed += kPi * m_lengths[j] * (Square(half - te) - Square(half - ts)) * 1e-16;
        }
        const double net = (Q[s] - Q[e]) * m_densityConversion - freed;
        if (!(net >= 0))
            continue;  // the film gives more than the step desorbed: the group takes the next step too

        const double rs = KelvinRadius(P[s]);
        const double re = KelvinRadius(P[e]);
        // The mean is weighted by 1 / r² and leans to the smaller radius: 20 and 10 give 200 · 30
        // / 500 = 12, not 15. The guard avoids 0 / 0.
        const double squares = rs * rs + re * re;
        const double rMean = squares < 1e-30 ? 0 : rs * re * (rs + re) / squares;
        const double pMean = KelvinPressure(2 * rMean);
        m_boundaries[groups + 1] = 2 * (te + re);
        m_boundaryPressures[groups + 1] = P[e];
        m_meanDiameters[groups] = 2 * (Thickness(pMean) + rMean);
        m_lengths[groups] = rMean > 0 ? net / (rMean * rMean * kPi * 1e-16) : 0;
        ++groups;
        // The start moves only after a group was formed. If points 3 to 4 yield nothing, 3 to 5 is
        // tried next, with the film release recomputed over the whole span.
        s = e;
    }
    m_groupCount = static_cast<int>(groups);
}

// The diameters stored here describe the open space inside the film: they begin as core sizes and
// grow with each later step as the film thins.
void CBJHCalc::FaasPass()
{
    const unsigned last = m_pressures.GetCount() - 1;  // I
    const double* P = m_pressures.GetData();
    m_boundaries.SetSize(last + 1);
    m_boundaryPressures.SetSize(last + 1);
    m_meanDiameters.SetSize(last);
    m_lengths.SetSize(last);
    m_boundaries[0] = 2 * KelvinRadius(P[0]);
    // Each boundary keeps the pressure of the point at which it was formed.
    m_boundaryPressures[0] = P[0];

    unsigned groups = 0;
    for (unsigned k = 0; k < last; ++k) {
        // A group formed in this step already has its size at the end pressure, so only the groups
        // counted here are widened below.
        const unsigned before = groups;
        const double dt = Thickness(P[k]) - Thickness(P[k + 1]);
        double film = 0;
        for (unsigned j = 0; j < before; ++j) {
            const double half = m_meanDiameters[j] / 2;
            film += kPi * 1e-16 * m_lengths[j] * (Square(half + dt) - Square(half));
        }
        const double desorbed = m_quantities[k] * m_densityConversion - m_quantities[k + 1] * m_densityConversion;
        double widening = 0;
        if (desorbed > film) {
            // The final step opens no cores; it only widens the groups already there.
            if (k + 1 < last) {
                const double net = desorbed - film;
                const double ra = KelvinRadius(P[k]);
                const double rb = KelvinRadius(P[k + 1]);
                const double squares = ra * ra + rb * rb;
                const double o = squares < 1e-30 ? 0 : 2 * ra * rb * (ra + rb) / squares;
                // Film lost between the mean core's own pressure and the end of the step. It
                // leaves together with the core, so the length divides by both volumes.
                const double delta = Thickness(KelvinPressure(o)) - Thickness(P[k + 1]);
                const double annulus = kPi * 1e-16 * (Square(o / 2 + delta) - Square(o / 2));
                const double core = kPi * 1e-16 * Square(o / 2);
                m_boundaries[groups + 1] = 2 * rb;
                m_boundaryPressures[groups + 1] = P[k + 1];
                m_lengths[groups] = annulus + core > 0 ? net / (annulus + core) : 0;
                m_meanDiameters[groups] = o + 2 * delta;
                ++groups;
            }
            widening = 2 * dt;
        } else {
            // The film alone covers what was desorbed, so its thinning follows from that volume
            // spread over the wall area, counted twice for a diameter, instead of from dt.
            double area = 0;
            for (unsigned j = 0; j < groups; ++j)
                area += m_lengths[j] * m_meanDiameters[j] * kBJHAreaFactor;
            widening = area == 0 ? 2 * dt : 2 * desorbed * 1e-6 / (area * 1e-10);
        }
        // There is one boundary more than there are groups, hence <= here and < for the means.
        for (unsigned j = 0; j <= before; ++j)
            m_boundaries[j] += widening;
        for (unsigned j = 0; j < before; ++j)
            m_meanDiameters[j] += widening;
    }
    m_groupCount = static_cast<int>(groups);
}

// Groups run from wide to narrow, so the range is trimmed from both ends; groups between the two
// ends are not tested singly. m_endOfRange is exclusive.
void CBJHCalc::ResultStage()
{
    m_groupsInRange = 0;
    m_firstInRange = 0;
    m_endOfRange = 0;
    const int groups = m_groupCount;
    if (groups == 0) {
        m_status = NoGroup;
        return;
    }
    int first = 0;
    while (first < groups && !(m_maxDiameter >= m_meanDiameters[first]))
        ++first;
    if (first == groups) {
        m_status = NoGroupInRange;
        return;
    }
    // The index is signed because it reaches -1 when first is 0 and the groups are all too narrow.
    int lastInRange = groups - 1;
    while (lastInRange >= first && !(m_meanDiameters[lastInRange] >= m_minDiameter))
        --lastInRange;
    if (lastInRange < first) {
        m_status = NoGroupInRange;
        return;
    }
    m_firstInRange = static_cast<unsigned>(first);
    m_endOfRange = lastInRange + 1;
    m_groupsInRange = static_cast<unsigned>(m_endOfRange - first);

    CNumVector<double> areas(m_groupsInRange);
    CNumVector<double> volumes(m_groupsInRange);
    CNumVector<double> boundaries(m_groupsInRange + 1);
    double totalArea = 0;
    double totalVolume = 0;
    for (unsigned i = 0; i < m_groupsInRange; ++i) {
        const unsigned g = m_firstInRange + i;
        // For a length of 1e12 cm and a diameter of 40 Å these lines give 125.7 m² and 0.1257 cm³
        // per gram.
        areas[i] = kPi * m_lengths[g] * 0.01 * m_meanDiameters[g] * 1e-10;
        volumes[i] = kPi * m_lengths[g] * Square(m_meanDiameters[g] * 0.5) * 1e-16;
        totalArea += areas[i];
        totalVolume += volumes[i];
    }
    for (unsigned i = 0; i <= m_groupsInRange; ++i)
        boundaries[i] = m_boundaries[m_firstInRange + i];
    m_cumulativeArea = totalArea;
    m_cumulativeVolume = totalVolume;
    m_areaDistribution = CBJHPoreDistribution(boundaries, areas);
    m_volumeDistribution = CBJHPoreDistribution(boundaries, volumes);
    m_status = Computed;
}

void CBJHCalc::CopyRange(const CNumVector<double>& from, unsigned count, CNumVector<double>& out) const
{
    out.SetSize(0);
    // After NoGroupInRange the vectors still hold groups, so the status decides, and out stays
    // empty.
    if (m_status != Computed)
        return;
    out.SetSize(count);
    for (unsigned i = 0; i < count; ++i)
        out[i] = from[m_firstInRange + i];
}

void CBJHCalc::GetMeanDiameters(CNumVector<double>& out) const { CopyRange(m_meanDiameters, m_groupsInRange, out); }

void CBJHCalc::GetBoundaryDiameters(CNumVector<double>& out) const
{
    CopyRange(m_boundaries, m_groupsInRange + 1, out);
}

void CBJHCalc::GetBoundaryPressures(CNumVector<double>& out) const
{
    CopyRange(m_boundaryPressures, m_groupsInRange + 1, out);
}

// The distributions were built from the range alone, so no offset is applied here.
void CBJHCalc::GetIncrementalArea(CNumVector<double>& out) const { out = m_areaDistribution.GetValues(); }
void CBJHCalc::GetIncrementalVolume(CNumVector<double>& out) const { out = m_volumeDistribution.GetValues(); }

void CBJHCalc::GetCumulativeArea(CNumVector<double>& out, bool fromFirst) const
{
    m_areaDistribution.GetCumulative(out, fromFirst);
}

void CBJHCalc::GetCumulativeVolume(CNumVector<double>& out, bool fromFirst) const
{
    m_volumeDistribution.GetCumulative(out, fromFirst);
}

bool CBJHCalc::GetAreaDensity(CNumVector<double>& out, bool smooth) const
{
    return m_areaDistribution.GetDensity(out, smooth);
}

bool CBJHCalc::GetVolumeDensity(CNumVector<double>& out, bool smooth) const
{
    return m_volumeDistribution.GetDensity(out, smooth);
}

bool CBJHCalc::GetAreaLogDensity(CNumVector<double>& out, bool smooth) const
{
    return m_areaDistribution.GetLogDensity(out, smooth);
}

bool CBJHCalc::GetVolumeLogDensity(CNumVector<double>& out, bool smooth) const
{
    return m_volumeDistribution.GetLogDensity(out, smooth);
}

// With A = 10 Å, P = 0.5 and a film of 5 Å the result is 2 · (5 + 14.43) = 38.9 Å.
double BJHPoreDiameter(double relativePressure, double propertyFactor, const CThicknessFunction* thickness)
{
    // ln P is 0 at 1 and undefined below 0: no pore answers there.
    if (thickness == nullptr || !(relativePressure > 0 && relativePressure < 1))
        return 0;
    return 2 * (thickness->Evaluate(relativePressure) - propertyFactor / std::log(relativePressure));
}
