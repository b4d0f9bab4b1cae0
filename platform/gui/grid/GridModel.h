#pragma once
// The table model behind the grid-control kit: it owns the cells in grid coordinates (fixed
// rows and columns included) and shows the data cells as model items; the fixed header row
// and the fixed columns (the row numbers first) are shown by the view's headers, so that
// they stay in place while the data scrolls. At most one fixed row exists; any number of
// fixed columns.

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "platform/gui/grid/GridCell.h"
#include "platform/gui/grid/GridDefs.h"

namespace platform {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    int GetRowCount() const { return static_cast<int>(m_cells.size()); }
    int GetColumnCount() const { return m_columns; }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedColumns; }

    void SetSize(int rows, int columns);
    // A fixed row count of 0 or 1 and any fixed column count; the grid grows to hold them.
    void SetFixed(int fixedRows, int fixedColumns);
    // Inserts an empty row before `before` (at the end when it is out of range); its index.
    int InsertRow(int before);
    void RemoveRow(int row);
    int InsertColumn(int before);
    void RemoveColumn(int column);

    GridCell* Cell(int row, int column) const;
    // Puts the cell in place and returns the old one; null (and the cell dropped) when the
    // address is outside the grid.
    std::unique_ptr<GridCell> Replace(int row, int column, std::unique_ptr<GridCell> cell);
    bool IsFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }

    // The cell's look or text changed: the view shows it again.
    void CellChanged(int row, int column);
    void AllChanged();

    QModelIndex IndexOf(int row, int column) const;
    GridCellId CellOf(const QModelIndex& index) const;

    // Counts every change of the grid's shape or of a cell object, so that a caller can tell
    // whether a cell it holds may have gone.
    unsigned Generation() const { return m_generation; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What the view shows of a cell for a role (the header sections use it too).
    static QVariant CellData(const GridCell& cell, int role);

private:
    std::unique_ptr<GridCell> NewCell(int row, int column) const;
    std::vector<std::unique_ptr<GridCell>> NewRow(int row) const;

    std::vector<std::vector<std::unique_ptr<GridCell>>> m_cells;
    int m_columns = 0;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    unsigned m_generation = 0;
};

// Qt alignment flags for a draw format.
Qt::Alignment AlignmentOfFormat(std::uint32_t format);

}  // namespace platform
