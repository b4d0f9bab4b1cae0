// The isosteres of the heat-of-adsorption report: the pressures at which one sample's
// adsorption isotherm reaches the report's quantities, the points (1/T, ln P) they give,
// and the line fitted through each isostere.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/PressureTableBase.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/Akima.h"
#include "reports/fits/HOAReport.h"
#include "reports/output/plot/LinearFit.h"
#include "sample/hoa/HOAReportEditorSource.h"

namespace {

// The bisection ends when the bracket is this narrow (pressure) or the curve this close
// to the target (quantity).
constexpr double kPressureTolerance = 1e-9;
constexpr double kQuantityTolerance = 1e-6;

CHOAIsostere* IsostereOf(TDynamicTableBase<CHOAIsostere, 0>& isosteres, double quantity)
{
    for (CHOAIsostere& isostere : isosteres)
        if (isostere.quantity == quantity)
            return &isostere;
    return nullptr;
}

}  // namespace

int InterpolatePressuresAtQuantities(int count, const double* pressures, const double* quantities, int targetCount,
                                     const double* targets, double* results)
{
    if (count < 1 || count > 0xFFFF)
        return 0;
    TDynamicTableBase<CVXPoint, 0> points;
    for (int k = 0; k < count; ++k)
        points.Append(CVXPoint(pressures[k], quantities[k]));
    CAkima curve;
    curve.Build(points, static_cast<std::uint16_t>(count), 0, CAkima::DefaultMaxNodes);

    int handled = 0;
    for (; handled < targetCount; ++handled) {
        const double target = targets[handled];
        if (target < quantities[0]) {
            results[handled] = 0.0;
            continue;
        }
        if (target > quantities[count - 1])
            break;
        int k = 0;
        while (quantities[k] < target)
            ++k;
        // A target at the first point's quantity has no point below it: that point's pressure.
        if (k == 0) {
            results[handled] = pressures[0];
            continue;
        }
        double low = pressures[k - 1];
        double high = pressures[k];
        double x = (low + high) / 2.0;
        while (high - low > kPressureTolerance) {
            x = (low + high) / 2.0;
            const double difference = target - curve.Evaluate(x);
            if (difference > 0.0)
                low = x;
            else
                high = x;
            if (std::fabs(difference) <= kQuantityTolerance)
                break;
        }
        results[handled] = x;
    }
    return handled;
}

void FitIsosteres(TDynamicTableBase<CHOAIsostere, 0>& isosteres)
{
    std::uint16_t i = 0;
    while (i < isosteres.GetCount()) {
        CHOAIsostere& isostere = isosteres[i];
        if (isostere.points.GetCount() < 2) {
            isosteres.Erase(i);
            continue;
        }
        isostere.fit.Fit(isostere.points);
        ++i;
    }
}

int CHOAReport::AddIsosterePoints(int sample, const CPressureTableBase& adsorption, int count)
{
    if (sample < 0 || sample >= m_samples.GetCount())
        return 0;
    const CHOASampleData& data = m_samples[static_cast<std::uint16_t>(sample)];
    // Never past the rows the table holds, whatever count the file claimed.
    const int n = count < adsorption.GetCount() ? count : adsorption.GetCount();
    std::vector<double> pressures(static_cast<std::size_t>(n > 0 ? n : 0));
    std::vector<double> quantities(pressures.size());
    for (int k = 0; k < n; ++k) {
        const CPressureData& row = adsorption.GetRow(static_cast<std::uint16_t>(k));
        pressures[static_cast<std::size_t>(k)] = *row.GetColumn(NPressureData::correctedPressure);
        quantities[static_cast<std::size_t>(k)] = *row.GetColumn(NPressureData::volumeAdsorbed);
    }
    const int m = data.quantities.GetCount();
    std::vector<double> targets(data.quantities.begin(), data.quantities.end());
    std::vector<double> located(targets.size(), 0.0);
    const int handled =
        InterpolatePressuresAtQuantities(n, pressures.data(), quantities.data(), m, targets.data(), located.data());
    if (handled == 0 && m > 0)
        return kNoQuantityOnIsotherm;
    if (m_editor == nullptr)
        return 0;

    const double inverseTemperature = 1.0 / data.temperature;
    const auto& pressureFormat = DPressureAbs::StaticFormatter();
    int target = 0;
    for (int j = 0; j < m_editor->GetQuantityCount() && target < handled; ++j) {
        if (!m_editor->IsTicked(sample, j))
            continue;
        const double pressure = located[static_cast<std::size_t>(target++)];
        CHOAIsostere* isostere = IsostereOf(m_isosteres, m_editor->GetQuantity(j));
        if (isostere != nullptr && pressure > 0.0)
            isostere->points.Append(CVXPoint(inverseTemperature, std::log(pressureFormat.ToDisplay(pressure))));
    }
    return 0;
}

