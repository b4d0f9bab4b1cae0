/*
 * Turns stored style numbers and colours into Qt pens and brushes, and holds small drawing helpers
 * for the graph views. GraphPen and GraphBrush combine a colour with the mapped style, while the
 * drawing helpers use whatever pen and font the caller has already set on the painter. Nothing is
 * kept between calls.
 */
#include "reports/output/gui/graph/GraphPens.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QString>

#include "ui/frames/ColorRef.h"

Qt::PenStyle PenStyleOf(std::uint32_t style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle BrushStyleOf(std::int32_t fillPattern)
{
    switch (fillPattern) {
    case 0:
        return Qt::HorPattern;
    case 1:
        return Qt::VerPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::BDiagPattern;
    case 4:
        return Qt::CrossPattern;
    case 5:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

QPen GraphPen(std::uint32_t color, int width, std::uint32_t style)
{
    QPen pen(ToQColor(color), width, PenStyleOf(style));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush GraphBrush(std::uint32_t color, std::int32_t fillPattern)
{
    return QBrush(ToQColor(color), BrushStyleOf(fillPattern));
}

bool DrawsOnPrinter(const QPainter& dc)
{
    // A painter without a device counts as not printing.
    return dc.device() != nullptr && dc.device()->devType() == QInternal::Printer;
}

void DrawPolyline(QPainter& dc, const std::vector<SPixelPoint>& points)
{
    // A single point draws nothing, not even a dot.
    if (points.size() < 2)
        return;
    std::vector<QPoint> qt;
    qt.reserve(points.size());
    for (const SPixelPoint& p : points)
        qt.emplace_back(p.x, p.y);
    dc.drawPolyline(qt.data(), static_cast<int>(qt.size()));
}

void DrawTextAt(QPainter& dc, std::int32_t x, std::int32_t y, const QString& text)
{
    // drawText expects the baseline, so the ascent is added: y 100 with an ascent of 12 puts the
    // baseline at 112. The font must be selected before the call.
    dc.drawText(x, y + dc.fontMetrics().ascent(), text);
}
