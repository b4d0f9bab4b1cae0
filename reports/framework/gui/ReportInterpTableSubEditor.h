#pragma once
// CReportInterpTableSubEditor: the BET report's own table of relative (or, with an absolute
// range, absolute) pressures in the report pressure-range dialog, which the report uses
// while its switch is on; it can be filled from the preset sets of surface-area points.

#include <cstdint>

#include "conditions/gui/PTable.h"

class CReportInterpTableSubEditor : public CPTable {
public:
    static constexpr int kGridId = 1479;

    // kind: kReportRelative or kReportAbsolute.
    CReportInterpTableSubEditor(CVXBaseView* owner, int kind, CPressureTable& table);
    ~CReportInterpTableSubEditor() override;

    // Inserts the preset set into the table's rising run, reloads the grid and updates the
    // row buttons.
    void InsertPreset(std::uint16_t set);

    CVXBaseView* GetOwnerView() const { return m_owner; }

private:
    CVXBaseView* m_owner;
};
