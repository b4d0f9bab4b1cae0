#pragma once
// CReportLogDlg: asks for the start date of a log report and lets the user change where
// the report goes. The destination form edits the caller's destination directly; Cancel
// puts it back as it was when the dialog was made. The date picker takes the place of
// the template's placeholder control 1000 and shows the unit's "LogStartDate" (one
// month back when none is stored), or today without a unit. OK takes the picked date at
// 00:00:00 local time as the start time and stores it as the unit's "LogStartDate"; a
// date the calendar cannot take keeps the dialog open with a message.
//
// The instrument log view and the audit trail use it, each over its own destination.

#include <QPointer>
#include <cstdint>
#include <memory>

#include "storage/reportservices/ReportDestRecord.h"
#include "ui/dialogs/MessageFormDlg.h"

class CReportDestSubEditor;
namespace NInstLog {
class CUnitConfig;
}
namespace platform {
class DatePicker;
}

class CReportLogDlg : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1267;
    static constexpr int kDateControlId = 1000;

    CReportLogDlg(QWidget* parent, unsigned int templateId, CReportDest& destination,
                  std::shared_ptr<NInstLog::CUnitConfig> unit);
    // The same, titled with the caption string.
    CReportLogDlg(QWidget* parent, unsigned int templateId, CReportDest& destination,
                  std::shared_ptr<NInstLog::CUnitConfig> unit, unsigned int captionId);
    ~CReportLogDlg() override;

    // The start time the dialog closed with (seconds since 1970); 0 before OK.
    std::int64_t GetStartTime() const { return m_startTime; }

    // Takes a date text ("MM/DD/YYYY") as OK does: true when it is a start time
    // (stored as the unit's "LogStartDate" when not negative); otherwise the message is
    // shown and false returned.
    bool AcceptDateText(const CStr& text);

    void OnCancel() override;

    platform::DatePicker* GetDatePicker() const;
    CReportDestSubEditor* GetDestinationEditor() const { return m_destinationEditor; }

protected:
    bool OnInitDialog() override;
    bool CanCloseOnOK() override;

private:
    std::int64_t m_startTime = 0;
    QPointer<platform::DatePicker> m_picker;
    CReportDest* m_destination;
    CReportDest m_keptDestination;
    CReportDestSubEditor* m_destinationEditor;
    std::shared_ptr<NInstLog::CUnitConfig> m_unit;
    unsigned int m_captionId = 0;
};
