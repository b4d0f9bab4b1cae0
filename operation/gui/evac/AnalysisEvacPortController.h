#pragma once
// CAnalysisEvacPortController: the controller of one port evacuation window (slot 0 to 5 of
// the unit's evacuation controller). It owns the slot's wizard; a window opened on an idle
// wizard starts its set-up, and an evacuation still running at start opens its window.

#include <cstdint>
#include <memory>

#include "operation/gui/controllers/InstrumentControllerBase.h"

class CAnalysisEvacWizzard;
class CInstrument;
namespace NInstLog {
class CInstLogBase;
}

class CAnalysisEvacPortController : public CInstrumentControllerBase {
public:
    CAnalysisEvacPortController(CInstrument* instrument, const SInstrumentWindowDesc& desc,
                                std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, std::uint8_t portSlot);
    ~CAnalysisEvacPortController() override;

    void CreateFrame() override;
    // The title names the evacuated port.
    void OnFrameOpened(int atStart) override;

    CAnalysisEvacWizzard* GetEvacWizard() const;

private:
    CInstrument* m_instrument;
};
