#pragma once
// The row header of a grid control (platform/gui/grid/GridCtrl.h): the grid's fixed columns
// side by side, the row numbers first, so that they stay in place while the data scrolls
// sideways and go up and down with their rows. It is the grid's vertical header, as wide as
// its numbers plus the other fixed columns; the corner above it shows their titles the same
// way. Fixed cells are never edited: a press on one is handed to the grid.

#include <QHeaderView>
#include <QStyleOptionHeader>

namespace platform {

class GridCell;
class GridCtrl;

class GridRowHeader : public QHeaderView {
public:
    explicit GridRowHeader(GridCtrl& grid);

    // The width of the fixed columns right of the row numbers.
    void SetTrailingWidth(int width);
    int GetTrailingWidth() const { return m_trailingWidth; }
    // The part of a row (or of the corner) `whole` that fixed column `col` takes; empty for a
    // column that is not fixed or has no width.
    QRect ColumnRect(int col, const QRect& whole) const;
    // The fixed column at x (header or corner coordinates); -1 for none.
    int ColumnAt(int x) const;
    // The fixed column right of the row numbers whose right border is at x, give or take a
    // few pixels; -1 for none.
    int ColumnBorderAt(int x) const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PressAt(const QPoint& point);

    GridCtrl& m_grid;
    int m_trailingWidth = 0;
};

// Paints a fixed cell (null: an empty one) as a header section of the look `option` gives
// (its rectangle included): the cell's text, alignment and colours.
void PaintFixedCell(QPainter& painter, QStyleOptionHeader option, const GridCell* cell, const QWidget& widget);

}  // namespace platform
