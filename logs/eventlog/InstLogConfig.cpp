/*
 * Keeps event descriptors in two process-wide tables, id to (category, code) and (category, code)
 * to descriptor, while unit, store and view factories belong to each configuration object.
 * RegisterEventDesc fills both tables together, so a key found by FindEventKey can be passed on to
 * GetEventDesc. Store and factories are owned here and handed out as weak pointers, which callers
 * lock for each use.
 */
#include "logs/eventlog/InstLogConfig.h"

#include <iterator>

#include "logs/eventlog/EventLogHooks.h"

namespace {

using Key = std::pair<int, int>;  // (category, code), category first

// Made on first use, so a registration during static initialisation already finds the table.
std::map<int, Key>& IdTable()
{
    static std::map<int, Key> table;
    return table;
}

std::map<Key, NInstLog::EventDescPtr>& DescTable()
{
    static std::map<Key, NInstLog::EventDescPtr> table;
    return table;
}

}  // namespace

CInstLogConfig::CInstLogConfig(std::shared_ptr<NInstLog::CUnitConfig> unit) : m_unit(std::move(unit))
{
    for (int c = NInstLog::CategoryAnalysis; c <= NInstLog::CategoryOther; ++c) {
        NInstLog::SEventDesc desc;
        desc.id = c;
        desc.category = c;
        desc.code = 1;
        // Category 2, for example, gets caption 2822.
        desc.captionId = CategoryCaptionBase + c;
        RegisterEventDesc(desc);
    }
    // View 0 is the unit's log view, made by the window side.
    if (const NInstLog::ViewFactoryMaker& maker = NInstLog::LogViewFactoryMaker())
        SetViewFactory(0, maker(m_unit));
}

CInstLogConfig::~CInstLogConfig() = default;

void CInstLogConfig::RegisterEventDesc(const NInstLog::SEventDesc& desc)
{
    auto shared = std::make_shared<const NInstLog::SEventDesc>(desc);
    const Key key{desc.category, desc.code};
    IdTable()[desc.id] = key;
    // A descriptor already under this key is replaced; events that hold the old one keep it alive
    // through their shared pointer.
    DescTable()[key] = std::move(shared);
}

std::weak_ptr<NInstLog::CViewFactory> CInstLogConfig::GetViewFactory(int viewId) const
{
    // Negative ids fall back to view 0.
    const auto it = m_viewFactories.find(viewId < 0 ? 0 : viewId);
    if (it == m_viewFactories.end())
        return {};
    return it->second;
}

std::weak_ptr<NInstLog::CData> CInstLogConfig::GetData() const
{
    return m_data;
}

std::pair<int, int> CInstLogConfig::FindEventKey(int id) const
{
    const auto& table = IdTable();
    const auto it = table.find(id);
    return it == table.end() ? Key{0, 0} : it->second;
}

void CInstLogConfig::GetEventDescs(std::vector<NInstLog::EventDescPtr>& descs) const
{
    // Appends in key order, category first and then code, and leaves what descs already holds.
    for (const auto& [key, desc] : DescTable())
        descs.push_back(desc);
}

std::shared_ptr<NInstLog::CUnitConfig> CInstLogConfig::GetInstrumentConfig() const
{
    return m_unit;
}

NInstLog::EventDescPtr CInstLogConfig::GetEventDesc(int category, int code) const
{
    const auto& table = DescTable();
    if (code >= 0) {
        const auto it = table.find(Key{category, code});
        return it == table.end() ? NInstLog::EmptyEventDesc() : it->second;
    }
    // A negative code asks for the category's descriptor with the highest code.
    const auto first = table.lower_bound(Key{category, code});
    const auto last = table.upper_bound(Key{category + 1, 0});
    // std::prev needs a non-empty range: with just the constructor's entries, category 9 makes
    // both bounds the table's end and so yields the empty descriptor.
    if (first == last)
        return NInstLog::EmptyEventDesc();
    return std::prev(last)->second;
}

void CInstLogConfig::SetData(std::shared_ptr<NInstLog::CData> data)
{
    m_data = std::move(data);
}

void CInstLogConfig::SetViewFactory(int viewId, std::shared_ptr<NInstLog::CViewFactory> factory)
{
    m_viewFactories[viewId] = std::move(factory);
}
