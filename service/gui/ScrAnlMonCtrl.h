#pragma once
// CScrAnlMonCtrl: the script monitor's listener of the run state, the hold flag and the
// two kinds of prompt. It marks the ports when the script ends, starts the 2,000 ms grace
// after which the collection finishes, and opens the wait prompt and the data prompt the
// instrument asks for (each closed again when the instrument withdraws or replaces it).
// The prompts answer through it on the script channel.

#include <cstdint>
#include <memory>

#include "instrument/channels/ScrNotify.h"
#include "instrument/link/TimeOneShot.h"

class CModelessOwner;
class CScrAnlMon;
class CVXFormDialog;

class CScrAnlMonCtrl : public CScrStateNotify, public CTimeOneShotEvH {
public:
    static constexpr std::uint32_t kGraceMs = 2000;

    CScrAnlMonCtrl(CScrAnlMon& monitor, CScrCommTransport* transport, int instrumentKind);
    ~CScrAnlMonCtrl() override;

    void OnRunState(signed char runState) override;
    void OnClockRunning(bool held) override;
    void OnPrompt(bool show, unsigned char kind, unsigned short promptId) override;
    void OnEntryPrompt(bool show, unsigned short valueId) override;

    CScrAnlMon& GetMonitor() const { return m_monitor; }
    int GetInstrumentKind() const { return m_instrumentKind; }
    // The open prompts; null when none is open.
    CVXFormDialog* GetWaitPrompt() const;
    CVXFormDialog* GetDataPrompt() const;
    bool IsGraceRunning() const { return m_graceTimer.IsArmed(); }

private:
    // The grace after the end of the script.
    void OnTimer() override;

    CScrAnlMon& m_monitor;
    int m_instrumentKind;
    std::unique_ptr<CModelessOwner> m_waitPrompt;
    std::unique_ptr<CModelessOwner> m_dataPrompt;
    CTimeOneShot m_graceTimer;
};
