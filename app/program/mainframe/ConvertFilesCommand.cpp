/*
 * Converts chosen files in two passes: the first settles which files are converted and to where,
 * the second does the work. Run takes the paths from the chooser or the file selector, Collect
 * turns them into source and destination pairs, and Convert imports one pair at a time. The report
 * text and the error mark are shared by the whole second pass, and ShowReport shows them at its
 * end. So this command's overwrite questions are answered before the first sample file is made.
 */
#include "app/program/mainframe/ConvertFilesCommand.h"

#include <QDialog>
#include <memory>

#include "app/program/mainframe/FileCommandConstants.h"
#include "app/program/mainframe/SampleFileConversion.h"
#include "app/mainframe/MainFrameBase.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "core/files/FileSpec.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/output/export/ReportOutputRun.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr const char* kConvertFilesObjectName = "ConvertFilesCommand";
constexpr const char* kReportObjectName = "ConvertFilesReport";
constexpr int kConversionSelectKind = 10;
constexpr int kConversionCategory = 15;
constexpr std::uint16_t kSampleType = 300;
constexpr int kReportProblems = 1;

// The file types the conversion selection lists first: the file subsystem keeps none, so
// the selection starts without a name.
CStr FirstConversionWildcard()
{
    return CStr();
}

CStr Compact(const CFileSpec& file)
{
    return file.GetCompactPath(CConvertFilesCommand::kCompactPathLength);
}

}  // namespace

struct CConvertFilesCommand::SPair {
    CFileSpec source;
    CFileSpec destination;
};

CConvertFilesCommand::CConvertFilesCommand(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kConvertFilesObjectName);
}

CConvertFilesCommand::SChoice CConvertFilesCommand::RunFileSelector(const CFileSpec& source,
                                                                    const CFileSpec& destination,
                                                                    const CStr& descriptionTemplate)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, kConversionSelectKind);
    type.SetFilter(destination.GetFullPath());
    CFileSelector selector(type, source.GetFullPath(), files ? &files->GetSelectorInfo(kConversionCategory) : nullptr,
                           0, descriptionTemplate, &m_frame);
    SChoice choice;
    // The untouched choice has no paths, which Run takes as a cancel.
    if (!selector.OnOK() || selector.IsCancelled())
        return choice;
    choice.paths = selector.GetSelection();
    const SFileFilterList& filters = selector.GetFilterList();
    choice.option = filters.currentPattern.IsEmpty() ? -1 : filters.GetCurrentIndex();
    return choice;
}

int CConvertFilesCommand::Run()
{
    CFileSubsystem* files = GetFileSubsystem();
    // Both proposals and the remembered folders come from the file subsystem, so nothing can start
    // without it. The command still counts as handled.
    if (!files)
        return 1;
    CFileSpec source = files->GetSelectorInfo(kConversionCategory).GetLocationSpec();
    source.SetFileName(FirstConversionWildcard());
    CFileSpec destination = files->GetSelectorInfo(kSampleCategory).GetLocationSpec();
    destination.SetFileName(SamplePattern());
    const CStr descriptionTemplate(kDescriptionTemplate);

    const SChoice choice =
        m_chooser ? m_chooser(source, destination, descriptionTemplate)
                  : RunFileSelector(source, destination, descriptionTemplate);
    if (choice.paths.empty())
        return 1;
    // The first path sets the folder for all samples: with "/data/a/X.QPS" and "/data/b/Y.QPS"
    // chosen, in that order, both samples go to "/data/a".
    destination.SetDirectory(CFileSpec(choice.paths.front()).GetDirectory());
    source.SetPath(choice.paths.front());
    // Stored as soon as files are chosen, so the folders are kept even if no file is converted
    // afterwards.
    files->GetSelectorInfo(kConversionCategory).StoreDirectory(source.GetDirectory());
    files->GetSelectorInfo(kSampleCategory).StoreDirectory(destination.GetDirectory());

    std::vector<SPair> pairs;
    // Two files of the choice never convert to one sample file.
    const CReportOutputRun run;
    // A cancel ends only the collecting. If it comes at the third file, the pairs already accepted
    // from the first two are still converted below.
    for (const CStr& path : choice.paths)
        if (!Collect(path, destination.GetDirectory(), pairs))
            break;
    if (pairs.empty())
        return 1;

    CStr report;
    bool errorMark = false;
    for (const SPair& pair : pairs)
        Convert(pair, choice.option, descriptionTemplate, report, errorMark);
    ShowReport(report, errorMark);
    return 1;
}

