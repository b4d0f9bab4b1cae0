#include "scripts/confmon/gui/CalibConfirmCancelDlg.h"

#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/WindowText.h"
#include "scripts/confmon/gui/WizConfMonWizard.h"
#include "ui/dialogs/CancelDefaultButton.h"

CCalibConfirmCancelDlg::CCalibConfirmCancelDlg(CCalibConfirmCancel* confirm, CWizConfMonWizard* wizard, int* answer,
                                               QWidget* parent, const CStr& title, const CStr& message)
    : CVXFormDialog(parent, kTemplateId), m_confirm(confirm), m_wizard(wizard), m_answer(answer), m_message(message)
{
    SetTitle(title);
}

bool CCalibConfirmCancelDlg::OnInitDialog()
{
    CVXFormDialog::OnInitDialog();
    if (QWidget* text = GetDlgItem(kMessageId); text != nullptr && !m_message.IsEmpty())
        platform::SetWindowText(text, ToQString(m_message));
    // OK stops the running job: Enter lets it go on.
    SetCancelAsDefault(*this);
    return false;
}

bool CCalibConfirmCancelDlg::CanCloseOnOK()
{
    if (m_answer != nullptr) *m_answer = 1;
    // Asked again, the wizard now finds the answer and stops the script.
    if (m_wizard != nullptr) m_wizard->OnButton3();
    return true;
}
