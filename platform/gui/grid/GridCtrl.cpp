/*
 * Shows a model of cells in a QTableView whose two headers and corner button stand for the fixed
 * row and columns, and keeps its own focus cell and editing session instead of the view's. Rows
 * and columns are counted with the fixed ones included, so a view section is the grid's number
 * less the fixed count. Keys, clicks and pastes lead to MoveFocusByUser, OpenEditor or
 * KeepCellText, which tell the listener; the plain setters change cells without telling it.
 * Listener calls may reshape the grid or open another edit, so code that runs after one looks at
 * the state again or compares the model's generation.
 */
#include "platform/gui/grid/GridCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

#include "platform/gui/VirtualKeys.h"
#include "platform/gui/grid/GridDelegate.h"
#include "platform/gui/grid/GridInPlaceEdit.h"
#include "platform/gui/grid/GridListener.h"
#include "platform/gui/grid/GridModel.h"
#include "platform/gui/grid/GridRowHeader.h"

namespace platform {

// The default leaves the decision to the cell's own ValidateEdit. A listener that overrides this
// replaces that test unless it calls AcceptsCellText itself.
bool IGridListener::OnGridAcceptCellText(GridCtrl& grid, int row, int col, const QString& text) {
    return grid.AcceptsCellText(row, col, text);
}

GridCtrl::GridCtrl(QWidget* parent)
    : QTableView(parent),
      m_model(new GridModel(this)),
      m_delegate(new GridDelegate(*this)),
      m_rowHeader(new GridRowHeader(*this)) {
    // The row header goes in before the loop below, which reaches it through verticalHeader();
    // settings made earlier would land on the header it replaces.
    setVerticalHeader(m_rowHeader);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The grid keeps its own focus cell and edits in place itself.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab is left to move the focus between controls; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    // The corner takes the mouse (its titles' borders are dragged), but selects nothing.
    setCornerButtonEnabled(true);
    setWordWrap(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionsMovable(false);
    }
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // QTableView offers no access to its corner button, so it is found as the view's direct button
    // child. The event filter then takes over its painting and mouse handling, and mouse tracking
    // lets the cursor change over a border with no button held.
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner) {
        m_corner->installEventFilter(this);
        m_corner->setMouseTracking(true);
    }
    // A new column width moves the cell under an open editor and changes the room its title has,
    // so both are fitted again.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        PlaceEditor();
        FitHeaderRow();
    });
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    FitHeaderRow();
                else
                    FitNumberColumn(first + GetFixedRowCount(), last + GetFixedRowCount());
            });
    // The widest row number may have been in a removed row. The stored width only grows in
    // FitNumberColumn, so it starts again from 0 over all rows.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_numberTextWidth = 0;
        FitNumberColumn(0, GetRowCount() - 1);
    });
    ApplyFixedLayout();
}

GridCtrl::~GridCtrl() {
    // Closes the session directly and not through EndEditing, so the listener gets no call from a
    // grid that is being destroyed.
    if (m_edit) m_edit->Close(false);
}

// ---- Size ------------------------------------------------------------------------------

int GridCtrl::GetRowCount() const { return m_model->GetRowCount(); }
int GridCtrl::GetColumnCount() const { return m_model->GetColumnCount(); }
int GridCtrl::GetFixedRowCount() const { return m_model->GetFixedRowCount(); }
int GridCtrl::GetFixedColumnCount() const { return m_model->GetFixedColumnCount(); }

// To be called before rows or columns change. The session and the pressed cell are known by row
// and column, which may name another cell afterwards. The typed text is dropped, yet the listener
// still gets OnGridEndEdit with the cell's own text.
void GridCtrl::BeforeShapeChange() {
    if (m_edit) EndEditing(false);
    m_pressedCell = {};
}

bool GridCtrl::SetRowCount(int rows) {
    if (rows < 0) return false;
    BeforeShapeChange();
    m_model->SetSize(rows, GetColumnCount());
    // Rows run from 0 to rows - 1: with five rows left, a focus in row 5 is cleared and one in row
    // 4 stays.
    if (m_focusCell.row >= rows) m_focusCell = {};
    ApplyFixedLayout();
    return true;
}

bool GridCtrl::SetColumnCount(int columns) {
    if (columns < 0) return false;
    BeforeShapeChange();
    m_model->SetSize(GetRowCount(), columns);
    if (m_focusCell.col >= columns) m_focusCell = {};
    ApplyFixedLayout();
    return true;
}

// Takes 0 or 1, since the one horizontal header is what shows the fixed row.
bool GridCtrl::SetFixedRowCount(int rows) {
    if (rows < 0 || rows > 1) return false;
    BeforeShapeChange();
    m_model->SetFixed(rows, GetFixedColumnCount());
    // The focus cell is never a fixed one, so it is cleared when its row turns into the header.
    // The focus is cleared in the same way when its column becomes fixed.
    if (IsValid(m_focusCell) && IsCellFixed(m_focusCell.row, m_focusCell.col)) m_focusCell = {};
    ApplyFixedLayout();
    return true;
}

