#pragma once
// A process-wide table of what was read from files, by path, shared by the items or
// windows that use a file: each path is held with a count of its users, read by the first
// and freed by the last (the last entry then takes the freed place). Paths are compared
// exactly. The bitmap-file cache and the picture windows' metafile cache are made of it.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/text/Str.h"

template <class Payload>
class CCountedPathCache {
public:
    // Counts one more user of the path; the first one's payload comes from read(path).
    template <class Read>
    void AddRef(const CStr& path, Read&& read)
    {
        if (Entry* entry = Lookup(path)) {
            ++entry->count;
            return;
        }
        m_entries.push_back({path, 1, read(path)});
    }
    // Counts one user less; the last one frees the payload.
    void Release(const CStr& path)
    {
        Entry* entry = Lookup(path);
        if (entry == nullptr || --entry->count > 0)
            return;
        if (entry != &m_entries.back())
            *entry = std::move(m_entries.back());
        m_entries.pop_back();
    }
    // The payload of a held path; null when the path is not held.
    const Payload* Find(const CStr& path) const
    {
        const Entry* entry = const_cast<CCountedPathCache*>(this)->Lookup(path);
        return entry != nullptr ? &entry->payload : nullptr;
    }
    // The users of the path (0 when it is not held).
    int CountOf(const CStr& path) const
    {
        const Entry* entry = const_cast<CCountedPathCache*>(this)->Lookup(path);
        return entry != nullptr ? entry->count : 0;
    }

private:
    struct Entry {
        CStr path;
        int count = 0;
        Payload payload;
    };
    Entry* Lookup(const CStr& path)
    {
        auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.path == path; });
        return found == m_entries.end() ? nullptr : &*found;
    }

    std::vector<Entry> m_entries;
};
