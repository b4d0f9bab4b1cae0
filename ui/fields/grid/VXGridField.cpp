/*
 * Connects a grid control to a sub-editor that holds the table's data. A kept text passes through
 * AcceptCellText, which marks the cell, stores and validates the text, commits it and reports to
 * the owner; OnGridEndEdit then settles which message is shown. The cells' error words are the
 * source of the grid's error state, while m_message and m_showsRefusal track the message line. The
 * column descriptions own the formatters that cells refer to, so cells must be given another
 * formatter before a description goes. Attach must succeed first, as most operations do nothing
 * without a grid.
 */
#include "ui/fields/grid/VXGridField.h"

#include <QColor>
#include <algorithm>

#include "core/gui/QtText.h"
#include "platform/gui/grid/GridAdapter.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/fields/FieldOwner.h"
#include "ui/fields/grid/PasteLeftOut.h"
#include "ui/fields/grid/VXBaseColumnInfo.h"
#include "ui/fields/grid/VXGridCell.h"
#include "ui/fields/grid/VXGridSubEditor.h"

using platform::GridCell;
using platform::GridCellId;
using platform::GridCtrl;

namespace {
const QString kErrorMark = QStringLiteral("X");
}

CVXGridField::CVXGridField(int controlId, CVXGridSubEditor* owner) : CVXField(controlId), m_subEditor(owner) {}

CVXGridField::~CVXGridField() {
    // The grid may outlive the field: its cells must not keep the descriptions' formatters.
    if (GridCtrl* grid = GetGrid()) {
        // The descriptions are members and are destroyed after this body, so the formatters still
        // exist while the cells let go of them.
        for (int row = 0; row < grid->GetRowCount(); ++row)
            for (int col = 0; col < grid->GetColumnCount(); ++col)
                if (CVXGridCellPart* cell = AsVXCell(grid->GetCell(row, col))) cell->SetFormatter(nullptr);
    }
}

GridCtrl* CVXGridField::GetGrid() const { return qobject_cast<GridCtrl*>(GetWindow()); }

bool CVXGridField::Attach(IFieldOwner* owner) {
    // A repeated call stops here, so the sub-editor does not set up the grid and its columns
    // twice.
    if (GetGrid()) return true;
    if (!CVXField::Attach(owner)) return false;
    // An id of 0 names no control, so such a field cannot attach.
    auto* grid = qobject_cast<GridCtrl*>(m_controlId != 0 ? m_owner->GetDlgItem(m_controlId) : nullptr);
    if (!grid) return false;
    platform::IControlListener* listener = this;
    SubclassWindow(std::make_unique<platform::GridAdapter>(grid, listener, this));
    ApplyState();
    if (m_subEditor) {
        m_subEditor->SetupGrid();
        m_subEditor->InitGrid();
    }
    return true;
}

// False without a grid or for a cell outside it, so callers can pass a focus cell that was never
// set or whose row is gone.
bool CVXGridField::IsDataCell(int row, int col) const {
    const GridCtrl* grid = GetGrid();
    return grid && grid->IsValid(row, col) && !grid->IsCellFixed(row, col);
}

void CVXGridField::UpdateButtons(bool editingAllowed) {
    if (m_subEditor) m_subEditor->UpdateButtons(editingAllowed);
}

// ---- Errors --------------------------------------------------------------------------------

bool CVXGridField::HasError() const {
    // The state is read from the cells at each call rather than kept in a flag, so it cannot lag
    // behind them; the price is a scan of the data cells that ends at the first error. Before a
    // grid is attached the base class answers.
    const GridCtrl* grid = GetGrid();
    if (!grid) return CVXField::HasError();
    for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row)
        for (int col = grid->GetFixedColumnCount(); col < grid->GetColumnCount(); ++col)
            if (grid->GetItemError(row, col) != 0) return true;
    return false;
}