bool GridCtrl::SetFixedColumnCount(int columns) {
    if (columns < 0) return false;
    BeforeShapeChange();
    // The columns that change sides keep their widths (the row numbers keep their own).
    const int old = GetFixedColumnCount();
    const int oldColumns = GetColumnCount();
    // The widths are read before SetFixed, because afterwards the same column number is looked up
    // in the other place: the stored fixed widths or a view section. Column 0 is left out as the
    // number column has its own width.
    std::vector<int> widths(static_cast<std::size_t>(std::max(old, columns)), 0);
    for (int col = 1; col < std::min(static_cast<int>(widths.size()), oldColumns); ++col)
        widths[static_cast<std::size_t>(col)] = GetColumnWidth(col);
    m_model->SetFixed(GetFixedRowCount(), columns);
    if (m_fixedColumnWidths.size() < widths.size()) m_fixedColumnWidths.resize(widths.size(), 0);
    // Runs over just the columns that change sides. Going from 1 to 3 fixed columns in a grid of
    // 2, column 1 takes the width it had and column 2, newly added, the default; going back from 3
    // to 1, both give their widths to view sections.
    for (int col = std::max(std::min(old, columns), 1); col < std::max(old, columns); ++col) {
        // A column the grid added to hold the fixed ones has the default width.
        const int width =
            col >= oldColumns ? horizontalHeader()->defaultSectionSize() : widths[static_cast<std::size_t>(col)];
        if (col < columns)
            m_fixedColumnWidths[static_cast<std::size_t>(col)] = width;
        else
            SetColumnWidth(col, width);
    }
    if (IsValid(m_focusCell) && IsCellFixed(m_focusCell.row, m_focusCell.col)) m_focusCell = {};
    ApplyFixedLayout();
    return true;
}

// Returns the new row's number, or -1 for a place inside the header. A negative place, or one past
// the end, appends. The heading is written only when there is a fixed column to hold it.
int GridCtrl::InsertRow(const QString& heading, int before) {
    if (before >= 0 && before < GetFixedRowCount()) return -1;  // rows go below the header
    BeforeShapeChange();
    const int row = m_model->InsertRow(before < 0 || before > GetRowCount() ? GetRowCount() : before);
    if (GetFixedColumnCount() > 0 && !heading.isEmpty()) SetItemText(row, 0, heading);
    // The focus stays with its cell: with the focus in row 4, a row inserted at 3 moves it to 5.
    if (m_focusCell.IsValid() && m_focusCell.row >= row) ++m_focusCell.row;
    return row;
}

// Only data rows can go. A focus below the deleted row moves up with its cell; a focus on the
// deleted row keeps its number and so names the row that followed. Of 6 rows with the focus in row
// 5, deleting row 5 leaves 5 rows and the focus in row 4.
bool GridCtrl::DeleteRow(int row) {
    if (row < GetFixedRowCount() || row >= GetRowCount()) return false;
    BeforeShapeChange();
    m_model->RemoveRow(row);
    if (m_focusCell.IsValid()) {
        if (m_focusCell.row > row) {
            --m_focusCell.row;
        } else if (m_focusCell.row == row && row >= GetRowCount()) {
            // The last row went: the focus moves up, or goes when no data row is left.
            --m_focusCell.row;
            if (m_focusCell.row < GetFixedRowCount()) m_focusCell = {};
        }
    }
    return true;
}

bool GridCtrl::DeleteNonFixedRows() {
    BeforeShapeChange();
    m_model->SetSize(GetFixedRowCount(), GetColumnCount());
    m_focusCell = {};
    return true;
}

// Places and return values work as in InsertRow. The format goes to the heading cell alone, not to
// the data cells below it, and without a fixed row both heading and format are dropped.
int GridCtrl::InsertColumn(const QString& heading, std::uint32_t format, int before) {
    if (before >= 0 && before < GetFixedColumnCount()) return -1;
    BeforeShapeChange();
    const int column = m_model->InsertColumn(before < 0 || before > GetColumnCount() ? GetColumnCount() : before);
    if (GetFixedRowCount() > 0) {
        SetItemText(0, column, heading);
        SetItemFormat(0, column, format);
    }
    if (m_focusCell.IsValid() && m_focusCell.col >= column) ++m_focusCell.col;
    return column;
}

// The focus follows by the same rule as in DeleteRow, with columns in place of rows.
bool GridCtrl::DeleteColumn(int column) {
    if (column < GetFixedColumnCount() || column >= GetColumnCount()) return false;
    BeforeShapeChange();
    m_model->RemoveColumn(column);
    if (m_focusCell.IsValid()) {
        if (m_focusCell.col > column) {
            --m_focusCell.col;
        } else if (m_focusCell.col == column && column >= GetColumnCount()) {
            --m_focusCell.col;
            if (m_focusCell.col < GetFixedColumnCount()) m_focusCell = {};
        }
    }
    return true;
}

// ---- Cells -----------------------------------------------------------------------------

bool GridCtrl::IsValid(int row, int col) const { return m_model->Cell(row, col) != nullptr; }

// False also for a cell that does not exist, so callers that need a data cell test IsValid as
// well.
bool GridCtrl::IsCellFixed(int row, int col) const { return IsValid(row, col) && m_model->IsFixed(row, col); }

bool GridCtrl::IsCellEditable(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return m_editable && cell && !m_model->IsFixed(row, col) && !cell->IsReadOnly();
}

// Null outside the grid, which is why the item getters below fall back to an empty value and the
// setters return false. The grid owns the cell; don't keep the pointer over a shape change, a
// ReplaceCell or a listener call.
GridCell* GridCtrl::GetCell(int row, int col) const { return m_model->Cell(row, col); }

bool GridCtrl::ReplaceCell(int row, int col, std::unique_ptr<GridCell> cell) {
    if (!cell || !IsValid(row, col)) return false;
    // The session was made for the old cell object, so it ends before that object is replaced.
    if (m_edit && m_edit->Cell() == GridCellId{row, col}) EndEditing(false);
    m_model->Replace(row, col, std::move(cell));
    RedrawCell(row, col);
    return true;
}

QString GridCtrl::GetItemText(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetText() : QString();
}

// A write by the program: the text is neither validated nor reported to the listener, and the cell
// is not marked GVIS_MODIFIED. KeepCellText is the way for text the user entered.
bool GridCtrl::SetItemText(int row, int col, const QString& text) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetText(text);
    RedrawCell(row, col);
    return true;
}

std::uint32_t GridCtrl::GetItemState(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}

