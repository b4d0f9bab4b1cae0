#include "app/program/mainframe/ProgramMainFrame.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "app/accounts/AccountInfo.h"
#include "app/application/ScheduledStartup.h"
#include "app/mainframe/MenuStates.h"
#include "app/program/mainframe/AuditTrailCommand.h"
#include "app/program/mainframe/ConvertFilesCommand.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/ExportCommand.h"
#include "app/program/mainframe/FileCommands.h"
#include "app/program/mainframe/ListFilesCommand.h"
#include "app/program/mainframe/ReferenceFileExport.h"
#include "app/program/mainframe/ReportFileCommands.h"
#include "core/files/FileSpec.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/system/InitStartupType.h"
#include "sample/method/gui/GasMethodWizard.h"
#include "reports/output/gui/export/ExportRun.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/sections/CoordSubset.h"
#include "sample/base/NewSampleSteps.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/menus/zMenu.h"

CProgramMainFrame::CProgramMainFrame() : CProgramMainFrame(&NewGasMethodWizard) {}

CProgramMainFrame::CProgramMainFrame(MethodWizardFactory methodWizard) : m_methodWizard(methodWizard) {}

CProgramMainFrame::~CProgramMainFrame() = default;

bool CProgramMainFrame::InitFrame()
{
    CMainFrameBase::InitFrame();
    GetMainMenu().AddMenuCommandHandler(this, &CProgramMainFrame::OnConvertFiles, menu_states::kConvertFilesCommand);
    BindDocumentWindowServices(*this);
    BindReferenceFileExport(*this);
    BindReportFileCommands(*this);
    return true;
}

void CProgramMainFrame::UpdateMenuStates()
{
    CMainFrameBase::UpdateMenuStates();
    const CExportCommand* exportCommand = FindExportCommand(*this);
    GetMainMenu().EnableMenuItem(CExportCommand::kExportCommand, exportCommand && exportCommand->HasHandlers());
    const CReportFileCommands* reports = FindReportFileCommands(*this);
    GetMainMenu().EnableMenuItem(CReportFileCommands::kPrintCommand, reports && reports->CanPrint());
}

void CProgramMainFrame::SetDocTypeFlags(std::uint16_t typeId, std::uint32_t flags)
{
    CMainFrameBase::SetDocTypeFlags(typeId, flags);
    BindReportFileCommands(*this).BindSampleReports();
}

bool CProgramMainFrame::IsActiveChildSelfSaving() const
{
    return FindActiveReportFrame(*this) != nullptr;
}

void CProgramMainFrame::BindDocumentCommands()
{
    CMainFrameBase::BindDocumentCommands();
    GetMainMenu().AddMenuCommandHandler(this, &CProgramMainFrame::OnMethodWizard, kMethodWizardCommand);
    BindFileCommands(*this);
    BindListFilesCommand(*this);
    BindAuditTrailCommand(*this);
    if (!CAccountInfo::Instance().IsUnrestrictedUser())
        GetMainMenu().EnableMenuItem(kMethodWizardCommand, false);
}

bool CProgramMainFrame::RunMethodWizard()
{
    if (!m_methodWizard)
        return true;
    QPointer<CVXViewFrame> wizard = m_methodWizard();
    if (!wizard)
        return true;
    if (!wizard->CreateFrame()) {
        // A frame whose views failed went with its window; one without a place stays ours.
        if (wizard && !wizard->GetSubWindow())
            delete wizard.data();
        return true;
    }
    if (QMdiSubWindow* sub = wizard->GetSubWindow())
        sub->show();
    wizard->ActivateFrame();
    return true;
}

int CProgramMainFrame::OnMethodWizard(zEvent*)
{
    // The wizard looks its default adsorptive up in the library folder and its pages fill
    // their lists from it: a No to building that folder's cache holds until it is up.
    const CDeclinedBuildScope declined;
    RunMethodWizard();
    return 1;
}

int CProgramMainFrame::OnConvertFiles(zEvent*)
{
    return BindConvertFilesCommand(*this).Run();
}

void CProgramMainFrame::AddExportHandler(std::int32_t kind, unsigned int stringId)
{
    BindExportCommand(*this).AddExportHandler(kind, MakeExportHandler(stringId, CStr()));
}

void CProgramMainFrame::OnSampleWritten(const CFileSpec&, const CFileSpec& written)
{
    if (m_notificationGuard)
        return;
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return;
    std::vector<CCoordSubset*> saved;
    for (std::uint16_t typeId : GetDocTypeIds()) {
        CCoordSubset* document = files->FindRegisteredSubset(typeId);
        // Types without a default document of their own answer the general one: once is enough.
        if (!document || document->GetFileSpec() != written ||
            std::find(saved.begin(), saved.end(), document) != saved.end())
            continue;
        saved.push_back(document);
        RebindSampleIdSequence(*document);
        m_notificationGuard = true;
        document->Save(CFileSpec::Empty());
        m_notificationGuard = false;
    }
}

void CProgramMainFrame::RunScheduledInstrumentStartup(UINT message)
{
    if (message < kScheduledStartupMessage || message > kLastScheduledStartupMessage) return;
    CCommDataLink::SetCommTimeout(ReadCommTimeoutSeconds());
    RunScheduledStartup(static_cast<int>(message - kScheduledStartupMessage));
}