void CVXGridField::SetCellError(int row, int col, bool valid, bool mark) {
    GridCtrl* grid = GetGrid();
    GridCell* cell = grid ? grid->GetCell(row, col) : nullptr;
    if (!cell) return;
    // A more precise code is kept: a cell whose own check has set 2 stays at 2, and a cell still
    // at 0 gets the general 1. An invalid cell without mark keeps its word as it is.
    if (valid)
        cell->SetError(0);
    else if (mark && cell->GetError() == 0)
        cell->SetError(1);
    if (CVXGridCellPart* part = AsVXCell(cell)) {
        part->ApplyStateColour();
        grid->RedrawCell(row, col);
        // Runs after the word was cleared, so HasError sees the other cells alone; one remaining
        // error keeps the field's error standing.
        if (valid && !HasError()) CVXField::SetErrorState(true, kNoError, false);
    }
    UpdateErrorMark();
}

void CVXGridField::UpdateErrorMark() {
    GridCtrl* grid = GetGrid();
    // Without both a fixed row and a fixed column, cell (0, 0) is not a free corner and writing
    // the mark would overwrite its text.
    if (!grid || grid->GetFixedRowCount() == 0 || grid->GetFixedColumnCount() == 0) return;
    const bool error = HasError();
    grid->SetItemText(0, 0, error ? kErrorMark : QString());
    grid->SetItemFgColour(0, 0, error ? QColor(255, 0, 0) : QColor());
}

void CVXGridField::NotifyOwnerModified() {
    if (!m_owner) return;
    m_owner->SetModified(true);
    // This reports the whole grid, not the cell just edited: a good text in one cell still leads
    // to OnFieldError while another cell is in error.
    if (HasError())
        m_owner->OnFieldError(this);
    else
        m_owner->OnFieldErrorCleared(this);
}

bool CVXGridField::Commit() {
    // A failed base commit sends no event, so listeners hear of completed commits alone.
    if (!CVXField::Commit()) return false;
    Fire(GetWindow(), kEventCommit, static_cast<std::uint32_t>(m_controlId));
    return true;
}

// ---- Editing a cell --------------------------------------------------------------------------

bool CVXGridField::OnGridAcceptCellText(GridCtrl&, int row, int col, const QString& text) {
    return AcceptCellText(row, col, FromQString(text));
}

bool CVXGridField::AcceptCellText(int row, int col, const CStr& text) {
    GridCtrl* grid = GetGrid();
    // Fixed rows hold headings, not data: their text is accepted without a check, a store or a
    // commit.
    if (!grid || row < grid->GetFixedRowCount()) return true;
    bool accepted = grid->AcceptsCellText(row, col, ToQString(text));
    // The mark is set before the sub-editor is involved, so a refused text is red and never
    // reaches StoreCell.
    SetCellError(row, col, accepted, true);
    if (accepted && m_subEditor) {
        // The refresh comes before the store, so what the sub-editor receives is the text the cell
        // shows for its value, which may differ from what was typed.
        if (CVXGridCellPart* cell = AsVXCell(grid->GetCell(row, col))) cell->RefreshFromValue();
        grid->RedrawCell(row, col);
        const int dataRow = row - grid->GetFixedRowCount();
        const int dataCol = col - grid->GetFixedColumnCount();
        m_subEditor->StoreCell(dataRow, dataCol, FromQString(grid->GetItemText(row, col)));
        // A text the table refuses is refused as the cell's own refusals are.
        accepted = m_subEditor && m_subEditor->ValidateCellAt(dataRow, dataCol);
        if (accepted) Commit();
    }
    // Called for refused texts too, and after the commit, so the owner hears of the error state
    // that results from all the steps above.
    NotifyOwnerModified();
    return accepted;
}

void CVXGridField::ShowRefusal(int row, int col) {
    const GridCtrl* grid = GetGrid();
    if (!grid) return;
    CStr message;
    // Two ways of counting meet here: the sub-editor takes data coordinates, the descriptions are
    // found by grid column. With one fixed row and one fixed column, grid cell (3, 2) asks the
    // sub-editor about (2, 1) but looks up description 2.
    if (m_subEditor)
        message = m_subEditor->GetRefusalMessage(row - grid->GetFixedRowCount(), col - grid->GetFixedColumnCount());
    if (message.IsEmpty())
        if (const CVXBaseColumnInfo* info = FindColumnInfo(col)) message = info->GetMessageText();
    if (message.IsEmpty()) message = CStr(ErrorMessageId(kErrorRange));
    ShowRefusalText(message);
}

