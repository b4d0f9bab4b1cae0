/*
 * Shows a graph in a window of its own inside the view and refills it from the recording table.
 * The constructor lets the item build the axes once, creates the window, starts observing the
 * table and does a first fill. Later fills come from the table's announcements, and size changes
 * only move the window. The derived views supply the build and fill steps as callbacks into their
 * item.
 */
#include "service/gui/ScrGraphItemView.h"

#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "service/gui/ScrRptDrawViews.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/rows/ScrCollTableData.h"

namespace {

// The graph window reaches beyond the client area by these, so that its frame and
// scroll margins lie outside it.
constexpr int kExtraWidth = 33;
constexpr int kExtraHeight = 10;

}  // namespace

// QRect's right and bottom are inclusive, so one is added: a rectangle at left 10 with width 100
// has right 109 and gives the edge 110.
CScrGraphItemView::CScrGraphItemView(CVXViewFrame* frame, const QRect& rect, const CStr& modelName,
                                     const ScrColumnList* columns, CScrCollTableData* table, Build build, Fill fill,
                                     bool contextMenu)
    : CVXDrawView(frame, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, kScrRptViewBackground),
      m_graph(std::make_unique<CReportGraphData>()),
      m_columns(columns),
      m_rows(table),
      m_fill(std::move(fill))
{
    m_model.SetTitle(modelName);
    m_graph->InitTitles();
    m_graph->ResetLinks();
    if (!contextMenu)
        m_graph->SetFlags(static_cast<std::uint8_t>(m_graph->GetFlags() & ~kItemInteractive));
    // The build step runs only here and is not kept, whereas the fill step is stored for every
    // later update.
    build(*m_graph, m_model);
    m_graph->ResetAxes();
    auto* window = new CReportGraphWin;
    m_window = window;
    window->CreateItemWindow(m_graph.get(), this);
    if (m_rows)
        m_rows->AddObserver(this);
    OnLayout();
    window->show();
    // Rows already in the table appear at once, without waiting for its next announcement.
    OnDataChanged();
}

CScrGraphItemView::~CScrGraphItemView()
{
    // The window works on the graph data handed to it, so it must be deleted before the members
    // are destroyed.
    OnDestroy();
}

CReportGraphWin* CScrGraphItemView::GetWindow() const
{
    // The cast holds because only the constructor's CReportGraphWin is ever stored here.
    return static_cast<CReportGraphWin*>(m_window.data());
}

void CScrGraphItemView::OnDestroy()
{
    if (m_rows)
        m_rows->RemoveObserver(this);
    // Both pointers are cleared, so a second call, such as the destructor's after an explicit one,
    // does nothing.
    m_rows = nullptr;
    delete m_window.data();
    m_window = nullptr;
}

void CScrGraphItemView::OnDataChanged()
{
    // An empty table leaves the graph as it was last filled.
    if (!m_rows || m_rows->GetTotalRows() == 0)
        return;
    m_fill(*m_graph, m_columns, m_rows);
    if (CReportGraphWin* window = GetWindow())
        window->OnUpdate(kScrRptHintItemsOnly);
}

void CScrGraphItemView::OnLayout()
{
    if (CReportGraphWin* window = GetWindow()) {
        // A view of 400 by 300 gets a graph window of 433 by 310.
        window->setGeometry(0, 0, width() + kExtraWidth, height() + kExtraHeight);
        window->update();
    }
}

void CScrGraphItemView::Draw(QPainter&) {}

void CScrGraphItemView::OnViewSize(int, int, int)
{
    OnLayout();
}

CScrRptGraphView::CScrRptGraphView(CVXViewFrame* frame, const QRect& rect, const CScrRptGraph& item,
                                   const ScrColumnList* columns, CScrCollTableData* table)
    : CScrGraphItemView(
          frame, rect, CStr(u"SVT Graph Report Model"), columns, table,
          [&item](CReportGraphData& graph, CReportModel& model) { item.AddAxes(graph, model); },
          [&item](CReportGraphData& graph, const ScrColumnList* list, CScrCollTableData* rows) {
              // The item is captured by reference and used at every refill, so it must outlive the
              // view. The same holds for the histogram below.
              item.FillCurves(graph, list, rows);
          },
          true)
{
}

CScrRptHistogramView::CScrRptHistogramView(CVXViewFrame* frame, const QRect& rect, const CScrRptHistogram& item,
                                           const ScrColumnList* columns, CScrCollTableData* table)
    : CScrGraphItemView(
          frame, rect, CStr(u"SVT Histogram Report Model"), columns, table,
          [&item](CReportGraphData& graph, CReportModel& model) { item.AddAxes(graph, model); },
          [&item](CReportGraphData& graph, const ScrColumnList* list, CScrCollTableData* rows) {
              item.FillBins(graph, list, rows);
          },
          false)
{
}
