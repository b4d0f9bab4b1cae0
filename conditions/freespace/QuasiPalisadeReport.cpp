// The report table of the quasi-equilibrium points, below the collection
// free-space block's own tables.

#include "conditions/ConditionReportMargins.h"
#include "conditions/freespace/QuasiPalisadeTable.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"

namespace {

// Must cover the column numbers used below, 0 to 3.
constexpr std::uint16_t kQuasiPalisadeColumns = 4;

// Text ids.
constexpr unsigned int kQuasiPalisadeTitle = 7129;
constexpr unsigned int kQuasiPalisadeMinutesTitle = 7130;
constexpr unsigned int kPressureTitle = 7131;  // %1% is the unit label
constexpr unsigned int kQuantityTitle = 7132;

}  // namespace

CReportDataItemBase* CQuasiPalisadeTable::AppendReportTable(const SReportTablePlace& place) const
{
    // Returns before the table is made, so an empty list puts no title in the report; without a
    // slot there is no earlier item to return.
    if (m_elements.empty())
        return place.linkSlot ? *place.linkSlot : nullptr;
    CReportColumnTable table(&place.page, place.linkSlot, CStr(kQuasiPalisadeTitle), kQuasiPalisadeColumns,
                             kConditionReportLeft, kConditionReportRight, place.model);
    table.SetColumnTitle(0, CStr(u" "));
    table.SetColumnTitle(1, CStr(kQuasiPalisadeMinutesTitle));
    // The unit label comes from the same quantity type that formats the cells, so heading and
    // values agree.
    table.SetColumnTitle(2, CStr(LoadFormat(kPressureTitle) % DPressureAbs().GetUnitText()));
    table.SetColumnTitle(3, CStr(kQuantityTitle));

    // One object of each type is reused to turn the raw doubles into text, set again for each
    // point.
    DPressureAbs pressure;
    DDoseAmount quantity;
    std::uint16_t row = 0;
    for (const CQuasiPalisadePoint& point : m_elements) {
        // Numbers the row and then moves on, so three points show 0, 1 and 2.
        table.AddNumber(0, row++);
        table.AddNumber(1, point.minutes);
        pressure.SetRawValue(point.pressure);
        table.AddText(2, pressure.GetText());
        quantity.SetRawValue(point.quantity);
        table.AddText(3, quantity.GetText());
    }
    return table.GetTable();
}