void CVXGridField::ShowRefusalText(const CStr& message) {
    // The text is kept as well as shown, because OnGridPaste reads it back to build a longer
    // message. The flag lets OnGridEndEdit replace the refusal once a text is taken.
    m_message = message;
    m_showsRefusal = true;
    if (m_owner) m_owner->ShowMessage(m_message);
}

bool CVXGridField::OnGridPaste(GridCtrl& grid, const std::vector<platform::GridPasteCell>& cells) {
    if (!m_subEditor) return false;
    // A locked table takes no paste, whatever path the paste came by: taken here, and ignored.
    if (m_subEditor->IsLocked()) return true;
    std::vector<SPastedCell> pasted;
    pasted.reserve(cells.size());
    // Rows and columns become data coordinates; an entry that fits no column gets column -1. The
    // order is kept, so pasted[i] and cells[i] describe the same entry.
    for (const platform::GridPasteCell& cell : cells)
        pasted.push_back({cell.row - grid.GetFixedRowCount(), cell.fits ? cell.col - grid.GetFixedColumnCount() : -1,
                          FromQString(cell.text), cell.line, cell.part, cell.fits});
    // The sub-editor may take the paste as a whole; the cell-by-cell way below is used when it
    // declines.
    if (m_subEditor->PasteCells(pasted)) return true;
    // Cell by cell, as typed; what no cell took (no column, no row, a cell that takes no
    // text) is named, after the refusal of a cell that refused its text.
    const platform::GridPasteCell* refused = nullptr;
    // These point into pasted, which must not grow from here on.
    std::vector<const SPastedCell*> left;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const platform::GridPasteCell& cell = cells[i];
        if (!cell.fits || cell.row >= grid.GetRowCount()) {
            left.push_back(&pasted[i]);
            continue;
        }
        // A refusal does not stop the paste: the remaining cells are still tried, and the first
        // refused one is remembered for the message.
        if (!grid.KeepCellText({cell.row, cell.col}, cell.text, true) && !refused) refused = &cell;
    }
    if (!left.empty()) {
        CStr message = PasteLeftOutText(left);
        // ShowRefusal leaves its wording in m_message, which is then put in front of the list of
        // left-out entries; the joined text replaces it in the message line.
        if (refused) {
            ShowRefusal(refused->row, refused->col);
            message = m_message + CStr(L" ") + message;
        }
        ShowRefusalText(message);
    }
    return true;
}

void CVXGridField::OnGridEndEdit(int row, int col, const QString& text) {
    GridCtrl* grid = GetGrid();
    GridCell* cell = grid ? grid->GetCell(row, col) : nullptr;
    // Plain kit cells and missing cells end here, as they carry no framework error handling.
    if (!AsVXCell(cell)) return;
    if (cell->GetError() == 0) {
        // A taken text: the column's own message replaces a refusal shown before.
        if (m_showsRefusal) ShowColumnMessage(col);
        return;
    }
    // The refused text stays in sight, so the user sees what to mend, and what it may be.
    if (cell->GetText() != text) {
        cell->SetText(text);
        grid->RedrawCell(row, col);
    }
    ShowRefusal(row, col);
}

void CVXGridField::OnGridCheckToggled(int row, int col) {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    // The owner is told and the change committed before the toggle event goes out, so a listener
    // to the event finds both done.
    NotifyOwnerModified();
    Commit();
    Fire(GetWindow(), kEventCheckToggled, static_cast<std::uint32_t>(m_controlId), row - grid->GetFixedRowCount(),
         col - grid->GetFixedColumnCount());
}

// ---- Focus -------------------------------------------------------------------------------------

void CVXGridField::SetSelectedBit(GridCellId cell, bool selected) {
    GridCtrl* grid = GetGrid();
    if (!grid || !grid->IsValid(cell)) return;
    const std::uint32_t state = grid->GetItemState(cell.row, cell.col);
    const std::uint32_t next = selected ? state | platform::GVIS_SELECTED : state & ~platform::GVIS_SELECTED;
    // The state is written when the bit really changes, which spares the grid needless updates.
    if (next != state) grid->SetItemState(cell.row, cell.col, next);
}

