#pragma once
// CEquilIntTableEditor: the grid of the equilibration intervals: one row per entry, its
// pressure limit (1000 times the stored value in absolute mode) and its interval. The
// limits rise strictly, may turn once and then fall strictly; a cell that would break
// that, or repeat a neighbour, is refused and keeps its old value. At most ten rows, at
// least one: clearing leaves the single default entry {5, 1.0}.

#include "ui/fields/grid/VXGridSubEditor.h"

class CGasAdsAnalysisEquil;

class CEquilIntTableEditor : public CVXGridSubEditor {
public:
    static constexpr int kGridId = 11700;
    static constexpr int kMaxRows = 10;

    CEquilIntTableEditor(CVXBaseView* owner, bool absolute, CGasAdsAnalysisEquil& block, bool highPressure);
    ~CEquilIntTableEditor() override;

    void SetAbsolute(bool absolute) { m_absolute = absolute; }
    bool IsAbsolute() const { return m_absolute; }

    void InitGrid() override;
    void Reload() override;
    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    bool InsertRow(int row) override;
    bool DeleteRow(int row) override;
    void ClearAll() override;
    bool AppendRow() override;

    // The limit a cell's text stands for (the default of the pressure column when it does
    // not read).
    double LimitFromText(const CStr& text) const;
    // Whether the limits in use, with `limit` in place of entry `row`, keep their order.
    bool KeepsOrder(int row, double limit) const;

private:
    void PutRow(int row);

    CGasAdsAnalysisEquil& m_block;
    bool m_absolute;
    bool m_highPressure;
};
