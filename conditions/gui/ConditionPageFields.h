#pragma once
// The numeric edit fields the condition pages make alike.

#include "ui/fields/edit/VXNumericEditField.h"

// A field of a quantity the page keeps as a double.
using QuantityField = CVXNumericEditField<double>;

// A new numeric field over member, limited to minimum..maximum.
template <class T>
CVXNumericEditField<T>* NewRangedNumberField(int controlId, T* member, int width, int decimals, int labelId,
                                             int unitsId, const CUnitsTypeList& units, T minimum, T maximum)
{
    auto* field = new CVXNumericEditField<T>(controlId, member, width, decimals, labelId, unitsId, units);
    field->SetRange(minimum, maximum);
    return field;
}
