#pragma once
// The named recording sets of a running script. A recording step (or the degassing
// station's leak measurement) opens a set by name with the channels it records; steps
// that open the same name share the set and count their references. The last release
// removes the set. The registry keeps its sets sorted by name (ordinal order of the
// UTF-16 code units).
//
// Usage by a step: Acquire the name (or Find, then AddReference or Add), fill a new
// set's channels (SetChannelCount, then the numbers), and Release it when done.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CRecordingRegistry;

inline constexpr std::uint16_t kNoChannel = 0xFFFF;
// Release's answer while other references keep the set.
inline constexpr std::uint16_t kRecordingSetKept = 0xFFFF;

struct SRecordingSet {
    SRecordingSet(std::int32_t ownerId, CStr name, CRecordingRegistry* registry);
    SRecordingSet(const SRecordingSet&) = delete;
    SRecordingSet& operator=(const SRecordingSet&) = delete;

    // Replaces the channel list by n entries of kNoChannel, which the caller then fills.
    void SetChannelCount(std::uint16_t count);
    // One more user of the set; the count stays at its 16-bit limit.
    void AddReference();
    // One user less. The last reference removes the set from its registry, which
    // deletes it (do not touch the set afterwards), and answers the position the set
    // had there; otherwise kRecordingSetKept.
    std::uint16_t Release();

    std::int32_t ownerId;
    CStr name;
    std::vector<std::uint16_t> channels;
    std::uint16_t referenceCount = 1;
    CRecordingRegistry* registry;
};

class CRecordingRegistry {
public:
    explicit CRecordingRegistry(std::int32_t ownerId = 0);
    ~CRecordingRegistry();
    CRecordingRegistry(const CRecordingRegistry&) = delete;
    CRecordingRegistry& operator=(const CRecordingRegistry&) = delete;

    std::int32_t GetOwnerId() const { return m_ownerId; }
    std::size_t GetCount() const { return m_sets.size(); }
    // The set at the position in name order; null outside.
    SRecordingSet* GetAt(std::size_t index) const;

    // The first set with exactly this name (case-sensitive), or null.
    SRecordingSet* Find(const CStr& name) const;
    // The position of the first set with this name; 0 also when there is none (ask
    // Find to tell the two apart).
    std::size_t IndexOf(const CStr& name) const;
    // A new set {owner id, name, no channels, one reference} in name order. Callers add
    // a name only when Find did not find it.
    SRecordingSet& Add(const CStr& name);
    // The set of that name with one reference more, or a new one (added set true).
    SRecordingSet& Acquire(const CStr& name, bool* added = nullptr);
    // Erases the set and deletes it; answers the position it had, or kRecordingSetKept
    // when the set is not in this registry (nothing is deleted then).
    std::uint16_t Remove(SRecordingSet* set);

private:
    std::int32_t m_ownerId;
    std::vector<std::unique_ptr<SRecordingSet>> m_sets;
};
