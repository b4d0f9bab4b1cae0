#pragma once
// GridCtrl: the grid control of the grid-control kit, a table view over the kit's own model
// (platform/gui/grid/GridModel.h) with the operations of the MFC grid control that the
// program's grid fields use. Rows and columns are counted with the fixed ones: row 0 is the
// header row when it is fixed (at most one fixed row), and the first columns are fixed
// columns (any number), column 0 the row numbers. The header row and the fixed columns are
// shown as the view's headers (platform/gui/grid/GridRowHeader.h) and stay in place while the
// data scrolls, the titles of the fixed columns in the corner above them. Fixed cells are
// never edited nor the focus cell: a press on a fixed cell of a data row moves the focus cell
// to that row.
//
// One focus cell; editing happens in place in the focus cell, begun by typing (the typed
// character replaces the text), Enter, F2, a double click or a click on the focus cell (the
// text selected, so that typing replaces it). In the editor Enter keeps the text and moves
// the focus cell down, the up and down arrows (and left and right in an edit begun by
// typing) keep it and move that way, Escape drops it, Tab keeps it and leaves the grid. A
// kept text goes through the acceptance of the grid's listener
// (platform/gui/grid/GridListener.h), which may refuse it: a text refused when a key ends
// the edit stays in the editor, the focus cell where it is. Pasting (Ctrl+V) fills
// the cells from the focus cell on, a line per row and a tab between cells: offered whole to
// the listener, else each cell through the same acceptance. Check cells toggle with a click
// or Space.
//
// Calls made by the program raise no notification.

#include <QPointer>
#include <QTableView>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gui/grid/GridCell.h"
#include "platform/gui/grid/GridDefs.h"

namespace platform {

class GridDelegate;
class GridInPlaceEdit;
class GridModel;
class GridRowHeader;
class IGridListener;

class GridCtrl : public QTableView {
    Q_OBJECT

public:
    explicit GridCtrl(QWidget* parent = nullptr);
    ~GridCtrl() override;

    void SetListener(IGridListener* listener) { m_listener = listener; }
    IGridListener* GetListener() const { return m_listener; }

    // ---- Size: counts include the fixed row and column ---------------------------------
    int GetRowCount() const;
    int GetColumnCount() const;
    int GetFixedRowCount() const;
    int GetFixedColumnCount() const;
    bool SetRowCount(int rows);
    bool SetColumnCount(int columns);
    // Rows 0 or 1, columns any number; the grid grows to hold them. A column keeps its width
    // when it becomes fixed or stops being fixed.
    bool SetFixedRowCount(int rows);
    bool SetFixedColumnCount(int columns);
    // Inserts an empty row before `before` (-1: at the end) and returns its index; -1 when
    // refused. A fixed-column heading goes into column 0.
    int InsertRow(const QString& heading = QString(), int before = -1);
    bool DeleteRow(int row);
    // Deletes every row that is not fixed.
    bool DeleteNonFixedRows();
    int InsertColumn(const QString& heading = QString(), std::uint32_t format = kFixedCellFormat, int before = -1);
    bool DeleteColumn(int column);

    // ---- Cells -------------------------------------------------------------------------
    bool IsValid(int row, int col) const;
    bool IsValid(GridCellId cell) const { return IsValid(cell.row, cell.col); }
    bool IsCellFixed(int row, int col) const;
    // Editing is on, the cell is a data cell and not read-only.
    bool IsCellEditable(int row, int col) const;
    GridCell* GetCell(int row, int col) const;
    // Puts the cell in place of the old one, which goes; false (and the cell dropped) for an
    // address outside the grid.
    bool ReplaceCell(int row, int col, std::unique_ptr<GridCell> cell);

    QString GetItemText(int row, int col) const;
    bool SetItemText(int row, int col, const QString& text);
    std::uint32_t GetItemState(int row, int col) const;
    bool SetItemState(int row, int col, std::uint32_t state);
    std::uint32_t GetItemFormat(int row, int col) const;
    bool SetItemFormat(int row, int col, std::uint32_t format);
    QColor GetItemBkColour(int row, int col) const;
    bool SetItemBkColour(int row, int col, const QColor& colour);
    QColor GetItemFgColour(int row, int col) const;
    bool SetItemFgColour(int row, int col, const QColor& colour);
    std::intptr_t GetItemData(int row, int col) const;
    bool SetItemData(int row, int col, std::intptr_t data);
    int GetItemError(int row, int col) const;
    bool SetItemError(int row, int col, int error);
    // Check cells only: false for another kind.
    bool GetCheck(int row, int col) const;
    bool SetCheck(int row, int col, bool checked);

    // The cell's look changed: shown again (nothing while redraw is off).
    void RedrawCell(int row, int col);
    void RedrawColumn(int col);
    // Redraw off holds every repaint until it is switched on again, which repaints all.
    void SetRedraw(bool redraw);
    bool IsRedrawOn() const { return m_redraw; }

    // ---- Layout (pixels) -----------------------------------------------------------------
    // Column 0 of a fixed column is the row-number column, never narrower than its numbers;
    // a width of 0 hides any other column.
    void SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    // Row 0 of a fixed row is the header row.
    void SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    // A data cell's rectangle in the viewport; empty when it is not shown (and for a fixed
    // cell, which the headers show).
    QRect GetCellRect(int row, int col) const;
    // The data cell at a viewport point; {-1, -1} for none.
    GridCellId GetCellFromPt(const QPoint& point) const;

