#pragma once
// CCalibConfirmCancelDlg: the modeless dialog of a cancel confirmation. Its OK sets the
// answer and presses the wizard's cancel button again, which then stops the script; its
// Cancel only closes it, and the job goes on.

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CCalibConfirmCancel;
class CWizConfMonWizard;

class CCalibConfirmCancelDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1145;
    static constexpr int kMessageId = 100;

    CCalibConfirmCancelDlg(CCalibConfirmCancel* confirm, CWizConfMonWizard* wizard, int* answer, QWidget* parent,
                           const CStr& title, const CStr& message);

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    CCalibConfirmCancel* m_confirm;
    CWizConfMonWizard* m_wizard;
    int* m_answer;
    CStr m_message;
};