// Returning true means "go on with the next path", not "a pair was added": a file that is skipped
// also returns true. Only Cancel in the overwrite question returns false.
bool CConvertFilesCommand::Collect(const CStr& path, const CStr& destinationDirectory, std::vector<SPair>& pairs)
{
    SPair pair;
    pair.source.SetPath(path);
    pair.destination.SetDirectory(destinationDirectory);
    // The source's name keeps its dots ("A 1.5" of "A 1.5.QPS"): only its extension changes.
    pair.destination.SetNameFromPath(pair.source.GetName());
    pair.destination.SetExtension(SamplePattern());
    // The claim may give back a different name, so the checks below must use the claimed
    // destination and not the one built above.
    pair.destination = ClaimReportOutputFile(pair.destination, pair.source);
    // A window that does not close keeps its file, and this source is skipped without a question.
    if (CContainer* shown = m_frame.FindContainerForFile(pair.destination); shown && !shown->Close(true))
        return true;
    if (pair.destination.Exists()) {
        // Yes overwrites the file: No is the default.
        const int answer =
            AskYesNoCancelDefaultNo(CStr(LoadFormat(kOverwriteQuestion) % pair.destination.GetFullPath()), &m_frame.GetWnd());
        if (answer == CLogMessage::Cancel)
            return false;
        if (answer != CLogMessage::Yes)
            return true;
    }
    pairs.push_back(std::move(pair));
    return true;
}

// Each early return after the document is requested goes through discard first, so a new exit must
// do the same.
void CConvertFilesCommand::Convert(const SPair& pair, int option, const CStr& descriptionTemplate, CStr& report,
                                   bool& errorMark)
{
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return;
    // A sample file made here and not filled must not stay behind; one that was there
    // keeps its stored form, as nothing is committed to it.
    const bool existed = pair.destination.Exists();
    // Takes the document by reference to destroy it before its file is deleted. The existence test
    // is repeated because creation may have failed before any file was made.
    const auto discard = [&](std::unique_ptr<CCoordSubset>& document) {
        document.reset();
        if (!existed && pair.destination.Exists())
            pair.destination.Delete();
    };
    // Sets the mark for the whole report: nothing resets it, so one pair with remarks marks the
    // report even if the other pairs convert cleanly.
    const auto reportRemarks = [&](const CStr& remarks) {
        errorMark = true;
        report += CStr(LoadFormat(kConvertedWithRemarksLine) % Compact(pair.source) % Compact(pair.destination));
        report += remarks;
        report += CStr(u"\r\n");
    };
    const auto reportNotWritten = [&] { reportRemarks(CStr(kNotWrittenRemark)); };

    // This creates the destination, so the check whether it existed has to come before it.
    std::unique_ptr<CCoordSubset> document =
        CreateDocument(files->GetFileManager(), kSampleType, pair.destination, kNewDocumentMode, kReportProblems);
    if (!document || !document->IsOpen()) {
        discard(document);
        reportNotWritten();
        return;
    }
    if (!IsSampleDocument(*document)) {
        discard(document);
        return;
    }
    CStr remarks;
    // The import reads the format from the file itself; the selector's type choice is not needed.
    if (!ImportSampleFile(*document, pair.source, remarks)) {
        discard(document);
        // A file its reader refused: the user learns why no sample was made. A format the
        // import does not know stays without a line.
        if (HasSampleImportReader(pair.source) && !remarks.IsEmpty())
            reportRemarks(remarks);
        return;
    }
    // A description brought in by the import is kept. Otherwise "$" in the template becomes the
    // source's name: a template "From $" and the file "A 1.5.QPS" give "From A 1.5".
    if (GetSampleDescription(*document).IsEmpty()) {
        CStr description = descriptionTemplate;
        description.ReplaceAll(CStr(u"$"), pair.source.GetName());
        SetSampleDescription(*document, description);
    }
    if (!document->Save(CFileSpec::Empty())) {
        discard(document);
        reportNotWritten();
        return;
    }
    // The sample is saved by now in either case; remarks only change the report line and set the
    // mark.
    if (remarks.IsEmpty()) {
        report += CStr(LoadFormat(kConvertedLine) % Compact(pair.source) % Compact(pair.destination));
    } else {
        reportRemarks(remarks);
    }
}

void CConvertFilesCommand::ShowReport(const CStr& report, bool errorMark)
{
    // A modeless dialog deletes itself when its window goes.
    auto* dialog = new CVXPostErrorDlg(&m_frame, report, errorMark);
    // Without a window nothing would trigger the self-deletion, so the dialog is deleted here.
    if (!dialog->CreateModeless(&m_frame)) {
        delete dialog;
        return;
    }
    if (QDialog* window = dialog->GetDialog())
        window->setObjectName(kReportObjectName);
}

CConvertFilesCommand& BindConvertFilesCommand(CMainFrameBase& frame)
{
    // Finds the command by the object name its constructor sets, among the frame's direct children
    // only. Changing that name or the parent would make each call create another command.
    if (auto* command = frame.findChild<CConvertFilesCommand*>(kConvertFilesObjectName, Qt::FindDirectChildrenOnly))
        return *command;
    return *new CConvertFilesCommand(frame);
}