bool GridCtrl::SetItemState(int row, int col, std::uint32_t state) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetState(state);
    RedrawCell(row, col);
    return true;
}

std::uint32_t GridCtrl::GetItemFormat(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetFormat() : 0;
}

bool GridCtrl::SetItemFormat(int row, int col, std::uint32_t format) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetFormat(format);
    RedrawCell(row, col);
    return true;
}

QColor GridCtrl::GetItemBkColour(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetBackColour() : QColor();
}

bool GridCtrl::SetItemBkColour(int row, int col, const QColor& colour) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetBackColour(colour);
    RedrawCell(row, col);
    return true;
}

QColor GridCtrl::GetItemFgColour(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetTextColour() : QColor();
}

bool GridCtrl::SetItemFgColour(int row, int col, const QColor& colour) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetTextColour(colour);
    RedrawCell(row, col);
    return true;
}

std::intptr_t GridCtrl::GetItemData(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

// Unlike the text, colour and format setters, this and SetItemError do not redraw; a caller whose
// drawing depends on the value calls RedrawCell.
bool GridCtrl::SetItemData(int row, int col, std::intptr_t data) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetData(data);
    return true;
}

int GridCtrl::GetItemError(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->GetError() : 0;
}

bool GridCtrl::SetItemError(int row, int col, int error) {
    GridCell* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetError(error);
    return true;
}

bool GridCtrl::GetCheck(int row, int col) const {
    const GridCell* cell = GetCell(row, col);
    // The casts to GridCellCheck here and below trust GetKind alone, so a cell class that reports
    // Kind::Check has to derive from GridCellCheck.
    return cell && cell->GetKind() == GridCell::Kind::Check && static_cast<const GridCellCheck*>(cell)->GetCheck();
}

// Sets the box for the program, without the modified mark and the listener call that ToggleCheck
// adds for the user.
bool GridCtrl::SetCheck(int row, int col, bool checked) {
    GridCell* cell = GetCell(row, col);
    if (!cell || cell->GetKind() != GridCell::Kind::Check) return false;
    static_cast<GridCellCheck*>(cell)->SetCheck(checked);
    RedrawCell(row, col);
    return true;
}

void GridCtrl::RedrawCell(int row, int col) {
    m_model->CellChanged(row, col);
    if (row < GetFixedRowCount() && col < GetFixedColumnCount()) {
        // The corner's titles are painted by PaintCorner on the button, which has to be asked
        // separately for a repaint.
        if (m_corner) m_corner->update();
        // The title of a fixed column sets the header row's height as the others do.
        if (col > 0) FitHeaderRow();
    }
}

void GridCtrl::RedrawColumn(int col) {
    for (int row = 0; row < GetRowCount(); ++row) RedrawCell(row, col);
}

// The flag is set before AllChanged, since FitHeaderRow does nothing while it is false. Turning
// redraw on refreshes the whole grid, so changes made in between need no redraw of their own.
void GridCtrl::SetRedraw(bool redraw) {
    m_redraw = redraw;
    setUpdatesEnabled(redraw);
    if (redraw) {
        m_model->AllChanged();
        viewport()->update();
        if (m_corner) m_corner->update();
    }
}

// ---- Layout ----------------------------------------------------------------------------

int GridCtrl::FixedColumnWidth(int col) const {
    // Column 0 is excluded, as its width lives in m_numberColumnWidth. The vector may be shorter
    // than the fixed columns; a column it does not reach has width 0.
    return col > 0 && col < GetFixedColumnCount() && col < static_cast<int>(m_fixedColumnWidths.size())
               ? m_fixedColumnWidths[static_cast<std::size_t>(col)]
               : 0;
}

// The width of the fixed columns to the right of column 0: columns 1 and 2 of 50 and 30 pixels
// give 80.
int GridCtrl::TrailingFixedWidth() const {
    int width = 0;
    for (int col = 1; col < GetFixedColumnCount(); ++col) width += FixedColumnWidth(col);
    return width;
}

