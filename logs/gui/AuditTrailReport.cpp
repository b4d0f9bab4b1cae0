#include "logs/gui/AuditTrailReport.h"

#include <filesystem>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "core/log/LogMessage.h"
#include "core/log/Utf16LineReader.h"
#include "core/text/Format.h"
#include "logs/gui/LogReportMargins.h"
#include "logs/view/AuditTrailRows.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/frame/OutputReport.h"
#include "storage/cache/WaitCursorGuard.h"

namespace {

constexpr unsigned int kColumnTitles[] = {2261, 2262, 2264};
constexpr std::int32_t kAuditColumnWidths[] = {70, 100, 400};
constexpr unsigned int kVerificationLabel = 34500;
constexpr unsigned int kVerifiedFormat = 34501;
constexpr unsigned int kChangedFormat = 34502;
constexpr unsigned int kUncheckedFormat = 34503;
constexpr unsigned int kNoSealText = 34504;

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

std::shared_ptr<CReportModel> BuildAuditTrailModel(std::int64_t start, const CFileSpec& logFile)
{
    auto model = std::make_shared<CReportModel>();
    const CStr title(kAuditTrailTitleId);
    model->SetTitle(title);
    CReportTypeData* report = model->AddReportType(title);
    if (!report)
        return model;
    CReportHeaderData* header = report->AddHeaderItem();

    CReportDataItemBase* last = nullptr;
    CReportColumnTable table(report, &last, CStr(), 3, kLogReportTableLeft, kLogReportTableRight, *model);
    for (std::uint16_t c = 0; c < 3; ++c) {
        table.SetColumnTitle(c, CStr(kColumnTitles[c]));
        if (STableColumnInfo* info = table.GetColumnInfo(c)) {
            info->flags = static_cast<std::uint8_t>(info->flags & ~(kColumnAlignCenter | kColumnAlignRight));
            info->columnWidth = kAuditColumnWidths[c];
        }
    }

    // Archive and log go through line by line: the rows from the start on are all the
    // report keeps, whatever the length of the trail. A missing or unreadable file reads
    // empty: a report without rows.
    const std::filesystem::path log(logFile.GetFullPath().ToUtf8());
    NAuditTrail::CTrailChecker checker(NAuditTrail::ReadSeal(log));
    CAuditTrailReader reader(start, table);
    NAuditTrail::ForEachUtf16Line(NAuditTrail::ArchivePath(log), [&](std::u16string_view line) {
        reader.AddLine(line);
        checker.AddArchiveLine(line);
    });
    NAuditTrail::ForEachUtf16Line(log, [&](std::u16string_view line) {
        reader.AddLine(line);
        checker.AddLogLine(line);
    });
    reader.Finish();

    if (header) {
        header->SetTitle(title);
        header->SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
        header->SetPageNumber(1);
        header->AddInfoRow(CStr(kVerificationLabel), AuditTrailVerificationText(checker.Finish()));
    }
    return model;
}

void CreateAuditTrailReport(QWidget* owner, const CReportDest& destination, std::int64_t start)
{
    CWaitCursorGuard wait;
    auto model = BuildAuditTrailModel(start, CLogMessage::GetLogFileSpec());
    const CFileSpec file(CStr::FromUtf8((platform::ProgramFolder() / "audit-trail").string()));
    OutputReport(owner, std::move(model), destination, file);
}
