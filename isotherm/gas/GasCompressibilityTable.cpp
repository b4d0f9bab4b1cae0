/*
 * Answers gas property lookups from tabulated data: Z by interpolating in pressure and
 * temperature, saturation values from a line of ln p against 1 / T, liquid volumes by linear
 * interpolation. Grid rows follow the pressures and columns the temperatures; the saturation lines
 * and volumes share the temperature axis. Z and saturation lookups find an interval, then pass it
 * to RowValue or FitClausiusClapeyron. Compressibility, though const, updates the remembered
 * interval indexes, and SetData resets them.
 */
#include "isotherm/gas/GasCompressibilityTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/numeric/IntervalSearch.h"

namespace {

// 273.15 K as the analyser's single-precision constant.
constexpr double ZeroCelsius = 273.1499938964844;

int Count(const CNumVector<double>& v) { return static_cast<int>(v.GetCount()); }

// ln p = a + b / T through entries i and i + 1 of a pressure vector and the
// temperature axis (Clausius-Clapeyron); false where the two entries cannot
// carry the line.
bool FitClausiusClapeyron(const CNumVector<double>& p, const CNumVector<double>& t, int i,
                          double& a, double& b)
{
    if (i < 0 || i + 1 >= Count(t) || i + 1 >= Count(p))
        return false;
    const double t1 = t[i], t2 = t[i + 1];
    const double p1 = p[i], p2 = p[i + 1];
    // Equal pressures would give b = 0, and SaturationTemperature would then answer 0 K for nearly
    // any pressure.
    if (t1 == 0 || t2 == 0 || t1 == t2 || p1 <= 0 || p2 <= 0 || p1 == p2)
        return false;
    // With 100 mmHg at 75 K and 1000 at 90 K, b is about -1036 and a about 18.42, which gives some
    // 237 mmHg at 80 K.
    b = (std::log(p2) - std::log(p1)) / (1 / t2 - 1 / t1);
    a = std::log(p1) - b / t1;
    return true;
}

// Z of one grid row at temperature t between columns j and j + 1: linear where
// both corners have a value, the one that has one, else -1. Cells the grid
// does not hold count as having no value.
double RowValue(const CNumMatrix<double>& z, int row, int j, const CNumVector<double>& t, double temperature)
{
    auto cell = [&](int column) {
        if (row < 0 || row >= static_cast<int>(z.GetRows()) || column < 0 ||
            column >= static_cast<int>(z.GetColumns()))
            return -1.0;
        return z.At(row, column);
    };
    const double z1 = cell(j);
    const double z2 = cell(j + 1);
    if (z1 > 0 && z2 > 0) {
        const double span = t[j + 1] - t[j];
        // 0.98 at 77 K and 0.96 at 87 K give 0.97 at 82 K. The temperature is not clamped to the
        // two columns.
        return span == 0 ? z1 : z1 + (z2 - z1) * (temperature - t[j]) / span;
    }
    if (z1 > 0)
        return z1;
    if (z2 > 0)
        return z2;
    return -1.0;
}

}  // namespace

double CGasCompressibilityTable::Compressibility(double p, double t) const
{
    const CNumVector<double>& pressures = m_data.pressures;
    const CNumVector<double>& temperatures = m_data.temperatures;
    // Too few points to interpolate count as an ideal gas. Being positive, this 1 also keeps
    // CompressibilityAt from trying its saturation fallback.
    if (pressures.GetCount() < 2 || temperatures.GetCount() < 2)
        return 1.0;
    const int i = FindInterval(p, pressures, m_lastPressureIndex);
    const int j = FindInterval(t, temperatures, m_lastTemperatureIndex);
    m_lastPressureIndex = i;
    m_lastTemperatureIndex = j;

    const double zA = RowValue(m_data.z, i, j, temperatures, t);
    const double zB = RowValue(m_data.z, i + 1, j, temperatures, t);
    // A row without a value is left out rather than blended in: the other row's Z is returned
    // unchanged, and -1 only when neither has one.
    if (zA <= 0)
        return zB > 0 ? zB : -1.0;
    if (zB <= 0)
        return zA;
    const double span = pressures[i + 1] - pressures[i];
    return span == 0 ? zA : zA + (zB - zA) * (p - pressures[i]) / span;
}