    // ---- Focus cell ------------------------------------------------------------------------
    GridCellId GetFocusCell() const { return m_focusCell; }
    // Moves the focus cell (a data cell, or {-1, -1} for none); no notification.
    void SetFocusCell(int row, int col);
    // The first data cell shown; {-1, -1} when there is none.
    GridCellId GetTopLeftNonFixedCell() const;
    void EnsureVisible(int row, int col);

    // ---- Editing ---------------------------------------------------------------------------
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }
    // Opens the in-place editor on an editable cell (it becomes the focus cell); false when
    // it cannot be edited.
    bool EditCell(int row, int col);
    bool IsEditing() const { return m_edit != nullptr; }
    GridCellId GetEditCell() const;
    QWidget* GetEditor() const;
    // The key that ended the last edit (0: the focus left it, or no edit has ended).
    int GetLastExitKey() const;
    // Ends the in-place edit: with accept the text goes through the acceptance; the focus
    // stays on the grid when the editor had it. With keepRefused (a key of the editor ends
    // the edit) a refused text opens the editor again with that text: false then, true once
    // the edit ended.
    bool EndEditing(bool accept = true, bool keepRefused = false);
    // The kit's own acceptance of an edited text: the cell's ValidateEdit.
    bool AcceptsCellText(int row, int col, const QString& text);
    // A printable character the cell refuses is dropped.
    bool CellAcceptsChar(GridCellId cell, QChar character) const;
    // Fills cells from the focus cell on: a line per row, a tab between cells. The listener
    // is offered the whole paste first (rows past the last and parts no cell takes
    // included); when it does not take it, cells outside the grid, fixed or read-only are
    // left alone and each cell is kept through the acceptance.
    void PasteText(const QString& text);
    // Keeps an edited text as the kit does: the cell shows it, the acceptance may refuse it
    // (the old text comes back), the end-of-edit notification follows. False when refused.
    // A listener that takes a paste keeps its cells this way.
    bool KeepCellText(GridCellId cell, const QString& text, bool notifyEndEdit);

    // Tells the grid's parent of a change (a code of the program's own choosing).
    void NotifyParent(int code) { emit parentNotified(code); }

    // ---- For the in-place editor (GridInPlaceEdit) ---------------------------------------
    // A key that ends the edit: Enter, Escape, Tab and the arrows.
    void OnEditorKey(int virtualKey, bool shift);
    // Several cells pasted in the editor: the edit ends with its first text and the grid
    // pastes from its cell.
    void OnEditorPaste(const QString& text);
    // The editor lost the focus to `gaining`: the edit ends with its text kept.
    void OnEditorFocusLost(QWidget* gaining);

    // ---- For the row header (GridRowHeader) ------------------------------------------------
    // A left press on a fixed cell ({-1, -1}: on the header outside the cells): the grid takes
    // the keyboard focus, an edit ends, and a cell of a data row selects its row: the focus
    // cell moves to that row, in the focus column when it is in view, else in the first data
    // column shown.
    void OnFixedCellPressed(GridCellId cell);

signals:
    // The keyboard focus left the grid from its in-place editor (the grid itself had handed
    // the focus to the editor, so it heard nothing of its own).
    void focusLeft(QWidget* gaining);
    void parentNotified(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridDelegate;

    bool OpenEditor(int row, int col, bool exitOnArrows);
    void PlaceEditor();
    // Moves the focus cell as the user does, with the notification when it moved.
    void MoveFocusByUser(GridCellId cell);
    GridCellId NextCell(GridCellId from, int virtualKey) const;
    void ToggleCheck(GridCellId cell);
    void ApplyFixedLayout();
    // The header row as high as its wrapped titles need (unless a height was set), the
    // number column as wide as its numbers need (at least the width set).
    void FitHeaderRow();
    void FitNumberColumn(int firstRow, int lastRow);
    int HeaderMargin() const;
    void PaintCorner(QWidget* corner);
    void OnCornerMouse(const QMouseEvent& event);
    // A change of the grid's shape ends an edit without keeping it.
    void BeforeShapeChange();

    // The widths of the fixed columns right of the row numbers, by column.
    int FixedColumnWidth(int col) const;
    int TrailingFixedWidth() const;

    GridModel* m_model;
    GridDelegate* m_delegate;
    GridRowHeader* m_rowHeader;
    IGridListener* m_listener = nullptr;
    std::unique_ptr<GridInPlaceEdit> m_edit;
    // The last edit ended: kept until the next one ends, as it may still be on the stack.
    std::unique_ptr<GridInPlaceEdit> m_retiredEdit;
    QPointer<QWidget> m_corner;
    GridCellId m_focusCell;
    GridCellId m_pressedCell;  // a left press on the focus cell: edit on release
    bool m_editable = true;
    bool m_redraw = true;
    std::vector<int> m_fixedColumnWidths;  // by column; column 0's is m_numberColumnWidth
    int m_numberColumnWidth = -1;          // -1: as wide as its texts
    int m_numberTextWidth = 0;     // the widest number shown (with its margins)
    int m_headerRowHeight = -1;    // -1: as high as its texts
    int m_resizingColumn = -1;     // the fixed column whose title border the user drags
    int m_resizeLeft = 0;          // the mouse's x less the column's width while dragging
};

}  // namespace platform
