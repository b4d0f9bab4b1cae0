/*
 * Reduces the doses of a quasi-equilibrium run to quantities adsorbed, one per dose. For each
 * point the elapsed time becomes a whole minute, the minute selects a pair from the table, and the
 * free-space gas is worked out at both the point's and the pair's pressure.
 */
#include "conditions/freespace/QuasiPalisadeReduction.h"

#include <cmath>

#include "conditions/freespace/QuasiPalisadeTable.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/TemperatureInfo.h"

namespace {

template <class T>
T ElementOrZero(const CNumVector<T>& values, unsigned i)
{
    return i < values.GetCount() ? values[i] : T{};
}

// (alpha p + 1) p: the pressure with the nonideality term.
double NonidealPressure(double p, double alpha)
{
    return (alpha * p + 1.0) * p;
}

}  // namespace

std::uint16_t QuasiEquilibriumMinute(std::uint32_t elapsedMs)
{
    // The division drops the started minute: 119999 ms gives 1, 120000 ms gives 2.
    return static_cast<std::uint16_t>(elapsedMs / 60000u);
}

void QuasiEquilibriumQuantitiesAdsorbed(CNumVector<double>& out, const CQuasiPalisadeTable& table,
                                        const CNumVector<double>& dosed, const CNumVector<double>& pressures,
                                        const CNumVector<std::uint32_t>& elapsedMs, double mass,
                                        const CFreeSpace& base, const CFreeSpace& reference,
                                        const CTemperatureInfo& temperatures, double alpha, double correction)
{
    if (table.IsEmpty()) {
        out.Resize(0);
        return;
    }
    const unsigned n = dosed.GetCount();
    out.Resize(n);
    const double t = temperatures.GetAnalysisTemperature();
    // These depend on the models alone, so they are fetched once before the loop.
    const double baseWarm = base.GetWarmFreeSpace(true);
    const double baseCold = base.GetColdFreeSpace(true);
    const double refWarm = reference.GetWarmFreeSpace(true);
    const double refCold = reference.GetColdFreeSpace(true);
    for (unsigned i = 0; i < n; ++i) {
        const double p = ElementOrZero(pressures, i);
        const double w = FreeSpaceGasAmount(baseWarm, baseCold, p, t, alpha, correction, base.GetFreeSpaceFactor());
        const std::uint16_t minute = QuasiEquilibriumMinute(ElementOrZero(elapsedMs, i));
        // Both lookups use the same minute, so c and o belong to the same pair.
        const double c = table.PressureAt(minute);
        const double o = table.QuantityAt(minute);
        const double k =
            FreeSpaceGasAmount(refWarm, refCold, c, t, alpha, correction, reference.GetFreeSpaceFactor());
        // With alpha 0, p 380 and c 760 the ratio is 0.5; if o is 10, k 2, w 3 and the dose 20,
        // then 20 - (8 x 0.5 + 3) leaves 13 before the division by mass.
        double q = NonidealPressure(p, alpha) / NonidealPressure(c, alpha);
        // A pair at no pressure says nothing of the gas at this one.
        if (!std::isfinite(q))
            q = 0.0;
        const double adsorbed = dosed[i] - ((o - k) * q + w);
        // Without a sample there is nothing to refer the quantity to.
        out[i] = mass > 0 ? adsorbed / mass : 0.0;
    }
}
