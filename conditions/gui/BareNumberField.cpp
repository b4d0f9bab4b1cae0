/*
 * Edits a quantity through a plain double of its own, copying the value in before the base field
 * shows it and back after the base has changed it.
 */
#include "conditions/gui/BareNumberField.h"

CBareNumberField::CBareNumberField(int controlId, TFormattedNumeric<double>& quantity, int width, int decimals,
                                   double minimum, double maximum, int unitsLabelId)
    : SHeldValue{quantity.GetValue()},
      CVXNumericEditField<double>(controlId, &value, width, decimals, 0, unitsLabelId),
      m_quantity(quantity)
{
    SetRange(minimum, maximum);
}

bool CBareNumberField::Attach(IFieldOwner* owner)
{
    TakeQuantity();
    const bool attached = CVXNumericEditField<double>::Attach(owner);
    // Attaching holds a value outside the range to it.
    GiveQuantity();
    return attached;
}

void CBareNumberField::Load()
{
    // If the quantity holds 5 and the user commits 7, a reload during that commit passes the 7 on;
    // taking the quantity here would bring back the 5.
    if (m_writing)
        GiveQuantity();
    else
        TakeQuantity();
    CVXNumericEditField<double>::Load();
}

bool CBareNumberField::Commit()
{
    m_writing = true;
    const bool committed = CVXNumericEditField<double>::Commit();
    m_writing = false;
    GiveQuantity();
    return committed;
}

void CBareNumberField::Store()
{
    m_writing = true;
    CVXNumericEditField<double>::Store();
    m_writing = false;
    GiveQuantity();
}
