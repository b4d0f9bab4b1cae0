#include "logs/view/AuditTrailRows.h"

#include "core/log/AuditTrail.h"
#include "core/log/LogLinePrefix.h"
#include "core/time/TimeStamp.h"
#include "reports/model/tables/ReportColumnTable.h"

void FlushAuditTrailRow(SAuditTrailRow& row)
{
    if (row.date.IsEmpty() && row.time.IsEmpty() && row.text.IsEmpty())
        return;
    if (row.table) {
        row.table->AddText(0, row.date);
        row.table->AddText(1, row.time);
        row.table->AddText(2, row.text);
    }
    row.date.Empty();
    row.time.Empty();
    row.text.Empty();
}

CAuditTrailReader::CAuditTrailReader(std::int64_t start, CReportColumnTable& table)
    : m_start(start), m_before(0 < start)
{
    m_row.table = &table;
}

CAuditTrailReader::CAuditTrailReader(std::int64_t start, AuditTrailRowSink sink)
    : m_start(start), m_before(0 < start), m_sink(std::move(sink))
{
}

void CAuditTrailReader::Flush()
{
    if (!m_sink) {
        FlushAuditTrailRow(m_row);
        return;
    }
    if (m_row.date.IsEmpty() && m_row.time.IsEmpty() && m_row.text.IsEmpty())
        return;
    m_sink(m_row);
    m_row.date.Empty();
    m_row.time.Empty();
    m_row.text.Empty();
}

namespace {

std::int64_t TimeOf(const std::tm& tm)
{
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    return stamp.GetTime64();
}

}  // namespace

// A day wholly from the start on, or wholly before it, is known from its two ends: two
// conversions a day (each looks at the time zone's file) instead of one a line.
bool CAuditTrailReader::BeforeStart(const std::tm& tm)
{
    if (!m_dayKnown || tm.tm_year != m_day.tm_year || tm.tm_mon != m_day.tm_mon || tm.tm_mday != m_day.tm_mday) {
        std::tm first = tm;
        first.tm_hour = first.tm_min = first.tm_sec = 0;
        std::tm last = tm;
        last.tm_hour = 23;
        last.tm_min = 59;
        last.tm_sec = 60;  // a leap second's line is the day's last moment
        m_dayFirst = TimeOf(first);
        m_dayLast = TimeOf(last);
        m_day = tm;
        m_dayKnown = true;
    }
    if (m_dayFirst >= m_start)
        return false;
    if (m_dayLast < m_start)
        return true;
    return TimeOf(tm) < m_start;
}

bool CAuditTrailReader::AddLine(std::u16string_view line)
{
    if (NAuditTrail::IsSealLine(line))
        return false;
    if (const auto prefix = MatchLogLinePrefix(line)) {
        const auto tm = ParseLogLineTime(prefix->date, prefix->time);
        if (!tm)
            return false;
        m_before = BeforeStart(*tm);
        if (m_before)
            return false;
        Flush();
        m_row.date = CStr(std::u16string(prefix->date));
        m_row.time = CStr(std::u16string(prefix->time));
        m_row.text = CStr(std::u16string(prefix->rest));
        m_row.text += CStr(u"\r\n");
        return true;
    }
    if (m_before)
        return false;
    const bool begins = m_row.date.IsEmpty() && m_row.time.IsEmpty() && m_row.text.IsEmpty();
    m_row.text += CStr(std::u16string(line));
    m_row.text += CStr(u"\r\n");
    return begins;
}

void CAuditTrailReader::AddText(std::u16string_view text)
{
    for (std::u16string_view line : NAuditTrail::SplitLines(text))
        AddLine(line);
}

void CAuditTrailReader::Finish()
{
    Flush();
}

void AddAuditTrailRows(std::int64_t start, std::u16string_view text, CReportColumnTable& table)
{
    CAuditTrailReader reader(start, table);
    reader.AddText(text);
    reader.Finish();
}
