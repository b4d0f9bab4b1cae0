#include "isotherm/collected/EnteredQuantities.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