// Brings the headers in line with the fixed counts and the stored sizes, and has to run after a
// change to either. A negative stored width or height means that none was set and the size follows
// the contents.
void GridCtrl::ApplyFixedLayout() {
    horizontalHeader()->setVisible(GetFixedRowCount() > 0);
    verticalHeader()->setVisible(GetFixedColumnCount() > 0);
    m_rowHeader->SetTrailingWidth(TrailingFixedWidth());
    if (m_numberColumnWidth >= 0) {
        // A set width never cuts off the row numbers: set to 40 with numbers needing 52 and 80 of
        // further fixed columns, the header is 52 + 80 = 132 wide.
        verticalHeader()->setFixedWidth(std::max(m_numberColumnWidth, m_numberTextWidth) + TrailingFixedWidth());
    } else {
        verticalHeader()->setMinimumWidth(0);
        verticalHeader()->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (m_headerRowHeight >= 0) {
        horizontalHeader()->setFixedHeight(m_headerRowHeight);
    } else {
        horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
        FitHeaderRow();
    }
    updateGeometries();
}

// Added to a text's size to get its section's size: a style margin of 4 on both sides plus 2 makes
// 10.
int GridCtrl::HeaderMargin() const { return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2; }

// Gives the horizontal header a minimum height that holds its tallest title. It does nothing once
// SetRowHeight has set a height for the fixed row.
void GridCtrl::FitHeaderRow() {
    // While redrawing is off the header is fitted once, when it comes on again (AllChanged):
    // a grid built column by column would measure every title once per column added.
    if (!m_redraw || m_headerRowHeight >= 0 || GetFixedRowCount() == 0) return;
    const QFontMetrics metrics(horizontalHeader()->font());
    const int margin = HeaderMargin();
    int height = 0;
    // Every title but the corner's: the data columns' and those of the fixed columns.
    for (int col = GetFixedColumnCount() > 0 ? 1 : 0; col < GetColumnCount(); ++col) {
        const GridCell* cell = GetCell(0, col);
        const int width = GetColumnWidth(col);
        // Hidden columns report width 0 and do not count, so the title of a hidden column cannot
        // make the header taller.
        if (!cell || width <= 0 || cell->GetText().isEmpty()) continue;
        // The title is measured in the width its column leaves; a height of 10000 is there so as
        // not to limit the result.
        const QRect room(0, 0, std::max(width - margin, 1), 10000);
        const int flags = static_cast<int>(AlignmentOfFormat(cell->GetFormat()));
        height = std::max(height, metrics.boundingRect(room, flags, cell->GetText()).height());
    }
    // A tallest title of 32 with a margin of 10 gives 42. With no titles at all the minimum is 0,
    // without the margin.
    height = height > 0 ? height + margin : 0;
    // An unchanged height is not set again, which spares a new layout for each title that is
    // written.
    if (horizontalHeader()->minimumHeight() != height) horizontalHeader()->setMinimumHeight(height);
}

// Widens the stored text width for the given rows and never narrows it. A caller that wants it
// narrower sets m_numberTextWidth to 0 first and passes all rows.
void GridCtrl::FitNumberColumn(int firstRow, int lastRow) {
    if (GetFixedColumnCount() == 0) return;
    const QFontMetrics metrics(verticalHeader()->font());
    int widest = m_numberTextWidth;
    for (int row = std::max(firstRow, 0); row <= lastRow && row < GetRowCount(); ++row) {
        const QString text = GetItemText(row, 0);
        if (!text.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(text) + HeaderMargin());
    }
    // A refit from row 0 goes on even when the width is equal: after a reset with no numbers left
    // it is 0 on both sides, but the header still has to give up its former width.
    if (widest == m_numberTextWidth && firstRow > 0) return;
    m_numberTextWidth = widest;
    if (m_numberColumnWidth >= 0)
        verticalHeader()->setFixedWidth(std::max(m_numberColumnWidth, m_numberTextWidth) + TrailingFixedWidth());
}

void GridCtrl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Measured again from 0, because a smaller font may need less room than the stored width.
    if (event->type() == QEvent::FontChange) {
        m_numberTextWidth = 0;
        FitNumberColumn(0, GetRowCount() - 1);
        FitHeaderRow();
    }
}

// Column 0, when fixed, sets the number column; further fixed columns go into the stored widths;
// the rest are view sections. A width of 0 or less hides a data column, while for a fixed one it
// is stored as 0.
void GridCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= GetColumnCount()) return;
    if (col == 0 && GetFixedColumnCount() > 0) {
        m_numberColumnWidth = std::max(width, 0);
        ApplyFixedLayout();
        return;
    }
    if (col < GetFixedColumnCount()) {
        const auto index = static_cast<std::size_t>(col);
        if (m_fixedColumnWidths.size() <= index) m_fixedColumnWidths.resize(index + 1, 0);
        m_fixedColumnWidths[index] = std::max(width, 0);
        ApplyFixedLayout();
        return;
    }
    // With 2 fixed columns, grid column 5 is view section 3.
    const int section = col - GetFixedColumnCount();
    setColumnHidden(section, width <= 0);
    // A shown column is never narrower than its heading.
    if (width > 0) setColumnWidth(section, std::max(width, horizontalHeader()->sectionSizeHint(section)));
}

// Gives the width in effect, which may exceed the one that was set: a set number column reports at
// least its text's width. When none was set, the header's size hint covers all fixed columns, so
// the trailing ones are taken off. A hidden column gives 0.
int GridCtrl::GetColumnWidth(int col) const {
    if (col < 0 || col >= GetColumnCount()) return 0;
    if (col > 0 && col < GetFixedColumnCount()) return FixedColumnWidth(col);
    if (col == 0 && GetFixedColumnCount() > 0)
        return m_numberColumnWidth >= 0 ? std::max(m_numberColumnWidth, m_numberTextWidth)
                                        : verticalHeader()->sizeHint().width() - TrailingFixedWidth();
    const int section = col - GetFixedColumnCount();
    return isColumnHidden(section) ? 0 : columnWidth(section);
}

void GridCtrl::SetRowHeight(int row, int height) {
    if (row < 0 || row >= GetRowCount()) return;
    if (row < GetFixedRowCount()) {
        // From here on the height is fixed and FitHeaderRow no longer adapts it to the titles; a
        // negative height counts as 0.
        m_headerRowHeight = std::max(height, 0);
        ApplyFixedLayout();
        return;
    }
    setRowHeight(row - GetFixedRowCount(), height);
}

int GridCtrl::GetRowHeight(int row) const {
    if (row < 0 || row >= GetRowCount()) return 0;
    if (row < GetFixedRowCount()) return horizontalHeader()->height();
    return rowHeight(row - GetFixedRowCount());
}

// In viewport coordinates, as is the point GetCellFromPt takes; an empty rectangle where the view
// has no cell to show.
QRect GridCtrl::GetCellRect(int row, int col) const {
    const QModelIndex index = m_model->IndexOf(row, col);
    return index.isValid() ? visualRect(index) : QRect();
}

GridCellId GridCtrl::GetCellFromPt(const QPoint& point) const { return m_model->CellOf(indexAt(point)); }

// The editor is placed by hand and not by the view, so it has to follow each new layout here and
// each scroll below.
void GridCtrl::updateGeometries() {
    QTableView::updateGeometries();
    PlaceEditor();
}

void GridCtrl::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    PlaceEditor();
}

// ---- Focus cell ------------------------------------------------------------------------

