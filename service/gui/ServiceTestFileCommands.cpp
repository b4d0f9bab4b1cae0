#include "service/gui/ServiceTestFileCommands.h"

#include <fstream>
#include <memory>

#include "core/files/FileSpec.h"
#include "logs/gui/FileListReport.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/export/ReportOutputRun.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "sample/base/SampleReports.h"
#include "service/document/ScrSample.h"
#include "service/gui/ServiceTestFileIds.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/ReportDestEditing.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned kListTitle = 2093;
constexpr unsigned kPrintTitle = 2092;
constexpr unsigned kShowTitle = 2080;
constexpr unsigned kReportFilesTitle = 1590;
constexpr std::int32_t kUserDiagnosticsCategory = 4;
constexpr std::int32_t kReportFileType = 26;
// States 1, 2 and 8: the selector's state filter offers what meets this mask.
constexpr std::uint32_t kServiceTestStates = 11;

QWidget* MainWindow()
{
    CWnd* main = platform::GetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

CScrServiceTestKind KindOfNumber(std::int32_t kind)
{
    return kind == 1 ? CScrServiceTestKind::kDegasStation : CScrServiceTestKind::kAnalyser;
}

// Destination kind 0 (the screen), no file, switches 1, 1, 0, 1.
CReportDest CommandDestination()
{
    return CReportDest(0, CFileSpec(), 1, 1, 0, 1);
}

}  // namespace

std::vector<CStr> ChooseServiceTestFiles(const SServiceTestSelection& selection)
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = files ? &files->GetSelectorInfo(selection.category) : nullptr;
    CFileSpec proposal = info ? info->GetLocationSpec() : CFileSpec();
    proposal.SetFileName(selection.pattern);
    SFileSelectType type;
    GetFileSelectType(type, selection.selectorKind);
    type.LoadTitle(selection.titleId);
    if (selection.secondFilter)
        type.SetSecondFilter(selection.pattern);
    type.SetMultiSelect(1);
    if (selection.mustExist)
        type.SetMustExist(1);
    CFileSelector selector(type, proposal.GetFullPath(), info, selection.stateMask, CStr(), MainWindow());
    if (selection.typeFilter >= 0)
        selector.AddTypeFilter(selection.typeFilter);
    if (!selector.OnOK() || selector.IsCancelled())
        return {};
    return selector.GetSelection();
}

namespace {

// For two or more files the destination is offered once, proposing the first file's
// folder; the command goes on whatever the dialog's outcome.
void OfferDestination(CReportDest& destination, const std::vector<CStr>& chosen)
{
    if (chosen.size() < 2)
        return;
    CFileSpec folder(chosen.front());
    folder.SetFileName(CStr(u"*.*"));
    destination.SetFilePath(folder.GetFullPath());
    (void)RunReportDestDialog(MainWindow(), destination, true);
}

CStr FolderOf(const CStr& path)
{
    return CFileSpec(path).GetDirectory();
}

// The set-up summary made again from the file in the units chosen by then (its steps name
// temperatures and rates); a file gone or no longer readable leaves the window as it is.
ReportRemaker SetupSummaryRemaker(std::int32_t kind, const CFileSpec& file)
{
    return [kind, file](CReportModel& fresh) {
        if (!file.Exists())
            return false;
        const std::unique_ptr<CScrSample> document = CScrSample::OpenFile(KindOfNumber(kind), file, kScrReadOnlyMode);
        if (!document || !document->IsOpen())
            return false;
        document->AddSummaryReport(fresh);
        return true;
    };
}

}  // namespace

SServiceTestSelection GetServiceTestSelection(EServiceTestCommand command, std::int32_t kind)
{
    const CStr pattern = GetInstrumentFileNames(kind == 1 ? 1 : 0).GetSvtWildcard();
    SServiceTestSelection selection;
    selection.pattern = pattern;
    selection.stateMask = kServiceTestStates;
    switch (command) {
    case EServiceTestCommand::kList:
        selection.titleId = kListTitle;
        selection.secondFilter = true;
        break;
    case EServiceTestCommand::kPrint:
        selection.titleId = kPrintTitle;
        selection.secondFilter = true;
        break;
    case EServiceTestCommand::kOpen:
        // Opening in windows: several files, the kind's filter, no state filter.
        selection.titleId = kShowTitle;
        selection.stateMask = 0;
        break;
    case EServiceTestCommand::kShow:
        selection.titleId = kShowTitle;
        selection.mustExist = true;
        selection.typeFilter = CFileTypeData().FindType(pattern).typeId;
        break;
    case EServiceTestCommand::kOpenReports:
        selection.category = kUserDiagnosticsCategory;
        selection.pattern = CStr(u"*.REP");
        selection.selectorKind = 1;
        selection.titleId = kReportFilesTitle;
        selection.mustExist = true;
        selection.stateMask = 0;
        selection.typeFilter = kReportFileType;
        break;
    }
    if (command != EServiceTestCommand::kOpenReports)
        selection.category = kScrServiceTestCategory;
    return selection;
}

void ListServiceTestFiles(std::int32_t kind)
{
    CReportDest destination = CommandDestination();
    const std::vector<CStr> chosen = ChooseServiceTestFiles(GetServiceTestSelection(EServiceTestCommand::kList, kind));
    CFileSubsystem* files = GetFileSubsystem();
    if (chosen.empty() || !files)
        return;
    const CStr title = CStr(kListTitle) + CStr(u" - ") + FolderOf(chosen.front());
    CFileListReport(MainWindow(), title, chosen, &destination, files->GetFileManager(), nullptr);
}

void PrintServiceTestReports(std::int32_t kind)
{
    CReportDest destination = CommandDestination();
    const std::vector<CStr> chosen = ChooseServiceTestFiles(GetServiceTestSelection(EServiceTestCommand::kPrint, kind));
    OfferDestination(destination, chosen);
    // Two tests of the choice never write one report file.
    const CReportOutputRun run;
    for (const CStr& path : chosen) {
        auto model = std::make_shared<CReportModel>();
        const CFileSpec file(path);
        if (std::unique_ptr<CScrSample> document = CScrSample::OpenFile(KindOfNumber(kind), file, kScrReadOnlyMode);
            document && document->IsOpen()) {
            document->AddSummaryReport(*model);
            model->SetRemaker(SetupSummaryRemaker(kind, file));
        }
        // A file that did not open still gets its (empty) output; its error was shown.
        if (OutputReport(MainWindow(), model, destination, file) == EOutputRun::End)
            break;  // Cancel where a report file was there already
    }
}

void ShowServiceTestReports(std::int32_t kind, bool reportFiles)
{
    CReportDest destination = CommandDestination();
    const EServiceTestCommand command = reportFiles ? EServiceTestCommand::kOpenReports : EServiceTestCommand::kShow;
    const std::vector<CStr> chosen = ChooseServiceTestFiles(GetServiceTestSelection(command, kind));
    if (reportFiles) {
        // Saved report files open in report windows of their own.
        for (const CStr& path : chosen) {
            auto model = std::make_shared<CReportModel>();
            std::ifstream in(path.ToUtf8(), std::ios::binary);
            if (in)
                (void)model->Read(in);
            OutputReport(MainWindow(), model, CommandDestination(), CFileSpec(path));
        }
        return;
    }
    OfferDestination(destination, chosen);
    const CReportOutputRun run;
    for (const CStr& path : chosen)
        if (!OpenAndShowSampleReports(CFileSpec(path), &destination, chosen.size() == 1))
            break;  // Cancel where a report file was there already
}
