/*
 * Turns each write into an SEvent and hands it to the registered observers; the data store is one
 * of them, so storing is just another notification. The store must be in the configuration before
 * the log is constructed, because only the constructor looks it up to register it. Reading takes
 * another path: CreateIterator and CreateView ask the configuration afresh on each call and give
 * null when it has nothing to offer.
 */
#include "logs/eventlog/InstLog.h"

#include "logs/eventlog/UnitConfig.h"
#include "logs/eventlog/ValueExpansion.h"

namespace NInstLog {

void CObserver::OnEvent(const SEvent&) {}

void CObserver::OnLogDestroyed() {}

void CInstLogBase::LogAnalysisEvent(const CTimeStamp& time, const CStr& text, bool flag)
{
    WriteEvent(CategoryAnalysis, time, text, flag);
}

void CInstLogBase::LogCalibrationEvent(const CTimeStamp& time, const CStr& text, bool flag)
{
    WriteEvent(CategoryCalibration, time, text, flag);
}

void CInstLogBase::LogMessageEvent(const CTimeStamp& time, const CStr& text, bool flag)
{
    WriteEvent(CategoryMessage, time, text, flag);
}

CWnd* CInstLogBase::CreateView(CWnd* frame, int x, int y, int cx, int cy, int viewId)
{
    const auto config = GetConfig();
    if (!config)
        return nullptr;
    // The locked pointer keeps the factory alive for the whole CreateView call, even if the
    // configuration drops it meanwhile.
    const auto factory = config->GetViewFactory(viewId).lock();
    return factory ? factory->CreateView(*this, frame, x, y, cx, cy) : nullptr;
}

void CInstLogBase::SetFileSpec(const CFileSpec& spec)
{
    const auto config = GetConfig();
    if (!config)
        return;
    if (const auto data = config->GetData().lock())
        data->SetFileSpec(spec);
}

}  // namespace NInstLog

CInstLog::CInstLog(std::shared_ptr<NInstLog::CConfig> config) : m_config(std::move(config))
{
    if (!m_config)
        return;
    const auto data = m_config->GetData().lock();
    const auto unit = m_config->GetInstrumentConfig();
    if (data && unit) {
        m_filePattern = data->GetFilePattern(*unit);
        // The set holds a bare pointer, so m_config must keep the store alive while it is
        // registered here.
        m_observers.insert(data.get());
    }
}

CInstLog::~CInstLog()
{
    // A view of the log can outlive it (a window's children go after its header, which
    // may hold the last reference): it is told, so it never reaches a deleted log.
    const std::set<NInstLog::CObserver*> observers = std::move(m_observers);
    // A moved-from set has no guaranteed content; once cleared, a RemoveObserver call from within
    // OnLogDestroyed finds nothing to erase.
    m_observers.clear();
    for (NInstLog::CObserver* observer : observers)
        observer->OnLogDestroyed();
    // Released last, because the configuration may own the store, which is one of the observers
    // just told.
    m_config.reset();
}

void CInstLog::WriteEvent(int category, const CTimeStamp& time, const CStr& text, bool /*flag*/)
{
    NInstLog::SEvent event;
    event.desc = m_config ? m_config->GetEventDesc(category, -1) : NInstLog::EmptyEventDesc();
    event.text = text;
    event.time = time;
    NotifyObservers(event);
}

void CInstLog::WriteEventValues(const NInstLog::EventDescPtr& desc, const CTimeStamp& time,
                                const std::vector<std::uint64_t>& values, bool /*flag*/)
{
    // Category 0 with code 0 is what FindEventKey returns for an unknown id, so it counts as no
    // event; category 0 with code 1 passes.
    if (!desc || (desc->category == 0 && desc->code == 0))
        return;
    NInstLog::SEvent event;
    event.desc = desc;
    event.time = time;
    const auto unit = m_config ? m_config->GetInstrumentConfig() : nullptr;
    NInstLog::ApplyExpansion(event, *desc, NInstLog::ExpandEventValues(*desc, values, unit.get()));
    NotifyObservers(event);
}

void CInstLog::NotifyObservers(const NInstLog::SEvent& event)
{
    // An observer may remove itself while it is told; work on a copy of the set.
    const auto observers = m_observers;
    // The order is that of the pointers, not of registration, so an observer cannot count on the
    // store having written the event first. The lookup skips an observer removed during this
    // round, which may already be deleted; one added during it waits for the next event.
    for (NInstLog::CObserver* observer : observers)
        if (m_observers.count(observer))
            observer->OnEvent(event);
}

NInstLog::IteratorPtr CInstLog::CreateIterator(int countLimit, const NInstLog::SEventFilter& filter)
{
    if (!m_config)
        return {};
    const auto data = m_config->GetData().lock();
    return data ? data->CreateIterator(countLimit, filter) : nullptr;
}

void CInstLog::GetEventDescs(std::vector<NInstLog::EventDescPtr>& descs) const
{
    if (m_config)
        m_config->GetEventDescs(descs);
}

void CInstLog::AddObserver(NInstLog::CObserver* observer)
{
    if (observer)
        m_observers.insert(observer);
}

void CInstLog::RemoveObserver(NInstLog::CObserver* observer)
{
    m_observers.erase(observer);
}
