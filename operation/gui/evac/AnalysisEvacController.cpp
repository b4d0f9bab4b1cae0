/*
 * Puts a fixed set of port evacuation windows behind one menu command. The constructor builds the
 * port controllers and then starts the base, which registers the menu handlers. From then on a
 * menu update grays or enables the item by the analyser's state, and a command picks one port
 * controller by its wizard's state and shows its window.
 */
#include "operation/gui/evac/AnalysisEvacController.h"

#include "core/log/LogMessage.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/AnalyserHeldReason.h"
#include "operation/gui/evac/AnalysisEvacPortController.h"
#include "operation/gui/evac/AnalysisEvacWizzard.h"
#include "sample/document/InstrumentWindowDesc.h"

const SInstrumentWindowDesc kAnalysisEvacWindowDesc{36, 0, CStr(u"AnalysisEvacWindow"), 30172, 4071, 0};
const SInstrumentWindowDesc kAnalysisEvacPortWindowDesc{61, 0, CStr(u"AnalysisEvacWindowUnused"), 30172, 4071, 0};

CAnalysisEvacController::CAnalysisEvacController(CInstrument* instrument,
                                                 std::shared_ptr<NInstLog::CInstLogBase> instrumentLog)
    : CInstrumentControllerBase(instrument->GetConfig(), kAnalysisEvacWindowDesc, false), m_instrument(instrument)
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_portControllers[slot] = std::make_unique<CAnalysisEvacPortController>(
            instrument, kAnalysisEvacPortWindowDesc, instrumentLog, static_cast<std::uint8_t>(slot));
    // Comes last because it registers the menu handlers, and OnCommand dereferences every slot. A
    // stored open flag opens no window here: CreateFrame is empty, so the frame stays null and
    // CreateFrameWindow returns early.
    StartFromPlacement();
}

// Defined here because the header only forward-declares the port controller, which unique_ptr
// needs complete to delete.
CAnalysisEvacController::~CAnalysisEvacController() = default;

void CAnalysisEvacController::OnUpdateCommand(int id)
{
    if (id != GetCommandId()) return;
    const auto config = m_instrument->GetConfig();
    const bool enabled = config && (config->IsIdle() || config->AnyAnalysisPortInUse());
    // Grayed, it names what holds the analyser (the window of a high, krypton or micropore
    // analysis, a calibration).
    SetCommandEnabled(id, enabled, !enabled && config ? WhyAnalyserHeld(*config, false) : CStr());
}

int CAnalysisEvacController::OnCommand(zEvent* /*event*/)
{
    // A set-up page already open is shown before the ports are looked at, so it comes up even when
    // all of them are in use.
    for (const auto& controller : m_portControllers) {
        if (controller->GetEvacWizard()->GetEvacState() == CAnalysisEvacWizzard::kSetup) {
            controller->Show();
            return 1;
        }
    }
    // Only the analyser's own ports count: an index at or above the port count is never free.
    const auto config = m_instrument->GetConfig();
    // Stays false without a configuration, so that case ends in the warning too.
    bool anyFree = false;
    for (int port = 0; config && port < config->GetNumPorts(); ++port)
        if (!config->IsAnalysisPortInUse(port)) anyFree = true;
    if (!anyFree) {
        CLogMessage().Warning(kAllPortsBusyId, nullptr);
        return 1;
    }
    for (const auto& controller : m_portControllers) {
        if (controller->GetEvacWizard()->GetEvacState() == CAnalysisEvacWizzard::kIdle) {
            controller->Show();
            return 1;
        }
    }
    return 1;
}
