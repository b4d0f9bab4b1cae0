/*
 * Keeps a table's grid, row buttons and keyboard focus in step while rows are added, deleted or
 * cleared and while editing goes on or off. A button click checks the lock, runs a virtual row
 * operation that a derived table can override, and then has the grid field commit; where rows
 * remain they are renumbered and validated in between. Most methods take data indexes and add the
 * grid's fixed counts to reach a grid cell. Any one of m_readOnly, m_disabled and m_fieldGreyed
 * locks the table. SetupGrid must run before AddColumn, because it makes the fixed row and column
 * and measures the character width.
 */
#include "ui/fields/grid/VXGridSubEditor.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "platform/gui/grid/GridCtrl.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXBaseColumnInfo.h"
#include "ui/fields/grid/VXGridCell.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/frames/DialogFonts.h"
#include "ui/views/VXBaseView.h"

using platform::GridCell;
using platform::GridCellId;
using platform::GridCtrl;

namespace {
constexpr unsigned int kClearQuestionId = 2568;
// Why a greyed table's row buttons are greyed.
constexpr unsigned int kGreyedTableReason = 39800;
// The header of a column: centred, wrapped over its lines.
constexpr std::uint32_t kColumnTitleFormat = platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_EDITCONTROL;
// The corner cell with the error mark.
constexpr std::uint32_t kCornerFormat = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;
// What the grid's parent is told after a row was appended.
constexpr int kRowAppendedNotification = 7;
}  // namespace

// m_grid is set whether or not the view takes the field, which is why the other methods use it
// without a null test and check only GetGrid(). The unique_ptr gives up ownership only after
// AddField succeeds, so the field has one owner on either path.
CVXGridSubEditor::CVXGridSubEditor(CVXBaseView* owner, int controlId) : CSubEditor(owner) {
    auto grid = std::make_unique<CVXGridField>(controlId, this);
    m_grid = grid.get();
    // A view that refused the field (or no view) leaves it to the sub-editor.
    if (AddField(m_grid))
        grid.release();
    else
        m_ownGrid = std::move(grid);
}

// The buttons, and a grid field the view took, are not owned here, so their links to this object
// are cut before it goes. ConnectButtons is virtual, but inside a destructor this class's version
// runs: handlers registered by an override must be removed in the derived destructor.
CVXGridSubEditor::~CVXGridSubEditor() {
    ConnectButtons(false);
    m_grid->ForgetSubEditor();
}

GridCtrl* CVXGridSubEditor::GetGrid() const { return m_grid->GetGrid(); }

int CVXGridSubEditor::GetDataRowCount() const {
    const GridCtrl* grid = GetGrid();
    return grid ? grid->GetRowCount() - grid->GetFixedRowCount() : 0;
}

int CVXGridSubEditor::GetDataColumnCount() const {
    const GridCtrl* grid = GetGrid();
    return grid ? grid->GetColumnCount() - grid->GetFixedColumnCount() : 0;
}

// A maximum of 0 means no limit. With a maximum of 10, nine data rows still leave room and ten do
// not.
bool CVXGridSubEditor::AtMaximum() const { return m_maxRows > 0 && GetDataRowCount() >= m_maxRows; }

// ---- Set-up ------------------------------------------------------------------------------------

void CVXGridSubEditor::SetupGrid() {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    // The font comes first because the character width measured below, and with it the column
    // widths, depends on it. The total counts are set before the fixed ones, so that the row and
    // column exist when they become fixed.
    grid->setFont(GetDialogFont());
    grid->SetColumnCount(1);
    grid->SetFixedColumnCount(1);
    grid->SetRowCount(1);
    grid->SetFixedRowCount(1);
    m_charWidth = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('X'));
    grid->SetColumnWidth(0, m_charWidth);
    m_grid->UpdateErrorMark();
    grid->SetItemFormat(0, 0, kCornerFormat);
    grid->SetEditable(CellsEditable());
}

