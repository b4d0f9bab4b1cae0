/*
 * Lets the user drag either edge of an x range over a graph and toggle points of its first curve.
 * Hovering sets a state from the edge hit test, a left press turns that state into a drag, and
 * moves write the axis value into m_start or m_end and report it through NotifyRange. The edges
 * may cross: they are stored as dragged and put in order only for the receivers. A range receiver
 * and an editor receiver can be set side by side on the one shared range, and just the editor one
 * gets the selection flags.
 */
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphPens.h"
#include "reports/output/gui/interactive/DragLineDrawing.h"
#include "reports/output/gui/interactive/ReportGraphRangeWinNotify.h"

namespace {

constexpr std::uint32_t kLineColor = 0xFF0000;  // COLORREF blue

// The graph's first curve, when it has one.
const CRSGraphCurveData* FirstCurve(const CReportGraphData* graph)
{
    if (graph == nullptr || graph->GetCurves().GetCount() == 0)
        return nullptr;
    return graph->GetCurves().begin()->GetObject();
}

// Null covers a missing curve, a missing column and a column that does not hold numbers, so
// callers need one test.
const std::vector<double>* NumbersOf(const CRSGraphCurveData* curve, std::size_t slot)
{
    const CDataSetColumn* column = curve != nullptr ? curve->GetColumn(slot) : nullptr;
    if (column == nullptr || column->GetKind() != kColumnNumbers)
        return nullptr;
    return &column->GetNumbers();
}

}  // namespace

CReportGraphRangeWin::CReportGraphRangeWin()
{
    // The edges are found by hovering.
    setMouseTracking(true);
}

CReportGraphRangeWin::~CReportGraphRangeWin() = default;

void CReportGraphRangeWin::SetRangeValues(double start, double end)
{
    m_start = start;
    m_end = end;
}

void CReportGraphRangeWin::SetRange(double start, double end, CReportGraphRangeWinNotify* receiver, std::int32_t id)
{
    SetRangeValues(start, end);
    m_rangeReceiver = receiver;
    m_rangeId = id;
}

// Leaves the receiver of SetRange in place, so a drag can be reported to both. The flags are
// fitted to the curve later, before NotifyRange sends them.
void CReportGraphRangeWin::SetRangeAndSelection(double start, double end, const CNumVector<short>& flags,
                                                CReportGraphRangeWinNotify* receiver, std::int32_t id)
{
    SetRangeValues(start, end);
    m_flags = flags;
    m_editorReceiver = receiver;
    m_editorId = id;
}

bool CReportGraphRangeWin::GetAxisRangeContribution(CRSGraphAxisView* axis, double& from, double& to)
{
    CRSGraphAxisView* x = nullptr;
    CRSGraphAxisView* y = nullptr;
    GetMainAxes(*this, x, y);
    if (axis == nullptr || axis != x)
        return false;
    const SAxisRange share = RangeScaleShare(m_start, m_end, x->IsLinear());
    from = share.from;
    to = share.to;
    return true;
}

SRangeHit CReportGraphRangeWin::HitTestRange(std::int32_t x, std::int32_t y) const
{
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    if (!GetMainAxes(*this, xAxis, yAxis))
        return {};
    const SPixelRect& plot = GetPlotRect();
    return HitTestRangeEdges(x, y, plot.left, plot.right, ExtentOfAxis(*yAxis), PlaceOnAxis(*xAxis, m_start),
                             PlaceOnAxis(*xAxis, m_end));
}

void CReportGraphRangeWin::DrawGraph(QPainter& dc)
{
    CReportGraphWin::DrawGraph(dc);
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    if (m_shown == 0 || !GetMainAxes(*this, xAxis, yAxis))
        return;
    const SLineExtent extent = ExtentOfAxis(*yAxis);
    if (!extent.onAxis)
        return;
    const SPixelRect& plot = GetPlotRect();
    // Hit-tested again at each paint, since the edges or the axis may have changed after the
    // cursor last moved.
    const SRangeHit hover = m_hovering ? HitTestRange(m_hoverX, m_hoverY) : SRangeHit{};
    const int hoverSide = hover.leftZone ? -1 : (hover.rightZone ? 1 : 0);
    dc.save();
    dc.setPen(GraphPen(kLineColor, kDragLineWidth, 0));
    for (const double value : {m_start, m_end}) {
        const SEdgePlace edge = PlaceOnAxis(*xAxis, value);
        // An edge off the axis is marked only while the cursor is in the zone on its own side:
        // side -1 needs hoverSide -1. Testing side for 0 keeps an edge without a side from
        // matching a hover outside both zones, where hoverSide is 0 too.
        if (edge.onAxis)
            DrawClippedVertical(dc, plot, edge.pixel, extent.y1, edge.pixel, extent.y2);
        else if (edge.side != 0 && edge.side == hoverSide)
            DrawEdgeMarker(dc, plot, hoverSide, extent.y1, extent.y2);
    }
    dc.restore();
}

void CReportGraphRangeWin::FitFlagsToFirstCurve()
{
    // Without a numeric x column there is no count to fit to, and the flags stay as they are.
    if (const std::vector<double>* xs = NumbersOf(FirstCurve(Graph()), kSlotX))
        FitFlagsToCount(m_flags, static_cast<unsigned>(xs->size()));
}

