/*
 * Binds one radio field, covering buttons 11461 to 11465, to m_value, which starts from the
 * caller's number and is what GetValue returns.
 */
#include "reports/framework/gui/SurfaceAreaPresetDialog.h"

#include <memory>

#include "ui/fields/choice/VXRadioField.h"

CSurfaceAreaPresetDialog::CSurfaceAreaPresetDialog(QWidget* parent, std::uint16_t value)
    : CMessageFormDlg(parent, kTemplate, false, CStr()), m_value(value)
{
    AddField(std::make_unique<CVXRadioField>(kFirstButton, kLastButton, &m_value));
}

CSurfaceAreaPresetDialog::~CSurfaceAreaPresetDialog() = default;