// The width is in characters times m_charWidth, so 12 characters of 8 pixels give 96; before
// SetupGrid m_charWidth is 0 and the column would have no width. The first column added after
// SetupGrid is grid column 1 and returns data column 0. Returns -1 without a grid.
int CVXGridSubEditor::AddColumn(const CStr& title, int widthInChars, const CStr& message) {
    GridCtrl* grid = GetGrid();
    if (!grid) return -1;
    const int col = grid->GetColumnCount();
    grid->SetColumnCount(col + 1);
    grid->SetColumnWidth(col, widthInChars * m_charWidth);
    grid->SetItemFormat(0, col, kColumnTitleFormat);
    grid->SetItemText(0, col, ToQString(title));
    if (!message.IsEmpty()) m_grid->SetColumnInfo(col, std::make_unique<CVXBaseColumnInfo>(col, title, message));
    return col - grid->GetFixedColumnCount();
}

void CVXGridSubEditor::SetColumnWidth(int gridColumn, int widthInChars) {
    if (GridCtrl* grid = GetGrid()) grid->SetColumnWidth(gridColumn, widthInChars * m_charWidth);
}

void CVXGridSubEditor::TruncateColumns(int n) {
    GridCtrl* grid = GetGrid();
    // With n = 3, one fixed column and six grid columns, columns 5 and 4 go and four stay. The
    // break matters: a refused deletion leaves the count unchanged and the loop would never end.
    while (grid && grid->GetColumnCount() > n + grid->GetFixedColumnCount())
        if (!m_grid->DeleteColumn(grid->GetColumnCount() - 1)) break;
}

void CVXGridSubEditor::SetInsertColumn(int col) {
    // Any other value is ignored and the earlier setting stays. The range is checked against the
    // present columns, so the columns have to be added before this is called.
    if (col == -2 || (col >= -1 && col < GetDataColumnCount())) m_insertColumn = col;
}

// With one fixed column, m_insertColumn 2 gives grid column 3, while -1 gives 0, which is then
// raised to 1.
int CVXGridSubEditor::InsertFocusColumn() const {
    const GridCtrl* grid = GetGrid();
    const int fixedColumns = grid ? grid->GetFixedColumnCount() : 0;
    const int col = m_insertColumn == -2 ? m_grid->GetDefaultCell().col : m_insertColumn + fixedColumns;
    // The row numbers take no focus: their row's first data cell does.
    return std::max(col, fixedColumns);
}

// ---- Row buttons -------------------------------------------------------------------------------

CVXButtonField* CVXGridSubEditor::TakeButton(CVXButtonField* button) {
    if (!button || !m_owner) return button;
    // When the view already has a field with this id, that field is used instead. The cast gives
    // null if it is not a button field, and the slot then stays empty, which the code using the
    // buttons allows for.
    if (CVXField* existing = m_owner->FindField(button->GetControlId())) return dynamic_cast<CVXButtonField*>(existing);
    if (!AddField(button)) return nullptr;
    // If the view's window already exists, the new button is attached at once.
    if (m_owner->GetWnd()) button->Attach(m_owner);
    return button;
}

void CVXGridSubEditor::SetButtons(CVXButtonField* insertButton, CVXButtonField* deleteButton,
                                  CVXButtonField* clearButton, CVXButtonField* appendButton) {
    // The old buttons must be disconnected before their pointers are overwritten, or their clicks
    // would still reach this object.
    ConnectButtons(false);
    m_insertButton = TakeButton(insertButton);
    m_deleteButton = TakeButton(deleteButton);
    m_clearButton = TakeButton(clearButton);
    m_appendButton = TakeButton(appendButton);
    ConnectButtons(true);
    UpdateButtons(false);
}

void CVXGridSubEditor::ConnectButton(CVXButtonField* button, int (CVXGridSubEditor::*handler)(zEvent*), bool connect) {
    if (!button) return;
    const auto id = static_cast<std::uint32_t>(button->GetControlId());
    // Removing first, even when connecting, keeps a repeated call from registering the handler
    // twice, which would run a row operation twice for one click.
    button->RemoveHandlers(this, kEventClick, id);
    if (connect) button->AddClickHandler(this, handler, id, id);
}

bool CVXGridSubEditor::ConnectButtons(bool connect) {
    ConnectButton(m_insertButton, &CVXGridSubEditor::OnInsertButton, connect);
    ConnectButton(m_deleteButton, &CVXGridSubEditor::OnDeleteButton, connect);
    ConnectButton(m_clearButton, &CVXGridSubEditor::OnClearButton, connect);
    ConnectButton(m_appendButton, &CVXGridSubEditor::OnAppendButton, connect);
    return true;
}

