#pragma once
// The abstract sides of a unit's instrument event log: the log the instrument side
// writes through, its configuration, its data store, its observers, the iterator
// that reads events back and the factory of its views.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "logs/eventlog/EventTypes.h"

class CFileSpec;
class CWnd;

namespace NInstLog {

class CInstLogBase;
class CUnitConfig;

class CObserver {
public:
    virtual ~CObserver() = default;
    virtual void OnEvent(const SEvent& event);
    // The log is being destroyed: an observer that outlives it must let go of it.
    virtual void OnLogDestroyed();
};

class CIteratorImpl {
public:
    virtual ~CIteratorImpl() = default;
    virtual void Next() = 0;
    virtual bool AtEnd() const = 0;
    virtual const SEvent& Current() const = 0;
    // Events the filter selected that a count limit left out (the oldest ones).
    virtual std::size_t GetLeftOutCount() const { return 0; }
};
using IteratorPtr = std::shared_ptr<CIteratorImpl>;

// The data store of a log; it observes the log to keep every event.
class CData : public CObserver {
public:
    virtual CFileSpec GetFilePattern(const CUnitConfig& unit) const = 0;
    virtual void SetFileSpec(const CFileSpec& spec) = 0;
    virtual IteratorPtr CreateIterator(int countLimit, const SEventFilter& filter) = 0;
    virtual void AppendEvent(const SEvent& event) = 0;
};

class CViewFactory {
public:
    virtual ~CViewFactory() = default;
    // The new view inside frame (owned by it), or null.
    virtual CWnd* CreateView(CInstLogBase& log, CWnd* frame, int x, int y, int cx, int cy) = 0;
};

class CConfig {
public:
    virtual ~CConfig() = default;
    virtual std::weak_ptr<CViewFactory> GetViewFactory(int viewId) const = 0;
    virtual std::weak_ptr<CData> GetData() const = 0;
    virtual std::pair<int, int> FindEventKey(int id) const = 0;
    virtual void GetEventDescs(std::vector<EventDescPtr>& descs) const = 0;
    virtual std::shared_ptr<CUnitConfig> GetInstrumentConfig() const = 0;
    virtual EventDescPtr GetEventDesc(int category, int code) const = 0;
};

class CInstLogBase {
public:
    virtual ~CInstLogBase() = default;

    // values: the raw 8-byte values the descriptor's tags expand.
    virtual void WriteEventValues(const EventDescPtr& desc, const CTimeStamp& time,
                                  const std::vector<std::uint64_t>& values, bool flag) = 0;
    virtual void WriteEvent(int category, const CTimeStamp& time, const CStr& text, bool flag) = 0;
    // countLimit 0 for none; null when the log has no data store.
    virtual IteratorPtr CreateIterator(int countLimit, const SEventFilter& filter) = 0;
    virtual void GetEventDescs(std::vector<EventDescPtr>& descs) const = 0;
    virtual void AddObserver(CObserver* observer) = 0;
    virtual void RemoveObserver(CObserver* observer) = 0;

    // What the instrument side calls: an event of category 0, 1 or 2.
    void LogAnalysisEvent(const CTimeStamp& time, const CStr& text, bool flag);
    void LogCalibrationEvent(const CTimeStamp& time, const CStr& text, bool flag);
    void LogMessageEvent(const CTimeStamp& time, const CStr& text, bool flag);

    CWnd* CreateView(CWnd* frame, int x, int y, int cx, int cy, int viewId);
    // The log file's place is fixed when the log is made; the store ignores this.
    void SetFileSpec(const CFileSpec& spec);

protected:
    virtual std::shared_ptr<CConfig> GetConfig() const = 0;
};
using InstLogPtr = std::shared_ptr<CInstLogBase>;

}  // namespace NInstLog
