#include "logs/view/LogReportEvents.h"

#include <string>

#include "logs/eventlog/EventTypes.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "logs/view/LogLineText.h"

namespace NInstLog {

SLogReportLists GatherLogReportEvents(CInstLogBase& log, const SEventFilter& viewFilter, const CTimeStamp& start,
                                      const CTimeStamp& end, int maxEvents, bool withNumbers)
{
    SEventFilter filter = viewFilter;
    filter.startTime = start;
    filter.endTime = end;
    SLogReportLists lists;
    lists.start = start;
    lists.oldestListed.Clear();
    const IteratorPtr events = log.CreateIterator(maxEvents, filter);
    if (!events)
        return lists;
    for (; !events->AtEnd(); events->Next()) {
        CTimeStamp time = events->Current().time;
        if (lists.oldestListed.IsClear() || time.GetTime64() < lists.oldestListed.GetTime64())
            lists.oldestListed = time;
        const int category = events->Current().GetCategory();
        lists.dates.push_back(time.GetDateText());
        lists.times.push_back(time.GetTimeText());
        lists.names.push_back(CategoryName(category));
        if (withNumbers)
            lists.numbers.push_back(category < kFirstNumberedCategory ? CStr(u" ")
                                                                       : CStr::FromUtf8(std::to_string(category)));
        lists.texts.push_back(events->Current().text);
    }
    lists.leftOut = events->GetLeftOutCount();
    return lists;
}

}  // namespace NInstLog
