#pragma once
// CInstLog: one unit's event log. Each write becomes an event that goes to every
// registered observer; the log file is the first observer and keeps the events.

#include <memory>
#include <set>

#include "core/files/FileSpec.h"
#include "logs/eventlog/InstLogInterfaces.h"

class CInstLog : public NInstLog::CInstLogBase {
public:
    explicit CInstLog(std::shared_ptr<NInstLog::CConfig> config);
    ~CInstLog() override;

    void WriteEventValues(const NInstLog::EventDescPtr& desc, const CTimeStamp& time,
                          const std::vector<std::uint64_t>& values, bool flag) override;
    void WriteEvent(int category, const CTimeStamp& time, const CStr& text, bool flag) override;
    NInstLog::IteratorPtr CreateIterator(int countLimit, const NInstLog::SEventFilter& filter) override;
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>& descs) const override;
    void AddObserver(NInstLog::CObserver* observer) override;
    void RemoveObserver(NInstLog::CObserver* observer) override;

    // The pattern of all log files of the unit.
    const CFileSpec& GetFilePattern() const { return m_filePattern; }

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return m_config; }

private:
    void NotifyObservers(const NInstLog::SEvent& event);

    std::shared_ptr<NInstLog::CConfig> m_config;
    std::set<NInstLog::CObserver*> m_observers;  // not owned
    CFileSpec m_filePattern;
};