// A locked table has all four buttons off, whatever editingAllowed says. Otherwise the row limits
// decide: with a minimum of 2, Delete is on at three rows and off at two.
void CVXGridSubEditor::UpdateButtons(bool editingAllowed) {
    const auto enable = [](CVXButtonField* button, bool on) {
        if (button) button->Enable(on);
    };
    SetButtonsReason(m_fieldGreyed ? kGreyedTableReason : 0);
    if (IsLocked()) {
        for (CVXButtonField* button : {m_insertButton, m_deleteButton, m_appendButton, m_clearButton})
            enable(button, false);
        return;
    }
    const int rows = GetDataRowCount();
    const bool room = !AtMaximum();
    // Appending needs no focus cell: an emptied table must be able to grow again.
    enable(m_appendButton, room);
    if (editingAllowed) {
        enable(m_insertButton, room);
        enable(m_deleteButton, rows > m_minRows);
        enable(m_clearButton, rows > 0);
    } else {
        enable(m_insertButton, false);
        enable(m_deleteButton, false);
        // With rows present, Clear keeps its present state here, since clearing needs no focus
        // cell.
        if (rows == 0) enable(m_clearButton, false);
    }
}

void CVXGridSubEditor::SetButtonsReason(unsigned int whyText) {
    // Reason 0 gives an empty string, which removes the tool tip once the table is no longer
    // greyed. Buttons without a window are passed over.
    const QString why = whyText == 0 ? QString() : ToQString(CStr(whyText));
    for (CVXButtonField* button : {m_insertButton, m_deleteButton, m_appendButton, m_clearButton})
        if (QWidget* window = button ? button->GetWindow() : nullptr) window->setToolTip(why);
}

void CVXGridSubEditor::FinishRowChange(bool takeFocus) {
    if (takeFocus && !m_grid->HasFocus()) m_grid->SetFocus();
    // update() only schedules the repaint, so the grid is drawn after Commit has run, once control
    // is back in the event loop.
    if (GridCtrl* grid = GetGrid()) grid->viewport()->update();
    m_grid->Commit();
}

// The new row goes before the focus row and so takes over its grid index: with one header row and
// the focus on grid row 3, data row 2 is inserted and is again grid row 3. Returns 1 on every
// path, including refusals.
int CVXGridSubEditor::OnInsertButton(zEvent*) {
    GridCtrl* grid = GetGrid();
    if (!grid || IsLocked() || AtMaximum()) return 1;
    // The focus cell may be missing, so the field is asked to set one before the position is read;
    // a focus still invalid or in the header row ends the click.
    if (!grid->IsValid(m_grid->GetFocusCell())) m_grid->UpdateFocusCell();
    const GridCellId focus = m_grid->GetFocusCell();
    const int fixedRows = grid->GetFixedRowCount();
    if (!grid->IsValid(focus) || focus.row < fixedRows) return 1;
    const int row = focus.row - fixedRows;
    if (!InsertRow(row)) return 1;
    RenumberRows();
    // The focus moves to the new row only if its cells pass validation. The commit below happens
    // either way, since the row is already in the grid.
    if (ValidateRow(row)) m_grid->SetFocusCell(focus.row, InsertFocusColumn());
    FinishRowChange(true);
    return 1;
}

int CVXGridSubEditor::OnAppendButton(zEvent*) {
    GridCtrl* grid = GetGrid();
    if (!grid || IsLocked() || AtMaximum() || !AppendRow()) return 1;
    RenumberRows();
    const int last = GetDataRowCount() - 1;
    // The index is read after AppendRow, so it is the new last row. As with an insertion, an
    // invalid row does not take the focus cell but is still committed.
    if (last >= 0 && ValidateRow(last)) m_grid->SetFocusCell(last + grid->GetFixedRowCount(), InsertFocusColumn());
    FinishRowChange(true);
    grid->NotifyParent(kRowAppendedNotification);
    return 1;
}

