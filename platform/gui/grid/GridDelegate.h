#pragma once
// The delegate that paints the grid's data cells: the cell's own colours, format and check
// box, a highlight frame for a cell in the selected state and the focus frame on the focus
// cell while the grid has the focus. The selected state does not fill the cell, so that a
// cell's own colour (the red of an error) stays visible. Editors are the grid's own
// (platform/gui/grid/GridInPlaceEdit.h), not the delegate's.

#include <QStyledItemDelegate>

namespace platform {

class GridCtrl;

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridCtrl& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    GridCtrl& m_grid;
};

}  // namespace platform
