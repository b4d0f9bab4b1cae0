#pragma once
// A unit's instrument log that writes down each event as "<category> <text>" and keeps
// nothing else, for tests of what the instrument side logs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "logs/eventlog/InstLogInterfaces.h"

namespace eventlog_test {

class CRecordingInstLog : public NInstLog::CInstLogBase {
public:
    void WriteEventValues(const NInstLog::EventDescPtr&, const CTimeStamp&, const std::vector<std::uint64_t>&,
                          bool) override
    {
    }
    void WriteEvent(int category, const CTimeStamp&, const CStr& text, bool) override
    {
        events.push_back(std::to_string(category) + " " + text.ToUtf8());
    }
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return nullptr; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    void AddObserver(NInstLog::CObserver*) override {}
    void RemoveObserver(NInstLog::CObserver*) override {}
    std::vector<std::string> events;

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return nullptr; }
};

}  // namespace eventlog_test