// The focus is copied before the deletion, because its old row is needed afterwards to place the
// new focus. At or below the minimum row count the click does nothing.
int CVXGridSubEditor::OnDeleteButton(zEvent*) {
    GridCtrl* grid = GetGrid();
    if (!grid || IsLocked() || GetDataRowCount() <= m_minRows) return 1;
    const GridCellId focus = m_grid->GetFocusCell();
    const int fixedRows = grid->GetFixedRowCount();
    if (!grid->IsValid(focus) || focus.row < fixedRows) return 1;
    if (!DeleteRow(focus.row - fixedRows)) return 1;
    if (grid->GetRowCount() <= fixedRows) {
        // Only the header is left: the errors went with the rows, and the deletion is still
        // a change of the data that must reach the document.
        m_grid->UpdateErrorMark();
        m_grid->UpdateFocusCell();
        if (m_owner) m_owner->OnFieldErrorCleared(m_grid);
        m_grid->Commit();
        return 1;
    }
    RenumberRows();
    const bool valid = ValidateAll();
    m_grid->UpdateErrorMark();
    if (valid) {
        // After the last row is deleted the old focus index is one too high: with a header and
        // five data rows, deleting grid row 5 leaves rows 0 to 4, and min(5, 4) selects row 4.
        m_grid->SetFocusCell(std::min(focus.row, grid->GetRowCount() - 1), focus.col);
        if (m_owner) m_owner->OnFieldErrorCleared(m_grid);
    }
    FinishRowChange(true);
    return 1;
}

int CVXGridSubEditor::OnClearButton(zEvent*) {
    if (IsLocked()) return 1;
    CLogMessage question;
    question.AskYesNoDefaultNo(kClearQuestionId);
    if (!question.IsYes()) return 1;
    // The focus is reset while the rows still exist, before ClearAll removes them. ClearAll is
    // virtual and may leave or add rows, so the row count is read again before the grid takes the
    // keyboard focus.
    m_grid->SetFocusCellDefault(-1, -1);
    ClearAll();
    m_grid->Commit();
    const GridCtrl* grid = GetGrid();
    if (grid && grid->GetRowCount() > grid->GetFixedRowCount() && !m_grid->HasFocus()) m_grid->SetFocus();
    return 1;
}

// ---- Rows ----------------------------------------------------------------------------------------

void CVXGridSubEditor::SetRowCount(int n) {
    GridCtrl* grid = GetGrid();
    if (!grid || n <= 0) return;
    // The request is cut to the room left: with a maximum of 10 and 8 rows, asking for 5 adds 2.
    // The inner max keeps n from going negative when the table already exceeds a maximum lowered
    // later.
    if (m_maxRows > 0) n = std::min(n, std::max(m_maxRows - GetDataRowCount(), 0));
    grid->SetRowCount(grid->GetRowCount() + n);
    RenumberRows();
    UpdateButtons(grid->IsValid(m_grid->GetFocusCell()));
}

int CVXGridSubEditor::InsertRowAt(int n) {
    GridCtrl* grid = GetGrid();
    if (!grid) return -2;
    const int row = grid->InsertRow(QString(), n + grid->GetFixedRowCount());
    return row < 0 ? -2 : row - grid->GetFixedRowCount();
}

bool CVXGridSubEditor::InsertRow(int row) { return InsertRowAt(row) >= 0; }

bool CVXGridSubEditor::AppendRow() {
    GridCtrl* grid = GetGrid();
    // Index 0 is the header row, so only a result above 0 counts as an appended data row.
    return grid && grid->InsertRow() > 0;
}

bool CVXGridSubEditor::DeleteRow(int row) {
    GridCtrl* grid = GetGrid();
    return grid && grid->DeleteRow(row + grid->GetFixedRowCount());
}

void CVXGridSubEditor::ClearAll() { ClearGrid(); }

void CVXGridSubEditor::ClearGrid() {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    grid->DeleteNonFixedRows();
    // Removes rows the call above may have left, always at index 1 so that the header stays. It
    // stops when the grid refuses a deletion.
    while (grid->GetRowCount() > 1 && grid->DeleteRow(1)) {
    }
    if (m_owner) m_owner->OnFieldErrorCleared(m_grid);
    m_grid->UpdateErrorMark();
    m_grid->UpdateFocusCell();
    m_grid->SetFocusCellDefault(-1, -1);
}

void CVXGridSubEditor::SetRowNumber(int row) {
    GridCtrl* grid = GetGrid();
    if (!grid || grid->GetFixedColumnCount() == 0) return;
    grid->SetItemText(row + grid->GetFixedRowCount(), 0, QString::asprintf("%5d", row + 1));
}

void CVXGridSubEditor::RenumberRows() {
    // Numbers come from the position alone, so the whole column is rewritten: after an insertion
    // or deletion each later row has a new number.
    for (int row = 0; row < GetDataRowCount(); ++row) SetRowNumber(row);
}