bool CGasCompressibilityTable::SaturationPressure(double& pressure, double t, bool sublimation) const
{
    // Written as !(t > 0) so that NaN is refused too. On a false return pressure is not written.
    if (IsEmpty() || !(t > 0) || t > m_data.criticalTemperature)
        return false;
    const CNumVector<double>& p = sublimation ? m_data.psub : m_data.psat;
    const int i = FindInterval(t, m_data.temperatures, 0);
    double a = 0, b = 0;
    if (!FitClausiusClapeyron(p, m_data.temperatures, i, a, b))
        return false;
    pressure = std::exp(a + b / t);
    return true;
}

bool CGasCompressibilityTable::SaturationTemperature(double& temperature, double p, bool sublimation) const
{
    if (IsEmpty() || !(p > 0) || p > m_data.criticalPressure)
        return false;
    const CNumVector<double>* vector = &m_data.psat;
    // Stays -1 unless a usable sublimation interval is found; psat then serves even though
    // sublimation was asked for.
    int i = -1;
    if (sublimation) {
        // Sublimation pressures exist below the triple point only; zeros mark the rest.
        const CNumVector<double>& psub = m_data.psub;
        const int k = FindInterval(p, psub, 0);
        if (k + 1 < Count(psub) && psub[k] != 0 && psub[k + 1] != 0) {
            vector = &psub;
            i = k;
        }
    }
    if (i < 0)
        i = FindInterval(p, m_data.psat, 0);
    double a = 0, b = 0;
    if (!FitClausiusClapeyron(*vector, m_data.temperatures, i, a, b))
        return false;
    // The fitted line solved for T: b / (ln p - a). Where ln p equals a there is no quotient, and
    // 273.15 K is returned instead.
    const double denominator = std::log(p) - a;
    temperature = denominator == 0 ? ZeroCelsius : b / denominator;
    return true;
}

double CGasCompressibilityTable::LiquidMolarVolume(double t) const
{
    const CNumVector<double>& volumes = m_data.vliquid;
    const int n = std::min(Count(volumes), Count(m_data.temperatures));
    int first = 0;
    // Only the first unbroken run of positive volumes is used. For 0, 34, 35, 0, 36 that is
    // entries 1 and 2, and a temperature above entry 2 gives 0.
    while (first < n && !(volumes[first] > 0))
        ++first;
    int end = first;
    while (end < n && volumes[end] > 0)
        ++end;
    if (end == first || t > m_data.temperatures[end - 1])
        return 0;
    CInterpolationTable table(CInterpolationTable::Linear);
    table.SetData(end - first, m_data.temperatures.GetData() + first, volumes.GetData() + first);
    return table.Evaluate(t);
}

void CGasCompressibilityTable::Reset()
{
    m_status = NGasFileStatus::Ok;
    m_data.ResetConstants();
    // The axes and the Z grid stay. The zeroed lines match the temperature axis in length, and
    // lookups on them report no value.
    const unsigned n = m_data.temperatures.GetCount();
    for (CNumVector<double>* v : {&m_data.psat, &m_data.psub, &m_data.gamma, &m_data.vliquid}) {
        v->SetSize(n);
        std::fill(v->begin(), v->end(), 0.0);
    }
}

bool CGasCompressibilityTable::IsEmpty() const
{
    return m_data.pressures.IsEmpty() || m_data.temperatures.IsEmpty();
}

void CGasCompressibilityTable::SetData(SGasPropertyData data)
{
    m_data = std::move(data);
    // An index kept from longer axes could lie beyond the end of the new ones.
    m_lastPressureIndex = 0;
    m_lastTemperatureIndex = 0;
}
