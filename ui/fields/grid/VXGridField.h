#pragma once
// CVXGridField: the field of an editable table, over a grid control of the grid-control kit
// (platform/gui/grid/GridCtrl.h) that the view's template provides. It carries the per-cell
// error and modified marks, the column descriptions with their unit-dependent headers and
// messages, the focus cell, and the hooks through which an edited cell reaches the data: a
// text the user keeps in a cell is checked by the cell, stored by the owning sub-editor
// (ui/fields/grid/VXGridSubEditor.h), validated and committed.
//
// Coordinates are the grid's: row 0 is the header row and column 0 the row-number column;
// the sub-editor's data row r and data column c are grid row r + 1 and column c + 1.
//
// A cell in error keeps the typed text, is shown red and counts for HasError; the header
// cell (0, 0) shows a red "X" while any cell is in error. The owner view hears of the grid's
// error state after every kept text (OnFieldError / OnFieldErrorCleared).
//
// Events: commits (kind 4) after a kept text was stored, and check toggles (kind 7, param
// the data row, value the data column) of check cells.

#include <QPoint>
#include <Qt>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/units/BaseUnitsNotify.h"
#include "platform/gui/grid/GridDefs.h"
#include "platform/gui/grid/GridListener.h"
#include "ui/fields/VXField.h"

class CBaseFormatter;
class CVXBaseColumnInfo;
class CVXGridSubEditor;

namespace platform {
class GridCell;
class GridCtrl;
}  // namespace platform

class CVXGridField : public CVXField, public CBaseUnitsNotify, public platform::IGridListener {
public:
    // A cell's text that the table (ValidateCell) refuses.
    static constexpr int kErrorRefusedByTable = 6;

    // The field of the grid control with this id, driven by the sub-editor (may be null).
    explicit CVXGridField(int controlId = 0, CVXGridSubEditor* owner = nullptr);
    ~CVXGridField() override;

    // Takes the view's grid control; the owning sub-editor sets it up (SetupGrid) and gives
    // it its columns (InitGrid). True at once when the grid is taken already.
    bool Attach(IFieldOwner* owner) override;
    // Some data cell has a non-zero error word.
    bool HasError() const override;
    // Marks the owner modified, then tells it of the grid's error state.
    void NotifyOwnerModified() override;
    // The base commit, then the commit event.
    bool Commit() override;
    // The sub-editor follows: a greyed grid's table takes no change by its buttons either.
    void Enable(bool enable = true) override;
    void OnSetFocus(QWidget* losing) override;
    void OnKillFocus(QWidget* gaining) override;

    platform::GridCtrl* GetGrid() const;
    CVXGridSubEditor* GetSubEditor() const { return m_subEditor; }
    // The sub-editor goes before the field.
    void ForgetSubEditor() { m_subEditor = nullptr; }
    // The setting numeric cells take their range check from (on at construction).
    bool GetRangeCheck() const { return m_rangeCheck; }
    void SetRangeCheck(bool check) { m_rangeCheck = check; }

    // ---- Focus cell --------------------------------------------------------------------
    platform::GridCellId GetFocusCell() const { return m_focusCell; }
    platform::GridCellId GetDefaultCell() const { return m_defaultCell; }
    // Moves the focus cell; while the grid has the focus the cell is marked selected and its
    // column's message shown. The sub-editor's buttons follow.
    void SetFocusCell(int row, int col);
    // -1 takes the default cell's row or column.
    void SetFocusCellDefault(int row, int col);
    // Sets a valid focus cell again; else the first shown data cell becomes the default
    // cell and the focus cell.
    void UpdateFocusCell();

    // ---- Errors ------------------------------------------------------------------------
    // Clears a valid cell's error word; an invalid cell gets one when mark is set. Framework
    // cells are recoloured and, once no cell is in error, the field's error is cleared.
    void SetCellError(int row, int col, bool valid, bool mark);
    // The header cell (0, 0): a red "X" while the grid has an error, else empty.
    void UpdateErrorMark();

    // ---- Columns -----------------------------------------------------------------------
    // Takes the column's description (replacing an old one); the column's cells get its
    // formatter.
    void SetColumnInfo(int col, std::unique_ptr<CVXBaseColumnInfo> info);
    CVXBaseColumnInfo* FindColumnInfo(int col) const;
    const CBaseFormatter* GetColumnFormatter(int col) const;
    // Deletes the grid column and the description naming that index (the others keep theirs).
    bool DeleteColumn(int col);
    // The column's message goes to the owner's message line; a column without one shows the
    // sub-editor's refusal of the first cell in error instead, when it gives one.
    void ShowColumnMessage(int col);
    // A refused text: the sub-editor's refusal message (the range the cell takes), else the
    // column's message, else the field's out-of-range message, in the owner's message line.
    void ShowRefusal(int row, int col);
    // A refusal worded by the sub-editor (a row operation or a paste it did not take) in the
    // owner's message line, until the focus cell moves.
    void ShowRefusalText(const CStr& message);

    // ---- Cells -------------------------------------------------------------------------
    // Puts the cell in place of the old one, which goes; false when the grid refuses.
    bool ReplaceCell(int row, int col, std::unique_ptr<platform::GridCell> cell);
    // A check cell (or a framework text cell with item data and text) with the old cell's
    // look. The row just after the last one is added first (within the maximum); rows
    // further on are refused.
    bool SetCheckCell(int row, int col, bool checked);
    bool SetBaseCell(int row, int col, std::intptr_t data, const CStr& text);
    // The item data of a framework cell.
    virtual void SetCellItemData(int row, int col, std::intptr_t data);
    // Every described column's cells show their values again and its header its text.
    virtual void RefreshUnits();
    // The sub-editor's ValidateCell for the data row and column; true without one.
    virtual bool ValidateCellText(int row, int col, const CStr& text);
    virtual void OnCellSelected();

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

protected:
    // A text kept in a cell: the cell's own checks decide and mark it; an accepted text is
    // refreshed from the cell's value, stored by the sub-editor and, when the cell then
    // validates, committed; else it is refused (the end of the edit shows the refusal
    // message). Header rows are always accepted.
    virtual bool AcceptCellText(int row, int col, const CStr& text);

    bool OnGridAcceptCellText(platform::GridCtrl& grid, int row, int col, const QString& text) override;
    void OnGridEndEdit(int row, int col, const QString& text) override;
    void OnGridSelChanged(int row, int col) override;
    void OnGridCheckToggled(int row, int col) override;
    // The whole paste goes to the sub-editor in data rows and columns.
    bool OnGridPaste(platform::GridCtrl& grid, const std::vector<platform::GridPasteCell>& cells) override;
    void OnGridLButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    void OnGridRButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    bool IsDataCell(int row, int col) const;
    // The sub-editor's refusal of the first data cell in error (by rows); empty when none.
    CStr FirstCellRefusal() const;
    // Adds the row just after the last one (within the sub-editor's maximum); false for a
    // row further on.
    bool MakeRow(int row);
    void SetSelectedBit(platform::GridCellId cell, bool selected);
    void UpdateButtons(bool editingAllowed);

    platform::GridCellId m_focusCell;
    platform::GridCellId m_defaultCell;
    CVXGridSubEditor* m_subEditor;
    std::vector<std::unique_ptr<CVXBaseColumnInfo>> m_columnInfos;
    bool m_rangeCheck = true;
    bool m_showsRefusal = false;  // the message line holds a refusal, not the column's message
};
