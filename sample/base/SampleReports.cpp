// Report output, printing and XML export of sample documents.
#include "sample/base/SampleReports.h"

#include <optional>
#include <sstream>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "platform/AtomicFile.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SamplePathLength.h"
#include "sample/base/SampleShellHooks.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/WaitCursorGuard.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr int kReadOnlyMode = 3;
constexpr unsigned kEmptyResultWarning = 1568;
constexpr unsigned kNoReportSelected = 2201;
constexpr unsigned kNotASample = 2203;
constexpr unsigned kPrintTitle = 2436;
constexpr unsigned kReportTitle = 2656;
constexpr unsigned kProvisionalReportTitle = 2657;
constexpr unsigned kExportFailed = 2204;
// Program option 8: reports of unfinished or modified samples are marked provisional.
constexpr int kProvisionalOption = 8;
constexpr std::uint32_t kLinkBelow = 6;

void ShowNotice(unsigned id, const CFileSpec& file)
{
    CLogMessage().Message(CStr(LoadFormat(id) % file.GetFileName().ToWide()), 1);
}

// An analysis under way, or a window that shows unsaved changes of the file.
bool IsUnsettled(const CSampleBase& document)
{
    // With the option off no report is provisional, and neither the header nor the windows are
    // asked.
    if (!IsOptionSet(kProvisionalOption))
        return false;
    // The state is decoded from the file's header attributes and not taken from GetState, which a
    // subclass may override.
    if (const CSubsetFile* file = document.GetFile();
        file && DecodeFileState(file->GetAttribute(FileAttrId::Identity), file->GetAttribute(FileAttrId::Status)) ==
                    CSampleBase::kRunningState)
        return true;
    // The hook may not be installed; the empty function then counts as no unsaved changes.
    const auto& isShownModified = GetSampleShellHooks().isShownModified;
    return isShownModified && isShownModified(document.GetFileSpec());
}

// False only when the user ended the run at the output.
bool Output(std::shared_ptr<CReportModel> model, CReportDest* destination, const CFileSpec& file)
{
    const SampleReportOutput& outputReport = GetSampleReportOutput();
    // Without an installed output nothing is shown and the run goes on, as if the user had not
    // ended it.
    return !outputReport || outputReport(std::move(model), destination, file);
}

std::unique_ptr<CSampleBase> OpenSample(CFileManager& manager, const CFileSpec& file)
{
    std::unique_ptr<CCoordSubset> document = OpenDocument(manager, file, kReadOnlyMode, 1);
    // The cast is checked while the first pointer still owns the document, so one that is no
    // sample or did not open is freed on return. Ownership moves only after that, and the document
    // is never held by two owners.
    auto* sample = dynamic_cast<CSampleBase*>(document.get());
    if (!sample || !sample->IsOpen())
        return nullptr;
    (void)document.release();
    return std::unique_ptr<CSampleBase>(sample);
}

CFileManager* ProgramFileManager()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

}  // namespace

bool OpenAndShowSampleReports(CFileManager& manager, const CFileSpec& sampleFile, CReportDest* destination,
                              bool askForReports)
{
    std::unique_ptr<CSampleBase> sample = OpenSample(manager, sampleFile);
    if (!sample) {
        ShowNotice(kNotASample, sampleFile);
        // A file that cannot be shown does not end a run over several files: false is kept for the
        // user stopping at the output.
        return true;
    }
    return ShowSampleReports(std::move(sample), destination, askForReports);
}

bool OpenAndShowSampleReports(const CFileSpec& sampleFile, CReportDest* destination, bool askForReports)
{
    if (CFileManager* manager = ProgramFileManager())
        return OpenAndShowSampleReports(*manager, sampleFile, destination, askForReports);
    ShowNotice(kNotASample, sampleFile);
    return true;
}

namespace {

// Titles the model as the document stands (provisional or not) and lets the document
// generate its selected reports into it.
void FillSampleReports(CSampleBase& document, CReportModel& model)
{
    // The path is shortened to 54 characters to fit the title.
    const CStr path = document.GetFileSpec().GetCompactPath(kSampleCompactPathLength);
    if (IsUnsettled(document)) {
        model.SetTitle(CStr(kProvisionalReportTitle) + path);
        model.SetWarnOnReportFile(true);
        // The report header and the report window tell a provisional run by this mark.
        model.SetSampleReport(true);
    } else {
        model.SetTitle(CStr(kReportTitle) + path);
    }
    document.GenerateReports(model);
}

// The reports made again from the file (in the units chosen by then), with the reports the
// user chose for this output where they were asked for; none where that choice cannot be
// carried to the file opened again.
ReportRemaker SampleReportsRemaker(CSampleBase& document, bool asked)
{
    // No value means the user was not asked, and the file's own selection applies when it is
    // opened again. An empty list is different: it would clear that selection.
    std::optional<std::vector<std::uint16_t>> chosen;
    if (asked) {
        const CReportOptionsBase* options = document.GetReportOptions();
        if (!options)
            return {};
        chosen.emplace();
        // The numbers are copied out because the document is closed before the reports may be made
        // again.
        for (int slot = 0; slot < options->GetSelectedCount(); ++slot)
            chosen->push_back(options->GetSelectedNumber(slot));
    }
    // The function holds only values, the file's name and the chosen numbers, so it can outlive
    // the document and the model it was made for. It answers false when the file no longer opens
    // as a sample.
    return [file = document.GetFileSpec(), chosen](CReportModel& fresh) {
        CFileManager* manager = ProgramFileManager();
        std::unique_ptr<CSampleBase> again = manager ? OpenSample(*manager, file) : nullptr;
        if (!again)
            return false;
        if (CReportOptionsBase* options = again->GetReportOptions(); options && chosen) {
            // The reopened file brings its stored selection; without clearing it, those reports
            // would be added to the chosen ones.
            options->ClearSelection();
            for (const std::uint16_t number : *chosen)
                options->AddSelectedReport(number);
        }
        // The title is worked out anew, so reports made while an analysis ran can lose their
        // provisional mark once it has ended.
        FillSampleReports(*again, fresh);
        return true;
    };
}

}  // namespace

