/*
 * Shares named recording sets between users by counting references, and deletes a set when its
 * last user lets go. The registry owns the sets through unique pointers, while each set holds a
 * plain pointer back, so Release can ask the registry to erase the very object it runs on.
 * Positions shift as sets come and go, but the objects stay where they are, so a set's address
 * holds until the set is removed.
 */
#include "storage/scriptservices/RecordingRegistry.h"

#include <algorithm>
#include <limits>
#include <utility>

SRecordingSet::SRecordingSet(std::int32_t owner, CStr setName, CRecordingRegistry* holder)
    : ownerId(owner), name(std::move(setName)), registry(holder)
{
}

void SRecordingSet::SetChannelCount(std::uint16_t count)
{
    channels.assign(count, kNoChannel);
}

void SRecordingSet::AddReference()
{
    // At 65535 the count stops rather than wrapping to 0, which would let the next Release delete
    // a set still in use.
    if (referenceCount < std::numeric_limits<std::uint16_t>::max())
        ++referenceCount;
}

std::uint16_t SRecordingSet::Release()
{
    // A set whose count already fell to 0 goes as well: it has no user left.
    if (referenceCount > 1) {
        --referenceCount;
        return kRecordingSetKept;
    }
    referenceCount = 0;
    // A set without a registry has nobody to erase it, so it stays alive and answers
    // kRecordingSetKept.
    return registry != nullptr ? registry->Remove(this) : kRecordingSetKept;
}

CRecordingRegistry::CRecordingRegistry(std::int32_t ownerId) : m_ownerId(ownerId) {}

CRecordingRegistry::~CRecordingRegistry() = default;

SRecordingSet* CRecordingRegistry::GetAt(std::size_t index) const
{
    return index < m_sets.size() ? m_sets[index].get() : nullptr;
}

SRecordingSet* CRecordingRegistry::Find(const CStr& name) const
{
    const auto found = std::find_if(m_sets.begin(), m_sets.end(),
                                    [&](const auto& set) { return set->name.Text() == name.Text(); });
    return found != m_sets.end() ? found->get() : nullptr;
}

std::size_t CRecordingRegistry::IndexOf(const CStr& name) const
{
    const auto found = std::find_if(m_sets.begin(), m_sets.end(),
                                    [&](const auto& set) { return set->name.Text() == name.Text(); });
    return found != m_sets.end() ? static_cast<std::size_t>(found - m_sets.begin()) : 0;
}

SRecordingSet& CRecordingRegistry::Add(const CStr& name)
{
    m_sets.insert(m_sets.begin(), std::make_unique<SRecordingSet>(m_ownerId, name, this));
    // Refers to the heap object, not to the vector slot, so the sort below may move the pointers
    // and the reference stays valid.
    SRecordingSet& added = *m_sets.front();
    // Stable, so a name added twice finds the newer set first.
    std::stable_sort(m_sets.begin(), m_sets.end(),
                     [](const auto& left, const auto& right) { return left->name.Text() < right->name.Text(); });
    return added;
}

SRecordingSet& CRecordingRegistry::Acquire(const CStr& name, bool* added)
{
    SRecordingSet* existing = Find(name);
    if (added != nullptr)
        *added = existing == nullptr;
    if (existing == nullptr)
        return Add(name);
    existing->AddReference();
    return *existing;
}

std::uint16_t CRecordingRegistry::Remove(SRecordingSet* set)
{
    const auto found =
        std::find_if(m_sets.begin(), m_sets.end(), [set](const auto& held) { return held.get() == set; });
    if (found == m_sets.end())
        return kRecordingSetKept;
    // Taken before the erase, which invalidates the iterator. Removing the second of three sets
    // answers 1, and the third then moves to position 1.
    const auto position = static_cast<std::uint16_t>(found - m_sets.begin());
    m_sets.erase(found);
    return position;
}
