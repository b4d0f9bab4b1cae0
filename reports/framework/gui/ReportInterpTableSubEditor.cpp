/*
 * Binds the pressure table grid to the report's own table and fills it from a preset, changing the
 * table first so that the reloaded grid shows the new points.
 */
#include "reports/framework/gui/ReportInterpTableSubEditor.h"

#include "conditions/tables/PressureTable.h"
#include "reports/framework/SurfaceAreaPresets.h"

CReportInterpTableSubEditor::CReportInterpTableSubEditor(CVXBaseView* owner, int kind, CPressureTable& table)
    : CPTable(owner, kGridId, kind, table, false, false), m_owner(owner)
{
}

CReportInterpTableSubEditor::~CReportInterpTableSubEditor() = default;

void CReportInterpTableSubEditor::InsertPreset(std::uint16_t set)
{
    InsertSurfaceAreaSet(GetTable(), set);
    Reload();
    UpdateButtons(true);
}
