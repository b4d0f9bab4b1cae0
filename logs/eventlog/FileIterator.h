#pragma once
// CFileIterator: a snapshot of a unit's event log file, read at construction, holding
// the events a filter selects in the order it asks for. A damaged file is read up to
// its last whole record; the iterator tells where the damage starts.

#include <cstdint>
#include <list>
#include <memory>

#include "core/files/FileSpec.h"
#include "logs/eventlog/InstLogInterfaces.h"

class CFileIterator : public NInstLog::CIteratorImpl {
public:
    // countLimit 0 or less for none; above 0 only the newest that many are kept.
    CFileIterator(std::weak_ptr<NInstLog::CConfig> config, const CFileSpec& logFile, int countLimit,
                  const NInstLog::SEventFilter& filter);

    void Next() override;
    bool AtEnd() const override;
    const NInstLog::SEvent& Current() const override;

    // Whether a stored record of category and time passes the filter.
    static bool Matches(int category, const CTimeStamp& time, const NInstLog::SEventFilter& filter);

    std::size_t GetCount() const { return m_events.size(); }
    std::size_t GetLeftOutCount() const override { return m_leftOut; }
    // Whether the file could not be read at all, or only up to damage.
    bool IsUnreadable() const { return m_unreadable; }
    bool IsDamaged() const { return m_damaged; }
    std::uint64_t GetDamageOffset() const { return m_damageOffset; }

private:
    std::list<NInstLog::SEvent> m_events;
    std::list<NInstLog::SEvent>::const_iterator m_position;
    std::weak_ptr<NInstLog::CConfig> m_config;
    std::size_t m_leftOut = 0;
    bool m_unreadable = false;
    bool m_damaged = false;
    std::uint64_t m_damageOffset = 0;
};
