/*
 * Fits the logarithm of the saturation pressure to a small table of entries and answers queries in
 * both directions from that fit. PsatAtT evaluates the fitted curve directly, while TAtPsat has to
 * search along it for the temperature. Both first compare the query with the end entries and
 * return an end value when it lies outside. The fit is not stored but worked out anew on each
 * call, so a changed entry takes effect at once.
 */
#include "isotherm/numeric/PsatVsT.h"

#include <algorithm>
#include <cmath>

#include "isotherm/numeric/LeastSquaresHfti.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

namespace {

// The row (1, 1/T, ln T, T, T^2) cut to `terms` columns.
double Term(int term, double temperature)
{
    // The order of the cases fixes the meaning of SFit::c and which terms a short table gets: two
    // entries use only 1 and 1/T. The temperature must be above 0 for the division and the
    // logarithm.
    switch (term) {
    case 0:
        return 1.0;
    case 1:
        return 1.0 / temperature;
    case 2:
        return std::log(temperature);
    case 3:
        return temperature;
    default:
        return temperature * temperature;
    }
}

}  // namespace

double NPsatVsT::SFit::operator()(double temperature) const
{
    double exponent = 0;
    for (int k = 0; k < terms; ++k)
        exponent += c[k] * Term(k, temperature);
    return std::exp(exponent);
}

CPsatVsT::CPsatVsT()
{
    m_entries.reserve(NPsatVsT::MaxEntries);
}

void CPsatVsT::Add(double psat, double temperature)
{
    // Entries stay in the order given and are not sorted. The queries take the first and last
    // entries as the ends of the range, so the caller must add them in rising order.
    if (GetCount() < NPsatVsT::MaxEntries)
        m_entries.push_back({psat, temperature});
}

void CPsatVsT::InsertAt(int index, double psat, double temperature)
{
    if (GetCount() >= NPsatVsT::MaxEntries || index < 0 || index > GetCount())
        return;
    m_entries.insert(m_entries.begin() + index, {psat, temperature});
}

void CPsatVsT::RemoveAt(int index)
{
    if (IsEntry(index))
        m_entries.erase(m_entries.begin() + index);
}

void CPsatVsT::Clear()
{
    m_entries.clear();
}

double CPsatVsT::GetPsat(int i) const
{
    return IsEntry(i) ? m_entries[i].psat : 0.0;
}

double CPsatVsT::GetTemperature(int i) const
{
    return IsEntry(i) ? m_entries[i].temperature : 0.0;
}

double CPsatVsT::GetLastPsat() const
{
    return m_entries.empty() ? 0.0 : m_entries.back().psat;
}

double CPsatVsT::GetLastTemperature() const
{
    return m_entries.empty() ? 0.0 : m_entries.back().temperature;
}

int CPsatVsT::SetPsat(int i, double value)
{
    if (IsEntry(i))
        m_entries[i].psat = value;
    return GetCount();
}

int CPsatVsT::SetTemperature(int i, double value)
{
    if (IsEntry(i))
        m_entries[i].temperature = value;
    return GetCount();
}

NPsatVsT::SFit CPsatVsT::Fit() const
{
    NPsatVsT::SFit fit;
    const int rows = GetCount();
    // As many terms as entries, up to five: 3 entries give 3 terms, and 8 entries give 8 rows for
    // 5 terms, which the curve then need not meet exactly.
    fit.terms = std::min(rows, NPsatVsT::MaxTerms);
    if (rows == 0)
        return fit;
    for (const NPsatVsT::SElement& entry : m_entries) {
        // Written as !(x > 0) so that a NaN, for which every comparison is false, is caught too.
        if (!(entry.temperature > 0) || !(entry.psat > 0) || !std::isfinite(entry.temperature) ||
            !std::isfinite(entry.psat))
            return fit;
    }

    CNumMatrix<double> a(static_cast<unsigned>(rows), static_cast<unsigned>(fit.terms));
    CNumVector<double> b(static_cast<unsigned>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < fit.terms; ++k)
            a.At(r, k) = Term(k, m_entries[r].temperature);
        b[r] = std::log(m_entries[r].psat);
    }
    CNumVector<double> x;
    // The coefficients are copied only on success; otherwise they stay 0, as an unsolved fit
    // promises.
    if (SolveLeastSquaresHfti(a, b, x).solved) {
        fit.solved = true;
        for (int k = 0; k < fit.terms; ++k)
            fit.c[k] = x[k];
    }
    return fit;
}

bool CPsatVsT::PsatAtT(double& out, double temperature) const
{
    if (m_entries.empty()) {
        out = 0;
        return false;
    }
    // With a single entry both ends are the same, so any other temperature is answered here or
    // just below.
    if (temperature < m_entries.front().temperature) {
        out = m_entries.front().psat;
        return false;
    }
    if (temperature > m_entries.back().temperature) {
        out = m_entries.back().psat;
        return false;
    }
    const NPsatVsT::SFit fit = Fit();
    out = fit(temperature);
    return fit.solved;
}

bool CPsatVsT::TAtPsat(double& out, double psat) const
{
    if (m_entries.empty()) {
        out = 0;
        return false;
    }
    if (psat < m_entries.front().psat) {
        out = m_entries.front().temperature;
        return false;
    }
    if (psat > m_entries.back().psat) {
        out = m_entries.back().temperature;
        return false;
    }

    const NPsatVsT::SFit fit = Fit();
    if (!fit.solved) {
        out = m_entries.front().temperature;
        return false;
    }
    // Finds the first entry whose fitted pressure, not its measured one, lies above P, because the
    // walk below follows the fit. The fit may miss the end entries slightly, so the search can
    // stop at either end even though P passed the range check.
    int i = 0;
    while (i < GetCount() && !(psat < fit(m_entries[i].temperature)))
        ++i;
    if (i == 0) {
        out = m_entries.front().temperature;
        return true;
    }
    if (i == GetCount()) {
        out = m_entries.back().temperature;
        return true;
    }

    // Walk from T[i] towards T[i-1], halving and turning the step each time
    // the fit crosses P.
    double temperature = m_entries[i].temperature;
    double g = fit(temperature);
    // Between 77 K and 78 K the walk starts at 78 with a step of -0.5. If the fit at 77.5 has
    // fallen below P, the step becomes +0.25 and the next try is 77.75.
    double step = (m_entries[i - 1].temperature - temperature) / 2;
    // Relative to P: at 760 mmHg the search ends within 0.0076 mmHg.
    const double tolerance = 1e-5 * psat;
    for (int steps = 0; std::fabs(g - psat) > tolerance; ++steps) {
        // A fit that never meets P here (scattered entries, five terms) would
        // walk for ever.
        if (steps == MaxSearchSteps) {
            out = temperature;
            return false;
        }
        temperature += step;
        const double f = fit(temperature);
        // The product is negative only when the last two pressures lie on opposite sides of P.
        if ((g - psat) * (f - psat) < 0)
            step = -step / 2;
        g = f;
    }
    out = temperature;
    return true;
}
