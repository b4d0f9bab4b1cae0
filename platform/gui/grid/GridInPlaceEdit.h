#pragma once
// The in-place editor of one grid cell: a line edit (text cells) or a drop-down list (list
// cells) laid over the cell, watched by the platform's edit or combo-box adapter so that it
// behaves as the program's other edit controls do: typed characters pass the cell's filter,
// the focus leaving it and a command about to run (platform/gui/PendingEdits.h) end the edit
// with its text kept. Enter, Escape, Tab and the arrows end it as a grid's editor does; the key
// that ended it is kept (the exit key), and Escape first gives back the text the edit began
// with. Every change of the text is shown to the cell (GridCell::IsTextValid): while it
// refuses the text the edit is red. A text wider than the edit widens it to the right, at most to
// the grid's right edge.

#include <QPointer>
#include <QString>
#include <memory>

#include "platform/gui/ControlListener.h"
#include "platform/gui/grid/GridDefs.h"

class QWidget;

namespace platform {

class ControlAdapter;
class GridCell;
class GridCtrl;

class GridInPlaceEdit : public IControlListener {
public:
    // Makes the editor for the cell as a child of the grid's viewport, with the cell's text
    // (all of it selected, however the edit began). exitOnArrows: the left and right arrows
    // also end the edit (an edit begun by typing, where they have nothing to move over yet).
    GridInPlaceEdit(GridCtrl& grid, GridCellId cell, const GridCell& content, bool exitOnArrows);
    ~GridInPlaceEdit() override;
    GridInPlaceEdit(const GridInPlaceEdit&) = delete;
    GridInPlaceEdit& operator=(const GridInPlaceEdit&) = delete;

    QWidget* Editor() const { return m_editor.data(); }
    GridCellId Cell() const { return m_cell; }
    QString Text() const;
    // Shows the text, all of it selected (a refused entry given back to the user).
    void SetText(const QString& text);
    bool HasFocus() const;
    // The key that ended the edit (a Windows virtual-key code); 0 while none has.
    int ExitKey() const { return m_exitKey; }
    // The cell's validation refuses the text shown.
    bool IsRefused() const { return m_refused; }
    // Widens a line edit to the right when its text (with two blanks) no longer fits, at
    // most to the grid's right edge.
    void FitText();
    // Opens a list editor's drop-down.
    void ShowList();

    // Stops watching and lets the editor go; with giveFocusBack the grid takes the focus
    // first when the editor has it. The objects go once the event in hand is finished.
    void Close(bool giveFocusBack = true);

protected:
    bool OnControlKeyDown(int virtualKey, KeyModifiers modifiers) override;
    bool OnControlChar(QChar character) override;
    void OnControlKillFocus(QWidget* gaining) override;
    void OnControlCommitPending() override;
    void OnControlSelectionChanged() override;
    void OnControlTextChanged() override;

private:
    GridCtrl& m_grid;
    GridCellId m_cell;
    QPointer<QWidget> m_editor;
    std::unique_ptr<ControlAdapter> m_adapter;
    bool m_exitOnArrows;
    QString m_initialText;
    int m_exitKey = 0;
    bool m_refused = false;
};

}  // namespace platform
