#pragma once
// CServiceTestWizardRecord: the stored block of a service-test wizard in the unit's data file
// (version 3; block 1055 service test, 1049 degassing-station service test, 1058 user
// diagnostics, 1059 scheduled diagnostics), little-endian: the samples' record, the report
// destination's record, u16 file counter, u16 state id and, in state 2, the run's 1,290-byte
// saved state. The wizard saves it after every change, so that a run under way when the
// program stopped is taken up at the next start. Blocks of versions 1 and 2 restore nothing.

#include <cstdint>
#include <functional>
#include <memory>

#include "operation/frames/WizardStateRecord.h"

class CReportDest;
class CServiceTestSamplesData;
class CServiceTestWizardRecord : public CWizardStateRecord {
public:
    static constexpr std::uint8_t kVersion = 3;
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

    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    SParts m_parts;
    RunStateMaker m_maker;
};
