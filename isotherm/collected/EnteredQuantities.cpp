#include "isotherm/collected/EnteredQuantities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "conditions/points/PressureData.h"
#include "core/quantities/NumberText.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"
#include "core/units/UnitTypes.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"

namespace {

// A completed dose reduces back to its quantity within rounding: far below this.
constexpr double kEnteredQuantityTolerance = 1e-9;
// %1% how many, %2% the relative pressure, %3% and %4% the quantity before and after.
constexpr unsigned kRecomputeQuestion = 39863;
// %1% how many, %2% and %3% the relative pressure before and after.
constexpr unsigned kRecomputeRelativeQuestion = 39970;
// %1% how many quantities, %2% how many relative pressures, %3% the relative pressure,
// %4% and %5% the quantity before and after, %6% and %7% the relative pressure before and after.
constexpr unsigned kRecomputeBothQuestion = 39971;
// %1% how many pressures, %2% the relative pressure, %3% and %4% the pressure before and after.
constexpr unsigned kRecomputePressureQuestion = 39811;
// %1% how many quantities, %2% how many relative pressures, %3% how many pressures, %4% the
// relative pressure, %5% and %6% the pressure before and after.
constexpr unsigned kRecomputeAllQuestion = 39812;
// A smoothing moves a pressure by a few parts in ten million: shown with as many decimals
// as tell the two apart, up to this many.
constexpr int kMostPressureDecimals = 10;

// Shown to the user, so in her locale's notation.
CStr FixedText(double value, int decimals)
{
    return WriteUserNumber(value, ENumberNotation::Fixed, 0, decimals);
}

// A relative pressure with four significant digits at least: 0.9000, 0.0001000.
CStr RelativeText(double value)
{
    int decimals = 4;
    if (std::isfinite(value) && value > 0.0 && value < 1.0)
        decimals = std::clamp(3 - static_cast<int>(std::floor(std::log10(value))), 4, 12);
    return FixedText(value, decimals);
}

// Before and after in the unit shown, with 4 decimals or as many more as tell them apart.
std::pair<CStr, CStr> PressureTexts(double before, double after)
{
    const CUnitsTypeList unit(GasPressure_T::Instance());
    const CBaseUnits& units = GetBaseUnits();
    const CStr label = CStr(u" ") + units.GetLabel(unit, false);
    const double shownBefore = units.ToDisplay(before, unit);
    const double shownAfter = units.ToDisplay(after, unit);
    int decimals = 4;
    while (decimals < kMostPressureDecimals && FixedText(shownBefore, decimals) == FixedText(shownAfter, decimals))
        ++decimals;
    return {FixedText(shownBefore, decimals) + label, FixedText(shownAfter, decimals) + label};
}

bool QuantityDiffers(double before, double after)
{
    if (std::isnan(before) != std::isnan(after))
        return true;
    const double scale = std::max({std::fabs(before), std::fabs(after), 1.0});
    return std::fabs(after - before) > kEnteredQuantityTolerance * scale;
}

}  // namespace

bool HoldsEnteredQuantities(const CGasAdsCollectedData& data)
{
    const CGasCollPressTable& table = data.GetPressTable();
    return table.GetEnteredType() == NGasCollPressTable::kAbsoluteEntered && table.GetPointCount() > 0;
}

SPointQuantities ReadPointQuantities(const CGasAdsCollectedData& data)
{
    const CPressureTable& points = data.GetPressTable().GetPoints();
    SPointQuantities read;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        const CPressureData& row = points.GetRow(i);
        read.relative.push_back(*row.GetColumn(NPressureData::relativePressure));
        read.adsorbed.push_back(*row.GetColumn(NPressureData::volumeAdsorbed));
        read.pressure.push_back(*row.GetColumn(NPressureData::correctedPressure));
    }
    return read;
}