// With the start dragged past the end, say m_start 8 and m_end 5, the receivers get 5 to 8 while
// the members keep their values, so the drag goes on with the same edge.
void CReportGraphRangeWin::NotifyRange(bool ended)
{
    const SAxisRange range = OrderedRange(m_start, m_end);
    if (m_rangeReceiver != nullptr)
        m_rangeReceiver->OnRangeChanged(m_rangeId, ended, range.from, range.to);
    if (m_editorReceiver != nullptr) {
        // The receiver writes the flags by position into the data they came from.
        FitFlagsToFirstCurve();
        m_editorReceiver->OnRangeSelectionChanged(m_editorId, ended, range.from, range.to, m_flags);
    }
}

void CReportGraphRangeWin::TogglePointSelection(std::int32_t x, std::int32_t y)
{
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    const SPixelRect& plot = GetPlotRect();
    if (!GetMainAxes(*this, xAxis, yAxis) || x < plot.left || x > plot.right || y < plot.top || y > plot.bottom)
        return;
    const CRSGraphCurveData* curve = FirstCurve(Graph());
    const std::vector<double>* xs = NumbersOf(curve, kSlotX);
    const std::vector<double>* ys = NumbersOf(curve, kSlotY);
    if (xs == nullptr || ys == nullptr)
        return;
    std::vector<SPickablePoint> points;
    // Stops at the shorter column, as a point needs both values. Off-axis points are left out, so
    // each entry carries its row: if rows 0 and 1 are off the axes, the first entry has index 2,
    // and that row picks the flag.
    for (std::size_t i = 0; i < xs->size() && i < ys->size(); ++i) {
        const SEdgePlace px = PlaceOnAxis(*xAxis, (*xs)[i]);
        const SEdgePlace py = PlaceOnAxis(*yAxis, (*ys)[i]);
        if (px.onAxis && py.onAxis)
            points.push_back({i, px.pixel, py.pixel});
    }
    std::size_t index = 0;
    if (!PickNearestPoint(points, x, y, index))
        return;
    // The count is that of all x values, not of the pickable points, because flags go by row.
    ToggleSelectionFlag(m_flags, static_cast<unsigned>(xs->size()), index);
    if (m_editorReceiver != nullptr) {
        const SAxisRange range = OrderedRange(m_start, m_end);
        m_editorReceiver->OnRangeSelectionChanged(m_editorId, true, range.from, range.to, m_flags);
    }
}

bool CReportGraphRangeWin::TakesMouse() const
{
    return Graph() != nullptr && IsInteractive() && m_shown != 0 && !IsZooming();
}

void CReportGraphRangeWin::TrackHover(std::int32_t x, std::int32_t y)
{
    m_hovering = true;
    m_hoverX = x;
    m_hoverY = y;
    const SRangeHit hit = HitTestRange(x, y);
    // The start is tested first and wins where both edges are hit.
    m_dragState = hit.onStart ? kOverStart : (hit.onEnd ? kOverEnd : kIdle);
    ShowSizingCursor(*this, m_dragState != kIdle);
    // The off-axis edge marks follow the hover.
    Invalidate();
}

// Needs a dragging state: with anything but kDraggingStart it is the end that moves.
void CReportGraphRangeWin::MoveDraggedEdgeTo(std::int32_t x)
{
    CRSGraphAxisView* xAxis = nullptr;
    CRSGraphAxisView* yAxis = nullptr;
    if (!GetMainAxes(*this, xAxis, yAxis))
        return;
    (m_dragState == kDraggingStart ? m_start : m_end) = xAxis->PixelToValue(x);
    Invalidate();
}

void CReportGraphRangeWin::mousePressEvent(QMouseEvent* event)
{
    if (!TakesMouse() || event->button() != Qt::LeftButton) {
        CReportGraphWin::mousePressEvent(event);
        return;
    }
    // Edges come before Ctrl, so a Ctrl+click on an edge starts a drag and toggles nothing.
    if (m_dragState == kOverStart || m_dragState == kOverEnd) {
        SetMarkerDrag(true);
        grabMouse();
        m_dragState = m_dragState == kOverStart ? kDraggingStart : kDraggingEnd;
        return;
    }
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        const QPoint at = event->position().toPoint();
        TogglePointSelection(at.x(), at.y());
        return;
    }
    CReportGraphWin::mousePressEvent(event);
}

void CReportGraphRangeWin::mouseMoveEvent(QMouseEvent* event)
{
    if (!TakesMouse()) {
        CReportGraphWin::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (m_dragState != kDraggingStart && m_dragState != kDraggingEnd) {
        TrackHover(at.x(), at.y());
        return;
    }
    const SPixelRect& plot = GetPlotRect();
    MoveDraggedEdgeTo(std::clamp(at.x(), plot.left, std::max(plot.left, plot.right)));
    NotifyRange(false);
}

void CReportGraphRangeWin::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dragging = m_dragState == kDraggingStart || m_dragState == kDraggingEnd;
    if (!TakesMouse() || event->button() != Qt::LeftButton || !dragging) {
        CReportGraphWin::mouseReleaseEvent(event);
        return;
    }
    SetMarkerDrag(false);
    releaseMouse();
    const QPoint at = event->position().toPoint();
    const SPixelRect& plot = GetPlotRect();
    if (at.x() >= plot.left && at.x() <= plot.right)
        MoveDraggedEdgeTo(at.x());
    // Cleared after the last move, since MoveDraggedEdgeTo reads it to choose the edge. The
    // closing notification goes out even when the release was outside the plot, with the value the
    // last move left.
    m_dragState = kIdle;
    TrackHover(at.x(), at.y());
    NotifyRange(true);
}

void CReportGraphRangeWin::leaveEvent(QEvent* event)
{
    CReportGraphWin::leaveEvent(event);
    if (!m_hovering)
        return;
    // DrawGraph then skips the hit test, and the repaint removes an off-axis mark.
    m_hovering = false;
    Invalidate();
}
