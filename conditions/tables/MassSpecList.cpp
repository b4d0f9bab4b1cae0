/*
 * Keeps gases in insertion order with at most one entry per name. Add and Remove both find their
 * entry through IndexOf, a linear search, and compare nothing but the name.
 */
#include "conditions/tables/MassSpecList.h"

#include "core/hooks/HookSlot.h"

namespace {
struct GasLibraryLookupTag {};
}  // namespace

const CMassSpecEntry& CMassSpecList::EmptyEntry()
{
    // Lives until the program ends, so a reference to it stays valid, unlike one into the list,
    // which Add or Remove can invalidate.
    static const CMassSpecEntry empty;
    return empty;
}

const CMassSpecEntry& CMassSpecList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return EmptyEntry();
    return m_entries[static_cast<std::size_t>(index)];
}

int CMassSpecList::IndexOf(const CStr& name) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (m_entries[static_cast<std::size_t>(index)].name == name)
            return index;
    }
    return -1;
}

bool CMassSpecList::Remove(const CMassSpecEntry& entry)
{
    const int index = IndexOf(entry.name);
    if (index < 0)
        return false;
    // Later entries move down by one, so indexes taken earlier no longer fit.
    m_entries.erase(m_entries.begin() + index);
    return true;
}

bool CMassSpecList::Add(const CMassSpecEntry& entry)
{
    if (!entry.IsValid())
        return false;
    const int index = IndexOf(entry.name);
    if (index >= 0)
        m_entries[static_cast<std::size_t>(index)] = entry;
    else
        m_entries.push_back(entry);
    return true;
}

GasLibraryLookup& GasLibraryLookupHook()
{
    return HookSlot<GasLibraryLookup, GasLibraryLookupTag>();
}
