// The SPC report's data-table page: what the build learnt of every sample, in chart order.
#include <limits>

#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "spc/report/SPCNoDateText.h"
#include "spc/report/SPCSampleList.h"
#include "spc/variables/SPCVariable.h"

namespace {

// The title numbers in the table below are string ids; CStr built from one gives the text, as with
// the other ids in these files.
constexpr std::int32_t kDataTableLeft = 30;
constexpr std::int32_t kDataTableRight = 775;
constexpr std::int32_t kBottom = 14;
constexpr std::uint32_t kBelowPrevious = 6;
// The width left for all variable columns together: the table spans 775 - 30 = 745 and the fixed
// columns take 35 + 100 + 185 + 80 = 400. Changing an edge or a fixed width means changing this
// too, or the columns no longer add up to the table.
constexpr std::int32_t kValueWidths = 345;

struct SFixedColumn {
    unsigned int title;
    std::int32_t width;
    std::uint8_t alignment;
};

constexpr SFixedColumn kFixedColumns[] = {
    {2289, 35, kColumnAlignRight},  // number
    {2290, 100, kColumnAlignLeft},  // file
    {2291, 185, kColumnAlignLeft},  // description
    {2292, 80, kColumnAlignRight},  // date
};
// Must equal the number of rows in kFixedColumns: it bounds the loops over them and is also the
// index of the first variable column.
constexpr std::uint16_t kFixedCount = 4;

CStr DateText(std::int64_t time)
{
    // Zero and negative times both count as no date.
    if (time <= 0)
        return CStr(kNoDateText);
    CTimeStamp stamp;
    stamp.SetTime(time);
    return stamp.GetDateText();
}

}  // namespace

CReportDataItemBase* CSPCSampleList::WriteDataTable(CReportTypeData& page, CReportModel& model,
                                                    CReportDataItemBase* previous, const CStr& title) const
{
    const int variables = GetVariableCount();
    CReportDataItemBase* slot = nullptr;
    CReportColumnTable table(&page, &slot, title, static_cast<std::uint16_t>(kFixedCount + variables), kDataTableLeft,
                             kDataTableRight, model);
    table.SetRect(kDataTableLeft, 0, kDataTableRight, kBottom);
    CReportTableData* item = table.GetTable();
    // The page task passes null because the table starts its own page; only with a previous item
    // is the table hung below something.
    if (previous)
        item->LinkTo(previous, kBelowPrevious);

    for (std::uint16_t c = 0; c < kFixedCount; ++c)
        table.SetColumnTitle(c, CStr(kFixedColumns[c].title));
    for (int v = 0; v < variables; ++v) {
        CStr heading;
        table.SetColumnTitle(static_cast<std::uint16_t>(kFixedCount + v), GetVariable(v)->GetTableTitle(heading));
    }
    for (std::uint16_t c = 0; c < kFixedCount + variables; ++c) {
        STableColumnInfo* info = table.GetColumnInfo(c);
        if (!info)
            continue;
        if (c < kFixedCount) {
            info->columnWidth = kFixedColumns[c].width;
            info->SetAlignment(kFixedColumns[c].alignment);
        } else {
            // Integer division, so a remainder stays unused: 4 variables get 86 each, 344 of the
            // 345. The division cannot meet zero, since this branch runs only for columns past the
            // fixed ones, which exist only when there are variables.
            info->columnWidth = kValueWidths / variables;
            info->SetAlignment(kColumnAlignRight);
            SetColumnNumberFormat(*info, GetVariable(c - kFixedCount)->GetQuantity().GetFormatter().GetFormat());
        }
    }

    for (int p = 0; p < GetSampleCount(); ++p) {
        const SSPCSampleResult& result = GetResult(p);
        table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % (p + 1)));
        // p is the position in chart order, and m_order turns it into the index of the file. The
        // number in column 0 is p + 1, the same number the regression chart puts on its point
        // labels.
        table.AddText(1, m_files[m_order[static_cast<std::size_t>(p)]].GetFileName());
        table.AddText(2, result.description);
        table.AddText(3, DateText(result.time));
        // An invalid value is added as NaN instead of being skipped, so every variable column gets
        // one entry per sample and its rows stay level with the file names.
        for (int v = 0; v < variables; ++v)
            table.AddNumber(static_cast<std::uint16_t>(kFixedCount + v),
                            IsValid(p, v) ? GetValue(p, v).GetDisplayValue() : std::numeric_limits<double>::quiet_NaN());
    }
    return item;
}