void CVXGridField::SetFocusCell(int row, int col) {
    GridCtrl* grid = GetGrid();
    if (!grid) {
        // The wish is remembered, and OnSetFocus or UpdateFocusCell can apply it once a grid is
        // there.
        m_focusCell = {row, col};
        return;
    }
    const GridCellId target{row, col};
    // The old cell loses its mark first; otherwise two cells would look selected after a move.
    if (m_focusCell != target) SetSelectedBit(m_focusCell, false);
    grid->SetFocusCell(row, col);
    // Read back from the grid, so m_focusCell follows the cell the grid reports and not merely the
    // one asked for.
    m_focusCell = grid->GetFocusCell();
    const bool valid = grid->IsValid(m_focusCell);
    if (valid) {
        grid->EnsureVisible(m_focusCell.row, m_focusCell.col);
        const bool focused = HasFocus();
        SetSelectedBit(m_focusCell, focused);
        if (focused) ShowColumnMessage(m_focusCell.col);
    }
    UpdateButtons(valid);
}

void CVXGridField::SetFocusCellDefault(int row, int col) {
    // Row and column fall back separately: with default cell (1, 1), the call (-1, 3) goes to (1,
    // 3).
    SetFocusCell(row == -1 ? m_defaultCell.row : row, col == -1 ? m_defaultCell.col : col);
}

void CVXGridField::UpdateFocusCell() {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    // A focus cell can stop being a data cell when rows are removed: with focus in row 5 and rows
    // 0 to 4 left, the first data cell in view takes over. If there is none, the focus cell is
    // reset and the buttons are told that editing is not possible.
    if (IsDataCell(m_focusCell.row, m_focusCell.col)) {
        SetFocusCell(m_focusCell.row, m_focusCell.col);
        return;
    }
    m_defaultCell = grid->GetTopLeftNonFixedCell();
    const bool valid = grid->IsValid(m_defaultCell);
    if (valid)
        SetFocusCell(m_defaultCell.row, m_defaultCell.col);
    else
        m_focusCell = {};
    UpdateButtons(valid);
}

void CVXGridField::Enable(bool enable) {
    CVXField::Enable(enable);
    if (m_subEditor) m_subEditor->OnFieldEnabled(enable);
}

void CVXGridField::OnSetFocus(QWidget* losing) {
    CVXField::OnSetFocus(losing);
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    // The field's own focus cell comes first, then the grid's, then the default cell.
    if (!IsDataCell(m_focusCell.row, m_focusCell.col)) {
        const GridCellId current = grid->GetFocusCell();
        if (IsDataCell(current.row, current.col))
            m_focusCell = current;
        else
            UpdateFocusCell();
    }
    // Needed even when the cell is unchanged, because SetFocusCell marks it and shows its message
    // while the grid has the focus.
    SetFocusCell(m_focusCell.row, m_focusCell.col);
}

void CVXGridField::OnKillFocus(QWidget* gaining) {
    CVXField::OnKillFocus(gaining);
    // m_focusCell is kept, so the next OnSetFocus returns to the same cell; the selected mark
    // alone is taken off. The buttons remain usable for a data cell although the grid has lost the
    // focus.
    if (IsDataCell(m_focusCell.row, m_focusCell.col)) {
        UpdateButtons(true);
        SetSelectedBit(m_focusCell, false);
    } else {
        UpdateButtons(false);
    }
}

void CVXGridField::OnGridSelChanged(int row, int col) {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    SetFocusCell(row, col);
    GridCell* cell = grid->GetCell(row, col);
    if (m_subEditor && dynamic_cast<CVXGridCellCombo*>(cell))
        m_subEditor->OnComboCellSelected(row - grid->GetFixedRowCount(), col - grid->GetFixedColumnCount());
    OnCellSelected();
    // SetFocusCell shows the message only while the grid has the focus; this call covers a
    // selection made without it.
    ShowColumnMessage(col);
}

void CVXGridField::OnCellSelected() {
    if (m_subEditor) m_subEditor->OnCellSelected();
}

