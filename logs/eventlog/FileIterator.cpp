/*
 * Reads a log file once, in the constructor, and then walks the events kept from it. Records that
 * pass Matches wait in a queue trimmed to the limit and then become events in a list, in the order
 * the filter asks for. The other methods work on that list, so later changes to the file do not
 * show.
 */
#include "logs/eventlog/FileIterator.h"

#include <algorithm>
#include <deque>
#include <string>

#include "core/files/FileSpec.h"
#include "logs/eventlog/LogRecords.h"

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

CFileIterator::CFileIterator(std::weak_ptr<NInstLog::CConfig> config, const CFileSpec& logFile, int countLimit,
                             const NInstLog::SEventFilter& filter)
    : m_config(std::move(config))
{
    const auto lockedConfig = m_config.lock();
    // With the configuration gone the file is not read, and the iterator starts at its end with no
    // flag set.
    if (lockedConfig) {
        // The file is read record by record and only the newest records the filter takes,
        // up to the limit, are held: a log of any length costs the memory of what is shown.
        const std::size_t limit = countLimit > 0 ? static_cast<std::size_t>(countLimit) : 0;
        std::deque<NInstLog::SStoredRecord> taken;
        NInstLog::SLogExtent extent;
        const auto take = [&](NInstLog::SStoredRecord&& record) {
            if (!Matches(record.category, record.time, filter))
                return;
            taken.push_back(std::move(record));
            // With a limit of 3 and five matching records, the last three stay and m_leftOut
            // becomes 2.
            if (limit > 0 && taken.size() > limit) {
                ++m_leftOut;
                taken.pop_front();
            }
        };
        if (!NInstLog::ForEachLogFileRecord(std::filesystem::path(logFile.GetFullPath().ToUtf8()), take, extent)) {
            m_unreadable = true;
            // Records taken before the failure are dropped too, so an unreadable log shows no
            // events.
            taken.clear();
            m_leftOut = 0;
        } else {
            m_damaged = extent.IsDamaged();
            // Set for an undamaged file as well, so it marks damage only while m_damaged is true.
            m_damageOffset = extent.validLength;
        }
        for (NInstLog::SStoredRecord& record : taken) {
            NInstLog::SEvent event;
            event.desc = lockedConfig->GetEventDesc(record.category, -1);
            event.text = std::move(record.text);
            event.time = record.time;
            // Adding at the front turns the file's order round: records 3, 4, 5 are listed as 5,
            // 4, 3.
            if (filter.newestFirst)
                m_events.push_front(std::move(event));
            else
                m_events.push_back(std::move(event));
        }
    }
    // Must follow the filling: taken from the still empty list, it would stay at the end.
    m_position = m_events.begin();
}

void CFileIterator::Next()
{
    if (m_position != m_events.end())
        ++m_position;
}

bool CFileIterator::AtEnd() const
{
    return m_position == m_events.end();
}

const NInstLog::SEvent& CFileIterator::Current() const
{
    return AtEnd() ? NInstLog::EmptyEvent() : *m_position;
}

bool CFileIterator::Matches(int category, const CTimeStamp& time, const NInstLog::SEventFilter& filter)
{
    // Both time bounds are inclusive.
    if (filter.HasStartTime() && time.GetTime64() < filter.startTime.GetTime64())
        return false;
    if (filter.HasEndTime() && time.GetTime64() > filter.endTime.GetTime64())
        return false;
    // This comes before the regex test, so an empty list takes nothing in either mode.
    if (filter.categories.empty())
        return false;
    // The search runs on the category number as text, so an expression "1" also finds 12.
    if (filter.regexMode)
        return std::regex_search(std::to_string(category), filter.expression);
    if (Contains(filter.categories, category))
        return true;
    // Entry 7 takes 2, 5, 6 and up; 3 and 4 need entries of their own.
    return Contains(filter.categories, NInstLog::CategoryMessageAndOthers) &&
           (category == NInstLog::CategoryMessage || category >= NInstLog::CategoryOther);
}
