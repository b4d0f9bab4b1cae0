#pragma once
// CWizConfMonRecord: the stored record of a configure-and-monitor wizard, a block of the
// unit's data file under the job kind's block id (little-endian): version 1, the wizard's
// state (4 bytes), the job kind's own versioned record. The wizard keeps its state here.
//
// It is a section of its own rather than a base of the wizard: a section's operations
// share names with the wizard state's (stored size, save).

#include <cstdint>

#include "storage/sections/CoordSubset.h"

class CDataContainer;

class CWizConfMonRecord : public CCoordSubset {
public:
    static constexpr std::uint8_t kVersion = 1;
    // The unit's data file is held writable and saved in place; unlike the exclusive
    // writing mode this lets the unit's other records (the script log monitors, the degas
    // ports, the wizards) hold the same file.
    static constexpr int kCodeMode = 10;

    // Over the data file in the hub (none: a record in memory only).
    CWizConfMonRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId, CDataContainer& type);

    std::int32_t GetState() const { return m_state; }
    void SetState(std::int32_t state) { m_state = state; }

    std::uint16_t GetBlockId() const override { return m_blockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    // Resets the kind and the state (0).
    void SetDefaults() override;
    // The kind's stored size plus 5.
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::int32_t m_state = 0;
    std::uint16_t m_blockId;
    CDataContainer& m_type;
};
