#pragma once
// CInstLogViewSettings: what a unit's log view keeps between sessions -- the report
// destination, its six category check boxes and its filter text -- as block 1020 of the
// unit's "sst" file (the serial number with the extension "sst" in the unit's folder).
//
// Record, version 4: the destination's record, six u16 flags (categories 0 to 5, 1
// checked), the filter text (CStr stored form). Versions 1 and 0 hold the flags of
// categories 0 to 2, version 2 four flags, version 3 five; they hold no filter text and
// the flags they lack read 0. A record that cannot be read gives the defaults: the
// destination reset, every flag 1, no filter text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/text/Str.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/CoordSubset.h"

namespace NInstLog {
class CUnitConfig;
}

class CInstLogViewSettings : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 1020;
    static constexpr std::uint8_t kCurrentVersion = 4;
    static constexpr std::size_t kFlagCount = 6;
    using Flags = std::array<std::uint16_t, kFlagCount>;

    // Bound to no file: nothing is read or stored.
    explicit CInstLogViewSettings(Hub* hub);
    // Bound to the file through the hub (saving in place, no attribute cache).
    CInstLogViewSettings(Hub* hub, const CFileSpec& file);
    ~CInstLogViewSettings() override;

    // The unit's "sst" file.
    static CFileSpec SettingsFileOf(const NInstLog::CUnitConfig& unit);

    // Writes the record into its block and commits the file; false while not open.
    bool Store();

    CReportDest& GetDestination() { return m_destination; }
    const CReportDest& GetDestination() const { return m_destination; }
    Flags& GetFlags() { return m_flags; }
    const Flags& GetFlags() const { return m_flags; }
    CStr& GetFilterText() { return m_filterText; }
    const CStr& GetFilterText() const { return m_filterText; }

    // ---- Record --------------------------------------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Flags a body of this version holds.
    static std::size_t StoredFlagCount(std::uint8_t version);

private:
    CReportDest m_destination;
    Flags m_flags{1, 1, 1, 1, 1, 1};
    CStr m_filterText;
};
