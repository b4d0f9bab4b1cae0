#include "service/gui/ScrStatView.h"

#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/rows/ScrCollTableData.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr std::int32_t kReportLeft = 75;
constexpr std::int32_t kReportRight = 775;
constexpr double kNameFraction = 0.33;
constexpr std::uint32_t kHintItemsOnly = 5;
constexpr std::uint32_t kHintRebuild = 0;

}  // namespace

CScrStatView::CScrStatView(CVXViewFrame* frame, const QRect& rect, const CStr& modelName, const CStr& title,
                           const ScrColumnList* columns, CScrCollTableData* table, Fill fill)
    : CVXDrawView(frame, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, kWhite),
      m_columns(columns),
      m_rows(table),
      m_fill(std::move(fill))
{
    m_model.SetTitle(modelName);
    m_page = m_model.AddReportType(title);
    CReportDataItemBase* last = nullptr;
    m_table = std::make_unique<CReportParamTable>(m_page, &last, title, kReportLeft, kReportRight, m_model);
    m_table->SetNameColumnFraction(kNameFraction);
    m_table->GetTable()->ShowTitle(false);
    m_window = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
    m_window->Attach(m_page);
    m_window->Create(title, SPixelRect{0, 0, width(), height()}, this);
    if (m_rows)
        m_rows->AddObserver(this);
    m_window->OnUpdate(kHintRebuild);
    OnDataChanged();
}

CScrStatView::~CScrStatView()
{
    OnDestroy();
    m_window.reset();
}

void CScrStatView::OnDestroy()
{
    if (m_rows)
        m_rows->RemoveObserver(this);
    m_rows = nullptr;
}

void CScrStatView::OnDataChanged()
{
    if (!m_rows || m_rows->GetTotalRows() == 0)
        return;
    m_fill(*m_table, m_columns, m_rows);
    m_window->OnUpdate(kHintItemsOnly);
    m_window->OnUpdate(kHintRebuild);
}

void CScrStatView::Draw(QPainter&) {}

void CScrStatView::OnViewSize(int, int cx, int cy)
{
    if (m_window)
        m_window->setGeometry(0, 0, cx, cy);
}
