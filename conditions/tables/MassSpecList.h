#pragma once
// The component gases whose shares the points of a pressure table carry
// (columns 5 to 9), and the lookup in the program's gas library through which a
// table takes over the library's entry of a gas. The library itself belongs to
// the gas properties; it installs its lookup into GasLibraryLookupHook() at
// start-up.

#include <functional>
#include <vector>

#include "core/text/Str.h"

struct CMassSpecEntry {
    CStr name;
    std::vector<double> first;
    std::vector<double> second;

    // The first number of the first vector; 0 for an entry without values.
    double FirstValue() const { return first.empty() ? 0.0 : first.front(); }
    // An entry without a name stands for "no gas" and is never listed.
    bool IsValid() const { return !name.IsEmpty(); }
};

class CMassSpecList {
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at the index; a shared empty entry outside the list.
    const CMassSpecEntry& GetAt(int index) const;
    // The first entry with that name (case respected); -1 when there is none.
    int IndexOf(const CStr& name) const;
    bool Contains(const CMassSpecEntry& entry) const { return IndexOf(entry.name) >= 0; }
    // Removes the entry of the same name; false when there is none.
    bool Remove(const CMassSpecEntry& entry);
    // Adds a copy of a valid entry; an entry of the same name is replaced in
    // place.
    bool Add(const CMassSpecEntry& entry);

    static const CMassSpecEntry& EmptyEntry();

private:
    std::vector<CMassSpecEntry> m_entries;
};

// The gas library's entry of a gas by name, or CMassSpecList::EmptyEntry() when
// the library has none. Empty until the gas library installs itself.
using GasLibraryLookup = std::function<const CMassSpecEntry&(const CStr& name)>;
GasLibraryLookup& GasLibraryLookupHook();
