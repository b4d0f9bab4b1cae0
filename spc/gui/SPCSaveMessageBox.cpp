#include "spc/gui/SPCSaveMessageBox.h"

#include "ui/fields/choice/VXCheckField.h"

CSPCSaveMessageBox::CSPCSaveMessageBox(QWidget* parent) : CVXFormDialog(parent, kTemplateId)
{
    AddField(std::make_unique<CVXCheckField>(kDontAskId, &m_dontAsk));
}

bool CSPCSaveMessageBox::OnInitDialog()
{
    CVXFormDialog::OnInitDialog();
    MakeCancelTheDefault();
    return false;
}

void CSPCSaveMessageBox::OnCancel()
{
    if (CVXField* field = FindField(kDontAskId))
        field->Commit();
    CVXFormDialog::OnCancel();
}
