#include "scripts/confmon/WizOpScriptCal.h"

#include "instrument/channels/ScrCommTransport.h"
#include "scripts/records/Script4810.h"

namespace NWizConfMon {

CWizOpScriptCal::CWizOpScriptCal(CScrCommTransport* channel) : CScrStateNotify(channel) {}

bool CWizOpScriptCal::IsRunning() const
{
    return GetChannel() != nullptr && GetChannel()->GetRunState() != 0;
}

void CWizOpScriptCal::Start()
{
    if (GetChannel() == nullptr) return;
    // The analyser's record buffer, so that a job may write any of its records.
    CScrScript4810 script(kScriptCapacity);
    WriteScript(script);
    GetChannel()->StartScript(script, kStepCount);
}

void CWizOpScriptCal::Attach() { CScrStateNotify::Attach(); }

void CWizOpScriptCal::Stop()
{
    if (GetChannel() != nullptr) GetChannel()->Send(kStopMessage, nullptr, 0);
}

void CWizOpScriptCal::Acknowledge(int /*result*/)
{
    if (GetChannel() != nullptr) GetChannel()->StopScript();
}

void CWizOpScriptCal::Detach()
{
    if (IsAttached()) CScrStateNotify::Detach();
}

void CWizOpScriptCal::OnRunState(signed char state)
{
    if (GetWizard() != nullptr) GetWizard()->OnScriptRunState(state);
}

} // namespace NWizConfMon
