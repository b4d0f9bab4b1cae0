// The report view's file exports. Each writes its file whole or not at all (a long one a
// piece at a time to a temporary file renamed over the target at the end): a failed or
// cancelled export keeps the old file whole and tells the user which file was not written.
#include <QPainter>
#include <filesystem>
#include <functional>
#include <ostream>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/ReplacementFile.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/export/ExportTextStream.h"
#include "reports/output/export/ReportSheetLayout.h"
#include "reports/output/export/ReportXmlFile.h"
#include "reports/output/export/XlsSheetWriter.h"
#include "reports/output/gui/export/PdfDocument.h"
#include "reports/output/gui/frame/RowsProgress.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportFileMessages.h"
#include "reports/output/pages/PixelRect.h"

namespace {

using NReportFileMessages::kCannotWrite;
constexpr unsigned int kPdfSaved = 3004;
// "Writing the report: page %1% of %2%".
constexpr unsigned int kWritingPage = 39962;
const char16_t* const kTextPageName = u"AsciiOutTempReportWin";
const char16_t* const kEcdPageName = u"ECDOutTempReportWin";

}  // namespace

bool CRSysView::Cancelled() const
{
    return m_rowsProgress != nullptr && m_rowsProgress->WasCancelled();
}

std::vector<CReportTypeData*> CRSysView::ListedReports(const CSelectedReportList& reports) const
{
    std::vector<CReportTypeData*> listed;
    CReportModel& model = GetModel();
    for (const auto& [index, name] : reports)
        if (CReportTypeData* report = model.FindReportType(name))
            listed.push_back(report);
    return listed;
}

bool CRSysView::WriteReplacing(const CStr& path, const std::function<bool(std::ostream&)>& write)
{
    if (Cancelled())
        return false;
    bool written = false;
    {
        platform::CReplacementFile file{std::filesystem::path(path.ToUtf8())};
        const bool made = file.IsOpen() && write(file.Stream());
        // A cancelled command writes nothing: the file stays as it was.
        if (Cancelled())
            return false;
        written = made && file.Commit();
    }  // a temporary not committed is gone before the user is told
    if (!written)
        CLogMessage().Warning(CStr(LoadFormat(kCannotWrite) % path));
    return written;
}

bool CRSysView::ExportXml(const CStr& path)
{
    return WriteReplacing(path, [&](std::ostream& out) { return WriteReportXmlFile(GetModel(), out); });
}

void CRSysView::WritePages(const CSelectedReportList& reports, bool ecd, std::wostream& out)
{
    CReportTypeWin page(CReportTypeWin::kWholePage);
    page.Create(CStr(ecd ? kEcdPageName : kTextPageName), {0, 0, 0, 0}, this);
    page.hide();
    const std::vector<CReportTypeData*> listed = ListedReports(reports);
    const auto total = static_cast<std::int32_t>(listed.size());
    for (std::int32_t number = 1; number <= total && !Cancelled(); ++number) {
        page.AttachReport(listed[static_cast<std::size_t>(number - 1)]);
        // Each report numbered in the export, as on paper, not the "Page 1" of the screen.
        if (ecd)
            page.WriteEcd(out);
        else
            page.WriteText(out, number, total);
    }
    page.AttachReport(nullptr);
}

bool CRSysView::WritePagesToFile(const CStr& path, const CSelectedReportList& reports, bool ecd)
{
    return WriteReplacing(path, [&](std::ostream& out) {
        CExportTextStream text(out, ecd ? EExportTextForm::kEcd : EExportTextForm::kText);
        WritePages(reports, ecd, text);
        text.flush();
        return !out.fail();
    });
}

bool CRSysView::ExportText(const CStr& path, const CSelectedReportList& reports)
{
    return WritePagesToFile(path, reports, false);
}

bool CRSysView::ExportEcd(const CStr& path, const CSelectedReportList& reports)
{
    return WritePagesToFile(path, reports, true);
}

bool CRSysView::ExportXls(const CStr& path, const CSelectedReportList& reports)
{
    CXlsSheetWriter sheet(path);
    WriteReportBlocks(sheet, ListedReports(reports));
    return !Cancelled() && sheet.Finish();
}

bool CRSysView::ExportPdf(const CStr& path, const CSelectedReportList& reports)
{
    SetSelectedReports(reports);
    if (m_selected.empty())
        return true;
    // Page by page to a temporary file beside the target: the memory does not grow with
    // the pages.
    CPdfDocument document(path);
    if (!document.IsOpen()) {
        CLogMessage().Warning(CStr(LoadFormat(kCannotWrite) % path));
        return false;
    }
    QPainter& dc = document.GetCanvas();
    const QSize canvas = document.GetCanvasSize();
    const std::int32_t total = LayoutPagesForDevice(dc, {0, 0, canvas.width(), canvas.height()});
    m_pageCounter = 0;
    for (std::int32_t page = 1; page <= total && !Cancelled(); ++page) {
        if (m_rowsProgress && !m_rowsProgress->Step(kWritingPage, static_cast<std::uint64_t>(page), static_cast<std::uint64_t>(total)))
            break;
        if (page > 1)
            document.NewPage();
        OnPrintPage(dc, page);
    }
    OnEndPrinting();
    // A cancelled document leaves no file: the file stays as it was.
    if (Cancelled())
        return false;
    if (!document.SaveToFile(path)) {
        CLogMessage().Warning(CStr(LoadFormat(kCannotWrite) % path));
        return false;
    }
    CLogMessage().Log(CStr(LoadFormat(kPdfSaved) % path));
    return true;
}
