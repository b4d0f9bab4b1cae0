#pragma once
// CReportPressuresSubEdit: the isotherm points of a sample in the report pressure-range
// dialog, read-only, with the exclusion column of one report shown (the grid has one per
// report that takes exclusions, all hidden) and two buttons that include or exclude every
// point for that report. It becomes the dialog's current field.

#include <cstdint>

#include "conditions/gui/PTable.h"

class CReportPressuresSubEdit : public CPTable {
public:
    static constexpr int kGridId = 12920;
    static constexpr int kIncludeAllId = 11432;
    static constexpr int kExcludeAllId = 11433;
    // The shown column's width, in the grid's character widths.
    static constexpr int kColumnWidth = 5;

    CReportPressuresSubEdit(CVXBaseView* owner, CPressureTable& points, std::uint16_t reportNumber,
                            bool highPressure);
    ~CReportPressuresSubEdit() override;

    void InitGrid() override;
    void Reload() override;

    // The report's exclusion bit in the points' report list; -1 when it has none.
    int ReportIndex() const;

private:
    int OnIncludeAll(zEvent* event);
    int OnExcludeAll(zEvent* event);
    void SetAll(bool excluded);
    void ShowColumn();

    std::uint16_t m_reportNumber;
};