SQuantityChange FindQuantityChange(const SPointQuantities& before, const SPointQuantities& after)
{
    SQuantityChange change;
    if (before.adsorbed.size() != after.adsorbed.size()) {
        change.changed = std::max(before.adsorbed.size(), after.adsorbed.size());
        return change;
    }
    double largestRelative = -1.0;
    for (std::size_t i = 0; i < after.relative.size() && i < before.relative.size(); ++i) {
        if (!QuantityDiffers(before.relative[i], after.relative[i]))
            continue;
        ++change.relativeChanged;
        const double step = std::fabs(after.relative[i] - before.relative[i]);
        if (std::isnan(step) || step > largestRelative) {
            largestRelative = std::isnan(step) ? std::numeric_limits<double>::infinity() : step;
            change.relativeBefore = before.relative[i];
            change.relativeAfter = after.relative[i];
        }
    }
    double largestPressure = -1.0;
    for (std::size_t i = 0; i < after.pressure.size() && i < before.pressure.size(); ++i) {
        const bool relativeMoved = i < after.relative.size() && i < before.relative.size() &&
                                   QuantityDiffers(before.relative[i], after.relative[i]);
        if (relativeMoved || !QuantityDiffers(before.pressure[i], after.pressure[i]))
            continue;
        ++change.pressureChanged;
        const double step = std::fabs(after.pressure[i] - before.pressure[i]);
        if (std::isnan(step) || step > largestPressure) {
            largestPressure = std::isnan(step) ? std::numeric_limits<double>::infinity() : step;
            change.pressureRelative = i < after.relative.size() ? after.relative[i] : 0.0;
            change.pressureBefore = before.pressure[i];
            change.pressureAfter = after.pressure[i];
        }
    }
    double largest = -1.0;
    for (std::size_t i = 0; i < after.adsorbed.size(); ++i) {
        if (!QuantityDiffers(before.adsorbed[i], after.adsorbed[i]))
            continue;
        ++change.changed;
        const double step = std::fabs(after.adsorbed[i] - before.adsorbed[i]);
        if (std::isnan(step) || step > largest) {
            largest = std::isnan(step) ? std::numeric_limits<double>::infinity() : step;
            change.index = i;
            change.relative = i < after.relative.size() ? after.relative[i] : 0.0;
            change.before = before.adsorbed[i];
            change.after = after.adsorbed[i];
        }
    }
    return change;
}

CStr RecomputeQuantitiesQuestion(const SQuantityChange& change)
{
    const CUnitsTypeList unit(GasAmountAdsorbed_T::Instance());
    const CBaseUnits& units = GetBaseUnits();
    const CStr label = units.GetLabel(unit, false);
    const auto quantity = [&](double value) {
        return FixedText(units.ToDisplay(value, unit), 4) + CStr(u" ") + label;
    };
    const auto relative = [](double value) { return RelativeText(value).ToWide(); };
    if (change.pressureChanged > 0) {
        const auto [before, after] = PressureTexts(change.pressureBefore, change.pressureAfter);
        if (change.changed == 0 && change.relativeChanged == 0)
            return CStr(LoadFormat(kRecomputePressureQuestion) % change.pressureChanged %
                        relative(change.pressureRelative) % before.ToWide() % after.ToWide());
        return CStr(LoadFormat(kRecomputeAllQuestion) % change.changed % change.relativeChanged %
                    change.pressureChanged % relative(change.pressureRelative) % before.ToWide() % after.ToWide());
    }
    if (change.relativeChanged == 0)
        return CStr(LoadFormat(kRecomputeQuestion) % change.changed % relative(change.relative) %
                    quantity(change.before).ToWide() % quantity(change.after).ToWide());
    if (change.changed == 0)
        return CStr(LoadFormat(kRecomputeRelativeQuestion) % change.relativeChanged %
                    relative(change.relativeBefore) % relative(change.relativeAfter));
    return CStr(LoadFormat(kRecomputeBothQuestion) % change.changed % change.relativeChanged %
                relative(change.relative) % quantity(change.before).ToWide() % quantity(change.after).ToWide() %
                relative(change.relativeBefore) % relative(change.relativeAfter));
}
