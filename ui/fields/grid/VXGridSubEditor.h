#pragma once
// CVXGridSubEditor: a sub-editor around one grid field with up to four row buttons (insert,
// delete, clear all, append). Every table editor derives from it: it gives the columns
// (InitGrid), fills the cells from its data (Reload), checks and stores a cell's text
// (ValidateCell, StoreCell) and, when its rows are records of its data, the row operations.
//
// Data rows and columns count from 0 below the header row and right of the row numbers.
// With a maximum M the grid never holds more than M data rows; deleting stops at the
// minimum. A refused row operation changes nothing and commits nothing.

#include <QPoint>
#include <Qt>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "ui/views/SubEditor.h"

class CUnitsType;
class CVXButtonField;
class CVXGridField;
struct zEvent;

namespace platform {
class GridCtrl;
}

// One cell of a paste by data row and column; rows past the last data row are given too.
// Its line and part (from 0) place it in the pasted text; a part no cell takes text of
// (past the last column, col -1, or on a read-only or check cell) does not fit.
struct SPastedCell {
    int row = -1;
    int col = -1;
    CStr text;
    int line = 0;
    int part = 0;
    bool fits = true;
};

class CVXGridSubEditor : public CSubEditor {
public:
    // Makes the grid field for the control id and adds it to the owner's fields.
    CVXGridSubEditor(CVXBaseView* owner, int controlId);
    ~CVXGridSubEditor() override;

