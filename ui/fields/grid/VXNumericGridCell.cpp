/*
 * Turns typed text into a number for a grid cell and back, for double and unsigned short. Parse
 * and IsInRange rely on the formatter, so their callers return early without one, accepting any
 * text and leaving the value alone. ValidateText stores an accepted number, CheckText only tests,
 * and RefreshFromValue rewrites the text from the value.
 */
#include "ui/fields/grid/VXNumericGridCell.h"

#include <type_traits>

#include "core/gui/QtText.h"
#include "core/text/TrimmedText.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/fields/VXField.h"
#include "ui/fields/grid/VXGridField.h"

namespace {
template <class T>
constexpr std::uint32_t NumberFilter() {
    return std::is_integral_v<T> ? char_filter::Digits : char_filter::Real;
}
}  // namespace

template <class T>
CVXNumericGridCell<T>::CVXNumericGridCell(T value, const TFormatter<T>* formatter, bool blankZero)
    : m_value(value), m_blankZero(blankZero) {
    SetFilter(NumberFilter<T>());
    SetFormatter(formatter);
}

template <class T>
CVXNumericGridCell<T>::~CVXNumericGridCell() = default;

template <class T>
void CVXNumericGridCell<T>::SetFormatter(const CBaseFormatter* formatter) {
    // A formatter for another number type becomes null here, which turns off parsing and range
    // checks. A format width of 6 allows 7 characters; 0 is passed when there is no width.
    m_formatter = dynamic_cast<const TFormatter<T>*>(formatter);
    SetFilter(NumberFilter<T>());
    SetMaxLength(m_formatter && m_formatter->GetFormat().width > 0 ? m_formatter->GetFormat().width + 1 : 0);
}

template <class T>
bool CVXNumericGridCell<T>::AcceptChar(char16_t character) const {
    return IsCharAllowed(character, GetFilter());
}

// As the numeric edit fields do: a value that rounds to a limit at the shown precision is in
// range.
template <class T>
bool CVXNumericGridCell<T>::IsInRange(T value) const {
    // With two decimals and a maximum of 10, 10.004 is compared as 10.00 and passes, while 10.006
    // becomes 10.01 and fails.
    const T shown = m_formatter->RoundToDisplay(value);
    return m_formatter->RoundToDisplay(m_formatter->GetMinimum()) <= shown &&
           shown <= m_formatter->RoundToDisplay(m_formatter->GetMaximum());
}

template <class T>
int CVXNumericGridCell<T>::Parse(const CStr& text, T& value) const {
    if (text.IsEmpty()) {
        if (!m_blankZero) return CVXField::kErrorEmpty;
        value = T{};
        return CVXField::kNoError;
    }
    int end = -1;
    T parsed{};
    // An end inside the text marks the character that stopped parsing, such as 2 in "12a".
    if (!m_formatter->Parse(text, &end, parsed))
        return end >= 0 && end < text.GetLength() ? CVXField::kErrorRefusedChar : CVXField::kErrorRange;
    // Written even if the range check then fails, so callers pass a local copy and look at the
    // code first.
    value = parsed;
    return GetRangeCheck() && !IsInRange(parsed) ? CVXField::kErrorRange : CVXField::kNoError;
}

template <class T>
bool CVXNumericGridCell<T>::ValidateText(platform::GridCtrl& grid, int row, int col, const CStr& text) {
    if (!m_formatter) return true;
    const CStr typed = Trimmed(text);
    T value = m_value;
    int code = Parse(typed, value);
    if (code == CVXField::kNoError) {
        // The table has its say before the value is the cell's: a refused number must not
        // come back as the cell's value when it is shown again.
        auto* field = dynamic_cast<CVXGridField*>(grid.GetListener());
        if (field && !field->ValidateCellText(row, col, typed)) {
            code = CVXGridField::kErrorRefusedByTable;
        } else {
            m_value = value;  // a value out of range keeps the old one
            if (m_blankZero && m_value == T{} && !GetText().isEmpty()) SetText(QString());
        }
    }
    SetErrorState(code);
    return code == CVXField::kNoError;
}

template <class T>
bool CVXNumericGridCell<T>::CheckText(const CStr& text) const {
    if (!m_formatter) return true;
    T value = m_value;
    return Parse(Trimmed(text), value) == CVXField::kNoError;
}

template <class T>
void CVXNumericGridCell<T>::RefreshFromValue() {
    if (!m_formatter) return;
    // An out-of-range value is kept and shown, but marked.
    SetErrorState(GetRangeCheck() && !IsInRange(m_value) ? CVXField::kErrorRange : CVXField::kNoError);
    SetText(m_blankZero && m_value == T{} ? QString() : ToQString(Trimmed(m_formatter->Format(m_value))));
}

// The members are defined in this source file, so another number type needs its own line here to
// link.
template class CVXNumericGridCell<double>;
template class CVXNumericGridCell<unsigned short>;
