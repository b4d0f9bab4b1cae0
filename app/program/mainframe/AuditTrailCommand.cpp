/*
 * Registers the audit-trail menu command with the main menu and runs it when chosen. The handler
 * builds a default destination, lets a modal dialog confirm it with a start date, and passes both
 * to the report maker or to CreateAuditTrailReport. The command is a named Qt child of its frame,
 * which is how the bind and find functions reach it again.
 */
#include "app/program/mainframe/AuditTrailCommand.h"

#include "app/defaults/Defaults.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "logs/gui/AuditTrailReport.h"
#include "logs/gui/ReportLogDlg.h"
#include "platform/ProgramFolder.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/menus/zMenu.h"

namespace {

constexpr const char* kAuditTrailObjectName = "AuditTrailCommand";

CStr ProgramDirectory()
{
    // The defaults may be missing; then the platform's program folder stands in, with "/" appended
    // so that it reads as a directory.
    if (const CDefaults* defaults = GetDefaults())
        return defaults->GetProgramDirectory();
    return CStr::FromUtf8(platform::ProgramFolder().string() + "/");
}

}  // namespace

CAuditTrailCommand::CAuditTrailCommand(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kAuditTrailObjectName);
    frame.GetMainMenu().AddMenuCommandHandler(this, &CAuditTrailCommand::OnAuditTrailReport, kAuditTrailCommand);
}

CReportDest CAuditTrailCommand::DefaultDestination()
{
    CReportDest destination(kDestinationScreen, CFileSpec(), 1, 1, 0, 1);
    CFileSpec file;
    file.SetDirectory(ProgramDirectory());
    file.SetName(CStr(u"audit-trail"));
    destination.SetFileSpec(file);
    return destination;
}

int CAuditTrailCommand::OnAuditTrailReport(zEvent*)
{
    // One destination object serves both the dialog and the report after it.
    CReportDest destination = DefaultDestination();
    CReportLogDlg dialog(&m_frame, CReportLogDlg::kTemplateId, destination, nullptr, kAuditTrailTitleId);
    if (!dialog.RunModal())
        return 1;
    if (m_reportMaker)
        m_reportMaker(destination, dialog.GetStartTime());
    else
        CreateAuditTrailReport(&m_frame, destination, dialog.GetStartTime());
    return 1;
}

CAuditTrailCommand& BindAuditTrailCommand(CMainFrameBase& frame)
{
    // A second command would register a second handler for the same menu entry.
    if (CAuditTrailCommand* command = FindAuditTrailCommand(frame))
        return *command;
    return *new CAuditTrailCommand(frame);
}

CAuditTrailCommand* FindAuditTrailCommand(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CAuditTrailCommand*>(
        frame.findChild<QObject*>(kAuditTrailObjectName, Qt::FindDirectChildrenOnly));
}
