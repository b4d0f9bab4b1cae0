#pragma once
// NWizConfMon::CWizOpScriptCal: a configure-and-monitor job that is one instrument script
// on one of the unit's script channels. It writes the job's records (WriteScript, given by
// the job), sends them, and passes the channel's run states to its wizard while attached.

#include <cstdint>

#include "instrument/channels/ScrNotify.h"
#include "scripts/confmon/WizConfMonOp.h"

class CScrCommTransport;
class CScrScriptBase;

namespace NWizConfMon {

class CWizOpScriptCal : public CWizConfMonOp, public CScrStateNotify {
public:
    static constexpr std::uint32_t kScriptCapacity = 2048;
    // The job's script counts no steps of its own for the channel's observers.
    static constexpr std::uint16_t kStepCount = 65535;
    // The operator's stop of a running script.
    static constexpr std::uint8_t kStopMessage = 9;

    explicit CWizOpScriptCal(CScrCommTransport* channel);

    // ---- CWizConfMonOp ----------------------------------------------------------------
    bool IsRunning() const override;
    void Start() override;
    void Attach() override;
    void Stop() override;
    // Message 10, which also ends the channel's script log; the result is not used.
    void Acknowledge(int result) override;
    void Detach() override;

    // Writes the job's records (into an analyser script buffer, CScrScript4810).
    virtual void WriteScript(CScrScriptBase& script) = 0;

    // ---- CScrStateNotify ----------------------------------------------------------------
    void OnRunState(signed char state) override;
};

} // namespace NWizConfMon
