#pragma once
// CVXNumericEditField: the edit field of one number held in base units (a
// temperature, a pressure, a count). It shows the value in the user's active
// units with its formatter's format and the user's locale, shows the unit in its
// units label, takes only number characters, parses what a person types
// (decimal point and digit grouping of the locale), refuses a value outside its
// range with the range in the message, and reformats when the active units change.
//
// Bound either to a plain member with a formatter of its own (made from the
// compound unit, width and decimals given) or to a quantity value, whose shared
// formatter it uses and never changes.
//
// Error codes: 1 empty, 4 not a number, 2 out of range; the member keeps its value.
// A 16-bit field takes digits only, or the number characters with an exponent when its
// quantity is written in scientific notation.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "core/quantities/FormattedNumeric.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitsTypeList.h"
#include "ui/fields/edit/VXEditField.h"

template <class T>
class CVXNumericEditField : public CVXEditField, public CBaseUnitsNotify {
public:
    // A plain member with a formatter of the field's own: the type's full
    // range, the member's value as default, one fixed format (width, decimals)
    // for editing and showing. A 16-bit field shows no decimals, whatever is given.
    CVXNumericEditField(int controlId, T* member, int width, int decimals, int promptLabelId = 0,
                        int unitsLabelId = 0, const CUnitsTypeList& units = CUnitsTypeList());
    // A plain floating member with a formatter of the field's own in a number-format kind
    // (number_format_mode: 0 fixed, 1 scientific, 2 significant, 3 automatic) for editing
    // and showing: the whole double range, the member's value as default. Kinds 1 and 3
    // take an exponent while typing, the others do not.
    CVXNumericEditField(int controlId, T* member, std::uint16_t width, std::uint16_t precision, int formatKind,
                        int promptLabelId, int unitsLabelId, const CUnitsTypeList& units)
        requires std::is_floating_point_v<T>;
    // A quantity value, with its formatter.
    CVXNumericEditField(int controlId, TFormattedNumeric<T>& quantity, int promptLabelId = 0, int unitsLabelId = 0);
    ~CVXNumericEditField() override;

    // Right-aligns the edit, limits its text, clamps a stored value outside the
    // range into it (writing the member) and loads.
    bool Attach(IFieldOwner* owner) override;
    // Writes the normalised value of a valid, changed text.
    bool Commit() override;
    int Validate() override;
    // Shows the value and its unit and validates it again; a warning (code 5) set by an
    // editor stays while the value is valid.
    void Load() override;
    // 0: the range while the value is valid; 2: the range in the refusal.
    void SetErrorText(int code) override;
    // Commit on change: writes the typed value at once and raises the commit event.
    void Store() override;

    // Own formatter: its range becomes [minimum, maximum] (unless minimum >
    // maximum) and the value is checked at once. Quantity value: a range of the
    // field's own, the shared formatter untouched.
    virtual void SetRange(T minimum, T maximum);
    // Own formatter only: a new formatter of the same format and range over the units
    // takes the old one's place (the value kept), an empty list empties the units label,
    // and the field is loaded again. Nothing for a quantity value.
    void SetUnits(const CUnitsTypeList& units);
    // The program's value: checked, written, shown; the commit event follows
    // when it is in range.
    virtual void SetValue(T value);
    // The error code of the control's text; value receives the parsed number
    // (the current value when the text does not parse; unchanged when empty).
    virtual int ValidateValue(T& value);

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    T GetValue() const;
    T GetMinimum() const;
    T GetMaximum() const;
    const TFormatter<T>& GetFormatter() const { return m_numeric->GetFormatter(); }

private:
    void WriteMember(T value);
    bool IsInRange(T value) const;
    int EditTextLimit() const;
    void ApplyTextLimit(int textLength);
    void ReloadForUnits();
    CStr FormatLimit(T limit) const;
    static std::uint32_t FilterFor(const TFormatter<T>& formatter, bool ownFormatter);

    bool m_ownsFormatter;
    T* m_boundValue;  // null when bound to a quantity value
    TFormattedNumeric<T>* m_numeric;
    std::unique_ptr<TFormatter<T>> m_formatter;
    std::unique_ptr<TFormattedNumeric<T>> m_ownNumeric;
    T m_rangeMin{};
    T m_rangeMax{};
    bool m_hasOwnRange = false;
};

extern template class CVXNumericEditField<double>;
extern template class CVXNumericEditField<short>;
extern template class CVXNumericEditField<unsigned short>;
