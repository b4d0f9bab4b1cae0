// The report view's print job. A job prints the chosen reports one after the other, each
// through a hidden page window of its own, and numbers the pages through the whole job:
// every header reads "page n of m" with m the pages of all the job's reports.
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "core/log/LogMessage.h"
#include "platform/gui/Wnd.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/RowsProgress.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSPrintDlg.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportPrinter.h"

namespace {

constexpr unsigned int kNoPrinter = 3089;
// "Printing the report: page %1% of %2%".
constexpr unsigned int kPrintingPage = 39961;
const char16_t* const kPrintPageName = u"Temp Printing Report";
// The least margin above and below the report on paper (the items keep their own left and
// right margins): the last line never runs to the paper's edge.
constexpr double kLeastTopBottomMillimetres = 10.0;

void KeepPrintMargins(QPrinter& printer)
{
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins.setTop(std::max(margins.top(), kLeastTopBottomMillimetres));
    margins.setBottom(std::max(margins.bottom(), kLeastTopBottomMillimetres));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

}  // namespace

void CRSysView::Print()
{
    // The job runs inside this call; a request from within it (a dialog's loop) would
    // restart the page count under the running job.
    if (m_printing)
        return;
    m_printAllWithoutDialog = true;
    m_pageCounter = 0;
    SetSelectedReports(AllReports());
    m_printing = true;
    RunPrintJob();
}

void CRSysView::PrintWithDialog()
{
    if (m_printing)
        return;
    m_printing = true;
    m_printAllWithoutDialog = false;
    m_pageCounter = 0;
    RunPrintJob();
}

void CRSysView::RunPrintJob()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!OnPreparePrinting(printer))
        return;
    KeepPrintMargins(printer);
    // A long job shows its progress in a box with a Cancel.
    CRowsProgress progress(this, GetModel());
    m_rowsProgress = &progress;
    LayOutBeforeTheJob(printer);
    QPainter dc;
    if (!progress.WasCancelled() && dc.begin(&printer)) {
        for (std::int32_t page = 1; page <= m_totalPages; ++page) {
            if (!progress.Step(kPrintingPage, static_cast<std::uint64_t>(page), static_cast<std::uint64_t>(m_totalPages)))
                break;
            if (page > 1)
                printer.newPage();
            OnPrintPage(dc, page);
        }
        // A cancelled job is dropped where the printer can drop it.
        if (progress.WasCancelled())
            printer.abort();
        dc.end();
    }
    OnEndPrinting();
    m_rowsProgress = nullptr;
}

bool CRSysView::OnPreparePrinting(QPrinter& printer)
{
    delete m_printDialog;
    m_printDialog = nullptr;
    const bool direct = m_printAllWithoutDialog;
    if (!SetUpDefaultPrinter(printer)) {
        // Once per window: a report printed in several copies asks once per copy.
        if (!m_toldNoPrinter) {
            CWnd owner(this);
            CLogMessage().Warning(kNoPrinter, &owner);
            m_toldNoPrinter = true;
        }
        m_printing = false;
        return false;
    }
    if (!direct) {
        m_printDialog = new CRSPrintDlg(this);
        if (m_printDialog->exec() != QDialog::Accepted || !ChoosePrinter(printer, this)) {
            m_printing = false;
            return false;
        }
    }
    return true;
}

// The pages are laid out before the job opens, so that a Cancel meanwhile (the longer part
// of a long report) sends the printer nothing: on a PDF writer of the printer's resolution
// and page, whose measures are the printer's (the system's printers are PDF engines).
void CRSysView::LayOutBeforeTheJob(QPrinter& printer)
{
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter twin(&scratch);
    twin.setResolution(printer.resolution());
    twin.setPageLayout(printer.pageLayout());
    QPainter dc(&twin);
    OnBeginPrinting(dc, printer);
}

void CRSysView::OnBeginPrinting(QPainter& dc, QPrinter& printer)
{
    if (!m_printAllWithoutDialog && m_printDialog != nullptr)
        SetSelectedReports(m_printDialog->GetChosenReports());
    m_totalPages = LayoutPagesForDevice(dc, {0, 0, printer.width(), printer.height()});
}

std::int32_t CRSysView::LayoutPagesForDevice(QPainter& dc, const SPixelRect& drawing)
{
    m_totalPages = 0;
    CReportModel& model = GetModel();
    for (const auto& [index, name] : m_selected) {
        CReportTypeData* report = model.FindReportType(name);
        if (report == nullptr)
            continue;
        auto page = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
        page->Create(CStr(kPrintPageName), {0, 0, 0, 0}, this);
        page->hide();
        page->AttachReport(report);
        page->PreparePrint(dc, drawing);
        m_totalPages += page->CountPrintPages(dc);
        m_printPages.push_back(std::move(page));
    }
    m_reportStartPage = 1;
    m_currentPrintPage = m_printPages.empty() ? nullptr : m_printPages.front().get();
    return m_totalPages;
}

void CRSysView::OnPrintPage(QPainter& dc, std::int32_t page)
{
    dc.setBackgroundMode(Qt::TransparentMode);
    // The current report's pages are done: the next report starts on this page.
    while (m_currentPrintPage != nullptr && page - m_reportStartPage >= m_currentPrintPage->GetPageCount()) {
        if (!m_selected.empty())
            m_selected.erase(m_selected.begin());
        m_printPages.pop_front();
        m_currentPrintPage = m_printPages.empty() ? nullptr : m_printPages.front().get();
        m_reportStartPage = page;
    }
    if (m_currentPrintPage == nullptr)
        return;
    m_currentPrintPage->PrintPage(dc, page - m_reportStartPage, m_pageCounter, m_totalPages);
    ++m_pageCounter;
}

void CRSysView::OnEndPrinting()
{
    m_printPages.clear();
    m_currentPrintPage = nullptr;
    m_printing = false;
    m_savingAs = false;
}
