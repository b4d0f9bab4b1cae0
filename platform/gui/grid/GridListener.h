#pragma once
// What the grid-control kit tells the one object that drives it (the grid field): the
// notifications of an MFC grid control to its owner, with the cell and text they concern.
// Only the user's actions raise them; the program's calls on the grid raise none.

#include <QPoint>
#include <QString>
#include <Qt>
#include <vector>

namespace platform {

class GridCtrl;

// One part of a paste: its grid row and column and the pasted text, with its place in the
// pasted text (line and tab-separated part, from 0). Rows past the grid's last are given
// too, with the columns their parts would take. A part with no cell that takes text (past
// the last column, col -1, or on a read-only or check cell) is given as not fitting.
struct GridPasteCell {
    int row = -1;
    int col = -1;
    QString text;
    int line = 0;
    int part = 0;
    bool fits = true;
};

class IGridListener {
public:
    virtual ~IGridListener() = default;

    // An edited (typed or pasted) text is about to be kept in the cell, which already shows
    // it; false refuses it and the cell's old text comes back. The default is the kit's own
    // acceptance: the cell's ValidateEdit.
    virtual bool OnGridAcceptCellText(GridCtrl& grid, int row, int col, const QString& text);
    // An in-place edit ended with this text, after its acceptance (or with no change).
    virtual void OnGridEndEdit(int row, int col, const QString& text) {}
    // The user moved the focus cell (by key or click).
    virtual void OnGridSelChanged(int row, int col) {}
    // A paste (Ctrl+V), offered whole before any cell takes its part: true when the listener
    // took it (checked, kept or refused as one edit); false leaves each fitting cell to the
    // acceptance above, and the rest (lines past the grid's last row too) is then dropped.
    virtual bool OnGridPaste(GridCtrl& grid, const std::vector<GridPasteCell>& cells) { return false; }
    // The user toggled a check cell.
    virtual void OnGridCheckToggled(int row, int col) {}
    // Mouse buttons pressed on the grid's cells (viewport coordinates); the left one after
    // the kit has moved its focus cell.
    virtual void OnGridLButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) {}
    virtual void OnGridRButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) {}

protected:
    IGridListener() = default;
};

}  // namespace platform
