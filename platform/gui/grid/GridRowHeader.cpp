/*
 * Draws a grid's fixed columns inside its vertical header and turns left presses there into grid
 * cell addresses. ColumnRect alone lays the columns out; painting, hit testing and border finding
 * all go through it, so they agree on where a column lies. It relies on m_trailingWidth matching
 * the summed widths of the fixed columns after the first. Sections count data rows only, so the
 * fixed row count is added to reach a grid row.
 */
#include "platform/gui/grid/GridRowHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/gui/grid/GridCell.h"
#include "platform/gui/grid/GridCtrl.h"
#include "platform/gui/grid/GridModel.h"

namespace platform {

void PaintFixedCell(QPainter& painter, QStyleOptionHeader option, const GridCell* cell, const QWidget& widget) {
    // The look is the widget's: a colour of the number cell the option was made for stays out.
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    // The widget's palette brings its own current colour group, so the saved one is put back;
    // otherwise a disabled or inactive section would lose its shades.
    option.palette = widget.palette();
    option.palette.setCurrentColorGroup(group);
    option.text = cell ? cell->GetText() : QString();
    if (cell) {
        option.textAlignment = AlignmentOfFormat(cell->GetFormat());
        if (cell->GetTextColour().isValid()) option.palette.setColor(QPalette::ButtonText, cell->GetTextColour());
        if (cell->GetBackColour().isValid()) {
            option.palette.setColor(QPalette::Button, cell->GetBackColour());
            option.palette.setColor(QPalette::Window, cell->GetBackColour());
        }
    }
    widget.style()->drawControl(QStyle::CE_Header, &option, &painter, &widget);
}

GridRowHeader::GridRowHeader(GridCtrl& grid) : QHeaderView(Qt::Vertical, &grid), m_grid(grid) {}

void GridRowHeader::SetTrailingWidth(int width) {
    width = std::max(width, 0);
    if (width == m_trailingWidth) return;
    m_trailingWidth = width;
    updateGeometry();
    viewport()->update();
}

QSize GridRowHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.rwidth() += m_trailingWidth;
    return size;
}

QRect GridRowHeader::ColumnRect(int col, const QRect& whole) const {
    if (col < 0 || col >= m_grid.GetFixedColumnCount()) return {};
    // The row numbers take what the other fixed columns leave.
    const int numbers = std::max(whole.width() - m_trailingWidth, 0);
    QRect rect(whole.left(), whole.top(), numbers, whole.height());
    // QRect::right() is the last pixel inside, hence the + 1. With `whole` at 0 to 99, a trailing
    // width of 40 and columns of 25 and 15, the numbers take 0 to 59, column 1 takes 60 to 84 and
    // column 2 takes 85 to 99.
    for (int next = 1; next <= col; ++next)
        rect.setRect(rect.right() + 1, whole.top(), m_grid.GetColumnWidth(next), whole.height());
    return rect.intersected(whole);
}

int GridRowHeader::ColumnAt(int x) const {
    const QRect whole = viewport()->rect();
    for (int col = 0; col < m_grid.GetFixedColumnCount(); ++col) {
        const QRect rect = ColumnRect(col, whole);
        if (!rect.isEmpty() && x >= rect.left() && x <= rect.right()) return col;
    }
    return -1;
}

int GridRowHeader::ColumnBorderAt(int x) const {
    constexpr int kGrip = 3;
    const QRect whole = viewport()->rect();
    // Goes from the right, so the rightmost column wins when two borders are within reach. A
    // column at 60 to 84 has its border at 85 and answers for x from 82 to 88.
    for (int col = m_grid.GetFixedColumnCount() - 1; col > 0; --col) {
        const QRect rect = ColumnRect(col, whole);
        if (!rect.isEmpty() && std::abs(x - (rect.right() + 1)) <= kGrip) return col;
    }
    return -1;
}

void GridRowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (m_grid.GetFixedColumnCount() <= 1) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    if (const QRect numbers = ColumnRect(0, rect); !numbers.isEmpty())
        QHeaderView::paintSection(painter, numbers, logicalIndex);
    const int row = logicalIndex + m_grid.GetFixedRowCount();
    for (int col = 1; col < m_grid.GetFixedColumnCount(); ++col) {
        const QRect cellRect = ColumnRect(col, rect);
        if (cellRect.isEmpty()) continue;
        QStyleOptionHeaderV2 option;
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = cellRect;
        PaintFixedCell(*painter, option, m_grid.GetCell(row, col), *this);
    }
}

void GridRowHeader::PressAt(const QPoint& point) {
    const int section = logicalIndexAt(point.y());
    const int col = ColumnAt(point.x());
    // The grid is told even when no cell was hit, for instance below the last row where the
    // section is -1; it then gets a default GridCellId.
    m_grid.OnFixedCellPressed(section >= 0 && col >= 0 ? GridCellId{section + m_grid.GetFixedRowCount(), col}
                                                       : GridCellId{});
}

void GridRowHeader::mousePressEvent(QMouseEvent* event) {
    // Left presses do not reach QHeaderView, so its own section selecting and resizing do not
    // start from them.
    if (event->button() == Qt::LeftButton)
        PressAt(event->position().toPoint());
    else
        QHeaderView::mousePressEvent(event);
}

// The second press of a double click is a press as well: fixed cells are not edited.
void GridRowHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        PressAt(event->position().toPoint());
    else
        QHeaderView::mouseDoubleClickEvent(event);
}

}  // namespace platform
