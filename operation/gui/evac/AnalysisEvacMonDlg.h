#pragma once
// CAnalysisEvacMonDlg: the modal question before an operator command of a running port
// evacuation is sent. Yes disables both buttons and passes the confirmation to the wizard,
// No passes the refusal; either way the wizard then ends the dialog (End).

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CAnalysisEvacNotify;

class CAnalysisEvacMonDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1132;
    static constexpr int kTextId = 2017;
    static constexpr unsigned kYesTextId = 30191;
    static constexpr unsigned kNoTextId = 30192;
    // The command type of the cancel question (CAnalysisEvacNotify).
    static constexpr int kCancelType = 0;

    CAnalysisEvacMonDlg(QWidget* parent, const CStr& caption, const CStr& text, int type, CAnalysisEvacNotify* notify);

    // Closes the dialog with the Cancel result, asking nobody.
    void End();
    int GetType() const { return m_type; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    CStr m_text;
    int m_type;
    CAnalysisEvacNotify* m_notify;
    bool m_ending = false;
};
