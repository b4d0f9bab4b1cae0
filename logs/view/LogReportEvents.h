#pragma once
// The events of a log report: from a start time to now, as the view's filter selects
// them, at most the newest 10,000 (8,000 for a report written to a file), each as its
// date, time, category name, category number and text. How many events of the span the
// limit left out is kept, with the span's start and the time of the oldest event listed,
// so the report can say what it leaves out.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "core/time/TimeStamp.h"
#include "logs/eventlog/EventTypes.h"

namespace NInstLog {

class CInstLogBase;

constexpr int kReportMaxEvents = 10000;
constexpr int kReportMaxEventsToFile = 8000;

struct SLogReportLists {
    std::vector<CStr> dates;
    std::vector<CStr> times;
    std::vector<CStr> names;
    std::vector<CStr> numbers;  // empty when numbers are not shown
    std::vector<CStr> texts;
    std::size_t leftOut = 0;
    CTimeStamp start;         // the span's start asked for
    CTimeStamp oldestListed;  // the oldest event listed; clear when none is

    std::size_t GetCount() const { return texts.size(); }
};

// The events of the filter from start to end (both inclusive), newest first; numbers
// (a blank below category 8) only withNumbers.
SLogReportLists GatherLogReportEvents(CInstLogBase& log, const SEventFilter& viewFilter, const CTimeStamp& start,
                                      const CTimeStamp& end, int maxEvents, bool withNumbers);

}  // namespace NInstLog