// The uncertainty of a heat that comes from the bath temperatures. A bath temperature is
// known to about 0.01 K: whether entered or calculated, it stands for a saturation pressure
// read to about 0.1 %, and near 77 K nitrogen's saturation pressure changes by about 11 %
// per kelvin (d ln p/dT = dHvap / (R T^2) = 5.58 kJ/mol / (8.314 J/(mol K) x (77.35 K)^2)
// = 0.112 /K), so 0.001 / 0.112 = 0.009 K. The isostere's x are 1/T, each uncertain by
// dT x^2; a least-squares slope with independent errors s in its x is uncertain by
// s / sqrt(Sxx) relative to itself, Sxx the sum of (x - mean x)^2. For two temperatures
// T1 < T2 that is sqrt(2) dT / (T2 - T1): 0.012 K apart the temperatures alone leave the
// heat uncertain by 118 %, while 77 and 87 K leave it 0.16 %. A heat is computed only when
// that share stays within 10 %: two samples near 77 K need about 0.14 K between them.
double HeatUncertaintyFromTemperatures(const CHOAIsostere& isostere)
{
    const std::uint16_t n = isostere.points.GetCount();
    if (n < 2)
        return std::numeric_limits<double>::infinity();
    double mean = 0.0;
    double largest = 0.0;
    for (const CVXPoint& point : isostere.points) {
        mean += point.X();
        largest = std::max(largest, point.X() * point.X());
    }
    mean /= n;
    double sxx = 0.0;
    for (const CVXPoint& point : isostere.points)
        sxx += (point.X() - mean) * (point.X() - mean);
    if (!(sxx > 0.0))
        return std::numeric_limits<double>::infinity();
    return kHOABathTemperatureUncertainty * largest / std::sqrt(sxx);
}

SCloseTemperatures RemoveIsosteresOfCloseTemperatures(TDynamicTableBase<CHOAIsostere, 0>& isosteres)
{
    SCloseTemperatures removed;
    std::uint16_t i = 0;
    while (i < isosteres.GetCount()) {
        const CHOAIsostere& isostere = isosteres[i];
        const double share = HeatUncertaintyFromTemperatures(isostere);
        if (share <= kHOALargestRelativeHeatUncertainty) {
            ++i;
            continue;
        }
        double coldest = 0.0;
        double warmest = 0.0;
        for (const CVXPoint& point : isostere.points)
            if (point.X() > 0.0) {
                const double t = 1.0 / point.X();
                coldest = coldest == 0.0 ? t : std::min(coldest, t);
                warmest = std::max(warmest, t);
            }
        const double span = warmest - coldest;
        removed.quantities.push_back(isostere.quantity);
        removed.span = std::max(removed.span, span);
        // The share falls as the span grows: the span that brings it down to the largest.
        if (std::isfinite(share))
            removed.needed = std::max(removed.needed, span * share / kHOALargestRelativeHeatUncertainty);
        else
            removed.needed = std::max(removed.needed, std::sqrt(2.0) * kHOABathTemperatureUncertainty /
                                                          kHOALargestRelativeHeatUncertainty);
        isosteres.Erase(i);
    }
    return removed;
}
