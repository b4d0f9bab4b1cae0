/*
 * Asks a question with Cancel as the default button and keeps the check box's answer on either way
 * out.
 */
#include "spc/gui/SPCSaveMessageBox.h"

#include "ui/dialogs/CancelDefaultButton.h"
#include "ui/fields/choice/VXCheckField.h"

CSPCSaveMessageBox::CSPCSaveMessageBox(QWidget* parent) : CVXFormDialog(parent, kTemplateId)
{
    AddField(std::make_unique<CVXCheckField>(kDontAskId, &m_dontAsk));
}

bool CSPCSaveMessageBox::OnInitDialog()
{
    CVXFormDialog::OnInitDialog();
    SetCancelAsDefault(*this);
    return false;
}

void CSPCSaveMessageBox::OnCancel()
{
    // Committed before the base closes the dialog, so DontAskAgain is right after Cancel too.
    if (CVXField* field = FindField(kDontAskId))
        field->Commit();
    CVXFormDialog::OnCancel();
}