void CVXGridField::OnGridLButtonDown(Qt::KeyboardModifiers, const QPoint& point) {
    GridCtrl* grid = GetGrid();
    if (!grid || !grid->IsEditable()) return;
    const GridCellId cell = grid->GetCellFromPt(point);
    if (IsDataCell(cell.row, cell.col)) SetFocusCell(cell.row, cell.col);
}

void CVXGridField::OnGridRButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) {
    GridCtrl* grid = GetGrid();
    if (grid && grid->IsEditable() && m_subEditor) m_subEditor->OnRightButtonDown(modifiers, point);
}

// ---- Columns -----------------------------------------------------------------------------------

void CVXGridField::SetColumnInfo(int col, std::unique_ptr<CVXBaseColumnInfo> info) {
    // The col passed in must equal the description's own column: the cells are found by col, but
    // later lookups go by GetColumn.
    if (!info) return;
    // The cells take the new formatter before an old description (and its formatter) goes.
    if (GridCtrl* grid = GetGrid(); grid && info->GetFormatter()) {
        for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row)
            if (CVXGridCellPart* cell = AsVXCell(grid->GetCell(row, col))) cell->SetFormatter(info->GetFormatter());
    }
    const auto old = std::find_if(m_columnInfos.begin(), m_columnInfos.end(),
                                  [col](const auto& entry) { return entry->GetColumn() == col; });
    // Replacing destroys the old description and its formatter. Descriptions are held by pointer,
    // so growth of the vector does not move the formatters that cells refer to.
    if (old != m_columnInfos.end())
        *old = std::move(info);
    else
        m_columnInfos.push_back(std::move(info));
}

// Null when the column has no description. The field keeps ownership, and the result is invalid
// once SetColumnInfo replaces the description or DeleteColumn removes it.
CVXBaseColumnInfo* CVXGridField::FindColumnInfo(int col) const {
    for (const auto& info : m_columnInfos)
        if (info->GetColumn() == col) return info.get();
    return nullptr;
}

const CBaseFormatter* CVXGridField::GetColumnFormatter(int col) const {
    const CVXBaseColumnInfo* info = FindColumnInfo(col);
    return info ? info->GetFormatter() : nullptr;
}

bool CVXGridField::DeleteColumn(int col) {
    GridCtrl* grid = GetGrid();
    if (!grid || !grid->DeleteColumn(col)) return false;
    // Done after the grid has dropped the column, so a refusal by the grid leaves the description
    // and its formatter in place.
    std::erase_if(m_columnInfos, [col](const auto& info) { return info->GetColumn() == col; });
    return true;
}

void CVXGridField::ShowColumnMessage(int col) {
    const CVXBaseColumnInfo* info = FindColumnInfo(col);
    m_message = info ? info->GetMessageText() : CStr();
    m_showsRefusal = false;
    // A column with no word of its own leaves the line to a cell still in error, where the
    // table says why it refuses it: the user moved on, but the message keeps naming the entry.
    if (m_message.IsEmpty()) {
        // The flag follows the fallback's result, so a refusal found here is treated like one
        // shown by ShowRefusalText.
        m_message = FirstCellRefusal();
        m_showsRefusal = !m_message.IsEmpty();
    }
    if (m_owner) m_owner->ShowMessage(m_message);
}

CStr CVXGridField::FirstCellRefusal() const {
    const GridCtrl* grid = GetGrid();
    if (!grid || !m_subEditor) return CStr();
    // A cell in error for which the sub-editor has no words is passed over, and the search goes on
    // to the next one.
    for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row)
        for (int col = grid->GetFixedColumnCount(); col < grid->GetColumnCount(); ++col)
            if (grid->GetItemError(row, col) != 0)
                if (CStr refusal = m_subEditor->GetRefusalMessage(row - grid->GetFixedRowCount(),
                                                                  col - grid->GetFixedColumnCount());
                    !refusal.IsEmpty())
                    return refusal;
    return CStr();
}

// ---- Cells ------------------------------------------------------------------------------------

bool CVXGridField::ReplaceCell(int row, int col, std::unique_ptr<GridCell> cell) {
    GridCtrl* grid = GetGrid();
    return grid && grid->ReplaceCell(row, col, std::move(cell));
}

