/*
 * Turns base-unit values into text in the active display units, and typed text back into base
 * units. On the way out a value loses its float tail, is converted, and is written in a stored
 * format adapted to the unit's scale or to the value. On the way in the number is parsed,
 * converted and refused when the value type cannot hold it. Rounding and the range check run a
 * value through both directions, so they judge it as its text shows it.
 */
#include "core/quantities/Formatter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/numeric/FloatTail.h"
#include "core/quantities/NoUnits.h"
#include "core/quantities/NumberText.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsTypeList.h"

namespace {

// A copy of a compound unit that iterates in the same order (a list's own
// copy reverses it).
std::unique_ptr<CUnitsTypeList> CopyInOrder(const CUnitsTypeList& units)
{
    std::vector<const CUnitsType*> types;
    for (const CUnitsType& type : units)
        types.push_back(&type);
    // Add puts a type ahead of those already there, so adding from last to first restores the
    // order.
    auto copy = std::make_unique<CUnitsTypeList>();
    for (auto type = types.rbegin(); type != types.rend(); ++type)
        copy->Add(**type);
    return copy;
}

// Automatic has to be resolved before this point. Significant may arrive unresolved from Format;
// general notation then takes decimals as the count of significant digits.
ENumberNotation NotationOf(int mode)
{
    switch (mode) {
    case number_format_mode::Fixed: return ENumberNotation::Fixed;
    case number_format_mode::Scientific: return ENumberNotation::Scientific;
    default: return ENumberNotation::General;  // significant digits, or no notation set
    }
}

CStr WriteInFormat(double displayValue, const SNumberFormat& format)
{
    return WriteUserNumber(displayValue, NotationOf(format.mode), format.width, format.decimals);
}

// A base value of T from a display-unit conversion result; false when it has
// no value of T (not finite, or outside the 16-bit range).
template <class T>
bool ToBaseValue(double converted, T& out)
{
    // NaN must go here, since it would pass both range comparisons below.
    if (!std::isfinite(converted))
        return false;
    if constexpr (std::is_integral_v<T>) {
        // Rounding comes before the range test: for short, 32767.4 becomes 32767 and is accepted,
        // while 32768.2 is refused.
        const double rounded = std::nearbyint(converted);
        if (rounded < std::numeric_limits<T>::min() || rounded > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(rounded);
    } else {
        out = converted;
    }
    return true;
}

template <class T>
bool ParseDisplayNumber(const CStr& text, int* end, double& number);

template <>
bool ParseDisplayNumber<double>(const CStr& text, int* end, double& number)
{
    return ParseUserDouble(text, number, end);
}

// Reads whole display units only, so "2.5" is refused. When the number is merely too large, end
// has already been set to the end of the text.
template <>
bool ParseDisplayNumber<short>(const CStr& text, int* end, double& number)
{
    long parsed = 0;
    if (!ParseUserLong(text, parsed, end) || parsed < -32768 || parsed > 32767)
        return false;
    number = static_cast<double>(parsed);
    return true;
}

template <>
bool ParseDisplayNumber<unsigned short>(const CStr& text, int* end, double& number)
{
    unsigned long parsed = 0;
    if (!ParseUserUnsignedLong(text, parsed, end) || parsed > 65535)
        return false;
    number = static_cast<double>(parsed);
    return true;
}

// A value shown to a person: a double that was a single float on its way (an analyser
// reading, an older record) is shown as the number it stood for, not its binary tail.
template <class T>
T Printable(T value)
{
    if constexpr (std::is_same_v<T, double>)
        return WithoutFloatTail(value);
    else
        return value;
}

}  // namespace

// ---------------------------------------------------------------- CBaseFormatter

CBaseFormatter::CBaseFormatter(const CUnitsTypeList& units) : m_units(CopyInOrder(units)) {}

// Declaring the copy operations leaves the class without moves, so a move copies too and m_units
// never becomes null; the methods here dereference it unchecked.
CBaseFormatter::CBaseFormatter(const CBaseFormatter& other) : m_units(CopyInOrder(*other.m_units)) {}

CBaseFormatter& CBaseFormatter::operator=(const CBaseFormatter& other)
{
    if (this != &other)
        m_units = CopyInOrder(*other.m_units);
    return *this;
}

// Defined here because the header only forward-declares CUnitsTypeList, and unique_ptr needs the
// full type to delete it.
CBaseFormatter::~CBaseFormatter() = default;

CStr CBaseFormatter::GetUnitsText() const
{
    CStr label;
    GetBaseUnits().BuildLabel(label, *m_units, true);
    return label;
}

bool CBaseFormatter::HasUnits() const
{
    return !m_units->IsEmpty();
}

// The scale multiplies base values into display values. With width 6 and 1 decimal the largest
// whole number is 9999; a scale of 0.1 shows it as 999.9, giving 3 integer digits, 2 decimals and
// width 3 + 2 + 1 = 6. A scale of 10 gives 5 digits, no decimals and width 5.
SNumberFormat CBaseFormatter::ComputeFormat(const SNumberFormat& format) const
{
    if (format.mode != number_format_mode::Fixed || m_units->IsEmpty())
        return format;
    const int width = format.width;
    const int decimals = format.decimals;
    const int integerDigits = width - decimals - (decimals > 0 ? 1 : 0);
    const double largest = std::pow(10.0, integerDigits);

    const double scale = GetBaseUnits().GetScaleFactor(*m_units);
    const double scalePower = scale == 0.0 ? 0.0 : std::log10(std::fabs(scale));

    // The largest magnitude shown in display units (no unit scales by a
    // negative factor; its size would count if one did).
    const double magnitude = std::fabs((largest - 1.0) * scale);
    // The zero case keeps log10 from returning minus infinity, which has no int value.
    const int shownDigits = magnitude == 0.0 ? 0 : static_cast<int>(std::ceil(std::log10(magnitude)));

    // Factors from 1/7 to 7 count as 10^0, from 7 to 70 as 10^1, and so on.
    const double roundingShift = 1.0 - std::log10(7.0);
    // The branches mirror each other: a scale of 1000 gives floor(3.155) = 3, and 0.001 gives
    // ceil(-3.155) = -3.
    const int unitPower = scalePower < 0.0 ? static_cast<int>(std::ceil(scalePower - roundingShift))
                                           : static_cast<int>(std::floor(roundingShift + scalePower));

    SNumberFormat adapted;
    if (width <= 0) {
        adapted.width = width;
        adapted.decimals = std::max(0, decimals - unitPower);
    } else {
        adapted.decimals = std::min(width - 2, std::max(0, decimals - unitPower));
        adapted.width = shownDigits + adapted.decimals + (adapted.decimals > 0 ? 1 : 0);
    }
    return adapted;
}

// ---------------------------------------------------------------- TFormatter

template <class T>
TFormatter<T>::TFormatter(T minimum, T maximum, T defaultValue, const SNumberFormat& first,
                          const SNumberFormat& second, const CUnitsTypeList& units)
    : CBaseFormatter(units),
      m_minimum(minimum),
      m_maximum(maximum),
      m_default(defaultValue),
      m_first(first),
      m_second(second)
{
}

template <class T>
TFormatter<T>::TFormatter(T minimum, T maximum, T defaultValue, const SNumberFormat& first,
                          const SNumberFormat& second)
    : TFormatter(minimum, maximum, defaultValue, first, second, NoUnits())
{
}

template <class T>
TFormatter<T>::~TFormatter() = default;

// At most one step changes the format: ComputeFormat touches only fixed formats,
// AdaptFormatToValue only automatic and significant-digit ones.
template <class T>
SNumberFormat TFormatter<T>::GetFormatForValue(double displayValue) const
{
    return AdaptFormatToValue(GetFormat(), displayValue);
}

template <class T>
SNumberFormat TFormatter<T>::GetFormat() const
{
    return ComputeFormat(m_first);
}

template <class T>
CStr TFormatter<T>::Format(T value) const
{
    const double shown = ToDisplay(Printable(value));
    SNumberFormat format = m_first.mode == number_format_mode::Automatic ? GetFormatForValue(shown) : GetFormat();
    if constexpr (std::is_signed_v<T>) {
        // A width of 0 becomes 1, which pads nothing because the text is never shorter.
        if (value < 0)
            format.width += 1;  // room for the sign
    }
    return WriteInFormat(shown, format);
}

template <class T>
SNumberFormat TFormatter<T>::GetStoredFormat() const
{
    return m_first;
}

// Unlike Format, this resolves significant digits to fixed notation and adds no place for a sign.
template <class T>
CStr TFormatter<T>::FormatSecond(T value) const
{
    const double shown = ToDisplay(Printable(value));
    return WriteInFormat(shown, GetSecondFormatForValue(shown));
}

template <class T>
SNumberFormat TFormatter<T>::GetSecondFormatForValue(double displayValue) const
{
    return AdaptFormatToValue(GetSecondFormat(), displayValue);
}

template <class T>
SNumberFormat TFormatter<T>::GetSecondFormat() const
{
    return ComputeFormat(m_second);
}

template <class T>
SNumberFormat TFormatter<T>::GetStoredSecondFormat() const
{
    return m_second;
}

template <class T>
double TFormatter<T>::ToDisplay(T value) const
{
    if (!HasUnits())
        return static_cast<double>(value);
    return GetBaseUnits().ToDisplay(static_cast<double>(value), GetUnits());
}

template <class T>
T TFormatter<T>::FromDisplay(double displayValue) const
{
    const double converted = HasUnits() ? GetBaseUnits().FromDisplay(displayValue, GetUnits()) : displayValue;
    // For short, 40000 gives 32767; NaN fails the first comparison and gives the minimum.
    if constexpr (std::is_integral_v<T>) {
        // Saturate rather than let a conversion outside T's range be undefined.
        if (!(converted >= std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        if (converted > std::numeric_limits<T>::max())
            return std::numeric_limits<T>::max();
        return static_cast<T>(std::nearbyint(converted));
    } else {
        return converted;
    }
}

// Empty text reads as 0 in display units, while blanks alone are refused.
template <class T>
bool TFormatter<T>::Parse(const CStr& text, int* end, T& out) const
{
    double number = 0.0;
    if (!ParseDisplayNumber<T>(text, end, number))
        return false;
    if constexpr (std::is_integral_v<T>) {
        // Converted unsaturated, so that a number beyond T's range is refused.
        const double converted = HasUnits() ? GetBaseUnits().FromDisplay(number, GetUnits()) : number;
        return ToBaseValue(converted, out);
    } else {
        // FromDisplay does not saturate a double, so ToBaseValue can still refuse a result that
        // overflowed to infinity.
        return ToBaseValue(FromDisplay(number), out);
    }
}

template <class T>
double TFormatter<T>::GetDisplayedValue(T value) const
{
    return ToDisplay(RoundToDisplay(value));
}

// The limits take the same trip through text as the value, so equal texts compare equal. With a
// maximum of 100 and one decimal, 100.04 shows as 100.0 and is inside; 100.06 shows as 100.1 and
// is outside.
template <class T>
bool TFormatter<T>::IsInRange(T value) const
{
    const double shown = GetDisplayedValue(value);
    return GetDisplayedValue(m_minimum) <= shown && shown <= GetDisplayedValue(m_maximum);
}

template <class T>
T TFormatter<T>::RoundToDisplay(T value) const
{
    T shown = value;
    // Parsing skips the padding and separators Format writes. It fails for infinities and NaN, and
    // for a 16-bit type whose text has decimals.
    if (!Parse(Format(value), nullptr, shown))
        return value;
    return shown;
}

// Another value type needs an instantiation here and its own ParseDisplayNumber, whose general
// template has no body.
template class TFormatter<double>;
template class TFormatter<short>;
template class TFormatter<unsigned short>;
