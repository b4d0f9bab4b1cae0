#pragma once
// CCalibConfirmCancel: the question before a running configure-and-monitor job is
// cancelled. Asked the first time, it opens its dialog (modeless) and answers no; once
// the user confirmed, the wizard asks again, and the answer is yes: the job's cancel text
// is written to the unit's event log as a calibration event.

#include <memory>

#include "core/text/Str.h"

class CModelessOwner;
class CVXFormDialog;
class CWizConfMonWizard;
class QWidget;
namespace NInstLog {
class CInstLogBase;
}

class CCalibConfirmCancel {
public:
    CCalibConfirmCancel(CWizConfMonWizard* wizard, std::shared_ptr<NInstLog::CInstLogBase> log, QWidget* parent,
                        const CStr& logText, const CStr& message, const CStr& title);
    virtual ~CCalibConfirmCancel();
    CCalibConfirmCancel(const CCalibConfirmCancel&) = delete;
    CCalibConfirmCancel& operator=(const CCalibConfirmCancel&) = delete;

    // True once the user confirmed (and the event is written); false while the dialog is
    // open or when it was just opened.
    bool Ask();

    bool IsConfirmed() const { return m_answer != 0; }
    bool IsDialogOpen() const;
    // The open dialog; null when none is open.
    CVXFormDialog* GetDialog() const;
    const CStr& GetTitle() const { return m_title; }
    const CStr& GetMessage() const { return m_message; }

private:
    QWidget* m_parent;
    CWizConfMonWizard* m_wizard;
    int m_answer = 0;
    std::shared_ptr<NInstLog::CInstLogBase> m_log;
    CStr m_logText;
    CStr m_message;
    CStr m_title;
    std::unique_ptr<CModelessOwner> m_owner;
};
