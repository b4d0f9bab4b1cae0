#pragma once
// CAuditTrailCommand: the main frame's audit-trail report (command 1295). The start-date
// dialog asks for the date and where the report goes (the screen at first, or the file
// "audit-trail" in the program folder); the audit trail is reported from that date on.
// Cancel gives nothing. One is made for the frame by BindAuditTrailCommand; it lives as
// long as the frame.
//
// The report is the audit-trail report unless a report maker is set (tests).

#include <QObject>
#include <cstdint>
#include <functional>

#include "app/mainframe/MenuStates.h"

class CFileSpec;
class CMainFrameBase;
class CReportDest;
struct zEvent;

class CAuditTrailCommand : public QObject {
public:
    static constexpr unsigned kAuditTrailCommand = menu_states::kAuditTrailReportCommand;

    // start: seconds since 1970, the dialog's start date at 00:00 local time.
    using ReportMaker = std::function<void(const CReportDest& destination, std::int64_t start)>;

    explicit CAuditTrailCommand(CMainFrameBase& frame);

    void SetReportMaker(ReportMaker maker) { m_reportMaker = std::move(maker); }

    // Command 1295; always handled.
    int OnAuditTrailReport(zEvent* event = nullptr);

    // The destination the dialog starts with: the screen, one copy, the report file type,
    // the file "audit-trail" in the program folder.
    static CReportDest DefaultDestination();

private:
    CMainFrameBase& m_frame;
    ReportMaker m_reportMaker;
};

// Makes the frame's audit-trail command and binds 1295 (once; later calls only return it).
CAuditTrailCommand& BindAuditTrailCommand(CMainFrameBase& frame);
CAuditTrailCommand* FindAuditTrailCommand(const CMainFrameBase& frame);