void GridCtrl::SetFocusCell(int row, int col) {
    // A fixed or missing cell as target means no focus cell at all, the way to clear the focus.
    const GridCellId next = IsValid(row, col) && !IsCellFixed(row, col) ? GridCellId{row, col} : GridCellId{};
    // An edit in another cell is accepted before the focus leaves it. The old focus is read only
    // afterwards, as the acceptance may have moved it. The listener hears nothing of the focus
    // change itself; MoveFocusByUser reports it.
    if (m_edit && m_edit->Cell() != next) EndEditing(true);
    const GridCellId old = m_focusCell;
    m_focusCell = next;
    if (IsValid(old)) RedrawCell(old.row, old.col);
    if (IsValid(next)) RedrawCell(next.row, next.col);
}

// A press on a fixed cell beside a data row moves the focus into that row. A press on the header
// row ends an open edit but leaves the focus cell where it is.
void GridCtrl::OnFixedCellPressed(GridCellId cell) {
    if (!hasFocus() && !(m_edit && m_edit->HasFocus())) setFocus(Qt::MouseFocusReason);
    if (m_edit) EndEditing(true);
    m_pressedCell = {};
    if (!IsValid(cell) || cell.row < GetFixedRowCount() || !IsCellFixed(cell.row, cell.col)) return;
    // The view stays where the user scrolled it: the focus column when it is in view, else
    // the first data column shown.
    int col = IsValid(m_focusCell) ? m_focusCell.col : -1;
    const QRect shown = GetCellRect(cell.row, col);
    // A column without a rectangle counts as out of view too, as a null QRect has right() of -1.
    if (col < 0 || shown.right() < 0 || shown.left() >= viewport()->width()) col = GetTopLeftNonFixedCell().col;
    MoveFocusByUser({cell.row, col});
}

// The cell at the viewport's top left corner. If the view finds none there, the first data row and
// the first column not hidden are taken; the result is invalid when there is no such cell.
GridCellId GridCtrl::GetTopLeftNonFixedCell() const {
    const GridCellId shown = m_model->CellOf(indexAt(QPoint(0, 0)));
    if (shown.IsValid()) return shown;
    for (int section = 0; section < m_model->columnCount(); ++section)
        if (!isColumnHidden(section) && m_model->rowCount() > 0)
            return {GetFixedRowCount(), section + GetFixedColumnCount()};
    return {};
}

void GridCtrl::EnsureVisible(int row, int col) {
    const QModelIndex index = m_model->IndexOf(row, col);
    if (index.isValid()) scrollTo(index);
}

// The one way the user's focus moves reach the listener. The cell is scrolled into view even if it
// has the focus already, but OnGridSelChanged comes only for a real change and after the new focus
// is in place.
void GridCtrl::MoveFocusByUser(GridCellId cell) {
    if (!IsValid(cell) || IsCellFixed(cell.row, cell.col)) return;
    EnsureVisible(cell.row, cell.col);
    if (cell == m_focusCell) return;
    SetFocusCell(cell.row, cell.col);
    if (m_listener) m_listener->OnGridSelChanged(cell.row, cell.col);
}

// Finds the cell a key leads to without moving there. Rows and columns stop at the ends of the
// data cells. With no valid starting cell the key does not matter and the top left cell is the
// answer; an unknown key returns the start.
GridCellId GridCtrl::NextCell(GridCellId from, int virtualKey) const {
    const int firstRow = GetFixedRowCount();
    const int lastRow = GetRowCount() - 1;
    const int firstCol = GetFixedColumnCount();
    const int lastCol = GetColumnCount() - 1;
    if (firstRow > lastRow || firstCol > lastCol) return {};
    if (!IsValid(from) || IsCellFixed(from.row, from.col)) return GetTopLeftNonFixedCell();
    const auto shown = [this, firstCol](int col) { return !isColumnHidden(col - firstCol); };
    // Passes over hidden columns and returns the starting column when none is shown on that side,
    // so Left in the first shown column stays put.
    const auto stepColumn = [&](int col, int step) {
        for (int next = col + step; next >= firstCol && next <= lastCol; next += step)
            if (shown(next)) return next;
        return col;
    };
    // One row less than the view holds, so a row of the old page stays visible: 200 pixels at 20 a
    // row give 10 - 1 = 9. The inner maximum prevents a division by zero, the outer one keeps a
    // low view moving by at least a row.
    const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    GridCellId next = from;
    switch (virtualKey) {
    case VK_UP: next.row = std::max(from.row - 1, firstRow); break;
    case VK_DOWN: next.row = std::min(from.row + 1, lastRow); break;
    case VK_PRIOR: next.row = std::max(from.row - page, firstRow); break;
    case VK_NEXT: next.row = std::min(from.row + page, lastRow); break;
    case VK_LEFT: next.col = stepColumn(from.col, -1); break;
    case VK_RIGHT: next.col = stepColumn(from.col, 1); break;
    // If the first data column is hidden, the step to the right finds the next one shown; End does
    // the same from the other side.
    case VK_HOME: next.col = shown(firstCol) ? firstCol : stepColumn(firstCol, 1); break;
    case VK_END: next.col = shown(lastCol) ? lastCol : stepColumn(lastCol, -1); break;
    default: break;
    }
    return next;
}

// ---- Editing ---------------------------------------------------------------------------

void GridCtrl::SetEditable(bool editable) {
    // The open edit is offered for acceptance before editing is switched off, so that the typed
    // text is not simply dropped.
    if (!editable && m_edit) EndEditing(true);
    m_editable = editable;
}

bool GridCtrl::EditCell(int row, int col) { return OpenEditor(row, col, false); }

