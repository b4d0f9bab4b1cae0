/*
 * Keeps one number and the text of an edit control in step, through a formatter that may carry
 * units. The number lives either in a caller's member, mirrored into a quantity the field owns, or
 * in a caller's quantity used directly; GetValue and WriteMember hide which. Load turns the number
 * into text and validates that text, while Commit and Store parse the text and write the number
 * back. For a bound member the quantity is only a mirror, so it must be refreshed from the member
 * before its text is used.
 */
#include "ui/fields/edit/VXNumericEditField.h"

#include <QLineEdit>
#include <limits>
#include <type_traits>

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/text/TrimmedText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/EditAdapter.h"
#include "resources/StyleFlags.h"
#include "ui/fields/FieldOwner.h"

namespace {
constexpr unsigned int kRangeHintId = 1707;     // "Range: min to max", while the value is valid
constexpr unsigned int kRangeRefusalId = 1703;  // the refusal of a value outside the range
}  // namespace

// ---- Construction --------------------------------------------------------------

template <class T>
CVXNumericEditField<T>::CVXNumericEditField(int controlId, T* member, int width, int decimals, int promptLabelId,
                                            int unitsLabelId, const CUnitsTypeList& units)
    : CVXEditField(controlId, promptLabelId, unitsLabelId), m_ownsFormatter(true), m_boundValue(member) {
    const T current = member ? *member : T{};
    // A whole number is shown without decimals: "120.0" would not read back as a count.
    const SNumberFormat format = FixedFormat(width, std::is_integral_v<T> ? 0 : decimals);
    // lowest() is needed for the bottom of the range: for a double, min() is the smallest positive
    // number and would shut out zero and negative values.
    m_formatter = std::make_unique<TFormatter<T>>(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                                                  current, format, format, units);
    // The quantity refers to the formatter, so the formatter has to exist first.
    m_ownNumeric = std::make_unique<TFormattedNumeric<T>>(*m_formatter, current);
    m_numeric = m_ownNumeric.get();
    m_filter = FilterFor(*m_formatter, true);
}

template <class T>
CVXNumericEditField<T>::CVXNumericEditField(int controlId, T* member, std::uint16_t width, std::uint16_t precision,
                                            int formatKind, int promptLabelId, int unitsLabelId,
                                            const CUnitsTypeList& units)
    requires std::is_floating_point_v<T>
    : CVXEditField(controlId, promptLabelId, unitsLabelId), m_ownsFormatter(true), m_boundValue(member) {
    const T current = member ? *member : T{};
    SNumberFormat format;
    format.width = width;
    format.decimals = precision;
    format.mode = formatKind;
    m_formatter = std::make_unique<TFormatter<T>>(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                                                  current, format, format, units);
    m_ownNumeric = std::make_unique<TFormattedNumeric<T>>(*m_formatter, current);
    m_numeric = m_ownNumeric.get();
    // The kind picks the filter here because FilterFor answers Real for an own double formatter
    // even when it is scientific, which would keep the exponent from being typed.
    const bool exponent = formatKind == number_format_mode::Scientific || formatKind == number_format_mode::Automatic;
    m_filter = exponent ? char_filter::RealExponent : char_filter::Real;
}

template <class T>
CVXNumericEditField<T>::CVXNumericEditField(int controlId, TFormattedNumeric<T>& quantity, int promptLabelId,
                                            int unitsLabelId)
    : CVXEditField(controlId, promptLabelId, unitsLabelId),
      m_ownsFormatter(false),
      m_boundValue(nullptr),
      m_numeric(&quantity) {
    // Passing false lets a double quantity in scientific notation take its exponent.
    m_filter = FilterFor(quantity.GetFormatter(), false);
}

// Members are destroyed in reverse order of declaration, so m_ownNumeric goes before the
// m_formatter it refers to; keep that order in the class.
template <class T>
CVXNumericEditField<T>::~CVXNumericEditField() = default;

template <class T>
std::uint32_t CVXNumericEditField<T>::FilterFor(const TFormatter<T>& formatter, bool ownFormatter) {
    // A short takes the signed filter whatever its format; the two other types look at the stored
    // mode.
    if constexpr (std::is_same_v<T, short>) {
        return char_filter::Signed;
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        // A count written in scientific notation must take its exponent.
        const bool scientific = formatter.GetStoredFormat().mode == number_format_mode::Scientific;
        return scientific ? char_filter::RealExponent : char_filter::Digits;
    } else {
        const bool scientific = formatter.GetStoredFormat().mode == number_format_mode::Scientific;
        return !ownFormatter && scientific ? char_filter::RealExponent : char_filter::Real;
    }
}

