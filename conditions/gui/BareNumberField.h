#pragma once
// CBareNumberField: an edit field for a quantity's value shown as a bare number with a
// format and range of its own (no unit, no conversion), for pages that show a quantity in
// another sense than its type's (a small offset rather than a volume). The quantity keeps
// its formatter; the field writes only its value.

#include "core/quantities/FormattedNumeric.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace conditions_gui_detail {
// Held before the field's base so that the base binds to a value that already exists.
struct SHeldValue {
    double value = 0.0;
};
}  // namespace conditions_gui_detail

class CBareNumberField : private conditions_gui_detail::SHeldValue, public CVXNumericEditField<double> {
public:
    // The quantity must outlive the field.
    CBareNumberField(int controlId, TFormattedNumeric<double>& quantity, int width, int decimals, double minimum,
                     double maximum, int unitsLabelId = 0);

    bool Attach(IFieldOwner* owner) override;
    void Load() override;
    bool Commit() override;
    void Store() override;

private:
    void TakeQuantity() { value = m_quantity.GetValue(); }
    void GiveQuantity() { m_quantity.SetRawValue(value); }

    TFormattedNumeric<double>& m_quantity;
    // A commit announces itself before it returns; a reload it causes must not take the
    // quantity's old value back.
    bool m_writing = false;
};
