// The isosteres of the heat-of-adsorption report: the pressures at which one sample's
// adsorption isotherm reaches the report's quantities, the points (1/T, ln P) they give,
// and the line fitted through each isostere.
#include <cmath>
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
