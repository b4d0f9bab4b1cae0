#pragma once
// AdsParameters: a fixed table of eight adsorptive entries (name, value 0, value 1)
// that report options keep for coefficients that depend on the adsorptive; a report
// looks up the entry whose name is its isotherm's adsorptive. Names are matched
// ignoring case.
//
// Stored record: version byte 1, then the eight AdsData bodies in index order. A
// table cut short keeps the entries read before the cut, resets the entry that
// failed and fails the stream; a newer version resets the whole table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "calc/reference/AdsData.h"
#include "core/data/DataContainer.h"

class AdsParameters : public CDataContainer {
public:
    static constexpr int kEntryCount = 8;
    // What IndexOf answers for a name that no entry carries.
    static constexpr int kNotFound = 9;

    AdsParameters() = default;
    AdsParameters(const AdsParameters& other) = default;
    AdsParameters& operator=(const AdsParameters& other) = default;
    ~AdsParameters() override;

    void SetDefaults() override { Reset(); }
    // Every entry free.
    void Reset();

    std::uint16_t Read(std::istream& in) override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return 1; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }

    // The first entry with the name; the read-only null entry when there is none.
    const AdsData& Find(const CStr& name) const;
    // The index of the first entry with the name, kNotFound (9) when there is none.
    int IndexOf(const CStr& name) const;
    // Updates the used entry with the name (wherever it stands), else fills the first
    // free entry; the name is stored as given. The entry written, or the null entry
    // when the name is new and the table is full (nothing written then).
    const AdsData& SetEntry(const CStr& name, double value0, double value1);

    // The entry at index (0 to 7), for the editors that bind its fields.
    AdsData& GetEntry(int index) { return m_entries.at(static_cast<std::size_t>(index)); }
    const AdsData& GetEntry(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }

private:
    friend void RegisterReferenceDescriptions();

    std::array<AdsData, kEntryCount> m_entries;
};
