/*
 * A full table of owned cells, headers included, is shown to Qt as an item model whose leading
 * fixed rows and columns are headers. Grid coordinates count the fixed cells and item indexes do
 * not: with one fixed row and one fixed column, grid cell (3, 2) is item (2, 1). Changes of shape
 * run between Qt's begin and end calls and step m_generation before the cells change. Where a
 * single row or column of the fixed part comes or goes, no item range describes it, so the model
 * is reset. Each row must hold m_columns cells, and the fixed counts must stay within the totals.
 */
#include "platform/gui/grid/GridModel.h"

#include <QBrush>
#include <algorithm>

namespace platform {

// Centre wins over right, and vertical centre over bottom, when both bits are set. DT_LEFT is zero
// and cannot be tested, so left is what remains. kDataCellFormat, for example, gives AlignLeft
// with AlignVCenter and no wrapping.
Qt::Alignment AlignmentOfFormat(std::uint32_t format) {
    Qt::Alignment alignment = Qt::AlignLeft;
    if (format & DT_CENTER)
        alignment = Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        alignment = Qt::AlignRight;
    if (format & DT_VCENTER)
        alignment |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
        alignment |= Qt::AlignBottom;
    else
        alignment |= Qt::AlignTop;
    // Qt::TextWordWrap is a text flag, not an alignment, and travels in the same value; a
    // single-line format rules it out.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) alignment |= Qt::Alignment(Qt::TextWordWrap);
    return alignment;
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

// The look follows from the position at this moment, so the fixed counts must be up to date;
// SetFixed restyles cells that change sides later.
std::unique_ptr<GridCell> GridModel::NewCell(int row, int column) const {
    auto cell = std::make_unique<GridCell>();
    if (IsFixed(row, column)) {
        cell->SetState(GVIS_FIXED);
        cell->SetFormat(kFixedCellFormat);
    } else {
        cell->SetFormat(kDataCellFormat);
    }
    return cell;
}

std::vector<std::unique_ptr<GridCell>> GridModel::NewRow(int row) const {
    std::vector<std::unique_ptr<GridCell>> cells;
    cells.reserve(static_cast<std::size_t>(m_columns));
    for (int column = 0; column < m_columns; ++column) cells.push_back(NewCell(row, column));
    return cells;
}

// Shrinks first, then grows, each with its own notification; negative sizes count as zero. Sizes
// below the fixed counts are allowed and lower those counts through RemoveRow and RemoveColumn.
void GridModel::SetSize(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    // Rows and columns come and go at the end, so the view keeps the sizes of the others;
    // the data rows and columns go as one range, the fixed ones one by one.
    if (const int first = std::max(rows, m_fixedRows); GetRowCount() > first) {
        // With one fixed row and ten rows in all, shrinking to four removes items 3 to 8, which
        // are grid rows 4 to 9.
        beginRemoveRows(QModelIndex(), first - m_fixedRows, GetRowCount() - 1 - m_fixedRows);
        ++m_generation;
        m_cells.resize(static_cast<std::size_t>(first));
        endRemoveRows();
    }
    while (GetRowCount() > rows) RemoveRow(GetRowCount() - 1);
    if (const int first = std::max(columns, m_fixedColumns); m_columns > first) {
        beginRemoveColumns(QModelIndex(), first - m_fixedColumns, m_columns - 1 - m_fixedColumns);
        ++m_generation;
        m_columns = first;
        for (auto& cells : m_cells) cells.resize(static_cast<std::size_t>(first));
        endRemoveColumns();
    }
    while (m_columns > columns) RemoveColumn(m_columns - 1);
    // Columns grow before rows because NewRow makes m_columns cells: the added rows then have the
    // full width at once.
    if (m_columns < columns) {
        const int first = m_columns;
        beginInsertColumns(QModelIndex(), first - m_fixedColumns, columns - 1 - m_fixedColumns);
        ++m_generation;
        m_columns = columns;
        for (int row = 0; row < GetRowCount(); ++row)
            for (int column = first; column < columns; ++column)
                m_cells[static_cast<std::size_t>(row)].push_back(NewCell(row, column));
        endInsertColumns();
    }
    if (GetRowCount() < rows) {
        const int first = GetRowCount();
        beginInsertRows(QModelIndex(), first - m_fixedRows, rows - 1 - m_fixedRows);
        ++m_generation;
        for (int row = first; row < rows; ++row) m_cells.push_back(NewRow(row));
        endInsertRows();
    }
}

// At most one fixed row is kept, while fixed columns have no upper limit. The grid grows first if
// it is too small to hold them, so the item ranges below exist.
void GridModel::SetFixed(int fixedRows, int fixedColumns) {
    fixedRows = std::clamp(fixedRows, 0, 1);
    fixedColumns = std::max(fixedColumns, 0);
    SetSize(std::max(fixedRows, GetRowCount()), std::max(fixedColumns, m_columns));
    // Rows and columns move between the items and the headers: the other items stay, so the
    // view keeps their sizes. Only the cells that change sides take the other look (a title
    // stays a title).
    const auto restyle = [this](int row, int column, bool wasFixed) {
        GridCell& cell = *m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        const bool fixed = IsFixed(row, column);
        if (fixed == wasFixed) return;
        cell.SetState(fixed ? cell.GetState() | GVIS_FIXED : cell.GetState() & ~GVIS_FIXED);
        cell.SetFormat(fixed ? kFixedCellFormat : kDataCellFormat);
    };
    if (fixedRows != m_fixedRows) {
        if (fixedRows > m_fixedRows)
            beginRemoveRows(QModelIndex(), 0, 0);
        else
            beginInsertRows(QModelIndex(), 0, 0);
        ++m_generation;
        m_fixedRows = fixedRows;
        // The third argument says whether the cell was fixed before: it was if its column is
        // fixed, or if row 0 is just being released.
        for (int column = 0; column < m_columns; ++column)
            restyle(0, column, column < m_fixedColumns || fixedRows == 0);
        if (fixedRows > 0)
            endRemoveRows();
        else
            endInsertRows();
    }
    if (fixedColumns != m_fixedColumns) {
        // Going from one fixed column to three gives first 1 and last 2, so items 0 and 1 leave
        // the view and grid columns 1 and 2 become fixed.
        const int first = std::min(fixedColumns, m_fixedColumns);
        const int last = std::max(fixedColumns, m_fixedColumns) - 1;
        const bool fixing = fixedColumns > m_fixedColumns;
        // The columns that change sides are the first items (or become them).
        if (fixing)
            beginRemoveColumns(QModelIndex(), 0, last - first);
        else
            beginInsertColumns(QModelIndex(), 0, last - first);
        ++m_generation;
        m_fixedColumns = fixedColumns;
        for (int row = 0; row < GetRowCount(); ++row)
            for (int column = first; column <= last; ++column) restyle(row, column, !fixing || row < m_fixedRows);
        if (fixing)
            endRemoveColumns();
        else
            endInsertColumns();
    }
    // The header sections now read other cells, which the insert and remove notifications alone do
    // not tell the view.
    AllChanged();
}

// A position out of range, such as -1, appends. The row actually used is returned, so callers
// should go by that and not by their argument.
int GridModel::InsertRow(int before) {
    if (before < 0 || before > GetRowCount()) before = GetRowCount();
    const bool dataRow = before >= m_fixedRows;
    if (dataRow)
        beginInsertRows(QModelIndex(), before - m_fixedRows, before - m_fixedRows);
    else
        beginResetModel();
    ++m_generation;
    m_cells.insert(m_cells.begin() + before, NewRow(before));
    if (dataRow)
        endInsertRows();
    else
        endResetModel();
    return before;
}

void GridModel::RemoveRow(int row) {
    if (row < 0 || row >= GetRowCount()) return;
    const bool dataRow = row >= m_fixedRows;
    if (dataRow)
        beginRemoveRows(QModelIndex(), row - m_fixedRows, row - m_fixedRows);
    else
        beginResetModel();
    ++m_generation;
    m_cells.erase(m_cells.begin() + row);
    // Removing the last remaining row while it is fixed must lower the count too, or later
    // subtractions would give negative item rows.
    if (!dataRow) m_fixedRows = std::min(m_fixedRows, GetRowCount());
    if (dataRow)
        endRemoveRows();
    else
        endResetModel();
}

int GridModel::InsertColumn(int before) {
    if (before < 0 || before > m_columns) before = m_columns;
    const bool dataColumn = before >= m_fixedColumns;
    if (dataColumn)
        beginInsertColumns(QModelIndex(), before - m_fixedColumns, before - m_fixedColumns);
    else
        beginResetModel();
    ++m_generation;
    ++m_columns;
    // Every row takes its new cell at the same place, header row included, which keeps all rows
    // m_columns wide.
    for (int row = 0; row < GetRowCount(); ++row) {
        auto& cells = m_cells[static_cast<std::size_t>(row)];
        cells.insert(cells.begin() + before, NewCell(row, before));
    }
    if (dataColumn)
        endInsertColumns();
    else
        endResetModel();
    return before;
}

void GridModel::RemoveColumn(int column) {
    if (column < 0 || column >= m_columns) return;
    const bool dataColumn = column >= m_fixedColumns;
    if (dataColumn)
        beginRemoveColumns(QModelIndex(), column - m_fixedColumns, column - m_fixedColumns);
    else
        beginResetModel();
    ++m_generation;
    --m_columns;
    for (auto& cells : m_cells) cells.erase(cells.begin() + column);
    // The fixed count drops only when fewer columns than that remain.
    if (!dataColumn) m_fixedColumns = std::min(m_fixedColumns, m_columns);
    if (dataColumn)
        endRemoveColumns();
    else
        endResetModel();
}

// Null for any position outside the grid. Other methods use this as their range check, also for
// the {-1, -1} that CellOf gives for a foreign index.
GridCell* GridModel::Cell(int row, int column) const {
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= m_columns) return nullptr;
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

// On success the old cell passes to the caller, and pointers to it stay good only as long as the
// caller keeps it. With a null cell or a position outside the grid nothing changes, null comes
// back and the cell passed in is destroyed.
std::unique_ptr<GridCell> GridModel::Replace(int row, int column, std::unique_ptr<GridCell> cell) {
    if (!cell || !Cell(row, column)) return nullptr;
    ++m_generation;
    auto& slot = m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    std::unique_ptr<GridCell> old = std::move(slot);
    slot = std::move(cell);
    CellChanged(row, column);
    return old;
}

// Picks the signal by where the cell lies. With several fixed columns, a change in any of them
// refreshes the same vertical header section, that of its row.
void GridModel::CellChanged(int row, int column) {
    if (!Cell(row, column)) return;
    if (row < m_fixedRows && column >= m_fixedColumns) {
        emit headerDataChanged(Qt::Horizontal, column - m_fixedColumns, column - m_fixedColumns);
    } else if (column < m_fixedColumns && row >= m_fixedRows) {
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    } else if (!IsFixed(row, column)) {
        const QModelIndex index = IndexOf(row, column);
        emit dataChanged(index, index);
    }
    // The corner cell is painted by the view from the cell itself.
}

void GridModel::AllChanged() {
    // Without items there is no valid corner index to report, so each signal is sent only if its
    // range is not empty.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

// Fixed cells have no item, so they give an invalid index just as positions outside the grid do.
QModelIndex GridModel::IndexOf(int row, int column) const {
    if (!Cell(row, column) || IsFixed(row, column)) return QModelIndex();
    return index(row - m_fixedRows, column - m_fixedColumns);
}

GridCellId GridModel::CellOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return {};
    return {index.row() + m_fixedRows, index.column() + m_fixedColumns};
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(GetRowCount() - m_fixedRows, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(m_columns - m_fixedColumns, 0);
}

// Serves items and headers alike. A colour that is not set gives an empty value, which leaves the
// choice to the view's palette.
QVariant GridModel::CellData(const GridCell& cell, int role) {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.GetText();
    case Qt::BackgroundRole:
        return cell.GetBackColour().isValid() ? QVariant(QBrush(cell.GetBackColour())) : QVariant();
    case Qt::ForegroundRole:
        return cell.GetTextColour().isValid() ? QVariant(QBrush(cell.GetTextColour())) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOfFormat(cell.GetFormat()));
    case Qt::CheckStateRole:
        // An empty value here means no check box at all, which differs from Qt::Unchecked.
        if (cell.GetKind() != GridCell::Kind::Check) return {};
        return static_cast<const GridCellCheck&>(cell).GetCheck() ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const GridCellId id = CellOf(index);
    const GridCell* cell = Cell(id.row, id.col);
    return cell ? CellData(*cell, role) : QVariant();
}

// Horizontal sections read grid row 0 and vertical ones grid column 0, even if more columns are
// fixed. Without a cell behind the section the text is empty.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const GridCell* cell = nullptr;
    if (orientation == Qt::Horizontal && m_fixedRows > 0)
        cell = Cell(0, section + m_fixedColumns);
    else if (orientation == Qt::Vertical && m_fixedColumns > 0)
        cell = Cell(section + m_fixedRows, 0);
    if (!cell) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return CellData(*cell, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    const GridCellId id = CellOf(index);
    const GridCell* cell = Cell(id.row, id.col);
    if (!cell) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!cell->IsReadOnly()) flags |= Qt::ItemIsEditable;
    return flags;
}

}  // namespace platform
