#pragma once
// What the point and range windows share: the axes their lines follow and the clipped
// drawing of the lines, and the cursor over them.

#include <cstdint>

#include "reports/output/pages/PixelRect.h"

class CReportGraphWin;
class CRSGraphAxisView;
class QPainter;
class QWidget;

// The pen width of the lines the windows draw.
inline constexpr int kDragLineWidth = 2;

// The first bottom x axis view and the first left y axis view; false unless both exist.
bool GetMainAxes(const CReportGraphWin& window, CRSGraphAxisView*& x, CRSGraphAxisView*& y);
// (a, b) to (c, d) in the painter's pen, clipped to plot.
void DrawClippedLine(QPainter& dc, const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c,
                     std::int32_t d);
// The same for vertical lines only (nothing for others).
void DrawClippedVertical(QPainter& dc, const SPixelRect& plot, std::int32_t a, std::int32_t b, std::int32_t c,
                         std::int32_t d);
// The mark of a range edge off the axis: a vertical line from y1 to y2, three pixels outside
// the plot's left edge (side < 0) or right edge.
void DrawEdgeMarker(QPainter& dc, const SPixelRect& plot, int side, std::int32_t y1, std::int32_t y2);
// The west-east sizing cursor over a line that can be dragged, the arrow elsewhere (set only
// when it changes).
void ShowSizingCursor(QWidget& window, bool sizing);
