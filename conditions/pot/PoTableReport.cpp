// The report table of a Po table: one row per reading with its number, its minutes
// and its Po in the user's pressure unit.

#include "conditions/ConditionReportMargins.h"
#include "conditions/pot/PoTable.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

constexpr std::uint16_t kPoTableColumns = 3;

// Text ids.
constexpr unsigned int kPoTableTitle = 6370;
constexpr unsigned int kPoTableMinutesTitle = 6371;
constexpr unsigned int kPoTitle = 6372;  // %1% is the unit label

}  // namespace

// Builds the columns first and then one row per point. An empty table still gives the headings,
// with no rows under them.
CReportDataItemBase* PoTable::AddReportTable(const SReportTablePlace& place, bool showTitle) const
{
    CReportColumnTable table(&place.page, place.linkSlot, showTitle ? CStr(kPoTableTitle) : CStr(u" "), kPoTableColumns,
                             kConditionReportLeft, kConditionReportRight, place.model);
    if (!showTitle)
        table.GetTable()->ShowTitle(false);
    table.SetColumnTitle(0, CStr(u" "));
    table.SetColumnTitle(1, CStr(kPoTableMinutesTitle));
    // The heading takes its unit from DPoPress, the type that also formats the cells below, so
    // heading and values agree on the unit.
    table.SetColumnTitle(2, CStr(LoadFormat(kPoTitle) % DPoPress().GetUnitText()));
    for (std::uint16_t column = 0; column < kPoTableColumns; ++column)
        table.GetColumnInfo(column)->SetAlignment(kColumnAlignRight);

    // One quantity serves every row; each pass overwrites its value before the text is taken.
    DPoPress po;
    unsigned int row = 0;
    for (const PoPoint& point : m_elements) {
        // The increment comes before the formatting, so the point at index 0 is numbered 1.
        table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % ++row));
        table.AddText(1, CStr(MakeFormat(CStr(u"%lu")) % static_cast<unsigned long>(point.minutes)));
        // The point holds Po in the base unit; it goes in raw, and GetText does the conversion for
        // display.
        po.SetRawValue(point.Po);
        table.AddText(2, po.GetText());
    }
    return table.GetTable();
}
