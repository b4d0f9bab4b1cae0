#pragma once
// TFormattedNumeric: a quantity value, held in base units, bound to the
// formatter that knows its units, range, default and formats. Every quantity
// type (core/quantities/QuantityTypes.h) derives from it and binds its own
// static formatter; a numeric edit field may bind one of its own. Copies keep
// the formatter of the value copied.
//
// Where a quantity is stored, only its value is: 8 bytes of a double in the
// record's own layout. In a stored table (TDynamicTable) each element is a
// 24-byte image with the value at offset 16 (see TableElementImage below).

#include <concepts>
#include <iosfwd>
#include <type_traits>

#include "core/quantities/Formatter.h"

class CStr;

template <class T>
class TFormattedNumeric {
public:
    using value_type = T;

    // Starts at the formatter's default.
    explicit TFormattedNumeric(TFormatter<T>& formatter) : m_formatter(&formatter), m_value(formatter.GetDefault()) {}
    // Starts at value, as given.
    TFormattedNumeric(TFormatter<T>& formatter, T value) : m_formatter(&formatter), m_value(value) {}
    TFormattedNumeric(const TFormattedNumeric&) = default;
    TFormattedNumeric& operator=(const TFormattedNumeric&) = default;
    virtual ~TFormattedNumeric();

    // The value in the formatter's first (field) format.
    virtual CStr GetText() const;
    // The value in the formatter's second (report) format.
    virtual CStr GetSecondText() const;
    // Label of the active display unit.
    virtual CStr GetUnitText() const;
    // The report-format text, one blank and a unit label: the text of string
    // unitTextId, or this value's own unit label when it is 0.
    CStr FormatWithUnits(unsigned int unitTextId = 0) const;
    // Stores the parsed text (SetValue) when it parses; the value held.
    virtual T SetFromText(const CStr& text);
    // Parses a text typed in display units into base units.
    virtual bool ParseText(const CStr& text, int* end, T& out) const;

    bool ParseText(const CStr& text, T& out) const { return ParseText(text, nullptr, out); }

    // Stores x. When x, shown at the field format's precision, lies within the
    // range shown the same way, it is held to the exact range, so a value that
    // rounds to a limit lands on it; a value shown outside the range is kept
    // as it is and left to the fields to report. Returns the value held.
    T SetValue(T x);
    // Stores a value given in display units: converted to base units, then
    // held to the range as SetValue does. Returns the value held.
    T SetClamped(double displayValue);
    // The value in the active display units.
    double GetDisplayValue() const;
    // Whether this value is at least the other one as a person sees them:
    // both show the same text, or this one is not smaller.
    bool IsAtLeastAsDisplayed(const TFormattedNumeric& other) const;
    // Two values are equal for the user when their shown texts are: whether x, shown
    // through this value's formatter, reads as this value does, and its negation.
    bool IsSameText(T x) const;
    bool DiffersInText(T x) const { return !IsSameText(x); }
    // Stores x exactly as given (reading a record).
    void SetRawValue(T x) { m_value = x; }
    T GetValue() const { return m_value; }
    operator T() const { return m_value; }
    TFormattedNumeric& operator=(T x)
    {
        SetValue(x);
        return *this;
    }

    TFormatter<T>& GetFormatter() const { return *m_formatter; }

private:
    TFormatter<T>* m_formatter;  // not owned
    T m_value;
};

extern template class TFormattedNumeric<double>;
extern template class TFormattedNumeric<short>;
extern template class TFormattedNumeric<unsigned short>;

// -------------------------------------------------------------- stored tables

template <class T>
struct TableElementImage;  // core/data/DynamicTable.h

template <class Q>
concept QuantityValue = requires { typename Q::value_type; } &&
                        std::is_base_of_v<TFormattedNumeric<typename Q::value_type>, Q>;

namespace quantity_image {
inline constexpr int Size = 24;
// 16 zero bytes, then the value little-endian (a 16-bit value padded to 8 bytes).
bool Write(std::ostream& out, double value);
bool Write(std::ostream& out, short value);
bool Write(std::ostream& out, unsigned short value);
// Reads a whole image; false (value unchanged) when it is short.
bool Read(std::istream& in, double& value);
bool Read(std::istream& in, short& value);
bool Read(std::istream& in, unsigned short& value);
}  // namespace quantity_image

// A read element keeps its own formatter; only its value comes from the image.
template <class Q>
    requires QuantityValue<Q>
struct TableElementImage<Q> {
    static constexpr int Size = quantity_image::Size;
    static bool Write(std::ostream& out, const Q& quantity) { return quantity_image::Write(out, quantity.GetValue()); }
    static bool Read(std::istream& in, Q& quantity)
    {
        typename Q::value_type value{};
        if (!quantity_image::Read(in, value))
            return false;
        quantity.SetRawValue(value);
        return true;
    }
};
