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

CAuditTrailReader::CAuditTrailReader(std::int64_t start, CReportColumnTable& table) : m_start(start)
{
    m_row.table = &table;
}

CAuditTrailReader::CAuditTrailReader(std::int64_t start, AuditTrailRowSink sink) : m_start(start), m_sink(std::move(sink))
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

bool CAuditTrailReader::AddLine(std::u16string_view line)
{
    if (NAuditTrail::IsSealLine(line))
        return false;
    if (const auto prefix = MatchLogLinePrefix(line)) {
        const auto tm = ParseLogLineTime(prefix->date, prefix->time);
        if (!tm)
            return false;
        CTimeStamp stamp;
        stamp.SetFromTm(*tm);
        m_last = stamp.GetTime64();
        if (m_last < m_start)
            return false;
        Flush();
        m_row.date = CStr(std::u16string(prefix->date));
        m_row.time = CStr(std::u16string(prefix->time));
        m_row.text = CStr(std::u16string(prefix->rest));
        m_row.text += CStr(u"\r\n");
        return true;
    }
    if (m_last < m_start)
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
