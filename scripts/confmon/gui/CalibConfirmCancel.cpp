#include "scripts/confmon/gui/CalibConfirmCancel.h"

#include "core/time/TimeStamp.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "scripts/confmon/gui/CalibConfirmCancelDlg.h"
#include "ui/dialogs/ModelessOwner.h"

CCalibConfirmCancel::CCalibConfirmCancel(CWizConfMonWizard* wizard, std::shared_ptr<NInstLog::CInstLogBase> log,
                                         QWidget* parent, const CStr& logText, const CStr& message, const CStr& title)
    : m_parent(parent), m_wizard(wizard), m_log(std::move(log)), m_logText(logText), m_message(message), m_title(title)
{
}

// The owner closes a dialog still open.
CCalibConfirmCancel::~CCalibConfirmCancel() = default;

bool CCalibConfirmCancel::IsDialogOpen() const { return GetDialog() != nullptr; }

CVXFormDialog* CCalibConfirmCancel::GetDialog() const { return m_owner ? m_owner->GetDialog() : nullptr; }

bool CCalibConfirmCancel::Ask()
{
    if (m_answer != 0) {
        if (m_log && !m_logText.IsEmpty()) m_log->LogCalibrationEvent(CTimeStamp(), m_logText, true);
        return true;
    }
    if (IsDialogOpen()) return false;
    auto* dialog = new CCalibConfirmCancelDlg(this, m_wizard, &m_answer, m_parent, m_title, m_message);
    m_owner = CModelessOwner::Create(dialog, m_parent);
    return false;
}