    // ---- Overridable -------------------------------------------------------------------
    // Editing on (or off), applied to the cells, and the buttons updated.
    void EnableAll() override;
    void DisableAll() override;
    // The table's columns.
    virtual void InitGrid() = 0;
    // Registers (true) or removes (false) the row buttons' click handlers.
    virtual bool ConnectButtons(bool connect);
    // The row buttons' enabling; editingAllowed: there is a focus cell to act on.
    virtual void UpdateButtons(bool editingAllowed);
    // Whether the table takes a cell's text; true in the base.
    virtual bool ValidateCell(int row, int col, const CStr& text);
    // Writes an accepted cell text into the table's data; nothing in the base.
    virtual void StoreCell(int row, int col, const CStr& text);
    // What the message line says when the cell refuses a text (the range it takes); empty in
    // the base, where the column's message or the field's error message stands.
    virtual CStr GetRefusalMessage(int row, int col) const;
    // A paste (Ctrl+V) taken as one edit: true when the table took it in hand (kept or
    // refused whole, naming what did not fit); false in the base, where each fitting cell
    // takes its text as if typed and the grid field names the rest.
    virtual bool PasteCells(const std::vector<SPastedCell>& cells);
    // Every cell of the row is validated and marked; true when all are valid.
    virtual bool ValidateRow(int row);
    // Rows in order, up to the first invalid one.
    virtual bool ValidateAll();
    // A change of the active units (null: of all of them); true when handled, else the grid
    // refreshes its described columns. False in the base.
    virtual bool OnUnitsChanged(const CUnitsType* type);
    virtual void OnComboCellSelected(int row, int col);
    virtual void OnCellSelected();
    virtual void OnRightButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point);
    // The row operations: an empty grid row before data row `row`, after the last one, the
    // data row deleted, every row removed. The base ones act on the grid only.
    virtual bool InsertRow(int row);
    virtual bool DeleteRow(int row);
    virtual void ClearAll();
    virtual bool AppendRow();
    // The cells read-only (or editable) as asked; a change validates the table again.
    virtual void ApplyReadOnly(bool readOnly);

    // ---- Set-up --------------------------------------------------------------------------
    // The dialog font, one fixed column and one fixed row, the character width (of "X"),
    // the error mark.
    void SetupGrid();
    // A column with its title, its width in characters and the message of its cells (a
    // description is attached when there is one); the new data column.
    int AddColumn(const CStr& title, int widthInChars, const CStr& message = CStr());
    void SetColumnWidth(int gridColumn, int widthInChars);
    // Deletes grid columns from the last while more than n data columns remain.
    void TruncateColumns(int n);
    // The row buttons (each may be null): handlers registered, buttons the view does not have
    // yet added to its fields (a button whose id the view has already stays the caller's and
    // the view's field serves).
    void SetButtons(CVXButtonField* insertButton, CVXButtonField* deleteButton, CVXButtonField* clearButton,
                    CVXButtonField* appendButton);
    void SetMaxRows(int rows) { m_maxRows = rows > 0 ? rows : 0; }
    int GetMaxRows() const { return m_maxRows; }
    void SetMinRows(int rows) { m_minRows = rows > 0 ? rows : 0; }
    int GetMinRows() const { return m_minRows; }
    // The data column that gets the focus after an insertion; -2: the default cell's.
    void SetInsertColumn(int col);

    // ---- Rows and cells --------------------------------------------------------------------
    // Adds n data rows (never beyond the maximum), renumbers and updates the buttons.
    void SetRowCount(int n);
    // An empty row before data row n: its data index, -2 when the grid refused.
    int InsertRowAt(int n);
    // Removes every data row; the focus goes to the default cell.
    void ClearGrid();
    void RenumberRows();
    // "%5d" of row + 1 in the row-number column.
    void SetRowNumber(int row);
    int GetDataRowCount() const;
    int GetDataColumnCount() const;
    CStr GetCellText(int row, int col) const;
    // The focus cell's data row and column (the default cell when there is none).
    int GetFocusRow() const;
    int GetFocusColumn() const;
    bool GetCheck(int row, int col) const;
    // Makes the cell a check cell when it is none; the row just after the last is added.
    void SetCheck(int row, int col, bool checked);
    void SetColumnReadOnly(int col);
    void SetColumnEditable(int col);
    void SetCellReadOnly(int row, int col);
    void SetCellEditable(int row, int col);
    // Read-only asked for: the grid's editing off (or on), the cells and buttons follow.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    // The grid's field was greyed (or enabled again) from outside, as a document's lock does:
    // a greyed table takes no change, so its editing and its row buttons go with it (the
    // buttons say why) until the field is enabled again.
    void OnFieldEnabled(bool enabled);
    // No row or cell of the table may change now: read-only, disabled or its field greyed.
    bool IsLocked() const { return m_readOnly || m_disabled || m_fieldGreyed; }
    // Validates the cell's text (cell, then table) and marks it; true while read-only.
    bool ValidateCellAt(int row, int col);

    CVXGridField* GetGridField() const { return m_grid; }
    platform::GridCtrl* GetGrid() const;
    int GetCharWidth() const { return m_charWidth; }

    // ---- Row buttons (click handlers) -------------------------------------------------------
    int OnInsertButton(zEvent* event);
    int OnDeleteButton(zEvent* event);
    int OnClearButton(zEvent* event);
    int OnAppendButton(zEvent* event);

private:
    CVXButtonField* TakeButton(CVXButtonField* button);
    void ConnectButton(CVXButtonField* button, int (CVXGridSubEditor::*handler)(zEvent*), bool connect);
    bool AtMaximum() const;
    // The grid column that gets the focus after an insertion.
    int InsertFocusColumn() const;
    void SetCellReadOnlyLook(int gridRow, int gridCol, bool readOnly);
    // Hands the keyboard focus to the grid unless it has it, repaints and commits.
    void FinishRowChange(bool takeFocus);
    // The grid takes typed, pasted and toggled cells: neither disabled nor greyed.
    bool CellsEditable() const { return !m_disabled && !m_fieldGreyed; }
    void SetButtonsReason(unsigned int whyText);

    CVXButtonField* m_insertButton = nullptr;
    CVXButtonField* m_deleteButton = nullptr;
    CVXButtonField* m_appendButton = nullptr;
    CVXButtonField* m_clearButton = nullptr;
    CVXGridField* m_grid = nullptr;
    std::unique_ptr<CVXGridField> m_ownGrid;  // when no view took the field
    int m_maxRows = 0;
    int m_minRows = 0;
    int m_charWidth = 0;
    bool m_readOnly = false;
    bool m_disabled = false;
    bool m_fieldGreyed = false;
    int m_insertColumn = -1;
};
