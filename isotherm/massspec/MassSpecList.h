#pragma once
// CMassSpecList: a list of gases with their fragmentation patterns, in order. An
// adsorptive carries one; the program-wide library is CMassSpecTable. Only valid
// entries ever enter a list.
//
// Stored form, version 1: u16 count, then each entry: name (text stored form),
// intensities and masses (vector stored form: u32 count, f64 values).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/data/DataContainer.h"
#include "isotherm/massspec/MassSpecTableEntry.h"

class CMassSpecList : public CDataContainer {
public:
    static constexpr std::uint8_t CurrentVersion = 1;

    CMassSpecList() = default;
    CMassSpecList(const CMassSpecList& other);
    // Copies the other list's entries in order.
    CMassSpecList& operator=(const CMassSpecList& other);
    ~CMassSpecList() override;

    // Appends a copy of a valid entry; false for an invalid one.
    bool Add(const SMassSpecTableEntry& entry);
    // False for an invalid entry. When the list begins with entries of the same
    // name, the last of that leading run takes the new pattern; otherwise a copy goes
    // to the front. Either way the stored pattern is sorted by intensity.
    bool InsertOrReplace(const SMassSpecTableEntry& entry);
    // Removes the first entry of that name; false when there is none.
    bool Remove(const CStr& name);
    void Clear() { m_entries.clear(); }

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at index, or the empty entry outside the list.
    const SMassSpecTableEntry& GetAt(int index) const;
    // The first index whose name equals name; -1 when none.
    int IndexOf(const CStr& name) const;

    // Empties the list.
    void SetDefaults() override { Clear(); }
    std::uint8_t GetVersion() const override { return CurrentVersion; }
    std::size_t GetStoredSize() const override;
    // Invalid entries in the stream are dropped; a short stream fails (Read then
    // leaves the list empty, never half-read).
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::vector<SMassSpecTableEntry> m_entries;
};
