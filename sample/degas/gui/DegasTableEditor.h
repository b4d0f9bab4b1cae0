#pragma once
// CDegasTableEditor: the grid of the heating steps of a degas programme: per step its soak
// temperature, the ramp rate of the table's kind of device and its soak time. One to five
// steps; clearing leaves the one default step.

#include "ui/fields/grid/VXGridSubEditor.h"

class CDegasTable;

class CDegasTableEditor : public CVXGridSubEditor {
public:
    static constexpr int kMaxSteps = 5;

    CDegasTableEditor(CVXBaseView* owner, int controlId, CDegasTable& table);
    ~CDegasTableEditor() override;

    void InitGrid() override;
    void Reload() override;
    // A ramp rate outside the range of the rate it sets is refused.
    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    bool InsertRow(int row) override;
    bool DeleteRow(int row) override;
    void ClearAll() override;
    bool AppendRow() override;

    CDegasTable& GetTable() const { return m_table; }

private:
    void PutRow(int row);

    CDegasTable& m_table;
};
