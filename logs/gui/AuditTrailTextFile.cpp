// The audit-trail report to a text file a row at a time (AuditTrailOutput.h).
#include <ostream>
#include <vector>

#include "core/log/AuditTrail.h"
#include "logs/gui/AuditTrailOutput.h"
#include "logs/gui/AuditTrailSkeleton.h"
#include "logs/view/AuditTrailReading.h"
#include "logs/view/AuditTrailRows.h"
#include "platform/ReplacementFile.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/export/ExportTextStream.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/tables/TableTextForm.h"

// Reads the trail twice, because the column widths and the header's verification text must be
// known before the first row can be written; it keeps no list of rows in between. The result is
// kCancelled when either reading is stopped, and kFailed when the table is missing or the target
// cannot be opened or committed.
EAuditTrailWrite WriteAuditTrailText(const std::filesystem::path& target, std::int64_t start,
                                     const std::filesystem::path& log, const SAuditTrailSteps& steps)
{
    std::unique_ptr<SAuditTrailSkeleton> skeleton = MakeAuditTrailSkeleton();
    CReportTableData* table = skeleton->TableData();
    if (!table)
        return EAuditTrailWrite::kFailed;

    // First reading: the check for the header, the columns' widths and the rows.
    NAuditTrail::CTrailChecker checker(NAuditTrail::ReadSeal(log));
    const SAuditTrailFiles files = AuditTrailFilesOf(log);
    CTableTextColumns form(*table);
    std::uint64_t rows = 0;
    CAuditTrailReader measure(start, [&](const SAuditTrailRow& row) {
        form.MeasureCell(0, row.date);
        form.MeasureCell(1, row.time);
        form.MeasureCell(2, row.text);
        ++rows;
    });
    // A stop here returns before the target is opened.
    if (!ReadAuditTrail(files, measure, &checker, steps.reading))
        return EAuditTrailWrite::kCancelled;
    form.Finish();
    skeleton->FillHeader(checker.Finish());

    platform::CReplacementFile file(target);
    if (!file.IsOpen())
        return EAuditTrailWrite::kFailed;
    CExportTextStream text(file.Stream(), EExportTextForm::kText);
    // The header as the text export writes a report's: through a page showing it alone.
    {
        CReportTypeWin page(CReportTypeWin::kHeaderOnly);
        page.Create(CStr(u"AsciiOutTempReportWin"), {0, 0, 0, 0}, nullptr);
        page.hide();
        page.AttachReport(skeleton->report);
        page.WriteText(text, 1, 1);
        // The report belongs to the skeleton's model, so the page lets go of it before the page
        // itself is destroyed.
        page.AttachReport(nullptr);
    }
    form.WriteHead(text);

    // Second reading: the rows, each as it is read.
    std::uint64_t written = 0;
    // One vector serves all rows; its pointers are set anew each time, as they point into the row
    // handed to the callback.
    std::vector<const CStr*> cells(3);
    CAuditTrailReader write(start, [&](const SAuditTrailRow& row) {
        cells[0] = &row.date;
        cells[1] = &row.time;
        cells[2] = &row.text;
        form.WriteRow(text, cells);
        ++written;
    });
    // The reading's own counts are ignored: progress is told as rows written of the rows counted
    // in the first reading, and a missing writing step never stops it.
    const auto writing = [&](std::uint64_t, std::uint64_t) { return !steps.writing || steps.writing(written, rows); };
    // No checker this time, as its result already stands in the header; a stop leaves without
    // Commit.
    if (!ReadAuditTrail(files, write, nullptr, writing))
        return EAuditTrailWrite::kCancelled;
    text << L"\r\n" << std::flush;
    return file.Commit() ? EAuditTrailWrite::kWritten : EAuditTrailWrite::kFailed;
}
