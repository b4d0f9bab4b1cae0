#include "reports/output/gui/export/ExportRun.h"

#include <memory>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/model/options/ReportTablesDocument.h"
#include "reports/output/export/ExportFileKinds.h"
#include "reports/output/export/ReportOutputRun.h"
#include "reports/output/gui/export/ExportOptionsEditor.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned int kPageTitle = 2436;      // "Contents of %1%"
constexpr unsigned int kFilesNotOpened = 33300;  // the files an export could not open
constexpr int kExportOpenMode = 3;

// The document's export page: its title, then what its writer puts there with the switches.
void FillExportPage(CCoordSubset& document, CReportModel& model, const CExportOptions& options)
{
    const CStr pageTitle(LoadFormat(kPageTitle) % document.GetFileSpec().GetFileName());
    CReportTypeData* page = model.AddReportType(pageTitle);
    model.SetTitle(pageTitle);
    if (auto* writer = dynamic_cast<IReportTablesDocument*>(&document))
        writer->WriteReportTables(*page, model, options);
}

// The page made again from the file, in the units chosen by then, with the same switches;
// a file gone or no longer readable leaves the window as it is.
ReportRemaker ExportPageRemaker(const CFileSpec& file, std::uint32_t switches)
{
    return [file, switches](CReportModel& fresh) {
        CFileSubsystem* subsystem = GetFileSubsystem();
        if (subsystem == nullptr || !file.Exists())
            return false;
        std::unique_ptr<CCoordSubset> document = OpenDocument(subsystem->GetFileManager(), file, kExportOpenMode, 0);
        if (!document || !document->IsOpen())
            return false;
        CExportOptions options;
        options.Unpack(switches);
        FillExportPage(*document, fresh, options);
        return true;
    };
}

}  // namespace

bool RunExportDialog(CReportDest& record, CExportOptions& options, bool sampleOrMethod, bool sample, bool known,
                     unsigned int templateId, const CStr& title)
{
    options.LoadDest(record);
    if (!sampleOrMethod) {
        options.flags[CExportOptions::kHeadings] = 1;
        options.flags[CExportOptions::kSettingsSections] = 1;
        options.flags[CExportOptions::kDataFirst] = 0;
        options.flags[CExportOptions::kDataSecond] = 0;
        options.flags[CExportOptions::kSectionDetail] = known ? 1 : 0;
        options.extraWord = 0;
    }
    CWnd* main = platform::GetMainWnd();
    CExportOptionsEditor editor(record, options, sample, known, templateId, main != nullptr ? main->GetWidget() : nullptr);
    if (!title.IsEmpty())
        editor.SetTitle(title);
    if (!editor.RunModal())
        return false;
    if (sampleOrMethod)
        options.SaveDest(record);
    return true;
}

bool ExportFiles(unsigned int templateId, const CStr& title, const std::vector<CFileSpec>& files, CReportDest& record,
                 CExportOptions& options)
{
    const SExportFileKinds kinds = ClassifyExportFiles(files);
    if (!RunExportDialog(record, options, kinds.sampleOrMethod, kinds.sample, kinds.known, templateId, title))
        return false;
    CWnd* main = platform::GetMainWnd();
    QWidget* owner = main != nullptr ? main->GetWidget() : nullptr;
    CFileSubsystem* subsystem = GetFileSubsystem();
    if (owner == nullptr || subsystem == nullptr)
        return false;
    CStr notOpened;
    bool stopped = false;
    // Two files of the export never write one file.
    const CReportOutputRun run;
    for (const CFileSpec& file : files) {
        std::unique_ptr<CCoordSubset> document = OpenDocument(subsystem->GetFileManager(), file, kExportOpenMode, 0);
        if (!document || !document->IsOpen()) {
            // The run goes on; the user learns at the end which files were left out.
            notOpened += CStr(u"\n") + file.GetFullPath();
            continue;
        }
        auto model = std::make_shared<CReportModel>();
        FillExportPage(*document, *model, options);
        model->SetRemaker(ExportPageRemaker(file, options.Pack()));
        // A report file there already is replaced only after the user's Yes; Cancel ends the run.
        if (OutputReport(owner, model, record, document->GetFileSpec()) == EOutputRun::End) {
            stopped = true;
            break;
        }
    }
    if (!notOpened.IsEmpty())
        CLogMessage().Warning(CStr(LoadFormat(kFilesNotOpened) % notOpened));
    return !stopped;
}

ExportHandler MakeExportHandler(unsigned int templateId, const CStr& title)
{
    return [templateId, title](const std::vector<CFileSpec>& files, IReportDestEditing& destination,
                               CExportOptions& options) {
        auto* record = dynamic_cast<CReportDest*>(&destination);
        return record != nullptr && ExportFiles(templateId, title, files, *record, options);
    };
}
