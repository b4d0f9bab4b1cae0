#include "instrument/system/gui/AnalyserWindowRecordChecks.h"

#include <memory>
#include <utility>

#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/AnalyserWindows.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "service/gui/SchedDiagWizard.h"
#include "service/gui/ServiceTestWizard.h"

namespace {

// The standard command has a window for each of the first six ports.
constexpr int kStandardWindows = 6;

}  // namespace

std::map<std::uint16_t, IInstrumentShell::StoredRecordCheck> AnalyserWindowRecordChecks(CInstrumentSystem4810& system)
{
    std::map<std::uint16_t, IInstrumentShell::StoredRecordCheck> checks;
    CInstrument* instrument = system.GetInstrument();
    const std::shared_ptr<CInstConfig4810> config = system.GetConfig4810();
    if (!instrument || !config)
        return checks;
    // Every analysis window's record holds a sample for each of the unit's ports.
    const int ports = instrument->GetConfig() ? instrument->GetConfig()->GetNumPorts() : kStandardWindows;
    const auto analysis = [ports](std::istream& stored) { return CAnalysisWizard::TakesStoredRecord(stored, ports); };
    for (int port = 0; port < kStandardWindows && port < config->GetNumPorts(); ++port)
        checks[CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::Standard, port)] = analysis;
    const std::pair<int, EAnalysisKind> others[] = {
        {1, EAnalysisKind::High}, {2, EAnalysisKind::Krypton}, {3, EAnalysisKind::Micropore}};
    for (const auto& [kind, analysisKind] : others)
        if (HasAnalysisWindowKind(*config, kind))
            checks[CAnalysisWizardRecord::BlockIdOf(analysisKind, 0)] = analysis;
    // The service-test windows take up a stored run only while their channel runs one; the
    // start reads the channel's state when the check runs, as the windows do just after.
    CScrCommTransport* channel = instrument->GetScript(kServiceTestChannel);
    const std::shared_ptr<CInstConfigBase> base = config;
    const auto service = [base, channel](std::istream& stored) {
        return CServiceTestWizard::TakesStoredRecord(stored, base, channel && channel->GetRunState() != 0);
    };
    for (const std::uint16_t block : {CUserDiagWizard::kBlockId, CServiceTestWizard::kBlockId,
                                      CServiceTestDegasWizard::kBlockId, CSchedDiagWizard::kBlockId})
        checks[block] = service;
    return checks;
}
