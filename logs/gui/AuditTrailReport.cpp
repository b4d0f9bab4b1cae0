#include "logs/gui/AuditTrailReport.h"

#include <filesystem>
#include <optional>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "logs/gui/AuditTrailOutput.h"
#include "logs/gui/AuditTrailSkeleton.h"
#include "logs/gui/LogReportMargins.h"
#include "logs/view/AuditTrailReading.h"
#include "logs/view/AuditTrailRowIndex.h"
#include "logs/view/AuditTrailRows.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportProgress.h"
#include "reports/output/gui/view/ReportFileMessages.h"
#include "storage/reportservices/ReportDestRecord.h"

namespace {

constexpr unsigned int kColumnTitles[] = {2261, 2262, 2264};
constexpr std::int32_t kAuditColumnWidths[] = {70, 100, 400};
constexpr unsigned int kVerificationLabel = 34500;
constexpr unsigned int kVerifiedFormat = 34501;
constexpr unsigned int kChangedFormat = 34502;
constexpr unsigned int kUncheckedFormat = 34503;
constexpr unsigned int kNoSealText = 34504;
// The progress box's labels: reading, and "row %1% of %2%".
constexpr unsigned int kReadingLabel = 34561;
constexpr unsigned int kWritingLabel = 34562;
// "Laying out the report: row %1% of %2%".
constexpr unsigned int kLayingOutLabel = 34591;
// The laying out's label names every so many rows (the rows come a few dozen at a time).
constexpr std::uint64_t kLabelEveryRows = 4096;
constexpr unsigned int kPdfSaved = 3004;

}  // namespace

CStr AuditTrailVerificationText(const NAuditTrail::SCheck& check)
{
    switch (check.state) {
    case NAuditTrail::EState::kVerified: {
        CStr text(LoadFormat(kVerifiedFormat) % CStr(check.date).ToWide());
        if (!check.uncheckedBefore.empty()) {
            text += CStr(u"; ");
            text += CStr(LoadFormat(kUncheckedFormat) % CStr(check.uncheckedBefore).ToWide());
        }
        return text;
    }
    case NAuditTrail::EState::kChanged:
        return CStr(LoadFormat(kChangedFormat) % CStr(check.date).ToWide());
    case NAuditTrail::EState::kNoSeal:
        break;
    }
    return CStr(kNoSealText);
}

std::unique_ptr<SAuditTrailSkeleton> MakeAuditTrailSkeleton()
{
    auto skeleton = std::make_unique<SAuditTrailSkeleton>();
    skeleton->model = std::make_shared<CReportModel>();
    CReportModel& model = *skeleton->model;
    const CStr title(kAuditTrailTitleId);
    model.SetTitle(title);
    skeleton->report = model.AddReportType(title);
    if (!skeleton->report)
        return skeleton;
    skeleton->header = skeleton->report->AddHeaderItem();
    skeleton->table = std::make_unique<CReportColumnTable>(skeleton->report, &skeleton->last, CStr(), 3,
                                                           kLogReportTableLeft, kLogReportTableRight, model);
    CReportColumnTable& table = *skeleton->table;
    for (std::uint16_t c = 0; c < 3; ++c) {
        table.SetColumnTitle(c, CStr(kColumnTitles[c]));
        if (STableColumnInfo* info = table.GetColumnInfo(c)) {
            info->flags = static_cast<std::uint8_t>(info->flags & ~(kColumnAlignCenter | kColumnAlignRight));
            info->columnWidth = kAuditColumnWidths[c];
        }
    }
    return skeleton;
}

void SAuditTrailSkeleton::FillHeader(const NAuditTrail::SCheck& check)
{
    if (!header)
        return;
    const CStr title(kAuditTrailTitleId);
    header->SetTitle(title);
    header->SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
    header->SetPageNumber(1);
    header->AddInfoRow(CStr(kVerificationLabel), AuditTrailVerificationText(check));
}

void SAuditTrailSkeleton::AddRow(const CStr& date, const CStr& time, const CStr& text)
{
    if (!table)
        return;
    table->AddText(0, date);
    table->AddText(1, time);
    table->AddText(2, text);
}

std::shared_ptr<CReportModel> BuildAuditTrailModel(std::int64_t start, const CFileSpec& logFile,
                                                   const std::function<bool(std::uint64_t, std::uint64_t)>& progress)
{
    return BuildAuditTrailReport(start, logFile, progress).model;
}

