/*
 * Shows a parameter table in a report window laid over the view and refills it through the fill
 * function given by the creator. The constructor builds model, page, table and window in that
 * order, then starts observing the rows. Each announcement ends in OnDataChanged, which fills the
 * table before it tells the window to update.
 */
#include "service/gui/ScrStatView.h"

#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/gui/ScrRptDrawViews.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/rows/ScrCollTableData.h"

CScrStatView::CScrStatView(CVXViewFrame* frame, const QRect& rect, const CStr& modelName, const CStr& title,
                           const ScrColumnList* columns, CScrCollTableData* table, Fill fill)
    : CVXDrawView(frame, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, kScrRptViewBackground),
      m_columns(columns),
      m_rows(table),
      m_fill(std::move(fill))
{
    m_model.SetTitle(modelName);
    m_page = m_model.AddReportType(title);
    CReportDataItemBase* last = nullptr;
    m_table = std::make_unique<CReportParamTable>(m_page, &last, title, kScrTableLeft, kScrTableRight, m_model);
    m_table->SetNameColumnFraction(kScrResultNameFraction);
    m_table->GetTable()->ShowTitle(false);
    m_window = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
    m_window->Attach(m_page);
    m_window->Create(title, SPixelRect{0, 0, width(), height()}, this);
    if (m_rows)
        m_rows->AddObserver(this);
    // Needed on its own, as OnDataChanged returns without updating the window while there are no
    // rows.
    m_window->OnUpdate(kScrRptHintRebuild);
    OnDataChanged();
}

CScrStatView::~CScrStatView()
{
    OnDestroy();
    // Members are destroyed in reverse order of declaration, so without this the model would go
    // while the window is still attached to its page.
    m_window.reset();
}

void CScrStatView::OnDestroy()
{
    if (m_rows)
        m_rows->RemoveObserver(this);
    // Makes a second call, such as the destructor's, do nothing.
    m_rows = nullptr;
}

void CScrStatView::OnDataChanged()
{
    if (!m_rows || m_rows->GetTotalRows() == 0)
        return;
    m_fill(*m_table, m_columns, m_rows);
    m_window->OnUpdate(kScrRptHintItemsOnly);
    m_window->OnUpdate(kScrRptHintRebuild);
}

void CScrStatView::Draw(QPainter&) {}

void CScrStatView::OnViewSize(int, int cx, int cy)
{
    if (m_window)
        m_window->setGeometry(0, 0, cx, cy);
}
