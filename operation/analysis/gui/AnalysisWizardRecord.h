#pragma once
// CAnalysisWizardRecord: the stored block of an analysis wizard in the unit's data file
// (version 2; block 1359 + port for a standard window, 1365 high, 1366 krypton, 1374
// micropore), little-endian: the samples' record, report destination B's record, then
// A's, the Po and the bath temperature (doubles), the current state id (16-bit, -1 none)
// and, in state 2, the running analysis's own stream. The wizard saves it after every
// change, so that a run under way when the program stopped is picked up at the next
// start. A block of version 1 is refused.
//
// It is a section of its own rather than a base of the wizard: a section's operations
// share names with the wizard state's (stored size, save).

#include <cstdint>
#include <functional>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "operation/analysis/AnalysisKind.h"
#include "operation/frames/WizardStateRecord.h"

class CGasAnalysisSamplesData;
class CReportDest;

class CAnalysisWizardRecord : public CWizardStateRecord {
public:
    static constexpr std::uint8_t kVersion = 2;
    static constexpr std::int16_t kAnalysisStateId = 2;
    static constexpr std::size_t kFixedSize = 19;

    struct SParts {
        std::shared_ptr<CGasAnalysisSamplesData> samples;
        CReportDest* destinationA = nullptr;
        CReportDest* destinationB = nullptr;
        DPoPress* po = nullptr;
        DBathTemp* bathTemperature = nullptr;
    };
    // Makes the state a stored id names, for it to read its part (null: none).
    using StateMaker = std::function<CWizzardState*(int id)>;

    // Over the data file in the hub (none: a record in memory only).
    CAnalysisWizardRecord(Hub* hub, const CFileSpec& file, std::uint16_t blockId, SParts parts, StateMaker maker);

    static std::uint16_t BlockIdOf(EAnalysisKind kind, int port);

    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint8_t GetOldestVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // Whether the last read took a stored record whole (false: none stored, or damaged).
    bool WasRead() const { return m_wasRead; }

private:
    SParts m_parts;
    bool m_wasRead = false;
    StateMaker m_maker;
};
