#include "core/quantities/FormattedNumeric.h"

#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"

template <class T>
TFormattedNumeric<T>::~TFormattedNumeric() = default;

template <class T>
CStr TFormattedNumeric<T>::GetText() const
{
    return m_formatter->Format(m_value);
}

template <class T>
bool TFormattedNumeric<T>::IsSameText(T x) const
{
    return m_formatter->Format(x) == GetText();
}

template <class T>
CStr TFormattedNumeric<T>::GetSecondText() const
{
    return m_formatter->FormatSecond(m_value);
}

template <class T>
CStr TFormattedNumeric<T>::GetUnitText() const
{
    return m_formatter->GetUnitsText();
}

template <class T>
CStr TFormattedNumeric<T>::FormatWithUnits(unsigned int unitTextId) const
{
    // Through the virtual text operations, so a quantity that shows itself its own
    // way keeps that here too.
    const CStr unit = unitTextId != 0 ? CStr(unitTextId) : GetUnitText();
    return GetSecondText() + CStr(u" ") + unit;
}

template <class T>
T TFormattedNumeric<T>::SetFromText(const CStr& text)
{
    T parsed{};
    if (ParseText(text, nullptr, parsed))
        SetValue(parsed);
    return m_value;
}

template <class T>
bool TFormattedNumeric<T>::ParseText(const CStr& text, int* end, T& out) const
{
    return m_formatter->Parse(text, end, out);
}

template <class T>
T TFormattedNumeric<T>::SetValue(T x)
{
    m_value = x;
    const TFormatter<T>& formatter = *m_formatter;
    const T minimum = formatter.GetMinimum();
    const T maximum = formatter.GetMaximum();
    if (formatter.IsInRange(x)) {
        if (x < minimum)
            m_value = minimum;
        else if (x > maximum)
            m_value = maximum;
    }
    return m_value;
}

template <class T>
T TFormattedNumeric<T>::SetClamped(double displayValue)
{
    return SetValue(m_formatter->FromDisplay(displayValue));
}

template <class T>
double TFormattedNumeric<T>::GetDisplayValue() const
{
    return m_formatter->ToDisplay(m_value);
}

template <class T>
bool TFormattedNumeric<T>::IsAtLeastAsDisplayed(const TFormattedNumeric& other) const
{
    // The field widths of two formatters may differ: only the shown number counts.
    CStr mine = GetText();
    CStr theirs = other.GetText();
    return mine.Trim() == theirs.Trim() || m_value >= other.m_value;
}

template class TFormattedNumeric<double>;
template class TFormattedNumeric<short>;
template class TFormattedNumeric<unsigned short>;

namespace quantity_image {

namespace {

constexpr int kValueOffset = 16;

template <class T>
bool WriteImage(std::ostream& out, T value)
{
    static const char zeros[kValueOffset] = {};
    out.write(zeros, kValueOffset);
    WriteLE(out, value);
    if constexpr (sizeof(T) < 8) {
        static const char padding[8] = {};
        out.write(padding, static_cast<std::streamsize>(8 - sizeof(T)));
    }
    return !out.fail();
}

template <class T>
bool ReadImage(std::istream& in, T& value)
{
    unsigned char image[Size];
    if (!ReadBytes(in, image, sizeof image))
        return false;
    using U = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint16_t>;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<U>(static_cast<U>(image[kValueOffset + i]) << (8 * i));
    std::memcpy(&value, &bits, sizeof(T));
    return true;
}

}  // namespace

bool Write(std::ostream& out, double value) { return WriteImage(out, value); }
bool Write(std::ostream& out, short value) { return WriteImage(out, value); }
bool Write(std::ostream& out, unsigned short value) { return WriteImage(out, value); }
bool Read(std::istream& in, double& value) { return ReadImage(in, value); }
bool Read(std::istream& in, short& value) { return ReadImage(in, value); }
bool Read(std::istream& in, unsigned short& value) { return ReadImage(in, value); }

}  // namespace quantity_image
