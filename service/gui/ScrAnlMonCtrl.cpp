/*
 * Turns the script channel's notifications into calls on the monitor. Run states 3 and 4 settle
 * the ports still running and start the grace timer. When it fires, the log is told to finish and
 * the table enters its finishing phase. Log and table each report their own end through TaskDone,
 * and the timer handler adds one call for itself.
 */
#include "service/gui/ScrAnlMonCtrl.h"

#include "instrument/channels/ScrCommTransport.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "service/gui/ScrAnlMon.h"
#include "service/gui/ScrAnlMonLog.h"
#include "service/gui/ScrAnlMonTable.h"
#include "service/gui/ScrWaitPrompt.h"
#include "service/gui/ScrWaitPromptData.h"
#include "ui/dialogs/ModelessOwner.h"

CScrAnlMonCtrl::CScrAnlMonCtrl(CScrAnlMon& monitor, CScrCommTransport* transport, int instrumentKind)
    : CScrStateNotify(transport), m_monitor(monitor), m_instrumentKind(instrumentKind)
{
    m_graceTimer.SetHandler(this);
}

CScrAnlMonCtrl::~CScrAnlMonCtrl()
{
    // Timer and channel are silenced first, so neither calls in during teardown. The prompts were
    // given this object, so they go while it is still whole.
    m_graceTimer.Stop();
    Detach();
    m_dataPrompt.reset();
    m_waitPrompt.reset();
}

CVXFormDialog* CScrAnlMonCtrl::GetWaitPrompt() const { return m_waitPrompt ? m_waitPrompt->GetDialog() : nullptr; }
CVXFormDialog* CScrAnlMonCtrl::GetDataPrompt() const { return m_dataPrompt ? m_dataPrompt->GetDialog() : nullptr; }

void CScrAnlMonCtrl::OnRunState(signed char runState)
{
    m_monitor.SetLastRunState(runState);
    const bool completed = runState == 3;
    const bool ended = runState == 4;
    if (const auto& samples = m_monitor.GetSamples(); samples && (completed || ended)) {
        for (int port = 0; port < samples->GetPortCount(); ++port) {
            // Only a port with a live sample that is still marked running changes; a result set
            // earlier stays. State 3 makes it complete, state 4 incomplete.
            if (samples->GetSample(port).lock() && samples->GetPortResult(port) == CScrAnlMon::kPortRunning)
                m_monitor.SetPortStatus(static_cast<std::uint16_t>(port),
                                        completed ? CScrAnlMon::kPortComplete : CScrAnlMon::kPortIncomplete);
        }
    }
    if (completed || ended)
        m_graceTimer.Start(kGraceMs);
}

void CScrAnlMonCtrl::OnClockRunning(bool held) { m_monitor.OnHoldChanged(held); }

void CScrAnlMonCtrl::OnTimer()
{
    m_monitor.GetLog().Finish();
    CScrAnlMonTable& table = m_monitor.GetTable();
    table.SetPhase(CScrAnlMonTable::kFinishing);
    m_monitor.OnRunFinishing();
    // The phase must be finishing before this call: the table then skips its retry delay, and ends
    // its task if nothing is missing. With a request already outstanding the call returns, and the
    // reply or its time limit carries on.
    table.RequestNext();
    m_monitor.TaskDone();
}

void CScrAnlMonCtrl::OnPrompt(bool show, unsigned char kind, unsigned short promptId)
{
    // Closing comes before the test of show, so a withdrawn and a replaced prompt take the same
    // path.
    m_waitPrompt.reset();
    if (!show)
        return;
    QWidget* parent = GetPromptParent();
    m_waitPrompt = CModelessOwner::Create(
        new CScrWaitPrompt(parent, m_monitor.GetTitle(), m_monitor.GetPromptText(kind, promptId), this), parent);
}

void CScrAnlMonCtrl::OnEntryPrompt(bool show, unsigned short valueId)
{
    m_dataPrompt.reset();
    if (!show)
        return;
    const std::uint16_t step = GetChannel() ? GetChannel()->GetCurrentStep() : 0;
    const CStr caption = m_monitor.GetTitle();
    m_dataPrompt = m_monitor.CreateDataPrompt(*this, step, valueId, caption);
    // A prompt supplied by the monitor wins; the default one below is built only when it supplies
    // none.
    if (m_dataPrompt)
        return;
    QWidget* parent = GetPromptParent();
    m_dataPrompt = CModelessOwner::Create(new CScrWaitPromptDataDefault(this, parent, m_instrumentKind, valueId,
                                                                         caption,
                                                                         m_monitor.GetDataPromptText(step, valueId)),
                                          parent);
}
