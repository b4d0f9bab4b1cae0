#pragma once
// CAlphaSTable: the grid of the alpha-s reference table, one row per (P/Po, alpha-s)
// point of the report's table in its stored order; it keeps no copy of the points: the
// grid is rebuilt from the report and every change goes to the report at once, then the
// hosting editor's results-changed hook runs.
//
// A table never shows less than one row: an empty table gets the point (1e-9, 0.0001).
// New rows keep both columns rising: an insertion takes the midpoint of the row and the
// one before (half the first row's values before it), an append extends the last step
// (doubles a single point). An edited value must lie between its neighbours, except that
// the first row is held only to the floor values and the last only to the maxima.

#include "core/text/Str.h"
#include "ui/fields/grid/VXGridSubEditor.h"

class CAlphaSEditor;
class CAlphaSReportType;
class CVXPoint;

class CAlphaSTable : public CVXGridSubEditor {
public:
    static constexpr double kFirstPressure = 1e-9;
    static constexpr double kFirstAlpha = 0.0001;

    CAlphaSTable(CAlphaSReportType& report, CAlphaSEditor* editor);
    ~CAlphaSTable() override;

    // Rebuilds the grid from the report's table.
    void LoadGrid();
    // Minimum one row, the two columns, then the rows.
    void InitColumns();

    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    bool InsertRow(int row) override;
    bool DeleteRow(int row) override;
    void ClearAll() override;
    bool AppendRow() override;

private:
    void Reload() override { LoadGrid(); }
    void InitGrid() override { InitColumns(); }
    void PutRow(int row);
    // The point of a row (the table's default element past its end).
    const CVXPoint& PointAt(int row) const;
    // Redraws, tells the editor and, for a row change, marks it modified.
    void OnTableChanged(bool rowsChanged);

    CAlphaSReportType& m_report;
    CAlphaSEditor* m_editor;
};
