#include "logs/gui/ReportLogDlg.h"

#include <ctime>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "logs/eventlog/UnitConfig.h"
#include "logs/view/LogStartDate.h"
#include "platform/gui/DatePicker.h"
#include "platform/gui/Wnd.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "ui/fields/VXField.h"

CReportLogDlg::CReportLogDlg(QWidget* parent, unsigned int templateId, CReportDest& destination,
                             std::shared_ptr<NInstLog::CUnitConfig> unit)
    : CMessageFormDlg(parent, templateId), m_destination(&destination), m_keptDestination(destination),
      m_destinationEditor(new CReportDestSubEditor(this, &destination, true)), m_unit(std::move(unit))
{
}

CReportLogDlg::CReportLogDlg(QWidget* parent, unsigned int templateId, CReportDest& destination,
                             std::shared_ptr<NInstLog::CUnitConfig> unit, unsigned int captionId)
    : CReportLogDlg(parent, templateId, destination, std::move(unit))
{
    m_captionId = captionId;
}

CReportLogDlg::~CReportLogDlg() = default;

platform::DatePicker* CReportLogDlg::GetDatePicker() const
{
    return m_picker.data();
}

bool CReportLogDlg::OnInitDialog()
{
    const bool focus = CMessageFormDlg::OnInitDialog();
    if (m_captionId != 0)
        SetTitle(CStr(m_captionId));
    if (CVXField* ok = GetOkButtonField())
        ok->Enable();
    for (CSubEditor* editor : GetSubEditors())
        editor->Reload();
    m_picker = platform::DatePicker::ReplaceControl(GetDlgItem(kDateControlId));
    if (m_picker && m_unit) {
        const std::int64_t start = NInstLog::ReadLogStartDate(*m_unit, static_cast<std::int64_t>(std::time(nullptr)));
        if (start > 0)
            m_picker->SetTime(start);
    }
    return focus;
}

bool CReportLogDlg::CanCloseOnOK()
{
    // The destination form refuses through its fields' errors.
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    return m_picker && AcceptDateText(FromQString(m_picker->GetText()));
}

bool CReportLogDlg::AcceptDateText(const CStr& text)
{
    const NInstLog::SStartDate date = NInstLog::StartDateFromText(text);
    if (date.error != NInstLog::EStartDateError::kNone) {
        CWnd owner(GetWnd());
        CLogMessage().Warning(NInstLog::StartDateErrorMessage(date.error), &owner);
        return false;
    }
    m_startTime = date.time;
    if (m_unit && m_startTime >= 0)
        NInstLog::WriteLogStartDate(*m_unit, m_startTime);
    return true;
}

void CReportLogDlg::OnCancel()
{
    CMessageFormDlg::OnCancel();
    m_destination->TakeValues(m_keptDestination);
}
