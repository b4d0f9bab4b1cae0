/*
 * Each data cell is painted in layers: the base delegate draws it from the model's roles with Qt's
 * selection and focus switched off, then frames for the cell's own selected state and the grid's
 * focus cell go on top.
 */
#include "platform/gui/grid/GridDelegate.h"

#include <QApplication>
#include <QPainter>

#include "platform/gui/grid/GridCtrl.h"
#include "platform/gui/grid/GridModel.h"

namespace platform {

GridDelegate::GridDelegate(GridCtrl& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem plain(option);
    // Left in, these bits would make the style draw its own selection fill and focus mark under
    // the frames below.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);

    // The view must show the GridModel itself: an index from a proxy model would make this cast
    // invalid.
    const auto* model = static_cast<const GridModel*>(index.model());
    const GridCellId id = model->CellOf(index);
    const GridCell* cell = model->Cell(id.row, id.col);
    if (!cell) return;
    if (cell->GetState() & GVIS_SELECTED) {
        painter->save();
        QPen pen(option.palette.color(QPalette::Active, QPalette::Highlight));
        pen.setWidth(2);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
    // An open in-place editor takes the focus from the grid widget, yet the focus cell keeps its
    // frame.
    const bool gridFocused = m_grid.hasFocus() || (m_grid.GetEditor() && m_grid.GetEditor()->hasFocus());
    if (id == m_grid.GetFocusCell() && gridFocused) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(2, 2, -2, -2);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(QPalette::Base);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

}  // namespace platform
