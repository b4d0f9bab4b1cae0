// The report table of a Po table: one row per reading with its number, its minutes
// and its Po in the user's pressure unit.

#include "conditions/pot/PoTable.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

constexpr std::int32_t kLeft = 75;
constexpr std::int32_t kRight = 775;
constexpr std::uint16_t kColumns = 3;

// Text ids.
constexpr unsigned int kTitle = 6370;
constexpr unsigned int kMinutesTitle = 6371;
constexpr unsigned int kPoTitle = 6372;  // %1% is the unit label

}  // namespace

CReportDataItemBase* PoTable::AddReportTable(const SReportTablePlace& place, bool showTitle) const
{
    CReportColumnTable table(&place.page, place.linkSlot, showTitle ? CStr(kTitle) : CStr(u" "), kColumns, kLeft,
                             kRight, place.model);
    if (!showTitle)
        table.GetTable()->ShowTitle(false);
    table.SetColumnTitle(0, CStr(u" "));
    table.SetColumnTitle(1, CStr(kMinutesTitle));
    table.SetColumnTitle(2, CStr(LoadFormat(kPoTitle) % DPoPress().GetUnitText()));
    for (std::uint16_t column = 0; column < kColumns; ++column)
        table.GetColumnInfo(column)->SetAlignment(kColumnAlignRight);

    DPoPress po;
    unsigned int row = 0;
    for (const PoPoint& point : m_elements) {
        table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % ++row));
        table.AddText(1, CStr(MakeFormat(CStr(u"%lu")) % static_cast<unsigned long>(point.minutes)));
        po.SetRawValue(point.Po);
        table.AddText(2, po.GetText());
    }
    return table.GetTable();
}
