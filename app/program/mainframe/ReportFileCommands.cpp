#include "app/program/mainframe/ReportFileCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <fstream>
#include <memory>

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommandConstants.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/export/ReportOutputRun.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/base/SampleReports.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/menus/zMenu.h"

namespace {

constexpr const char* kReportFileCommandsObjectName = "ReportFileCommands";
constexpr int kReportFileKind = 1;
constexpr int kSampleReportKind = 5;
constexpr int kReportCategory = 10;

CFileSelectorInfo* SelectorInfo(int category)
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetSelectorInfo(category) : nullptr;
}

}  // namespace

CReportFileCommands::CReportFileCommands(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kReportFileCommandsObjectName);
}

std::vector<CStr> CReportFileCommands::RunReportFileSelector()
{
    SFileSelectType type;
    GetFileSelectType(type, kReportFileKind);
    type.LoadTitle(kOpenReportTitle);
    type.SetSecondFilter(CStr(u"*.REP"));
    type.SetMustExist(1);
    CFileSelector selector(type, CStr(), SelectorInfo(kReportCategory), 0, CStr(), &m_frame);
    if (!selector.OnOK() || selector.IsCancelled())
        return {};
    return selector.GetSelection();
}

int CReportFileCommands::OpenReportFiles(zEvent*)
{
    for (const CStr& path : m_reportChooser ? m_reportChooser() : RunReportFileSelector())
        OpenReportFile(path);
    return 1;
}

void CReportFileCommands::OpenReportFile(const CStr& path)
{
    auto model = std::make_shared<CReportModel>();
    if (!path.IsEmpty()) {
        std::ifstream in(path.ToUtf8(), std::ios::binary);
        if (in)
            (void)model->Read(in);  // a file that cannot be read leaves the model empty
    }
    if (model->GetReportTypes().IsEmpty()) {
        CLogMessage().Warning(CStr(LoadFormat(kNoReport) % path.ToWide()));
        return;
    }
    auto* frame = new CReportFrame;
    // A frame that fails deletes itself and shows nothing.
    if (!frame->Create(&m_frame, model, CReportFrame::kToScreen))
        return;
    frame->SetReportPath(path);
    if (QMdiSubWindow* sub = frame->GetSubWindow()) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        frame->show();
    }
    frame->ActivateFrame();
}

CFileSpec CReportFileCommands::SampleReportsInitialFile() const
{
    if (const CContainer* window = m_frame.GetActiveContainer()) {
        const CCoordSubset* document = window->GetDocument();
        if (document && IsSampleDocument(*document)) {
            const std::uint32_t flags = m_frame.GetDocTypeFlags(document->GetBlockId());
            if ((flags & SampleStateOf(*document)) != 0)
                return document->GetFileSpec();
        }
    }
    CFileSpec initial;
    if (const CFileSelectorInfo* info = SelectorInfo(kSampleCategory))
        initial = info->GetLocationSpec();
    initial.SetFileName(CStr(u"*.SMP"));
    return initial;
}

void CReportFileCommands::RunSampleFileSelector(const CFileSpec& initial)
{
    SFileSelectType type;
    GetFileSelectType(type, kSampleReportKind);
    type.LoadTitle(kSampleReportsTitle);
    type.LoadButtonText(kSampleReportsButton);
    CFileSpec reportFile = initial;
    reportFile.SetFileName(CStr(u"*.RPT"));
    type.SetFilter(reportFile.GetFullPath());
    for (std::uint16_t typeId : m_frame.GetDocTypeIds()) {
        if (m_frame.GetDocTypeFlags(typeId) != 0) {
            type.SetSecondFilter(m_frame.GetDocTypeWildcard(typeId));
            break;
        }
    }
    type.SetColumn5(1);
    type.SetColumn6(1);
    type.SetMultiSelect(1);
    CFileSelector selector(type, initial.GetFullPath(), SelectorInfo(kSampleCategory), m_frame.GetDocTypeFlagMask(),
                           CStr(), &m_frame);
    if (!selector.OnOK() || selector.IsCancelled())
        return;
    auto* destination = dynamic_cast<CReportDest*>(&selector.GetReportDest());
    // Two samples of the choice never write one report file.
    const CReportOutputRun run;
    for (const CStr& path : selector.GetSelection())
        if (!OpenAndShowSampleReports(CFileSpec(path), destination, false))
            break;  // Cancel where a report file was there already
}

int CReportFileCommands::ShowSampleReports(zEvent*)
{
    const CFileSpec initial = SampleReportsInitialFile();
    if (!m_sampleChooser) {
        RunSampleFileSelector(initial);
        return 1;
    }
    std::vector<CStr> files;
    CReportDest* destination = nullptr;
    if (!m_sampleChooser(initial, files, destination))
        return 1;
    const CReportOutputRun run;
    for (const CStr& path : files)
        if (!OpenAndShowSampleReports(CFileSpec(path), destination, false))
            break;  // Cancel where a report file was there already
    return 1;
}

void CReportFileCommands::BindSampleReports()
{
    if (m_sampleReportsBound || m_frame.GetDocTypeFlagMask() == 0)
        return;
    m_sampleReportsBound = true;
    m_frame.GetMainMenu().AddMenuCommandHandler(this, &CReportFileCommands::ShowSampleReports, kSampleReportsCommand);
}

CFileSpec CReportFileCommands::ActiveSavedSample() const
{
    const CContainer* window = m_frame.GetActiveContainer();
    const CCoordSubset* document = window ? window->GetDocument() : nullptr;
    if (!document || !IsSampleDocument(*document) || !document->GetFileSpec().Exists())
        return CFileSpec();
    return document->GetFileSpec();
}

bool CReportFileCommands::CanPrint() const
{
    return FindActiveReportFrame(m_frame) != nullptr || !ActiveSavedSample().IsEmpty();
}

int CReportFileCommands::PrintActive(zEvent*)
{
    if (CReportFrame* report = FindActiveReportFrame(m_frame)) {
        report->OnCommand(CReportFrame::kPrintCommand);
        return 1;
    }
    const CFileSpec sample = ActiveSavedSample();
    if (sample.IsEmpty())
        return 0;
    // Reports are made from the file on disk, as the Reports command makes them.
    CReportDest printer(CReportFrame::kToPrinter, sample, 0, 1, 0, 0);
    OpenAndShowSampleReports(sample, &printer, true);
    return 1;
}

CReportFileCommands& BindReportFileCommands(CMainFrameBase& frame)
{
    if (CReportFileCommands* commands = FindReportFileCommands(frame))
        return *commands;
    auto* commands = new CReportFileCommands(frame);
    frame.GetMainMenu().AddMenuCommandHandler(commands, &CReportFileCommands::OpenReportFiles,
                                              CReportFileCommands::kOpenReportFilesCommand);
    frame.GetMainMenu().AddMenuCommandHandler(commands, &CReportFileCommands::PrintActive,
                                              CReportFileCommands::kPrintCommand);
    commands->BindSampleReports();
    return *commands;
}

CReportFileCommands* FindReportFileCommands(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CReportFileCommands*>(
        frame.findChild<QObject*>(kReportFileCommandsObjectName, Qt::FindDirectChildrenOnly));
}