// ---- Cells ---------------------------------------------------------------------------------------

CStr CVXGridSubEditor::GetCellText(int row, int col) const {
    const GridCtrl* grid = GetGrid();
    if (!grid) return CStr();
    return FromQString(grid->GetItemText(row + grid->GetFixedRowCount(), col + grid->GetFixedColumnCount()));
}

int CVXGridSubEditor::GetFocusRow() const {
    GridCtrl* grid = GetGrid();
    if (!grid) return -1;
    // UpdateFocusCell can change the grid's focus, so the cell is read again afterwards. The
    // result is -1 if there is still no valid cell.
    if (!grid->IsValid(grid->GetFocusCell())) m_grid->UpdateFocusCell();
    const GridCellId focus = grid->GetFocusCell();
    return grid->IsValid(focus) ? focus.row - grid->GetFixedRowCount() : -1;
}

int CVXGridSubEditor::GetFocusColumn() const {
    GridCtrl* grid = GetGrid();
    if (!grid) return -1;
    if (!grid->IsValid(grid->GetFocusCell())) m_grid->UpdateFocusCell();
    const GridCellId focus = grid->GetFocusCell();
    return grid->IsValid(focus) ? focus.col - grid->GetFixedColumnCount() : -1;
}

bool CVXGridSubEditor::GetCheck(int row, int col) const {
    const GridCtrl* grid = GetGrid();
    return grid && grid->GetCheck(row + grid->GetFixedRowCount(), col + grid->GetFixedColumnCount());
}

void CVXGridSubEditor::SetCheck(int row, int col, bool checked) {
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    const int gridRow = row + grid->GetFixedRowCount();
    // With a header and three data rows, data row 3 is grid row 4, equal to the row count, so one
    // row is added first. An unchanged count means that no row was added.
    if (gridRow == grid->GetRowCount()) {
        SetRowCount(1);
        if (gridRow == grid->GetRowCount()) return;  // at the maximum
    }
    m_grid->SetCheckCell(gridRow, col + grid->GetFixedColumnCount(), checked);
}

void CVXGridSubEditor::SetCellReadOnlyLook(int gridRow, int gridCol, bool readOnly) {
    GridCtrl* grid = GetGrid();
    GridCell* cell = grid ? grid->GetCell(gridRow, gridCol) : nullptr;
    if (!cell || grid->IsCellFixed(gridRow, gridCol)) return;
    const std::uint32_t state = cell->GetState();
    // Only the read-only bit changes and the cell's other state flags are kept. It is set before
    // the colour, so that ApplyStateColour works from the new state.
    cell->SetState(readOnly ? state | platform::GVIS_READONLY : state & ~platform::GVIS_READONLY);
    if (CVXGridCellPart* part = AsVXCell(cell))
        part->ApplyStateColour();
    else
        cell->SetBackColour(readOnly ? ReadOnlyCellColour() : QColor());
    grid->RedrawCell(gridRow, gridCol);
}

void CVXGridSubEditor::SetColumnReadOnly(int col) {
    const GridCtrl* grid = GetGrid();
    if (!grid) return;
    for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row)
        SetCellReadOnlyLook(row, col + grid->GetFixedColumnCount(), true);
}

void CVXGridSubEditor::SetColumnEditable(int col) {
    const GridCtrl* grid = GetGrid();
    if (!grid) return;
    for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row)
        SetCellReadOnlyLook(row, col + grid->GetFixedColumnCount(), false);
}

void CVXGridSubEditor::SetCellReadOnly(int row, int col) {
    if (const GridCtrl* grid = GetGrid())
        SetCellReadOnlyLook(row + grid->GetFixedRowCount(), col + grid->GetFixedColumnCount(), true);
}

void CVXGridSubEditor::SetCellEditable(int row, int col) {
    if (const GridCtrl* grid = GetGrid())
        SetCellReadOnlyLook(row + grid->GetFixedRowCount(), col + grid->GetFixedColumnCount(), false);
}

// ---- Read-only and enabling --------------------------------------------------------------------

