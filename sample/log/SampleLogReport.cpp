// CSampleLog: the log as a report table.
#include "sample/log/SampleLog.h"

#include "core/options/OptionFlags.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleReportMargins.h"

namespace {

constexpr unsigned int kRestrictedTitleId = 3711;
constexpr unsigned int kTitleId = 3313;
constexpr unsigned int kColumnTitleIds[] = {2036, 2037, 2038};  // date, time, text
constexpr std::int32_t kColumnWidths[] = {100, 100, 500};
constexpr std::uint16_t kColumnCount = 3;
constexpr int kRestrictedAccountOption = 8;

CStr ReportTitle() { return CStr(CSampleLog::ReportCaptionId()); }

}  // namespace

unsigned int CSampleLog::ReportCaptionId()
{
    return IsOptionSet(kRestrictedAccountOption) ? kRestrictedTitleId : kTitleId;
}

CReportDataItemBase* CSampleLog::AddReportTable(const SReportTablePlace& place)
{
    CReportColumnTable table(&place.page, place.linkSlot, ReportTitle(), kColumnCount,
                             kSampleReportTableLeft, kSampleReportTableRight, place.model);
    for (std::uint16_t column = 0; column < kColumnCount; ++column) {
        table.SetColumnTitle(column, CStr(kColumnTitleIds[column]));
        // The text column is wider than its fair share of the table, so the width is
        // set after the title, which would narrow it.
        table.GetColumnInfo(column)->columnWidth = kColumnWidths[column];
    }
    if (m_entries.empty()) {
        for (std::uint16_t column = 0; column < kColumnCount; ++column)
            table.AddText(column, CStr());
        return table.GetTable();
    }
    const std::size_t first = m_entries.size() > kMaxReportRows ? m_entries.size() - kMaxReportRows : 0;
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        CSampleLogItem& entry = m_entries[i];
        CTimeStamp& time = entry.GetTime();
        // A cleared stamp (an entry of an old file without time) shows no time at all.
        const bool timed = !time.IsClear();
        table.AddText(0, timed ? time.GetDateText() : CStr());
        table.AddText(1, timed ? time.GetTimeText() : CStr());
        table.AddText(2, entry.GetText());
    }
    return table.GetTable();
}

CStr CSampleLog::AddReportTableText(const SReportTablePlace& place)
{
    AddReportTable(place);
    return ReportTitle();
}
