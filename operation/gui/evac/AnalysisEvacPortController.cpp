/*
 * Creates the wizard before anything else, because its constructor decides whether a stored
 * evacuation is taken up again, and passes that result to Start. CreateFrame later builds the
 * frame around the same wizard and either begins a set-up or shows the run already in progress.
 */
#include "operation/gui/evac/AnalysisEvacPortController.h"

#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/gui/evac/AnalysisEvacFrame.h"
#include "operation/gui/evac/AnalysisEvacWizzard.h"

CAnalysisEvacPortController::CAnalysisEvacPortController(CInstrument* instrument, const SInstrumentWindowDesc& desc,
                                                         std::shared_ptr<NInstLog::CInstLogBase> instrumentLog,
                                                         std::uint8_t portSlot)
    : CInstrumentControllerBase(instrument->GetConfig(), desc, false), m_instrument(instrument)
{
    auto wizard = std::make_unique<CAnalysisEvacWizzard>(this, instrument, std::move(instrumentLog), portSlot);
    // Read before the wizard is moved into Start, which leaves the local pointer empty.
    const bool open = wizard->GetEvacState() != CAnalysisEvacWizzard::kIdle;
    Start(open, std::move(wizard));
}

CAnalysisEvacPortController::~CAnalysisEvacPortController() = default;

CAnalysisEvacWizzard* CAnalysisEvacPortController::GetEvacWizard() const
{
    return static_cast<CAnalysisEvacWizzard*>(GetWizard());
}

void CAnalysisEvacPortController::CreateFrame()
{
    CAnalysisEvacWizzard* wizard = GetEvacWizard();
    if (!wizard) return;
    // The frame's window owns it.
    new CAnalysisEvacFrame(this, wizard);
    // Activate is for the idle state alone: on a resumed run it would replace the recorded port
    // with a free one.
    if (wizard->GetEvacState() == CAnalysisEvacWizzard::kIdle)
        wizard->Activate();
    else
        wizard->UpdateViews();
}

void CAnalysisEvacPortController::OnFrameOpened(int /*atStart*/)
{
    if (CAnalysisEvacWizzard* wizard = GetEvacWizard()) wizard->ShowTitle();
}