// Starts a session in the cell and moves the focus cell there; false if the cell cannot be edited
// or is a check box. exitOnArrows is true only for an edit begun by typing a character.
bool GridCtrl::OpenEditor(int row, int col, bool exitOnArrows) {
    // The earlier edit ends before the cell is looked up, since its acceptance may rebuild the
    // grid and make a pointer stale.
    if (m_edit) EndEditing(true);
    GridCell* cell = GetCell(row, col);
    // The order matters: IsCellEditable is false for a missing cell, so the kind is never read
    // through a null pointer.
    if (!IsCellEditable(row, col) || cell->GetKind() == GridCell::Kind::Check) return false;
    SetFocusCell(row, col);
    // Scrolling comes before the placing, because PlaceEditor leaves the editor alone while the
    // cell has no rectangle.
    EnsureVisible(row, col);
    m_edit = std::make_unique<GridInPlaceEdit>(*this, GridCellId{row, col}, *cell, exitOnArrows);
    PlaceEditor();
    QWidget* editor = m_edit->Editor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    viewport()->update();
    return true;
}

void GridCtrl::PlaceEditor() {
    if (!m_edit || !m_edit->Editor()) return;
    const GridCellId cell = m_edit->Cell();
    const QRect rect = GetCellRect(cell.row, cell.col);
    if (rect.isEmpty()) return;
    // Leaves one pixel of the cell free on each side: a cell of 100 by 20 gets an editor of 98 by
    // 18.
    m_edit->Editor()->setGeometry(rect.adjusted(1, 1, -1, -1));
    m_edit->FitText();
}

// The key comes from the session that ended last, which EndEditing keeps; 0 as long as no edit has
// ended.
int GridCtrl::GetLastExitKey() const { return m_retiredEdit ? m_retiredEdit->ExitKey() : 0; }

GridCellId GridCtrl::GetEditCell() const { return m_edit ? m_edit->Cell() : GridCellId{}; }

QWidget* GridCtrl::GetEditor() const { return m_edit ? m_edit->Editor() : nullptr; }

// Ends the session and offers its text to the cell when accept is true. True means that the edit
// is over, also when there was none or the text was refused; false comes only when keepRefused
// reopened the cell. If "abc" is refused in a cell holding "5", the cell has "5" again, the new
// editor shows "abc" and the result is false.
bool GridCtrl::EndEditing(bool accept, bool keepRefused) {
    if (!m_edit) return true;
    // The session goes out of the way first: the acceptance may open another edit, and the
    // session may be the caller (it stays alive until the next edit ends).
    std::unique_ptr<GridInPlaceEdit> edit = std::move(m_edit);
    const GridCellId cell = edit->Cell();
    // Text and focus are read before Close ends the editor; afterwards they would no longer tell
    // what the user left.
    const QString text = edit->Text();
    const bool hadFocus = edit->HasFocus();
    edit->Close(true);
    m_retiredEdit = std::move(edit);
    viewport()->update();
    const unsigned generation = m_model->Generation();
    // A cancelled edit passes the cell's present text, so KeepCellText finds nothing to change and
    // only reports the end of the edit.
    if (KeepCellText(cell, accept ? text : GetItemText(cell.row, cell.col), true) || !accept) return true;
    // A refused entry stays in edit, as a numeric field keeps its text, unless the focus has
    // gone elsewhere (the cell then shows the text with its error) or the grid was rebuilt.
    if (!keepRefused || !hadFocus || m_edit || m_model->Generation() != generation ||
        !OpenEditor(cell.row, cell.col, false))
        return true;
    // OpenEditor started from the cell, which has its old text back, so the refused entry is put
    // in again for the user to correct.
    m_edit->SetText(text);
    return false;
}

// Handles a key that leaves the editor: Escape drops the text, any other key accepts it first. Tab
// then goes to the neighbouring control, and the rest move the focus cell, with Return acting as
// Down: from row 3 to row 4.
void GridCtrl::OnEditorKey(int virtualKey, bool shift) {
    if (!m_edit) return;
    const GridCellId cell = m_edit->Cell();
    if (virtualKey == VK_ESCAPE) {
        EndEditing(false);
        return;
    }
    if (!EndEditing(true, true)) return;  // refused: the cell stays in edit
    if (virtualKey == VK_TAB) {
        focusNextPrevChild(!shift);
        return;
    }
    // The acceptance may have moved the focus or cleared it, so the move starts at the present
    // focus and at the edited cell only if there is none.
    const GridCellId from = IsValid(m_focusCell) ? m_focusCell : cell;
    MoveFocusByUser(NextCell(from, virtualKey == VK_RETURN ? VK_DOWN : virtualKey));
}

// A paste of cells replaces the edit: the typed text is dropped and the paste starts from the
// focus cell.
void GridCtrl::OnEditorPaste(const QString& text) {
    if (m_edit) EndEditing(false);
    PasteText(text);
}

void GridCtrl::OnEditorFocusLost(QWidget* gaining) {
    // EndEditing takes the session out of m_edit before closing it, so a focus loss caused by the
    // closing itself stops here and is not reported.
    if (!m_edit) return;
    EndEditing(true);
    // Focus that goes to the grid or to a child of it stays within the control. A null widget, as
    // when another application becomes active, counts as outside.
    const bool inside = gaining && (gaining == this || isAncestorOf(gaining));
    if (!inside) emit focusLeft(gaining);
}

bool GridCtrl::AcceptsCellText(int row, int col, const QString& text) {
    GridCell* cell = GetCell(row, col);
    // A missing cell accepts the text, as there is nothing that could refuse it; CellAcceptsChar
    // below answers false in that case.
    return !cell || cell->ValidateEdit(*this, row, col, text);
}

bool GridCtrl::CellAcceptsChar(GridCellId cell, QChar character) const {
    const GridCell* target = GetCell(cell.row, cell.col);
    return target && target->AcceptsChar(character);
}

