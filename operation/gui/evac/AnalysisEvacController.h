#pragma once
// CAnalysisEvacController: the unit's "Evacuate port" command (offset 36). It owns six port
// evacuation controllers, one per slot whatever the port count, and has no window of its
// own: the command shows the slot whose set-up page is open, else the first idle slot, or
// warns when every analysis port of the analyser is in use. The command is enabled while
// the analyser is free or an analysis port is in use.

#include <array>
#include <memory>

#include "operation/gui/controllers/InstrumentControllerBase.h"

class CAnalysisEvacPortController;
class CInstrument;
namespace NInstLog {
class CInstLogBase;
}

class CAnalysisEvacController : public CInstrumentControllerBase {
public:
    static constexpr int kSlots = 6;
    static constexpr unsigned kAllPortsBusyId = 30180;

    CAnalysisEvacController(CInstrument* instrument, std::shared_ptr<NInstLog::CInstLogBase> instrumentLog);
    ~CAnalysisEvacController() override;

    void OnUpdateCommand(int id) override;
    int OnCommand(zEvent* event) override;
    // No window of its own.
    void CreateFrame() override {}

    CAnalysisEvacPortController& GetPortController(int slot) const { return *m_portControllers[slot]; }

private:
    CInstrument* m_instrument;
    std::array<std::unique_ptr<CAnalysisEvacPortController>, kSlots> m_portControllers;
};

// The window descriptors: the command's and the one all six port windows share.
extern const SInstrumentWindowDesc kAnalysisEvacWindowDesc;
extern const SInstrumentWindowDesc kAnalysisEvacPortWindowDesc;
