/*
 * Builds two numeric fields that edit a pressure range's own minimum and maximum through pointers,
 * so the range must outlive them. Both fields share one formatter, chosen once in the constructor,
 * and are then joined by a tie and listed in m_fields.
 */
#include "isotherm/gui/PressureRangeSubEditor.h"

#include "core/quantities/QuantityTypes.h"
#include "isotherm/range/PressureRange.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace {

// The quantity whose width, precision, units and upper limit the fields take.
const TFormatter<double>& RangeFormatter(const CPressureRange& range)
{
    // The relative flag picks the quantity, and with it the units, number format and upper limit
    // of both fields.
    if (range.IsRelative())
        return DPressureRel::StaticFormatter();
    return DPressureAbsFull::StaticFormatter();
}

CVXNumericEditField<double>* MakeBoundField(int fieldId, int unitsId, double* member,
                                            const TFormatter<double>& formatter)
{
    const SNumberFormat format = formatter.GetFormat();
    auto* field = new CVXNumericEditField<double>(fieldId, member, format.width, format.decimals, 0, unitsId,
                                                  formatter.GetUnits());
    // The lower bound is a fixed 0 and does not come from the formatter; only the upper one does.
    field->SetRange(0.0, formatter.GetMaximum());
    return field;
}

}  // namespace

CPressureRangeSubEditor::CPressureRangeSubEditor(CPressureRange& range, CVXBaseView* owner, int minFieldId,
                                                 int minUnitsId, int maxFieldId, int maxUnitsId)
    : CSubEditor(owner), m_range(range)
{
    const TFormatter<double>& formatter = RangeFormatter(range);
    // The field gets the address of the range's member, not a copy of its value.
    m_minimum = MakeBoundField(minFieldId, minUnitsId, range.GetMinMember(), formatter);
    m_maximum = MakeBoundField(maxFieldId, maxUnitsId, range.GetMaxMember(), formatter);
    // The tie hands both fields to the view; this sub-editor only lists them.
    m_tie = new CVXMinMaxSubEditor<double>(owner, m_minimum, m_maximum);
    m_fields.push_back(m_minimum);
    m_fields.push_back(m_maximum);
}

CPressureRangeSubEditor::~CPressureRangeSubEditor() = default;
