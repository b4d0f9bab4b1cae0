#pragma once
// The pens and brushes of graph curves and overlays: the stored Windows pen styles 0 to 4
// and hatch styles 0 to 5 as Qt's, and whether a painter draws on a printer (where pens
// are wider).

#include <QBrush>
#include <QPen>
#include <cstdint>
#include <vector>

#include "reports/output/graph/CurveShapes.h"

class QPainter;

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
