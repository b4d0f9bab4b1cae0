#include "reports/output/gui/interactive/DragLineDrawing.h"

#include <QPainter>
#include <QWidget>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/ClippedSegment.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/pages/ReportGraphWin.h"

namespace {

constexpr std::int32_t kEdgeMarkerGap = 3;

void DrawSegment(QPainter& dc, const SPixelSegment& s)
{
    dc.drawLine(s.from.x, s.from.y, s.to.x, s.to.y);
}

}  // namespace

bool GetMainAxes(const CReportGraphWin& window, CRSGraphAxisView*& x, CRSGraphAxisView*& y)
{
    x = nullptr;
    y = nullptr;
    for (const auto& axis : window.GetAxisViews()) {
        if (x == nullptr && axis->Kind() == kAxisBottomX)
            x = axis.get();
        if (y == nullptr && axis->Kind() == kAxisLeftY)
            y = axis.get();
    }
    return x != nullptr && y != nullptr;
}

void DrawClippedLine(QPainter& dc, const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c,
                     std::int32_t d)
{
    SPixelSegment segment;
    if (ClipSegmentToPlot(plot, a, b, c, d, segment))
        DrawSegment(dc, segment);
}

void DrawClippedVertical(QPainter& dc, const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c,
                         std::int32_t d)
{
    SPixelSegment segment;
    if (ClipVerticalToPlot(plot, a, b, c, d, segment))
        DrawSegment(dc, segment);
}

void DrawEdgeMarker(QPainter& dc, const SPixelRect& plot, int side, std::int32_t y1, std::int32_t y2)
{
    const std::int32_t x = side < 0 ? plot.left - kEdgeMarkerGap : plot.right + kEdgeMarkerGap;
    dc.drawLine(x, y1, x, y2);
}

void ShowSizingCursor(QWidget& window, bool sizing)
{
    const Qt::CursorShape shape = sizing ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (window.cursor().shape() != shape)
        window.setCursor(shape);
}
