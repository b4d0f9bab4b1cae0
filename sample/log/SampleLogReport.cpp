// CSampleLog: the log as a report table.
#include "sample/log/SampleLog.h"

#include "core/options/OptionFlags.h"

namespace {

constexpr unsigned int kRestrictedTitleId = 3711;
constexpr unsigned int kTitleId = 3313;
constexpr unsigned int kDateTitleId = 2036;
constexpr unsigned int kTimeTitleId = 2037;
constexpr unsigned int kTextTitleId = 2038;
constexpr int kRestrictedAccountOption = 8;

}  // namespace

SSampleLogTable CSampleLog::MakeReportTable()
{
    SSampleLogTable table;
    table.title = CStr(IsOptionSet(kRestrictedAccountOption) ? kRestrictedTitleId : kTitleId);
    table.columnTitles = {CStr(kDateTitleId), CStr(kTimeTitleId), CStr(kTextTitleId)};
    if (m_entries.empty()) {
        table.rows.emplace_back();
        return table;
    }
    const std::size_t first = m_entries.size() > kMaxReportRows ? m_entries.size() - kMaxReportRows : 0;
    table.rows.reserve(m_entries.size() - first);
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        CSampleLogItem& entry = m_entries[i];
        CTimeStamp& time = entry.GetTime();
        // A cleared stamp (an entry of an old file without time) shows no time at all.
        if (time.IsClear())
            table.rows.push_back({CStr(), CStr(), entry.GetText()});
        else
            table.rows.push_back({time.GetDateText(), time.GetTimeText(), entry.GetText()});
    }
    return table;
}

CReportDataItemBase* CSampleLog::AddReportTable(const SSampleLogReportPlace& place)
{
    const auto& addTable = SampleLogReportHook().addTable;
    return addTable ? addTable(place, MakeReportTable()) : nullptr;
}

CStr CSampleLog::GetReportTableText()
{
    const auto& tableText = SampleLogReportHook().tableText;
    return tableText ? tableText(MakeReportTable()) : CStr();
}
