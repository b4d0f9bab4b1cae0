#pragma once
// The rows of the audit-trail report: every message of the message log from a start
// time on, as date, time and text. A line that begins with the logger's date-and-time
// prefix starts a message; the lines after it without a prefix continue it, each
// followed by "\r\n". Messages dated before the start are left out with their
// continuation lines; a line whose prefix holds an impossible date or time is left out
// and its continuation lines go to the message before it. Lines before the first dated
// line belong to no dated message: they are listed only from the start time 0.
// The archive's seal lines are not messages.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string_view>

#include "core/text/Str.h"

class CReportColumnTable;

// The row under construction and the table it goes to.
struct SAuditTrailRow {
    CReportColumnTable* table = nullptr;
    CStr date;
    CStr time;
    CStr text;
};

// Appends the row to the table's columns 0, 1 and 2 and empties it; nothing for an
// empty row. An undated row gets empty date and time cells, so the columns stay in line.
void FlushAuditTrailRow(SAuditTrailRow& row);

// Takes each finished row (never an empty one) where no table holds the rows: a report
// written as it is read. The row is emptied after the call.
using AuditTrailRowSink = std::function<void(const SAuditTrailRow& row)>;

// Reads lines in order, one source after the other (archive, then log).
class CAuditTrailReader {
public:
    // start: seconds since 1970 (local calendar time as CTimeStamp gives it).
    CAuditTrailReader(std::int64_t start, CReportColumnTable& table);
    CAuditTrailReader(std::int64_t start, AuditTrailRowSink sink);

    // True when the line began a row (a message from the start on, or the first undated
    // line listed).
    bool AddLine(std::u16string_view line);
    // Every line of a text (lines end at line feeds).
    void AddText(std::u16string_view text);
    // Flushes the last row.
    void Finish();

private:
    void Flush();

    // Whether a line of that date and time lies before the start.
    bool BeforeStart(const std::tm& tm);

    std::int64_t m_start;
    bool m_before;  // the last dated line's
    // The date of the last dated line and the first and last moments of its day.
    std::tm m_day{};
    bool m_dayKnown = false;
    std::int64_t m_dayFirst = 0;
    std::int64_t m_dayLast = 0;
    SAuditTrailRow m_row;
    AuditTrailRowSink m_sink;
};

// The rows of one text from start on.
void AddAuditTrailRows(std::int64_t start, std::u16string_view text, CReportColumnTable& table);
