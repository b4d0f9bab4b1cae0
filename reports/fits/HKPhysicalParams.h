#pragma once
// CHKPhysicalParams: the physical constants the HK micropore calculation takes, owned
// by the HK report type and stored inside its options record: a table of eight
// adsorbents with the current choice, a table of eight adsorptives searched by name,
// and the name of the adsorptive in use.
//
// Stored form (version 3): adsorptive name text, u16 current adsorbent, adsorbent
// table, adsorptive table. Version 2 held the name in a fixed 41-byte 8-bit field;
// version 1 had no current adsorbent and a single entry (dropped) in place of the
// adsorbent table, so its adsorbents stay the factory ones. A table that fails does
// not stop the read; only a failed stream does.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "reports/fits/PhysParameter.h"

class CHKPhysicalParams : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 3;
    static constexpr std::uint16_t kFactoryAdsorbent = 2;
    static constexpr int kOldNameField = 41;

    CHKPhysicalParams();
    ~CHKPhysicalParams() override;

    // The factory tables, adsorbent 2 and the adsorptive "N2".
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Adsorbents -----------------------------------------------------------------
    // A negative index asks for the current adsorbent; an index at or past the count
    // gives the table's default entry.
    const CPhysParameter& GetAtOrCurrent(int index) const;
    // Only an index below the count (compared as signed) becomes current; -1 stores
    // 65535, which then yields the default entry.
    void SetCurrent(int index);
    std::uint16_t GetCurrent() const { return m_currentAdsorbent; }
    CPhysParameterTable& GetAdsorbents() { return m_adsorbents; }
    const CPhysParameterTable& GetAdsorbents() const { return m_adsorbents; }

    // ---- Adsorptives ----------------------------------------------------------------
    // The index is taken as 16 bits; past the count, the table's default entry.
    const CPhysParameter& GetAt(int index) const;
    int GetCount() const { return m_adsorptives.GetCount(); }
    // The first entry of the name regardless of case; -1 when none.
    int FindIndex(const CStr& name) const;
    // That entry, else the table's default entry (no name, the fresh entry's values).
    const CPhysParameter& FindByName(const CStr& name) const;
    // Into the entry of the same name (any case), else the first free entry; the
    // index, or -1 and nothing changed when there is neither.
    int SetEntry(const CPhysParameter& entry);
    // The analysis adsorptive is now the named gas: a fresh entry of that name is
    // added when the table has none, and it becomes the adsorptive in use.
    void FollowAdsorptive(const CStr& name);
    CPhysParameterTable& GetAdsorptives() { return m_adsorptives; }
    const CPhysParameterTable& GetAdsorptives() const { return m_adsorptives; }

    CStr adsorptiveName;

private:
    friend void RegisterHKPhysicalParamsDescription();

    CPhysParameterTable m_adsorbents;
    CPhysParameterTable m_adsorptives;
    std::uint16_t m_currentAdsorbent = kFactoryAdsorbent;
};

// Registers the member descriptions of CPhysParameter and CHKPhysicalParams.
void RegisterHKPhysicalParamsDescription();
