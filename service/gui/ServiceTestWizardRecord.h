#pragma once
// CServiceTestWizardRecord: the stored block of a service-test wizard in the unit's data file
// (version 3; block 1055 service test, 1049 degassing-station service test, 1058 user
// diagnostics, 1059 scheduled diagnostics), little-endian: the samples' record, the report
// destination's record, u16 file counter, u16 state id and, in state 2, the run's 1,290-byte
// saved state. The wizard saves it after every change, so that a run under way when the
// program stopped is taken up at the next start. Blocks of versions 1 and 2 restore nothing.
//
// It is a section of its own rather than a base of the wizard: a section's operations share
// names with the wizard state's (stored size, save).

#include <cstdint>
#include <functional>
#include <memory>

#include "storage/sections/CoordSubset.h"

class CReportDest;
class CServiceTestSamplesData;
class CWizzardState;

class CServiceTestWizardRecord : public CCoordSubset {
public:
    static constexpr std::uint8_t kVersion = 3;
    // The unit's data file is held writable and saved in place: the exclusive writing mode
    // would shut out the unit's other records in the same file.
    static constexpr int kCodeMode = 10;
    static constexpr std::int16_t kRunStateId = 2;
    // Version byte, file counter, state id.
    static constexpr std::size_t kFixedSize = 5;
    // The directory category of user-diagnostic files, where those wizards' reports go.
    static constexpr std::int32_t kDiagnosticCategory = 4;

    struct SParts {
        std::shared_ptr<CServiceTestSamplesData> samples;
        CReportDest* reportDest = nullptr;
        std::uint16_t* fileCounter = nullptr;
        // Whether a reset destination points into the user-diagnostic folder.
        bool diagnosticDestination = false;
    };
    // Makes the run state for a stored state 2, or null when no run is going on.
    using RunStateMaker = std::function<CWizzardState*()>;

    // Over the data file in the hub (none: a record in memory only).
    CServiceTestWizardRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId, SParts parts,
                             RunStateMaker maker);

    std::uint16_t GetBlockId() const override { return m_blockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The wizard's current state, written with the block (the state is not owned).
    void SetCurrent(std::int16_t id, const CWizzardState* state)
    {
        m_stateId = id;
        m_state = state;
    }
    std::int16_t GetStateId() const { return m_stateId; }
    // The run state the last read made (null unless it restored a run going on).
    CWizzardState* GetReadState() const { return m_readState; }

private:
    std::uint16_t m_blockId;
    SParts m_parts;
    RunStateMaker m_maker;
    std::int16_t m_stateId = -1;
    const CWizzardState* m_state = nullptr;
    CWizzardState* m_readState = nullptr;
};
