#pragma once
// Number formatters: what a quantity knows about how it is shown. A formatter
// holds the compound unit of the quantity, its allowed range, its default and
// two formats (the field format, and the report format, which is also the
// edit format: width 0 and the field's decimals for most types). It writes a
// value, held in base units, as text in the user's active units and locale,
// and parses what a person typed back into base units.
//
// TFormatter<double> serves the D quantity types, TFormatter<short> and
// TFormatter<unsigned short> the 16-bit ones. Each quantity type has one
// static formatter (core/quantities/QuantityTypes.h); numeric edit fields make
// formatters of their own.

#include <memory>

#include "core/quantities/NumberFormat.h"

class CStr;
class CUnitsTypeList;

class CBaseFormatter {
public:
    // The formatter keeps the units in the order they iterate in `units`.
    explicit CBaseFormatter(const CUnitsTypeList& units);
    CBaseFormatter(const CBaseFormatter& other);
    CBaseFormatter& operator=(const CBaseFormatter& other);
    virtual ~CBaseFormatter();

    // Label of the units in their second form for the active choices; empty
    // for a dimensionless quantity.
    virtual CStr GetUnitsText() const;

    // A fixed format adapted to the display unit: a unit ten times larger than
    // the base shows one decimal more, one ten times smaller one decimal
    // fewer, and the width follows the largest value the base width could
    // show. Other modes, and dimensionless quantities, keep the format.
    SNumberFormat ComputeFormat(const SNumberFormat& format) const;

    const CUnitsTypeList& GetUnits() const { return *m_units; }
    bool HasUnits() const;

private:
    std::unique_ptr<CUnitsTypeList> m_units;
};

template <class T>
class TFormatter : public CBaseFormatter {
public:
    using value_type = T;

    TFormatter(T minimum, T maximum, T defaultValue, const SNumberFormat& first, const SNumberFormat& second,
               const CUnitsTypeList& units);
    // A dimensionless quantity.
    TFormatter(T minimum, T maximum, T defaultValue, const SNumberFormat& first, const SNumberFormat& second);
    TFormatter(const TFormatter& other) = default;
    TFormatter& operator=(const TFormatter& other) = default;
    ~TFormatter() override;

    // The first format adapted to the display unit, then to the display value.
    virtual SNumberFormat GetFormatForValue(double displayValue) const;
    // The first format adapted to the display unit.
    virtual SNumberFormat GetFormat() const;
    // The value (base units) as text in the first format, in the active unit
    // and the user's locale; a negative value gets one more place for its sign.
    virtual CStr Format(T value) const;
    virtual SNumberFormat GetStoredFormat() const;
    // The value as text in the second (report) format; significant-digit and
    // automatic formats resolve to fixed or scientific for the value.
    virtual CStr FormatSecond(T value) const;
    virtual SNumberFormat GetSecondFormatForValue(double displayValue) const;
    virtual SNumberFormat GetSecondFormat() const;
    virtual SNumberFormat GetStoredSecondFormat() const;
    // Base units to the active display units and back.
    virtual double ToDisplay(T value) const;
    virtual T FromDisplay(double displayValue) const;
    // A text typed in display units and the user's locale, to base units:
    // thousands separators are dropped, the rest must be one number. On
    // failure out is left alone. end (may be null) receives the index where
    // reading stopped.
    virtual bool Parse(const CStr& text, int* end, T& out) const;
    // The value as the first format shows it, in display units.
    virtual double GetDisplayedValue(T value) const;
    // The base value that the first format's text of the value stands for;
    // the value itself when that text does not read back.
    virtual T RoundToDisplay(T value) const;

    bool Parse(const CStr& text, T& out) const { return Parse(text, nullptr, out); }
    // Whether the value lies within the range as the first format shows both, ends included.
    bool IsInRange(T value) const;

    T GetMinimum() const { return m_minimum; }
    T GetMaximum() const { return m_maximum; }
    T GetDefault() const { return m_default; }
    void SetMinimum(T minimum) { m_minimum = minimum; }
    void SetMaximum(T maximum) { m_maximum = maximum; }
    void SetDefault(T defaultValue) { m_default = defaultValue; }
    void SetFormats(const SNumberFormat& first, const SNumberFormat& second)
    {
        m_first = first;
        m_second = second;
    }

private:
    T m_minimum;
    T m_maximum;
    T m_default;
    SNumberFormat m_first;
    SNumberFormat m_second;
};

extern template class TFormatter<double>;
extern template class TFormatter<short>;
extern template class TFormatter<unsigned short>;