// ---- Value and range -------------------------------------------------------------

template <class T>
T CVXNumericEditField<T>::GetValue() const {
    return m_boundValue ? *m_boundValue : m_numeric->GetValue();
}

// Writes to the same place GetValue reads. With a bound member m_numeric is not touched, so it can
// lag behind until the next SetRawValue from the member.
template <class T>
void CVXNumericEditField<T>::WriteMember(T value) {
    if (m_boundValue)
        *m_boundValue = value;
    else
        m_numeric->SetRawValue(value);
}

// Builds a replacement formatter from the old one's limits and both stored formats, so a range set
// earlier by SetRange survives the change of units.
template <class T>
void CVXNumericEditField<T>::SetUnits(const CUnitsTypeList& units) {
    if (!m_ownsFormatter || !m_formatter) return;
    const T current = GetValue();
    auto formatter = std::make_unique<TFormatter<T>>(m_formatter->GetMinimum(), m_formatter->GetMaximum(), current,
                                                     m_formatter->GetStoredFormat(),
                                                     m_formatter->GetStoredSecondFormat(), units);
    // The value refers to its formatter: the old value goes before the old formatter.
    m_ownNumeric = std::make_unique<TFormattedNumeric<T>>(*formatter, current);
    // m_numeric still points at the quantity just destroyed, so it must be moved to the new one
    // before Load uses it.
    m_numeric = m_ownNumeric.get();
    m_formatter = std::move(formatter);
    // Load leaves the label alone when the unit text is empty, so an old unit has to be removed
    // here.
    if (units.IsEmpty()) SetUnitsText(CStr());
    Load();
}

template <class T>
T CVXNumericEditField<T>::GetMinimum() const {
    // A reversed own range is ignored and the formatter's limits apply: after SetRange(10, 5) on a
    // quantity, neither 10 nor 5 is used. Equal limits are accepted and allow a single value.
    if (m_hasOwnRange && m_rangeMax >= m_rangeMin) return m_rangeMin;
    return GetFormatter().GetMinimum();
}

template <class T>
T CVXNumericEditField<T>::GetMaximum() const {
    if (m_hasOwnRange && m_rangeMax >= m_rangeMin) return m_rangeMax;
    return GetFormatter().GetMaximum();
}

// The value and the limits as the field shows them: a value that rounds to a
// limit at the shown precision is in range. The shared formatter is never
// changed for the test.
template <class T>
bool CVXNumericEditField<T>::IsInRange(T value) const {
    // The limits are rounded as well as the value. With two decimals a minimum of 1/3 is shown as
    // 0.33; a typed 0.33 lies below the exact limit but equals the rounded one, so it passes.
    const TFormatter<T>& formatter = GetFormatter();
    const T shown = formatter.RoundToDisplay(value);
    return formatter.RoundToDisplay(GetMinimum()) <= shown && shown <= formatter.RoundToDisplay(GetMaximum());
}

template <class T>
void CVXNumericEditField<T>::SetRange(T minimum, T maximum) {
    // For a quantity the range is only recorded; the shown value meets it at the next validation,
    // for example in Load.
    if (!m_ownsFormatter) {
        m_rangeMin = minimum;
        m_rangeMax = maximum;
        m_hasOwnRange = true;
        return;
    }
    m_hasOwnRange = false;
    if (minimum <= maximum) {
        m_formatter->SetMinimum(minimum);
        m_formatter->SetMaximum(maximum);
    }
    // Only a range error is lifted when the value fits; an error of another kind has nothing to do
    // with the limits and stays.
    if (!IsInRange(GetValue()))
        CVXField::SetErrorState(false, kErrorRange, false);
    else if (m_errorCode == kErrorRange)
        CVXField::SetErrorState(true, kNoError, false);
    // The message is rebuilt even when there is no error, because the hint names the limits that
    // may just have changed.
    SetErrorText(m_errorCode);
    Repaint();
    ShowErrorText();
}

