#include "operation/analysis/PoSaturationBand.h"

#include <algorithm>
#include <cmath>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/PoLookups.h"
#include "isotherm/numeric/PsatVsT.h"

namespace {

// The saturation pressure at t, the lower of the liquid's and the solid's where both are
// known (or the higher, when asked): a bath below the triple point may hold either.
std::optional<double> SaturationPressureOfGas(const CGasCompressibilityBase& gas, double t, bool higher)
{
    std::optional<double> found;
    for (const bool sublimation : {false, true}) {
        double p = 0.0;
        if (!gas.SaturationPressure(p, t, sublimation) || !(p > 0.0) || !std::isfinite(p))
            continue;
        found = !found ? p : higher ? std::max(*found, p) : std::min(*found, p);
    }
    return found;
}

}  // namespace

std::optional<SSaturationBand> SaturationBandFromTable(const CPsatVsT& table, double temperature)
{
    if (!(temperature > 0.0))
        return std::nullopt;
    const NPsatVsT::SFit fit = table.Fit();
    if (!fit.solved)
        return std::nullopt;
    double inside = 0.0;
    const bool spans = table.PsatAtT(inside, temperature);
    // Outside its temperatures a table of two entries or more still names the bath's Po: the
    // one a run measures and reduces with there (the line of its end entries extended).
    if (!spans && table.GetCount() < 2)
        return std::nullopt;
    SSaturationBand band;
    band.atBath = NPoLookup::PsatAtTemperature(table, temperature);
    // A few kelvin past the table's ends the fit of ln Psat still holds; a bath outside the
    // table takes its band by the same rule as its Po.
    const auto at = [&](double t) { return spans ? fit(t) : NPoLookup::PsatAtTemperature(table, t); };
    const double a = at(temperature - kSaturationBandKelvin);
    const double b = at(temperature + kSaturationBandKelvin);
    band.low = std::min({a, b, band.atBath});
    band.high = std::max({a, b, band.atBath});
    if (!(band.atBath > 0.0) || !std::isfinite(band.low) || !std::isfinite(band.high))
        return std::nullopt;
    return band;
}

std::optional<SSaturationBand> SaturationBandFromProperties(const CGasCompressibilityBase& gas, double temperature)
{
    if (!(temperature > kSaturationBandKelvin))
        return std::nullopt;
    const std::optional<double> atBath = SaturationPressureOfGas(gas, temperature, false);
    if (!atBath)
        return std::nullopt;
    SSaturationBand band;
    band.atBath = *atBath;
    band.low = SaturationPressureOfGas(gas, temperature - kSaturationBandKelvin, false).value_or(*atBath);
    // Above the critical temperature there is no saturation: any pressure up from the
    // critical one is the gas's.
    band.high = SaturationPressureOfGas(gas, temperature + kSaturationBandKelvin, true)
                    .value_or(std::max(*atBath, gas.GetCriticalPressure()));
    band.low = std::min(band.low, *atBath);
    band.high = std::max(band.high, *atBath);
    return band;
}

std::optional<SSaturationBand> SaturationBandAt(double temperature, const CPsatVsT& table,
                                                const CGasCompressibilityBase* properties,
                                                const CStr& propertyFile)
{
    // The run measures and reduces through the properties it is sent where they know the
    // bath; its Po there is theirs by the run's own rule (liquid, else solid).
    if (const double atBath = properties != nullptr ? NPoLookup::PsatAtTemperature(*properties, temperature) : 0.0;
        atBath > 0.0)
        if (auto band = SaturationBandFromProperties(*properties, temperature)) {
            band->atBath = atBath;
            band->low = std::min(band->low, atBath);
            band->high = std::max(band->high, atBath);
            return band;
        }
    if (auto band = SaturationBandFromTable(table, temperature))
        return band;
    if (propertyFile.IsEmpty())
        return std::nullopt;
    CGasCompressibilityTable shipped;
    if (shipped.Load(propertyFile) > NGasFileStatus::LastReadable)
        return std::nullopt;
    return SaturationBandFromProperties(shipped, temperature);
}
