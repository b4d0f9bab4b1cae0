#pragma once
// CWizardStateRecord: what every wizard's stored block in the unit's data file keeps beside
// its own parts: its block id, the wizard's current state (its id, and the state itself,
// whose saved state is written with the block) and the run state the last read made.
// The data file is held writable and saved in place: the exclusive writing mode would shut
// out the unit's other records in the same file.
//
// A section of its own rather than a base of the wizard: a section's operations share
// names with the wizard state's (stored size, save).

#include <cstdint>

#include "storage/sections/CoordSubset.h"

class CWizzardState;

class CWizardStateRecord : public CCoordSubset {
public:
    static constexpr int kCodeMode = 10;
    static constexpr std::int16_t kNoState = -1;

    // Over the data file in the hub (none: a record in memory only).
    CWizardStateRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId)
        : CCoordSubset(hub, file, kCodeMode, 0), m_blockId(blockId)
    {
    }

    std::uint16_t GetBlockId() const override { return m_blockId; }

    // The wizard's current state, written with the block (the state is not owned).
    void SetCurrent(std::int16_t id, const CWizzardState* state)
    {
        m_stateId = id;
        m_state = state;
    }
    std::int16_t GetStateId() const { return m_stateId; }
    // The run state the last read made (null unless the block restored a run going on).
    CWizzardState* GetReadState() const { return m_readState; }

protected:
    std::int16_t m_stateId = kNoState;
    const CWizzardState* m_state = nullptr;
    CWizzardState* m_readState = nullptr;

private:
    std::uint16_t m_blockId;
};
