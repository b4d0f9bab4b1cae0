/*
 * Shows draggable vertical lines over a graph and turns mouse input into moves of one selected
 * line. Hovering runs the hit test, which picks the line and arms the drag state; a left press
 * then starts the drag, moves store the axis value under the cursor and tell that line's receiver,
 * and the release sends a last notification. Positions and receivers are parallel arrays indexed
 * by line. The count has to be set before SetPoint, which ignores an index outside it.
 */
#include "reports/output/gui/interactive/ReportGraphPointWin.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "reports/output/graph/DragLineHits.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphPens.h"
#include "reports/output/gui/interactive/DragLineDrawing.h"
#include "reports/output/gui/interactive/ReportGraphPointWinNotify.h"

namespace {

// The lines' colours in turn (COLORREF): blue, green, red.
constexpr std::uint32_t kLineColors[] = {0xE10000, 0x8000, 0xE0};

}  // namespace

CReportGraphPointWin::CReportGraphPointWin(std::int32_t count)
{
    // The lines are found by hovering.
    setMouseTracking(true);
    SetPointCount(count);
}

CReportGraphPointWin::~CReportGraphPointWin() = default;

void CReportGraphPointWin::SetPointCount(std::int32_t n)
{
    n = std::max(n, 0);
    if (n == m_count)
        return;
    // Going from 5 lines to 3 and then 4 keeps the array of 5 and its old values. A count above
    // the capacity gets a new array of zeros, without the old positions, and 0 lines frees it.
    if (n > m_capacity || n == 0) {
        m_positions = n > 0 ? std::make_unique<double[]>(static_cast<std::size_t>(n)) : nullptr;
        m_capacity = n;
    }
    m_count = n;
    m_receivers.assign(static_cast<std::size_t>(n), nullptr);
    // With no lines this is 0, which is not below the count, so m_selected has to be compared with
    // m_count before it is used as an index.
    m_selected = std::min(m_selected, std::max(n - 1, 0));
}

// The receiver is held as a plain pointer and must live as long as it is set here; null means no
// one is told.
void CReportGraphPointWin::SetPoint(std::int32_t index, double value, CReportGraphPointWinNotify* receiver)
{
    if (index < 0 || index >= m_count)
        return;
    m_positions[static_cast<std::size_t>(index)] = value;
    m_receivers[static_cast<std::size_t>(index)] = receiver;
}

bool CReportGraphPointWin::GetAxisRangeContribution(CRSGraphAxisView* axis, double& from, double& to)
{
    CRSGraphAxisView* x = nullptr;
    CRSGraphAxisView* y = nullptr;
    GetMainAxes(*this, x, y);
    // x starts out null, so a null axis has to be ruled out before the comparison. The count test
    // keeps minmax_element from an empty range, whose result could not be read.
    if (axis == nullptr || axis != x || m_count < 1)
        return false;
    const double* first = m_positions.get();
    const auto [low, high] = std::minmax_element(first, first + m_count);
    from = *low;
    to = *high;
    return true;
}

void CReportGraphPointWin::DrawGraph(QPainter& dc)
{
    CReportGraphWin::DrawGraph(dc);
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    if (!GetMainAxes(*this, xAxis, yAxis))
        return;
    const SLineExtent extent = ExtentOfAxis(*yAxis);
    if (!extent.onAxis)
        return;
    dc.save();
    for (std::int32_t i = 0; i < m_count; ++i) {
        const SEdgePlace line = PlaceOnAxis(*xAxis, m_positions[static_cast<std::size_t>(i)]);
        if (!line.onAxis)
            continue;
        dc.setPen(GraphPen(kLineColors[i % 3], kDragLineWidth, 0));
        DrawClippedLine(dc, GetPlotRect(), line.pixel, extent.y1, line.pixel, extent.y2);
    }
    dc.restore();
}

bool CReportGraphPointWin::HitTestPoint(std::int32_t x, std::int32_t y)
{
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    if (!GetMainAxes(*this, xAxis, yAxis))
        return false;
    const SLineExtent extent = ExtentOfAxis(*yAxis);
    bool hit = false;
    // No break on a hit: later lines are painted over earlier ones, so where two overlap the
    // topmost is selected. A miss leaves m_selected as it was.
    for (std::int32_t i = 0; i < m_count; ++i) {
        const SEdgePlace line = PlaceOnAxis(*xAxis, m_positions[static_cast<std::size_t>(i)]);
        if (line.onAxis && HitsLine(x, y, line.pixel, extent)) {
            m_selected = i;
            hit = true;
        }
    }
    return hit;
}

bool CReportGraphPointWin::TakesMouse() const
{
    return Graph() != nullptr && IsInteractive();
}

void CReportGraphPointWin::TrackHover(std::int32_t x, std::int32_t y)
{
    m_dragState = HitTestPoint(x, y) ? kOverLine : kIdle;
    ShowSizingCursor(*this, m_dragState == kOverLine);
}

bool CReportGraphPointWin::MoveSelectedTo(std::int32_t x, double& value)
{
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    if (m_selected >= m_count || !GetMainAxes(*this, xAxis, yAxis))
        return false;
    value = xAxis->PixelToValue(x);
    m_positions[static_cast<std::size_t>(m_selected)] = value;
    Invalidate();
    return true;
}

CReportGraphPointWinNotify* CReportGraphPointWin::SelectedReceiver() const
{
    return m_selected < m_count ? m_receivers[static_cast<std::size_t>(m_selected)] : nullptr;
}

void CReportGraphPointWin::mousePressEvent(QMouseEvent* event)
{
    if (!TakesMouse() || event->button() != Qt::LeftButton || m_dragState != kOverLine) {
        CReportGraphWin::mousePressEvent(event);
        return;
    }
    SetMarkerDrag(true);
    grabMouse();
    m_dragState = kDragging;
}

void CReportGraphPointWin::mouseMoveEvent(QMouseEvent* event)
{
    if (!TakesMouse() || IsZooming()) {
        CReportGraphWin::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (m_dragState != kDragging) {
        TrackHover(at.x(), at.y());
        return;
    }
    const SPixelRect& plot = GetPlotRect();
    double value = 0;
    // std::clamp needs an upper bound not below its lower one, hence the max: a plot from 40 to 30
    // pins x to 40.
    if (!MoveSelectedTo(std::clamp(at.x(), plot.left, std::max(plot.left, plot.right)), value))
        return;
    if (CReportGraphPointWinNotify* receiver = SelectedReceiver())
        receiver->OnPointMoved(m_selected, false, value);
}

void CReportGraphPointWin::mouseReleaseEvent(QMouseEvent* event)
{
    if (!TakesMouse() || event->button() != Qt::LeftButton || m_dragState != kDragging) {
        CReportGraphWin::mouseReleaseEvent(event);
        return;
    }
    SetMarkerDrag(false);
    releaseMouse();
    const QPoint at = event->position().toPoint();
    const SPixelRect& plot = GetPlotRect();
    double value = 0;
    // Released outside the plot, the line stays where the last move left it.
    if (at.x() >= plot.left && at.x() <= plot.right)
        MoveSelectedTo(at.x(), value);
    // Kept before TrackHover, whose hit test may select another line under the cursor.
    const std::int32_t index = m_selected;
    m_dragState = kIdle;
    TrackHover(at.x(), at.y());
    if (index >= m_count)
        return;
    // Read back from the array because the release may not have moved the line.
    value = m_positions[static_cast<std::size_t>(index)];
    if (CReportGraphPointWinNotify* receiver = m_receivers[static_cast<std::size_t>(index)])
        receiver->OnPointMoved(index, true, value);
}