// The common path for edited and pasted text. The cell already holds the new text while the
// listener or the cell decides, so a test that reads the grid sees the new state. On acceptance it
// is marked as modified, on refusal the old text returns. An unchanged text is not tested or
// marked.
bool GridCtrl::KeepCellText(GridCellId id, const QString& text, bool notifyEndEdit) {
    GridCell* cell = GetCell(id.row, id.col);
    if (!cell) return true;
    const QString old = cell->GetText();
    bool kept = true;
    if (text != old) {
        cell->SetText(text);
        RedrawCell(id.row, id.col);
        const unsigned generation = m_model->Generation();
        const bool accepted = m_listener ? m_listener->OnGridAcceptCellText(*this, id.row, id.col, text)
                                         : AcceptsCellText(id.row, id.col, text);
        // The acceptance may have rebuilt the grid; only the same cell is touched again.
        if (m_model->Generation() == generation) {
            if (accepted)
                cell->SetState(cell->GetState() | GVIS_MODIFIED);
            else
                cell->SetText(old);
            RedrawCell(id.row, id.col);
            // If the grid was rebuilt meanwhile this is passed over, and the result stays true
            // because there is no cell left to go back to.
            kept = accepted;
        }
    }
    // Comes last and carries the entered text even if it was refused; the cell itself may hold the
    // old one by then.
    if (notifyEndEdit && m_listener) m_listener->OnGridEndEdit(id.row, id.col, text);
    return kept;
}

// Splits the text into lines and tab-separated parts and lays them out from the focus cell:
// "a\tb\n1\t2" at row 2, column 3 gives a and b in row 2 and 1 and 2 in row 3, columns 3 and 4.
// The listener may take the whole list; otherwise the grid writes the cells that fit.
void GridCtrl::PasteText(const QString& text) {
    if (!m_editable) return;
    if (m_edit) EndEditing(true);
    const GridCellId start = IsValid(m_focusCell) ? m_focusCell : GetTopLeftNonFixedCell();
    if (!IsValid(start)) return;
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // A line end after the last row is no further row. An empty line elsewhere counts and yields
    // one empty part, which blanks the cell in the first column.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    std::vector<GridPasteCell> cells;
    for (int line = 0; line < lines.size(); ++line) {
        const int row = start.row + line;
        const bool inGrid = row < GetRowCount();
        const QStringList parts = lines[line].split(QLatin1Char('\t'));
        // The parts go to the columns the user sees: hidden columns are passed over. Every
        // part is given, those no cell takes as not fitting, so that they can be named.
        int col = start.col;
        for (int part = 0; part < parts.size(); ++part) {
            while (col < GetColumnCount() && isColumnHidden(col - GetFixedColumnCount())) ++col;
            if (col >= GetColumnCount()) {
                // Beyond the last column there is no cell to name, hence column -1.
                cells.push_back({row, -1, parts[part], line, part, false});
                continue;
            }
            const GridCell* cell = inGrid ? GetCell(row, col) : nullptr;
            // A part below the last row counts as fitting, so a listener can add rows for it.
            // Inside the grid, read-only cells and check boxes take nothing.
            const bool fits = !inGrid || (IsCellEditable(row, col) && cell->GetKind() != GridCell::Kind::Check);
            cells.push_back({row, col, parts[part], line, part, fits});
            ++col;
        }
    }
    if (!m_listener || !m_listener->OnGridPaste(*this, cells)) {
        // The grid adds no rows itself and skips parts below its end. The row count is read anew
        // for each cell, as an acceptance may change it.
        for (const GridPasteCell& cell : cells)
            if (cell.fits && cell.row < GetRowCount()) KeepCellText({cell.row, cell.col}, cell.text, true);
    }
    viewport()->update();
}

// A change by the user: it needs an editable cell, marks it as modified and tells the listener
// once the new state is in place.
void GridCtrl::ToggleCheck(GridCellId id) {
    GridCell* cell = GetCell(id.row, id.col);
    if (!cell || cell->GetKind() != GridCell::Kind::Check || !IsCellEditable(id.row, id.col)) return;
    auto* check = static_cast<GridCellCheck*>(cell);
    check->SetCheck(!check->GetCheck());
    check->SetState(check->GetState() | GVIS_MODIFIED);
    RedrawCell(id.row, id.col);
    if (m_listener) m_listener->OnGridCheckToggled(id.row, id.col);
}

// ---- Keyboard and mouse ----------------------------------------------------------------

void GridCtrl::keyPressEvent(QKeyEvent* event) {
    // While a cell is in edit its keys belong to the editor, and one that still arrives here is
    // passed on unused.
    if (m_edit) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->matches(QKeySequence::Paste)) {
        PasteText(QGuiApplication::clipboard()->text());
        return;
    }
    const int virtualKey = VirtualKeyOf(event->key());
    if (modifiers & Qt::AltModifier) {
        event->ignore();  // a mnemonic
        return;
    }
    switch (virtualKey) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        MoveFocusByUser(NextCell(m_focusCell, virtualKey));
        return;
    default:
        break;
    }
    // Return covers the Enter key of the number pad too, as VirtualKeyOf gives both the same code.
    // Without a focus cell the top left one is taken; if there is none either, OpenEditor returns
    // false.
    if (event->key() == Qt::Key_F2 || virtualKey == VK_RETURN) {
        if (!IsValid(m_focusCell)) MoveFocusByUser(GetTopLeftNonFixedCell());
        if (OpenEditor(m_focusCell.row, m_focusCell.col, false)) m_edit->ShowList();
        return;
    }
    const GridCell* focus = GetCell(m_focusCell.row, m_focusCell.col);
    // Has to come before the typing below, since a space is a printable character as well.
    if (virtualKey == VK_SPACE && focus && focus->GetKind() == GridCell::Kind::Check) {
        ToggleCheck(m_focusCell);
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(modifiers & Qt::ControlModifier)) {
        if (!IsValid(m_focusCell)) MoveFocusByUser(GetTopLeftNonFixedCell());
        if (!IsCellEditable(m_focusCell.row, m_focusCell.col)) return;
        // A refused first character opens no editor: it is dropped as any other would be.
        if (!CellAcceptsChar(m_focusCell, text.at(0))) return;
        // The same key event goes on to the new editor, so the character that opened it is also
        // the first one typed into it.
        if (OpenEditor(m_focusCell.row, m_focusCell.col, true) && m_edit->Editor())
            QCoreApplication::sendEvent(m_edit->Editor(), event);
        return;
    }
    event->ignore();
}

