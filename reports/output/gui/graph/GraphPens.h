#pragma once
// The pens and brushes of graph curves and overlays: the stored Windows pen styles 0 to 4
// and hatch styles 0 to 5 as Qt's, and whether a painter draws on a printer (where pens
// are wider); the polyline and text drawing the graph views share.

#include <QBrush>
#include <QPen>
#include <cstdint>
#include <vector>

#include "reports/output/graph/CurveShapes.h"

class QPainter;
class QString;

// 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; another value draws solid.
Qt::PenStyle PenStyleOf(std::uint32_t style);
// -1 solid; 0 horizontal, 1 vertical, 2 forward diagonal, 3 backward diagonal, 4 cross,
// 5 diagonal cross; another value fills solid.
Qt::BrushStyle BrushStyleOf(std::int32_t fillPattern);

QPen GraphPen(std::uint32_t color, int width, std::uint32_t style);
QBrush GraphBrush(std::uint32_t color, std::int32_t fillPattern);

bool DrawsOnPrinter(const QPainter& dc);

// A polyline of at least two points.
void DrawPolyline(QPainter& dc, const std::vector<SPixelPoint>& points);

// Text with its top-left corner at (x, y).
void DrawTextAt(QPainter& dc, std::int32_t x, std::int32_t y, const QString& text);
