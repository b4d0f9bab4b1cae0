/*
 * Keeps option records by program name in one process-wide registry, together with a current
 * record that answers for unknown names. Registering fills the map, selecting points the current
 * record at an entry, and finding returns an entry or falls back on the current one. Records are
 * shared by pointer and not copied on the way out, so a change to a found record shows in the
 * registry too.
 */
#include "storage/options/SubsetOptions.h"

#include <algorithm>

namespace {

// Exact names: two different texts are two programs, whatever the collation says.
struct CodeUnitLess {
    bool operator()(const CStr& a, const CStr& b) const { return a.Text() < b.Text(); }
};

struct SSubsetOptionsRegistry {
    std::map<CStr, SubsetOptionsPtr, CodeUnitLess> records;
    // Made at once so that lookups before the first selection get an empty record and not a null
    // pointer.
    SubsetOptionsPtr current = std::make_shared<CSubsetOptions>();
};

SSubsetOptionsRegistry& GetRegistry()
{
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialised.
    static SSubsetOptionsRegistry registry;
    return registry;
}

}  // namespace

bool CSubsetOptions::GetFlag(std::int32_t id) const
{
    const auto found = m_flags.find(id);
    return found != m_flags.end() && found->second;
}

std::int32_t CSubsetOptions::GetValue(std::int32_t id) const
{
    const auto found = m_values.find(id);
    return found == m_values.end() ? 0 : found->second;
}

void CSubsetOptions::MergeMissing(const CSubsetOptions& other)
{
    // insert keeps what is there already: an id registered first keeps its value.
    m_flags.insert(other.m_flags.begin(), other.m_flags.end());
    // Flags and values are separate maps, so an id held as a flag does not keep the same id from
    // being added as a value.
    m_values.insert(other.m_values.begin(), other.m_values.end());
}

void CSubsetOptions::AddName(const CStr& name)
{
    const bool known = std::any_of(m_names.begin(), m_names.end(),
                                   [&](const CStr& held) { return held.Text() == name.Text(); });
    if (!known)
        m_names.push_back(name);
}

const SubsetOptionsPtr& GetEmptySubsetOptions()
{
    static const SubsetOptionsPtr empty = std::make_shared<CSubsetOptions>();
    return empty;
}

void RegisterSubsetOptions(const CStr& name, const SubsetOptionsPtr& record)
{
    if (!record)
        return;
    SSubsetOptionsRegistry& registry = GetRegistry();
    const auto found = registry.records.find(name);
    if (found == registry.records.end()) {
        // A copy of its own lets this name gain ids later without changing the caller's record or
        // those of other names.
        auto copy = std::make_shared<CSubsetOptions>(*record);
        copy->AddName(name);
        registry.records.emplace(name, std::move(copy));
        return;
    }
    // The entry is changed in place. If it is also the current record, the current record gains
    // the same ids.
    CSubsetOptions& held = *found->second;
    held.AddName(name);
    held.MergeMissing(*record);
}

bool HasSubsetOptions(const CStr& name)
{
    return GetRegistry().records.count(name) != 0;
}

SubsetOptionsPtr FindSubsetOptions(const CStr& name)
{
    SSubsetOptionsRegistry& registry = GetRegistry();
    const auto found = registry.records.find(name);
    return found == registry.records.end() ? registry.current : found->second;
}

void SelectSubsetOptions(const CStr& name)
{
    SSubsetOptionsRegistry& registry = GetRegistry();
    const auto found = registry.records.find(name);
    if (found != registry.records.end())
        registry.current = found->second;
}

SubsetOptionsPtr GetCurrentSubsetOptions()
{
    return GetRegistry().current;
}

void ResetSubsetOptionRegistry()
{
    SSubsetOptionsRegistry& registry = GetRegistry();
    // Clearing the map alone would not be enough, since the current pointer keeps its record
    // alive. Holders of older pointers keep their records as well.
    registry.records.clear();
    registry.current = std::make_shared<CSubsetOptions>();
}
