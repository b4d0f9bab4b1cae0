/*
 * Edits one dosing row through fields tied to the caller's row object. Only the absolute pressure
 * takes a detour: it is worked on in a separate scaled value and written back to the row when the
 * dialog closes on OK. The order of the rows is not tested here; that is left to the page, which
 * does it after the dialog returns.
 */
#include "conditions/gui/GasAdsDoseOptEntryDlg.h"

#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "core/quantities/QuantityTypes.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

CGasAdsDoseOptEntryDlg::CGasAdsDoseOptEntryDlg(CGasAdsDoseOptEntry& row, CVXIEditor* editor, bool firstRow,
                                               bool absolute, unsigned int titleId, QWidget* parent)
    : CMessageFormDlg(parent, kTemplate, false, CStr(titleId)),
      m_row(row),
      m_editor(editor),
      m_firstRow(firstRow),
      m_absolute(absolute),
      m_absolutePressure(std::make_unique<DPressureAbs>())
{
    // With the scale of 1000, a stored 0.5 is held here as 500; CanCloseOnOK divides by the same
    // factor.
    m_absolutePressure->SetValue(row.Pressure.GetValue() * kAbsoluteTargetScale);
    if (m_absolute)
        AddField(std::make_unique<CVXNumericEditField<double>>(kPressure, *m_absolutePressure, 0, 11662));
    else
        AddField(std::make_unique<CVXNumericEditField<double>>(kPressure, m_row.Pressure, 0, 11662));
    auto* type = AddField(std::make_unique<CVXRadioField>(kFixedAmount, kPercentage, &m_row.DoseType));
    auto* amount = AddField(std::make_unique<CVXNumericEditField<double>>(kAmount, m_row.DoseAmount, 0, 11666));
    if (amount)
        amount->SetRange(0.0001, 999.0);
    auto* percent = AddField(std::make_unique<CVXNumericEditField<double>>(kPercent, &m_row.DosePercent, 8, 4, 11670));
    if (percent)
        percent->SetRange(1.0, 100.0);
    if (type) {
        // Only the dose that matches the chosen type can be edited; the other value stays in the
        // row.
        type->EnableWhenSelected(amount, kFixedAmount);
        type->EnableWhenSelected(percent, kPercentage);
    }
}

// Defined here because the header only declares DPressureAbs, and deleting it needs the full type.
CGasAdsDoseOptEntryDlg::~CGasAdsDoseOptEntryDlg() = default;

bool CGasAdsDoseOptEntryDlg::InitFields()
{
    const bool result = CMessageFormDlg::InitFields();
    // Done after the base has set up the fields. Only the percentage button is closed; the row's
    // stored DoseType is not altered.
    if (auto* type = dynamic_cast<CVXRadioField*>(FindField(kFixedAmount)); type && m_firstRow)
        type->EnableButton(kPercentage, false);
    return result;
}

// Never refuses to close. In absolute mode the row gets its new pressure only at this point, so
// 500 becomes 0.5 and the caller can read it once the dialog returns.
bool CGasAdsDoseOptEntryDlg::CanCloseOnOK()
{
    if (m_absolute)
        m_row.Pressure.SetValue(m_absolutePressure->GetValue() / kAbsoluteTargetScale);
    if (m_editor)
        m_editor->SetModified(true);
    return true;
}