void GridCtrl::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The right button only tells the listener; focus, open edit and focus cell stay as they are.
    if (event->button() == Qt::RightButton) {
        if (m_listener) m_listener->OnGridRButtonDown(event->modifiers(), point);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (!hasFocus() && !(m_edit && m_edit->HasFocus())) setFocus(Qt::MouseFocusReason);
    // Ended before the point is turned into a cell, because an acceptance may change what lies
    // under the mouse.
    if (m_edit) EndEditing(true);
    m_pressedCell = {};
    const GridCellId cell = GetCellFromPt(point);
    if (IsValid(cell)) {
        // Noted before the focus moves, for afterwards the clicked cell is the focus cell in any
        // case. A first click thus only selects a cell and a second one edits it, while a check
        // box toggles at once.
        const bool wasFocus = cell == m_focusCell;
        MoveFocusByUser(cell);
        const GridCell* target = GetCell(cell.row, cell.col);
        if (target && target->GetKind() == GridCell::Kind::Check)
            ToggleCheck(cell);
        else if (wasFocus && IsCellEditable(cell.row, cell.col))
            m_pressedCell = cell;  // a click on the focus cell edits it
    }
    // Called last, with the focus already moved, and also for a press beside the cells.
    if (m_listener) m_listener->OnGridLButtonDown(event->modifiers(), point);
}

void GridCtrl::mouseReleaseEvent(QMouseEvent* event) {
    // The editor opens on release and only over the cell that was pressed, so moving off the cell
    // before letting go cancels it.
    const GridCellId pressed = m_pressedCell;
    m_pressedCell = {};
    if (event->button() != Qt::LeftButton || !IsValid(pressed)) return;
    if (GetCellFromPt(event->position().toPoint()) != pressed) return;
    if (OpenEditor(pressed.row, pressed.col, false)) m_edit->ShowList();
}

void GridCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Cleared so that the release after a double click does not open the editor a second time.
    m_pressedCell = {};
    const GridCellId cell = GetCellFromPt(event->position().toPoint());
    const GridCell* target = GetCell(cell.row, cell.col);
    if (!target) return;
    // The second click of a double click toggles a check box again, as a click does.
    if (target->GetKind() == GridCell::Kind::Check) {
        ToggleCheck(cell);
        return;
    }
    if (OpenEditor(cell.row, cell.col, false)) m_edit->ShowList();
}

// Left empty so that the item view does not start its own handling of a drag over the cells.
void GridCtrl::mouseMoveEvent(QMouseEvent*) {}

void GridCtrl::focusInEvent(QFocusEvent* event) {
    // Not the item view's: it would choose a current item of its own.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void GridCtrl::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// ---- The corner cell -------------------------------------------------------------------

bool GridCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_corner) return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        // Returning true keeps the button from painting itself over the titles.
        PaintCorner(m_corner);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        OnCornerMouse(*static_cast<QMouseEvent*>(event));
        return true;  // never a click of the corner button
    default:
        return QTableView::eventFilter(watched, event);
    }
}

// Tracks a drag from press to release in m_resizingColumn, where a value above 0 is the column
// being resized.
void GridCtrl::OnCornerMouse(const QMouseEvent& event) {
    // The user widens or narrows a fixed column by dragging the right border of its title,
    // as the data columns' titles are dragged.
    const int x = event.position().toPoint().x();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_resizingColumn = event.button() == Qt::LeftButton ? m_rowHeader->ColumnBorderAt(x) : -1;
        // The border follows the mouse at the distance it was gripped.
        if (m_resizingColumn > 0) m_resizeLeft = x - GetColumnWidth(m_resizingColumn);
        break;
    case QEvent::MouseMove:
        // Gripped at 102 with a column 60 wide, m_resizeLeft is 42, so moving to 122 makes the
        // column 80 wide. The header's minimum section size is the lower limit, which keeps the
        // drag from closing the column.
        if (m_resizingColumn > 0 && (event.buttons() & Qt::LeftButton))
            SetColumnWidth(m_resizingColumn, std::max(x - m_resizeLeft, horizontalHeader()->minimumSectionSize()));
        else if (m_rowHeader->ColumnBorderAt(x) > 0)
            m_corner->setCursor(Qt::SplitHCursor);
        else
            m_corner->unsetCursor();
        break;
    default:
        // The release ends the drag; the width was already applied with each move.
        m_resizingColumn = -1;
        break;
    }
}

void GridCtrl::PaintCorner(QWidget* corner) {
    // The titles of the fixed columns, over the columns of the row header below.
    QPainter painter(corner);
    QStyleOptionHeader option;
    // The corner button is disabled (it selects nothing); its titles read as the grid's others.
    option.initFrom(this);
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    // Without a fixed row or column there is no title to show, so the corner is painted as one
    // blank header section.
    if (GetFixedRowCount() == 0 || GetFixedColumnCount() == 0) {
        option.rect = corner->rect();
        PaintFixedCell(painter, option, nullptr, *corner);
        return;
    }
    for (int col = 0; col < GetFixedColumnCount(); ++col) {
        option.rect = m_rowHeader->ColumnRect(col, corner->rect());
        // A column with no room in the corner, such as one of width 0, is passed over.
        if (!option.rect.isEmpty()) PaintFixedCell(painter, option, GetCell(0, col), *corner);
    }
}

}  // namespace platform