// Takes over the document and closes it at the end. True covers every outcome but one, including a
// cancelled selection, no reports chosen and an empty result; false comes only from the output,
// when the user ends the run there.
bool ShowSampleReports(std::unique_ptr<CSampleBase> document, CReportDest* destination, bool askForReports)
{
    if (!document)
        return true;
    if (askForReports && !document->SelectReports())
        return true;
    const CFileSpec file = document->GetFileSpec();
    // Counted after the selection dialog, which can change what is selected.
    if (document->GetSelectedReportCount() == 0) {
        ShowNotice(kNoReportSelected, file);
        return true;
    }
    CWaitCursorGuard waitCursor;
    auto model = std::make_shared<CReportModel>();
    // The report output shows a report that has no destination.
    model->SetMayAskUser(destination == nullptr || destination->GetDestination() == kDestinationScreen);
    FillSampleReports(*document, *model);
    // Must be set while the document is still open, since it reads the report options, and before
    // the output receives the model.
    model->SetRemaker(SampleReportsRemaker(*document, askForReports));
    bool goOn = true;
    // Reports were selected but none produced anything: a warning names the file and the output is
    // not called.
    if (model->GetReportTypes().IsEmpty())
        CLogMessage().Warning(CStr(LoadFormat(kEmptyResultWarning) % file.GetFullPath().ToWide()));
    else
        goOn = Output(model, destination, file);
    // Closes the file here, while the wait cursor still shows; as a parameter the document would
    // otherwise outlive the locals. The output may keep its share of the model.
    document.reset();
    return goOn;
}

// Puts everything PrintContents writes into a single report type, under the same title as the
// model. There is no selection, no provisional title and no remaker here, and the output's answer
// is not passed on.
void CSampleBase::Print(CReportDest* destination)
{
    const CStr title(LoadFormat(kPrintTitle) % GetFileSpec().GetFileName().ToWide());
    auto model = std::make_shared<CReportModel>();
    CReportTypeData* report = model->AddReportType(title);
    model->SetTitle(title);
    PrintContents(*report, *model, destination);
    Output(model, destination, GetFileSpec());
}

// Adds a bold heading to the report and returns it, so that the caller can link the next item to
// it; null without a report.
CReportTextData* AddReportTitleItem(unsigned stringId, CReportTypeData* report, CReportDataItemBase* previous)
{
    if (!report)
        return nullptr;
    CReportTextData* item = report->AddTextItem();
    // This is a copy: the changes count only once SetFont puts it back, and the parts not set here
    // keep the item's own values.
    SReportFont font = item->GetFont();
    font.height = 18;
    font.effects |= kFontBold;
    font.useDefaultStyle = 0;
    item->SetFont(font);
    item->SetText(CStr(stringId));
    SReportRect rect;
    rect.left = 30;
    rect.top = 0;
    rect.right = 775;
    rect.bottom = 20;
    item->SetRect(rect, true);
    // A title that follows another item is linked to it; the first one in a report has nothing to
    // link to.
    if (previous)
        item->LinkTo(previous, kLinkBelow);
    else
        item->ResetLinks();
    return item;
}

bool ExportSampleFileAsXml(CFileManager& manager, const CFileSpec& sampleFile)
{
    std::unique_ptr<CSampleBase> sample = OpenSample(manager, sampleFile);
    if (!sample) {
        ShowNotice(kNotASample, sampleFile);
        return false;
    }
    // The export lands beside the sample under the same name: run7.SMP gives run7.xml.
    CFileSpec target = sample->GetFileSpec();
    target.SetExtension(CStr(u"xml"));
    // The whole text is built in memory first, so an export that fails halfway leaves no partial
    // file.
    std::ostringstream xml(std::ios::binary);
    sample->ExportXml(xml);
    // The sample file is let go before the target is written.
    sample.reset();
    const std::string bytes = xml.str();
    // The stream is tested first: after a failed export nothing is written and an earlier xml file
    // stays as it was.
    if (xml.fail() || !platform::WriteFileAtomically(target.GetFullPath().ToUtf8(), bytes)) {
        CLogMessage().Warning(CStr(LoadFormat(kExportFailed) % target.GetFullPath().ToWide()));
        return false;
    }
    return true;
}

// Without a file manager the user sees the same notice as for a file that is no sample, and the
// answer is false.
bool ExportSampleFileAsXml(const CFileSpec& sampleFile)
{
    CFileManager* manager = ProgramFileManager();
    if (!manager) {
        ShowNotice(kNotASample, sampleFile);
        return false;
    }
    return ExportSampleFileAsXml(*manager, sampleFile);
}
