/*
 * Shows the measured points with one report's exclusion column and sets that column for all rows
 * at once. The report number is turned into a column index through the table's report list each
 * time it is needed, so no index is stored that could go stale.
 */
#include "reports/framework/gui/ReportPressuresSubEdit.h"

#include <memory>

#include "conditions/tables/PressureTable.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"
#include "ui/views/VXBaseView.h"

CReportPressuresSubEdit::CReportPressuresSubEdit(CVXBaseView* owner, CPressureTable& points,
                                                 std::uint16_t reportNumber, bool highPressure)
    : CPTable(owner, kGridId, kMeasuredPoints, points, false, highPressure), m_reportNumber(reportNumber)
{
    owner->SetCurrentField(GetGridField());
    for (const int id : {kIncludeAllId, kExcludeAllId}) {
        // When AddField gives null, a button already in the view under this id is used instead; if
        // there is none, the grid works without it.
        CVXButtonField* button = owner->AddField(std::make_unique<CVXButtonField>(id));
        if (button == nullptr)
            button = dynamic_cast<CVXButtonField*>(owner->FindField(id));
        if (button == nullptr)
            continue;
        if (id == kIncludeAllId)
            button->AddClickHandler(this, &CReportPressuresSubEdit::OnIncludeAll, id, id);
        else
            button->AddClickHandler(this, &CReportPressuresSubEdit::OnExcludeAll, id, id);
    }
}

CReportPressuresSubEdit::~CReportPressuresSubEdit() = default;

int CReportPressuresSubEdit::ReportIndex() const
{
    // The position in the list is the result, not the number: with reports 4, 7 and 9 listed,
    // report 7 gives 1.
    const CTableReportList& reports = GetTable().GetReportList();
    for (int i = 0; i < reports.GetCount(); ++i)
        if (reports.GetReportNumber(i) == m_reportNumber)
            return i;
    return -1;
}

void CReportPressuresSubEdit::InitGrid()
{
    CPTable::InitGrid();
    ShowColumn();
}

void CReportPressuresSubEdit::Reload()
{
    // The base reload comes first, so the column is shown on the refilled grid.
    CPTable::Reload();
    ShowColumn();
}

void CReportPressuresSubEdit::ShowColumn()
{
    ShowReportColumn(ReportIndex(), kColumnWidth);
}

void CReportPressuresSubEdit::SetAll(bool excluded)
{
    // A report without an exclusion column changes nothing.
    const int index = ReportIndex();
    if (index < 0)
        return;
    SetReportForAllRows(index, excluded);
    ShowColumn();
}

int CReportPressuresSubEdit::OnIncludeAll(zEvent*)
{
    SetAll(false);
    return 1;
}

int CReportPressuresSubEdit::OnExcludeAll(zEvent*)
{
    SetAll(true);
    return 1;
}