void CVXGridSubEditor::SetReadOnly(bool readOnly) {
    // The flag and the grid's editing are set before ApplyReadOnly, which reads IsEditable() to
    // choose the cells' look. The buttons come last because IsLocked() reads both flags.
    m_disabled = readOnly;
    if (GridCtrl* grid = GetGrid()) grid->SetEditable(CellsEditable());
    ApplyReadOnly(readOnly);
    UpdateButtons(true);
}

// Changes the cells only; the callers switch the grid's editing and the buttons. m_readOnly is set
// before ValidateAll because ValidateCellAt reads it: going read-only accepts every cell and so
// clears its error, and coming back checks the texts again.
void CVXGridSubEditor::ApplyReadOnly(bool readOnly) {
    if (readOnly != m_readOnly) {
        m_readOnly = readOnly;
        ValidateAll();
    }
    const GridCtrl* grid = GetGrid();
    if (!grid) return;
    const bool cellsReadOnly = readOnly || !grid->IsEditable();
    for (int col = 0; col < GetDataColumnCount(); ++col) {
        if (cellsReadOnly)
            SetColumnReadOnly(col);
        else
            SetColumnEditable(col);
    }
}

void CVXGridSubEditor::EnableAll() {
    m_disabled = false;
    // A greyed field keeps editing off even here, and ApplyReadOnly then leaves the cells with
    // their read-only look.
    if (GridCtrl* grid = GetGrid()) grid->SetEditable(CellsEditable());
    ApplyReadOnly(false);
    UpdateButtons(true);
}

void CVXGridSubEditor::DisableAll() {
    m_disabled = true;
    if (GridCtrl* grid = GetGrid()) grid->SetEditable(false);
    ApplyReadOnly(true);
    UpdateButtons(true);
}

void CVXGridSubEditor::OnFieldEnabled(bool enabled) {
    // Only a real change goes on. m_readOnly and m_disabled are left alone, so enabling the field
    // again does not unlock a table that was disabled by itself.
    if (m_fieldGreyed == !enabled) return;
    m_fieldGreyed = !enabled;
    GridCtrl* grid = GetGrid();
    if (!grid) return;
    grid->SetEditable(CellsEditable());
    UpdateButtons(grid->IsValid(m_grid->GetFocusCell()));
}

// ---- Validation and the table's hooks ------------------------------------------------------------

bool CVXGridSubEditor::ValidateCellAt(int row, int col) {
    GridCtrl* grid = GetGrid();
    if (!grid) return false;
    const int gridRow = row + grid->GetFixedRowCount();
    const int gridCol = col + grid->GetFixedColumnCount();
    GridCell* cell = grid->GetCell(gridRow, gridCol);
    if (!cell || grid->IsCellFixed(gridRow, gridCol)) return false;
    bool valid = true;
    if (!m_readOnly) {
        const CStr text = FromQString(cell->GetText());
        CVXGridCellPart* part = AsVXCell(cell);
        // The cell's own check runs first, and a text it refuses never reaches the table's
        // ValidateCell. A cell without a CVXGridCellPart is judged by the table alone.
        valid = (!part || part->ValidateText(*grid, gridRow, gridCol, text)) && ValidateCell(row, col, text);
    }
    m_grid->SetCellError(gridRow, gridCol, valid, true);
    return valid;
}

bool CVXGridSubEditor::ValidateRow(int row) {
    bool valid = true;
    for (int col = 0; col < GetDataColumnCount(); ++col)
        if (!ValidateCellAt(row, col)) valid = false;  // every cell is marked
    return valid;
}

bool CVXGridSubEditor::ValidateAll() {
    // Rows after the first invalid one are not checked, so they keep the marks they had.
    for (int row = 0; row < GetDataRowCount(); ++row)
        if (!ValidateRow(row)) return false;
    return true;
}

bool CVXGridSubEditor::ValidateCell(int, int, const CStr&) { return true; }

void CVXGridSubEditor::StoreCell(int, int, const CStr&) {}

bool CVXGridSubEditor::PasteCells(const std::vector<SPastedCell>&) { return false; }

CStr CVXGridSubEditor::GetRefusalMessage(int, int) const { return CStr(); }

bool CVXGridSubEditor::OnUnitsChanged(const CUnitsType*) { return false; }

void CVXGridSubEditor::OnComboCellSelected(int, int) {}

void CVXGridSubEditor::OnCellSelected() {}

void CVXGridSubEditor::OnRightButtonDown(Qt::KeyboardModifiers, const QPoint&) {}