// The range check sets the error state but does not stop the write: a program's value outside the
// range still goes through to the member, and only the commit event is withheld.
template <class T>
void CVXNumericEditField<T>::SetValue(T value) {
    if (!IsInRange(value))
        CVXField::SetErrorState(false, kErrorRange, false);
    else if (m_errorCode == kErrorRange)
        CVXField::SetErrorState(true, kNoError, false);
    m_numeric->SetValue(value);
    // The member receives what the quantity holds after SetValue, not the argument itself, so the
    // two agree.
    WriteMember(m_numeric->GetValue());
    SetErrorText(m_errorCode);
    Repaint();
    ShowErrorText();
    // Load validates the text it has just shown, so the error test before the event judges the new
    // value.
    Load();
    if (!HasError()) Fire(GetWindow(), kEventCommit, static_cast<std::uint32_t>(m_controlId));
}

// ---- Attaching and loading -------------------------------------------------------

template <class T>
int CVXNumericEditField<T>::EditTextLimit() const {
    const int width = GetFormatter().GetFormat().width;
    if (width <= 0) return 0;  // a format without a width sets no limit
    int limit = width;
    // The allowances add up when the filter has bits in both groups: a width of 10 becomes 13 with
    // the first alone and 21 with both.
    if (m_filter & (char_filter::Signed | char_filter::Real)) limit += 3;
    if (m_filter & char_filter::RealExponent) limit += 8;
    return limit;
}

// The limit never cuts the value's own text (a long number in a small unit).
template <class T>
void CVXNumericEditField<T>::ApplyTextLimit(int textLength) {
    platform::EditAdapter* edit = GetEdit();
    if (!edit) return;
    int limit = EditTextLimit();
    // A limit of 13 grows to 16 for a text of 16 characters. A limit of 0 is passed on as it is,
    // so a long text does not turn "no limit" into one.
    if (limit > 0 && textLength > limit) limit = textLength;
    edit->LimitText(limit);
}