SAuditTrailScreenReport BuildAuditTrailReport(std::int64_t start, const CFileSpec& logFile,
                                              const std::function<bool(std::uint64_t, std::uint64_t)>& progress)
{
    SAuditTrailScreenReport built;
    std::unique_ptr<SAuditTrailSkeleton> skeleton = MakeAuditTrailSkeleton();
    built.model = skeleton->model;
    if (!skeleton->table)
        return built;
    // Archive and log go through line by line; the report keeps where each row from the
    // start on begins, and its columns read the rows there again as they are asked for.
    // A missing or unreadable file reads empty: a report without rows.
    const std::filesystem::path log(logFile.GetFullPath().ToUtf8());
    NAuditTrail::CTrailChecker checker(NAuditTrail::ReadSeal(log));
    const SAuditTrailFiles files = AuditTrailFilesOf(log);
    auto rows = std::make_shared<CAuditTrailRowIndex>(start, files);
    CAuditTrailReader reader(start, [](const SAuditTrailRow&) {});
    if (!ReadAuditTrail(files, reader, &checker, progress, [&rows](std::uint64_t place) { rows->Add(place); }))
        return {};
    // Without rows the columns stay empty, as a table that got none.
    for (std::uint16_t c = 0; c < 3 && rows->Count() > 0; ++c)
        if (CDataSetColumn* column = skeleton->table->GetDataSetColumn(c))
            column->SetTexts(AuditTrailColumnTexts(rows, c));
    skeleton->FillHeader(checker.Finish());
    // A window's print, file or copy of the rows shows its progress through the rows' watcher.
    built.model->SetRowsWatcher([weak = std::weak_ptr<CAuditTrailRowIndex>(rows)](ReportRowsWatch watch) {
        if (const std::shared_ptr<CAuditTrailRowIndex> index = weak.lock())
            index->SetWatcher(std::move(watch));
    });
    built.rows = std::move(rows);
    return built;
}

std::shared_ptr<CReportModel> BuildAuditTrailModel(std::int64_t start, const CFileSpec& logFile)
{
    return BuildAuditTrailModel(start, logFile, {});
}

namespace {

// The progress box's steps: the reading, then the rows written.
SAuditTrailSteps ProgressSteps(CReportProgress& progress)
{
    SAuditTrailSteps steps;
    steps.reading = [&progress, labelled = false](std::uint64_t done, std::uint64_t total) mutable {
        if (!labelled) {
            progress.SetLabel(CStr(kReadingLabel));
            labelled = true;
        }
        return progress.Step(done, total);
    };
    steps.writing = [&progress](std::uint64_t row, std::uint64_t rows) {
        progress.SetLabel(CStr(LoadFormat(kWritingLabel) % row % rows));
        return progress.Step(row, rows);
    };
    return steps;
}

// A text or PDF file a row at a time; true when it was handled so (whatever the outcome).
bool WriteRowByRow(QWidget* owner, const CReportDest& destination, std::int64_t start, const CFileSpec& source)
{
    if (destination.GetDestination() != CReportFrame::kToFile)
        return false;
    const std::uint16_t type = destination.GetFileType();
    if (type != kFileTypeText && type != kFileTypePdf)
        return false;
    const CFileSpec file = MakeReportOutputFile(destination, source);
    if (!MayWriteReportFile(file))
        return true;
    const std::filesystem::path target(file.GetFullPath().ToUtf8());
    const std::filesystem::path log(CLogMessage::GetLogFileSpec().GetFullPath().ToUtf8());
    EAuditTrailWrite written = EAuditTrailWrite::kFailed;
    {
        CReportProgress progress(owner, CStr(kAuditTrailTitleId));
        const SAuditTrailSteps steps = ProgressSteps(progress);
        written = type == kFileTypeText ? WriteAuditTrailText(target, start, log, steps)
                                        : WriteAuditTrailPdf(target, start, log, steps);
    }
    if (written == EAuditTrailWrite::kFailed)
        CLogMessage().Warning(CStr(LoadFormat(NReportFileMessages::kCannotWrite) % file.GetFullPath()));
    else if (written == EAuditTrailWrite::kWritten && type == kFileTypePdf)
        CLogMessage().Log(CStr(LoadFormat(kPdfSaved) % file.GetFullPath()));
    return true;
}

}  // namespace

void CreateAuditTrailReport(QWidget* owner, const CReportDest& destination, std::int64_t start)
{
    const CFileSpec source(CStr::FromUtf8((platform::ProgramFolder() / "audit-trail").string()));
    if (WriteRowByRow(owner, destination, start, source))
        return;
    // The rows are read once to find them, then again as the frame lays its window out
    // (each row's height): both with a progress box, whose Cancel leaves no window and no
    // file. The screen asks nothing in between, so one box (and its first quiet seconds)
    // serves both; a file may first ask whether to replace it, with no box over it.
    const bool oneBox = destination.GetDestination() == CReportFrame::kToScreen;
    std::optional<CReportProgress> progress(std::in_place, owner, CStr(kAuditTrailTitleId));
    progress->SetLabel(CStr(kReadingLabel));
    SAuditTrailScreenReport report = BuildAuditTrailReport(
        start, CLogMessage::GetLogFileSpec(),
        [&progress](std::uint64_t done, std::uint64_t total) { return progress->Step(done, total); });
    if (!oneBox || !report.rows)
        progress.reset();
    if (!report.model)
        return;
    const std::shared_ptr<CAuditTrailRowIndex> rows = report.rows;
    if (!rows) {
        OutputReport(owner, std::move(report.model), destination, source);
        return;
    }
    rows->SetWatcher([&progress, owner](std::uint64_t row, std::uint64_t count) {
        if (!progress)
            progress.emplace(owner, CStr(kAuditTrailTitleId));
        if (row % kLabelEveryRows == 0)
            progress->SetLabel(CStr(LoadFormat(kLayingOutLabel) % row % count));
        return progress->Step(row, count);
    });
    OutputReport(owner, std::move(report.model), destination, source, [&rows, &progress] {
        const bool laidOut = !rows->Stopped();
        rows->SetWatcher({});
        progress.reset();
        return laidOut;
    });
    rows->SetWatcher({});
}
