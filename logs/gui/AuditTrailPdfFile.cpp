// The audit-trail report to a PDF file a page at a time (AuditTrailOutput.h). The rows go
// through the report's own page layout a chunk at a time: each chunk is laid out as the
// whole report would be, its full pages are drawn and put out, and the rows of its last,
// unfilled page start the next chunk, so the pages break where they would for the whole.
#include <QPainter>
#include <deque>

#include "core/log/AuditTrail.h"
#include "logs/gui/AuditTrailOutput.h"
#include "logs/gui/AuditTrailSkeleton.h"
#include "logs/view/AuditTrailReading.h"
#include "logs/view/AuditTrailRows.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/output/gui/export/PdfDocument.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportTypeWin.h"

namespace {

// Rows laid out at a time: some tens of pages.
constexpr std::size_t kPdfRowsAChunk = 1500;

struct SPdfRow {
    CStr date;
    CStr time;
    CStr text;
};

// The first row of the table's last page as laid out; -1 without a table.
std::int32_t FirstRowOfLastPage(const CReportTypeWin& page, std::int32_t lastPage)
{
    for (CReportDataItemViewBase* view : page.GetViews()) {
        const CReportDataItemBase* item = view->GetItem();
        if (item == nullptr || item->GetKind() != kItemTable)
            continue;
        for (const SPageSegment& segment : view->GetPageSegments())
            if (segment.page == lastPage)
                return segment.offsetX;
    }
    return -1;
}

class CPdfPages {
public:
    CPdfPages(CPdfDocument& document, const NAuditTrail::SCheck& check) : m_document(document), m_check(check) {}

    void Add(const SAuditTrailRow& row)
    {
        m_rows.push_back({row.date, row.time, row.text});
        if (m_rows.size() >= m_chunk)
            Print(false);
    }
    // The rest, the last page included.
    void Finish() { Print(true); }
    std::uint64_t RowsPrinted() const { return m_printed; }

private:
    void Print(bool last)
    {
        std::unique_ptr<SAuditTrailSkeleton> skeleton = MakeAuditTrailSkeleton();
        skeleton->FillHeader(m_check);
        for (const SPdfRow& row : m_rows)
            skeleton->AddRow(row.date, row.time, row.text);
        QPainter& dc = m_document.GetCanvas();
        const QSize canvas = m_document.GetCanvasSize();
        CReportTypeWin page(CReportTypeWin::kWholePage);
        page.Create(CStr(u"AuditTrailPdfPage"), {0, 0, 0, 0}, nullptr);
        page.hide();
        page.AttachReport(skeleton->report);
        page.PreparePrint(dc, {0, 0, canvas.width(), canvas.height()});
        const std::int32_t count = page.CountPrintPages(dc);
        std::int32_t pages = count;
        std::size_t rows = m_rows.size();
        if (!last) {
            const std::int32_t kept = FirstRowOfLastPage(page, count - 1);
            if (count <= 1 || kept <= 0) {
                // Not a page full yet: the chunk grows.
                m_chunk += kPdfRowsAChunk;
                page.AttachReport(nullptr);
                return;
            }
            pages = count - 1;
            rows = static_cast<std::size_t>(kept);
        }
        for (std::int32_t p = 0; p < pages; ++p) {
            if (m_pageNumber > 0)
                m_document.NewPage();
            dc.setBackgroundMode(Qt::TransparentMode);
            page.PrintPage(dc, p, m_pageNumber, 0);
            ++m_pageNumber;
        }
        page.AttachReport(nullptr);
        m_rows.erase(m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(rows));
        m_printed += rows;
        m_chunk = kPdfRowsAChunk;
    }

    CPdfDocument& m_document;
    NAuditTrail::SCheck m_check;
    std::deque<SPdfRow> m_rows;
    std::size_t m_chunk = kPdfRowsAChunk;
    std::int32_t m_pageNumber = 0;
    std::uint64_t m_printed = 0;
};

}  // namespace

EAuditTrailWrite WriteAuditTrailPdf(const std::filesystem::path& target, std::int64_t start,
                                    const std::filesystem::path& log, const SAuditTrailSteps& steps)
{
    // First reading: the check for the header and the rows.
    NAuditTrail::CTrailChecker checker(NAuditTrail::ReadSeal(log));
    const SAuditTrailFiles files = AuditTrailFilesOf(log);
    std::uint64_t rows = 0;
    CAuditTrailReader count(start, [&rows](const SAuditTrailRow&) { ++rows; });
    if (!ReadAuditTrail(files, count, &checker, steps.reading))
        return EAuditTrailWrite::kCancelled;

    // Second: the pages as they fill; an unsaved document removes its temporary file.
    CPdfDocument document(CStr::FromUtf8(target.string()));
    if (!document.IsOpen())
        return EAuditTrailWrite::kFailed;
    CPdfPages pages(document, checker.Finish());
    CAuditTrailReader write(start, [&pages](const SAuditTrailRow& row) { pages.Add(row); });
    const auto writing = [&](std::uint64_t, std::uint64_t) {
        return !steps.writing || steps.writing(pages.RowsPrinted(), rows);
    };
    if (!ReadAuditTrail(files, write, nullptr, writing))
        return EAuditTrailWrite::kCancelled;
    pages.Finish();
    return document.SaveToFile(CStr::FromUtf8(target.string())) ? EAuditTrailWrite::kWritten
                                                                  : EAuditTrailWrite::kFailed;
}