template <class T>
bool CVXNumericEditField<T>::Attach(IFieldOwner* owner) {
    if (!CVXEditField::Attach(owner)) return false;
    if (QWidget* window = GetWindow()) {
        const std::uint32_t style = platform::StyleOf(window);
        if (!(style & res::style::ES_RIGHT)) {
            platform::SetStyleBits(window, style | res::style::ES_RIGHT);
            if (auto* line = qobject_cast<QLineEdit*>(window)) line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // No text is known yet, so this sets the plain limit from the format; Load widens it if the
    // value needs more.
    ApplyTextLimit(0);
    // A stored value outside the range is brought into it.
    const T current = GetValue();
    // The test works at the shown precision, so a stored value that passes a limit only by hidden
    // digits is left as it is and the member is not written.
    if (!IsInRange(current)) {
        T clamped = current;
        if (current < GetMinimum())
            clamped = GetMinimum();
        else if (current > GetMaximum())
            clamped = GetMaximum();
        if (clamped != current) {
            // The old range error belonged to the value being replaced; it goes before Load
            // compares the earlier error state with the new one.
            if (m_errorCode == kErrorRange) m_errorCode = kNoError;
            WriteMember(clamped);
        }
    }
    Load();
    return true;
}

template <class T>
void CVXNumericEditField<T>::Load() {
    // The member can be changed from outside the field, so its value is fetched afresh on each
    // load.
    if (m_ownsFormatter) m_numeric->SetRawValue(*m_boundValue);
    const CStr text = Trimmed(m_numeric->GetText());
    // The limit is adjusted before the text is set, so that it already allows for the new text's
    // length.
    ApplyTextLimit(text.GetLength());
    SetTextQuietly(text);
    const CStr units = Trimmed(m_numeric->GetUnitText());
    if (!units.IsEmpty()) SetUnitsText(units);

    // Both states are read before Validate's result overwrites m_errorCode; they are needed below
    // to keep a warning and to notice a change.
    const bool hadError = HasError();
    const bool warned = m_errorCode == kErrorWarning;
    m_errorCode = Validate();
    // A warning is an editor's verdict on this value against other entries (a minimum above
    // its maximum); showing the value again does not settle it, the editor clears it.
    if (warned && m_errorCode == kNoError) m_errorCode = kErrorWarning;
    SetErrorText(m_errorCode);
    ShowErrorText();
    // The owner hears only of a change between error and no error, not of each reload.
    if (m_owner && hadError != HasError()) {
        if (HasError())
            ReportError();
        else
            m_owner->OnFieldErrorCleared(this);
    }
    Repaint();
}

template <class T>
void CVXNumericEditField<T>::ReloadForUnits() {
    // Load replaces the control's text with the stored value, so a field without units is skipped
    // and keeps what is being typed.
    if (!GetFormatter().HasUnits()) return;
    Load();
    ShowErrorText();
}

template <class T>
void CVXNumericEditField<T>::OnUnitChanged(const CUnitsType&, std::uint16_t) {
    // A type's followers change with it, so any change may concern this field.
    ReloadForUnits();
}

template <class T>
void CVXNumericEditField<T>::OnUnitsChanged() {
    ReloadForUnits();
}

// ---- Validation and messages -------------------------------------------------------

template <class T>
int CVXNumericEditField<T>::ValidateValue(T& value) {
    const CStr text = Trimmed(GetText());
    if (text.IsEmpty()) return kErrorEmpty;
    T parsed = GetValue();
    // The parser reports through end where it stopped. In "12x" a stop at 2 is before the length 3
    // and means a refused character; 99999 read whole for a short exceeds 32767 and is a range
    // error. An end still at -1 also counts as a range error.
    int end = -1;
    if (!m_numeric->ParseText(text, &end, parsed)) {
        value = GetValue();
        // Stopped before the end: characters that make no number; read whole:
        // a number too large for the type.
        return end >= 0 && end < text.GetLength() ? kErrorRefusedChar : kErrorRange;
    }
    // The parsed number is handed out even when it is out of range; the caller must look at the
    // code returned.
    value = parsed;
    return IsInRange(parsed) ? kNoError : kErrorRange;
}

template <class T>
int CVXNumericEditField<T>::Validate() {
    // The number is dropped and only the code kept. ValidateValue is virtual, so an override also
    // governs Load and Commit, which validate through here.
    T value = GetValue();
    return ValidateValue(value);
}

template <class T>
CStr CVXNumericEditField<T>::FormatLimit(T limit) const {
    return Trimmed(GetFormatter().Format(limit));
}

template <class T>
void CVXNumericEditField<T>::SetErrorText(int code) {
    // The hint and the refusal share the same two arguments, the limits as the formatter shows
    // them. The text therefore goes stale when units or range change, and Load and SetRange build
    // it again.
    if (code == kNoError || code == kErrorRange) {
        m_message = CStr(LoadFormat(code == kNoError ? kRangeHintId : kRangeRefusalId) % FormatLimit(GetMinimum()) %
                         FormatLimit(GetMaximum()));
        return;
    }
    CVXField::SetErrorText(code);
}

// ---- Writing -------------------------------------------------------------------------

template <class T>
bool CVXNumericEditField<T>::Commit() {
    // An invalid text is never written, whoever asks for the commit.
    if (Validate() != kNoError) return false;
    // The comparison below must be with the member's present value, not with an older mirror of
    // it.
    if (m_ownsFormatter) m_numeric->SetRawValue(*m_boundValue);
    // Parsing goes into a copy, so m_numeric keeps the stored value for the comparison.
    TFormattedNumeric<T> typed(*m_numeric);
    T parsed{};
    if (typed.ParseText(Trimmed(GetText()), parsed)) typed.SetValue(parsed);
    const CStr normalised = Trimmed(typed.GetText());
    // Comparing normalised texts ignores mere spelling: with two fixed decimals "5" and "5.00" are
    // the same entry. A field that commits on change skips this shortcut.
    if (!m_commitOnChange && normalised == Trimmed(m_numeric->GetText())) {
        m_modified = false;  // the same value as shown: nothing to write
        return true;
    }
    // The base can still refuse, and at this point neither the quantity nor the member has been
    // given the typed number.
    if (!CVXField::Commit()) return false;
    // The value is read back from the normalised text, so digits that were not shown are not kept:
    // 1.23456 at two decimals is stored as 1.23.
    m_numeric->SetFromText(normalised);
    WriteMember(m_numeric->GetValue());
    NoteWritten();
    Load();
    return true;
}

// Unlike Commit, this does not call Load, so the text being typed is not reformatted while the
// person is still in the field.
template <class T>
void CVXNumericEditField<T>::Store() {
    // A cancelled dialog writes nothing, not even on change.
    if (!m_notifyOwner || !m_owner) return;
    if (m_ownsFormatter) m_numeric->SetRawValue(*m_boundValue);
    m_numeric->SetFromText(Trimmed(GetText()));
    WriteMember(m_numeric->GetValue());
    Fire(GetWindow(), kEventCommit, static_cast<std::uint32_t>(m_controlId));
}

// The member bodies are in this source file, so a further number type needs a line here and its
// extern line in the header. The constructor with a format kind exists for double alone, because
// its constraint leaves out the integer types.
template class CVXNumericEditField<double>;
template class CVXNumericEditField<short>;
template class CVXNumericEditField<unsigned short>;
