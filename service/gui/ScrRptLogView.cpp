/*
 * Shows a sample log as a report page that fills the view, and keeps it current by observing the
 * log. The constructor makes the page and its window, registers as observer and calls Fill, which
 * each update then calls again.
 */
#include "service/gui/ScrRptLogView.h"

#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/log/SampleLog.h"
#include "service/gui/ScrRptDrawViews.h"
#include "service/reports/ScrRptLog.h"

// QRect::right() and bottom() give the last pixel inside, hence the + 1 for the outer edges.
CScrRptLogView::CScrRptLogView(CVXViewFrame* host, const QRect& rect, const CScrRptLog& report, CSampleLog* sampleLog)
    : CVXDrawView(host, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, kScrRptViewBackground),
      m_sampleLog(sampleLog),
      m_report(report)
{
    m_model.SetTitle(CStr(u"SVT Log Report Model"));
    m_page = m_model.AddReportType(report.GetName());
    m_window = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
    m_window->Attach(m_page);
    m_window->Create(report.GetName(), SPixelRect{0, 0, width(), height()}, this);
    if (m_sampleLog)
        m_sampleLog->AddObserver(this);
    Fill();
}

CScrRptLogView::~CScrRptLogView()
{
    if (m_sampleLog)
        m_sampleLog->RemoveObserver(this);
    // Must go before the model: members are destroyed in reverse order, so m_model would otherwise
    // die while the window still shows its page.
    m_window.reset();
}

void CScrRptLogView::Fill()
{
    if (!m_sampleLog || m_sampleLog->GetCount() == 0)
        return;
    // A fresh page: the log's table is written whole each time.
    m_window->Attach(nullptr);
    // The window was detached first so that it never holds a page the model has removed.
    m_model.RemoveReportType(m_page);
    m_page = m_model.AddReportType(m_report.GetName());
    CReportDataItemBase* last = nullptr;
    m_sampleLog->AddReportTable(SReportTablePlace{m_model, *m_page, &last});
    m_window->Attach(m_page);
    m_window->OnUpdate(kScrRptHintItemsOnly);
    m_window->OnUpdate(kScrRptHintRebuild);
}

void CScrRptLogView::OnSampleLogUpdate(CSampleLog&)
{
    Fill();
}

void CScrRptLogView::Draw(QPainter&) {}

void CScrRptLogView::OnViewSize(int, int cx, int cy)
{
    if (m_window)
        m_window->setGeometry(0, 0, cx, cy);
}
