#pragma once
// CPSatVTTable: the grid of a saturation-pressure table, one row per entry: the saturation
// pressure (column 0) and its temperature (column 1). The grid and the entry list always
// hold the same rows in the same order; the list keeps 2 to 10 entries, with saturation
// pressures rising strictly from row to row (temperatures are not compared).
//
// A new row takes values that continue the table: the first row, or the last, is
// extrapolated from its neighbour, a row between two takes their mean.

#include "ui/fields/grid/VXGridSubEditor.h"

class CPsatVsT;

namespace NPsatVsT {
struct SElement;
}

class CPSatVTTable : public CVXGridSubEditor {
public:
    static constexpr int kGridId = 100;
    static constexpr int kMinRows = 2;
    static constexpr int kMaxRows = 10;

    // The view owns the sub-editor; the list stays the caller's and must outlive it.
    CPSatVTTable(CVXBaseView* owner, CPsatVsT& entries);
    ~CPSatVTTable() override;

    // Refills the grid from the list (which first grows to two entries).
    void Reload() override;
    // The two columns and the row limits, then the rows.
    void InitGrid() override;
    // Only saturation pressures are checked: each must lie above the previous row's and
    // below the next row's.
    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    // Each refused (false, nothing changed) at 10 entries.
    bool InsertRow(int row) override;
    bool AppendRow() override;
    // Refused at 2 entries or fewer.
    bool DeleteRow(int row) override;
    // Keeps the first two entries.
    void ClearAll() override;

    // The values of an entry inserted before index (index = count: appended).
    static NPsatVsT::SElement NewEntryValues(const CPsatVsT& entries, int index);

    CPsatVsT& GetEntries() const { return m_entries; }

private:
    void Fill();
    // The entry's two cells and its row number.
    void PutRow(int row);

    CPsatVsT& m_entries;
};
