// The audit-trail report to a text file a row at a time (AuditTrailOutput.h).
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/log/AuditTrail.h"
#include "logs/gui/AuditTrailOutput.h"
#include "logs/gui/AuditTrailSkeleton.h"
#include "logs/view/AuditTrailReading.h"
#include "logs/view/AuditTrailRows.h"
#include "platform/AtomicFile.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/export/ExportTextEncoding.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/tables/TableTextForm.h"

namespace {

// Rows gathered before they go to the file.
constexpr std::uint64_t kTextRowsAChunk = 2000;

// The temporary file beside the target: removed unless committed.
class CTextTemp {
public:
    explicit CTextTemp(const std::filesystem::path& target) : m_target(target)
    {
        m_path = platform::MakeTempFile(target.parent_path(), "." + target.filename().string() + ".");
        if (!m_path.empty())
            m_out.open(m_path, std::ios::binary | std::ios::trunc);
    }
    ~CTextTemp()
    {
        if (m_path.empty())
            return;
        m_out.close();
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    CTextTemp(const CTextTemp&) = delete;
    CTextTemp& operator=(const CTextTemp&) = delete;

    bool IsOpen() const { return m_out.is_open(); }
    // The text as UTF-16LE; the byte-order mark only before the first.
    void Write(std::wostringstream& text)
    {
        const std::string bytes = EncodeExportText(text.str());
        const std::size_t skip = m_marked ? 2 : 0;
        m_out.write(bytes.data() + skip, static_cast<std::streamsize>(bytes.size() - skip));
        m_marked = true;
        text.str(std::wstring());
    }
    bool Commit()
    {
        m_out.close();
        if (m_out.fail())
            return false;
        const bool committed = platform::CommitTempFile(m_path, m_target);
        m_path.clear();  // CommitTempFile removes it when it fails
        return committed;
    }

private:
    std::filesystem::path m_target;
    std::filesystem::path m_path;
    std::ofstream m_out;
    bool m_marked = false;
};

}  // namespace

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
    if (!ReadAuditTrail(files, measure, &checker, steps.reading))
        return EAuditTrailWrite::kCancelled;
    form.Finish();
    skeleton->FillHeader(checker.Finish());

    CTextTemp file(target);
    if (!file.IsOpen())
        return EAuditTrailWrite::kFailed;
    // The header as the text export writes a report's: through a page showing it alone.
    std::wostringstream text;
    {
        CReportTypeWin page(CReportTypeWin::kHeaderOnly);
        page.Create(CStr(u"AsciiOutTempReportWin"), {0, 0, 0, 0}, nullptr);
        page.hide();
        page.AttachReport(skeleton->report);
        page.WriteText(text, 1, 1);
        page.AttachReport(nullptr);
    }
    form.WriteHead(text);
    file.Write(text);

    // Second reading: the rows, a chunk at a time.
    std::uint64_t written = 0;
    std::vector<const CStr*> cells(3);
    CAuditTrailReader write(start, [&](const SAuditTrailRow& row) {
        cells[0] = &row.date;
        cells[1] = &row.time;
        cells[2] = &row.text;
        form.WriteRow(text, cells);
        if (++written % kTextRowsAChunk == 0)
            file.Write(text);
    });
    const auto writing = [&](std::uint64_t, std::uint64_t) { return !steps.writing || steps.writing(written, rows); };
    if (!ReadAuditTrail(files, write, nullptr, writing))
        return EAuditTrailWrite::kCancelled;
    text << L"\r\n";
    file.Write(text);
    return file.Commit() ? EAuditTrailWrite::kWritten : EAuditTrailWrite::kFailed;
}
