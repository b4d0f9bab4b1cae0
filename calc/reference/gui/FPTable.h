#pragma once
// CFPTable: the grid of the fixed pore-size table, one row per size (column 0), in the
// table's order. It keeps 2 to 1000 rows and holds no copy of the sizes: every change
// goes to the table at once. An edited size must stay between its neighbours, so the
// sizes keep falling; new rows continue the table (see the operations).

#include "core/text/Str.h"
#include "ui/fields/grid/VXGridSubEditor.h"

class CFixedPoreTable;

class CFPTable : public CVXGridSubEditor {
public:
    static constexpr int kMinRows = 2;
    static constexpr int kMaxRows = 1000;

    // The view owns the sub-editor; the table stays the caller's and must outlive it.
    CFPTable(CVXBaseView* owner, int gridControlId, CFixedPoreTable& table);
    ~CFPTable() override;

    // Refills the grid; a table of fewer than two sizes first grows to two (its last
    // size, 10.0 when empty, then halves).
    void LoadGrid();
    // The row limits and the size column, then the rows.
    void InitColumns();

    // Row 0 must stay above row 1, the last row below the one before it, any other row
    // between its neighbours; a table of one size takes any value.
    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    // Before the first row: the first step extended upwards (1.0 when that passes the
    // maximum); between two rows: their mean. Refused at 1000 rows.
    bool InsertRow(int row) override;
    // Refused at two rows.
    bool DeleteRow(int row) override;
    // Keeps the first two sizes.
    void ClearAll() override;
    // After the last row: the last step extended downwards (1.0 when that passes the
    // maximum; a value below the minimum stays). Refused at 1000 rows.
    bool AppendRow() override;

    // The size a new row before index (index = count: appended) takes.
    static double NewRowValue(const CFixedPoreTable& table, int index);

    CFixedPoreTable& GetTable() const { return m_table; }

private:
    void Reload() override { LoadGrid(); }
    void InitGrid() override { InitColumns(); }
    void PutRow(int row);
    bool AtRowLimit() const;

    CFixedPoreTable& m_table;
};
