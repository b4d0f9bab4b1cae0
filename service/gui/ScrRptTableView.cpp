/*
 * Shows a table item in a live report window. The constructor builds a model with one page, adds
 * the item's columns to it, attaches a child report window and then watches the recording table.
 * Each notice from that table refills the rows and updates the window, while a size change goes
 * through OnLayout.
 */
#include "service/gui/ScrRptTableView.h"

#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "service/gui/ScrRptDrawViews.h"
#include "service/items/ScrRptTable.h"
#include "service/rows/ScrCollTableData.h"

namespace {

// Report units (1/100 inch) of a pixel at the report window's 96 dots per inch.
constexpr double kUnitsPerPixel = 100.0 / 96.0;

}  // namespace

// QRect's right and bottom are the last pixels inside, hence the + 1: left 10 and width 100 give
// right 109, and 110 is passed on.
CScrRptTableView::CScrRptTableView(CVXViewFrame* frame, const QRect& rect, const CScrRptTable& item,
                                   const ScrColumnList* columns, CScrCollTableData* table)
    : CVXDrawView(frame, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, kScrRptViewBackground),
      m_item(item),
      m_columns(columns),
      m_rows(table)
{
    m_model.SetTitle(CStr(u"SVT Table Report Model"));
    m_page = m_model.AddReportType(item.GetTitle());
    m_table = item.AddColumns(*m_page, &m_last, m_model, columns);
    m_table->SetInteractive(false);
    auto* window = new CReportTypeWin(CReportTypeWin::kWholePage);
    m_window = window;
    window->Attach(m_page);
    window->Create(item.GetTitle(), SPixelRect{0, 0, width(), height()}, this);
    if (m_rows)
        m_rows->AddObserver(this);
    OnLayout();
    OnDataChanged();
}

CScrRptTableView::~CScrRptTableView()
{
    // OnDestroy clears both pointers, so this second call does nothing if it has already run.
    OnDestroy();
}

CReportTypeWin* CScrRptTableView::GetWindow() const
{
    return static_cast<CReportTypeWin*>(m_window.data());
}

void CScrRptTableView::OnDestroy()
{
    if (m_rows)
        m_rows->RemoveObserver(this);
    m_rows = nullptr;
    delete m_window.data();
    m_window = nullptr;
}

void CScrRptTableView::OnDataChanged()
{
    // An empty table returns early and leaves the rows shown so far in place.
    if (!m_rows || m_rows->GetTotalRows() == 0)
        return;
    m_item.FillRows(*m_table, m_columns, m_rows);
    if (CReportTypeWin* window = GetWindow()) {
        window->OnUpdate(kScrRptHintItemsOnly);
        window->OnUpdate(kScrRptHintRebuild);
    }
}

void CScrRptTableView::OnLayout()
{
    // The table is measured in report units and the window in pixels: 960 pixels become 960 * 100
    // / 96 = 1000 units, with fractions cut off.
    m_table->SetRect(0, 0, static_cast<std::int32_t>(width() * kUnitsPerPixel),
                     static_cast<std::int32_t>(height() * kUnitsPerPixel));
    if (CReportTypeWin* window = GetWindow()) {
        window->setGeometry(0, 0, width(), height());
        window->OnUpdate(kScrRptHintRebuild);
    }
}

void CScrRptTableView::Draw(QPainter&) {}

void CScrRptTableView::OnViewSize(int, int, int)
{
    OnLayout();
}