bool CVXGridField::MakeRow(int row) {
    GridCtrl* grid = GetGrid();
    if (!grid) return false;
    const int maxRows = m_subEditor ? m_subEditor->GetMaxRows() : 0;
    // A maximum of 0 means no limit. With one fixed row and four rows in all there are 3 data
    // rows: a maximum of 4 lets row 4 be added, a maximum of 3 does not. Rows that already exist
    // are accepted whatever the maximum.
    const bool room = maxRows == 0 || grid->GetRowCount() - grid->GetFixedRowCount() < maxRows;
    if (row == grid->GetRowCount() && room) grid->SetRowCount(row + 1);
    return row < grid->GetRowCount();
}

bool CVXGridField::SetCheckCell(int row, int col, bool checked) {
    GridCtrl* grid = GetGrid();
    // MakeRow also fails without a grid, so grid is not null past this line.
    if (!MakeRow(row)) return false;
    const GridCell* old = grid->GetCell(row, col);
    if (!old) return false;
    // An existing check cell is kept and just gets the new state; other kinds are replaced.
    if (old->GetKind() == GridCell::Kind::Check) return grid->SetCheck(row, col, checked);
    auto cell = std::make_unique<platform::GridCellCheck>();
    cell->CopyLook(*old);
    cell->SetCheck(checked);
    return grid->ReplaceCell(row, col, std::move(cell));
}

bool CVXGridField::SetBaseCell(int row, int col, std::intptr_t data, const CStr& text) {
    GridCtrl* grid = GetGrid();
    if (!MakeRow(row)) return false;
    const GridCell* old = grid->GetCell(row, col);
    if (!old) return false;
    auto cell = std::make_unique<CVXBaseGridCell>();
    // The look is copied while the old cell still exists, since ReplaceCell puts an end to it.
    cell->CopyLook(*old);
    cell->SetData(data);
    cell->SetText(ToQString(text));
    return grid->ReplaceCell(row, col, std::move(cell));
}

void CVXGridField::SetCellItemData(int row, int col, std::intptr_t data) {
    GridCtrl* grid = GetGrid();
    if (grid && AsVXCell(grid->GetCell(row, col))) grid->SetItemData(row, col, data);
}

bool CVXGridField::ValidateCellText(int row, int col, const CStr& text) {
    GridCtrl* grid = GetGrid();
    if (!m_subEditor || !grid) return true;
    return m_subEditor->ValidateCell(row - grid->GetFixedRowCount(), col - grid->GetFixedColumnCount(), text);
}

// ---- Units ------------------------------------------------------------------------------------

void CVXGridField::RefreshUnits() {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    // Taken before the refresh, which can clear errors, so that the change from error to no error
    // can be reported below.
    const bool hadError = HasError();
    grid->SetRedraw(false);
    for (const auto& info : m_columnInfos) {
        const int col = info->GetColumn();
        // A description can name a column the grid no longer has, since DeleteColumn does not
        // renumber the others.
        if (col < 0 || col >= grid->GetColumnCount()) continue;
        for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row)
            if (CVXGridCellPart* cell = AsVXCell(grid->GetCell(row, col))) cell->RefreshFromValue();
        if (grid->GetFixedRowCount() > 0) grid->SetItemText(0, col, ToQString(info->GetHeaderText()));
    }
    grid->SetRedraw(true);
    UpdateErrorMark();
    // A typed text in error gives way to the value it could not replace.
    if (hadError && !HasError() && m_owner) m_owner->OnFieldErrorCleared(this);
    // Limited to the owner's current field, so a change of units does not overwrite the message of
    // another field.
    if (m_owner && m_owner->GetCurrentField() == this && IsDataCell(m_focusCell.row, m_focusCell.col))
        ShowColumnMessage(m_focusCell.col);
}

void CVXGridField::OnUnitChanged(const CUnitsType& type, std::uint16_t) {
    // A sub-editor that returns true has dealt with the change itself, and the cells are then not
    // refreshed here. OnUnitsChanged asks the same with a null type, as it has no single type to
    // name.
    if (!m_subEditor || !m_subEditor->OnUnitsChanged(&type)) RefreshUnits();
}

void CVXGridField::OnUnitsChanged() {
    if (!m_subEditor || !m_subEditor->OnUnitsChanged(nullptr)) RefreshUnits();
}
