/*
 * Turns the first answers of the instrument's channels into a single hand-over, each answer
 * triggering the next poll. Readings and statuses arrive through the two attached notifications,
 * script answers through callbacks guarded by a shared flag. That flag and the hand-over mark also
 * settle who deletes the instrument when the start-up ends early.
 */
#include "instrument/system/InstInitStatus.h"

#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/system/InstInit4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"

CInstInitStatus::CInstInitStatus(CCommManual* manual, CCommOperation* /*operation*/, CScrCommTransport* script4,
                                 CScrCommTransport* script5, CInstrumentSystem4810* system, CInstrument* instrument,
                                 CInstInit4810* startup)
    : m_manual(manual), m_script4(script4), m_script5(script5), m_instrument(instrument), m_system(system),
      m_startup(startup)
{
    CManualSnk::Attach(m_manual);
    if (m_instrument) CCommOperationNotify::Attach(m_instrument->GetOperation());
    const std::weak_ptr<bool> alive = m_alive;
    for (CScrCommTransport* script : {m_script4, m_script5}) {
        if (!script) continue;
        // The weak reference expires with this object, and the flag turns false earlier if the
        // instrument is taken back; either way the callback does nothing.
        script->SetFirstStatusCallback([this, alive] {
            if (const auto living = alive.lock(); living && *living) OnScriptReported();
        });
    }
    // Polled last, so the first reading finds the notifications and callbacks in place.
    if (m_manual) m_manual->SendPoll();
}

CInstInitStatus::~CInstInitStatus() { *m_alive = false; }

void CInstInitStatus::OnReadingSeen()
{
    if (m_manualReady) return;
    m_manualReady = 1;
    m_operationReady = 0;
    if (m_instrument && m_instrument->GetOperation()) m_instrument->GetOperation()->SendPoll();
}

void CInstInitStatus::OnStatusSeen()
{
    if (m_operationReady) return;
    m_operationReady = 1;
    // Set before the polls, so an answer arriving during one counts correctly: 2 to 1 waits, 1 to
    // 0 hands over.
    m_pendingScripts = 2;
    if (m_script4) m_script4->SendPoll();
    if (m_script5) m_script5->SendPoll();
}

void CInstInitStatus::OnScriptReported()
{
    --m_pendingScripts;
    if (m_pendingScripts != 0) return;
    // The analyser has finished; what follows is the program's own building, which may
    // wait on a question for as long as the user takes.
    if (m_startup) m_startup->OnInstrumentAnswered();
    // Marked before Setup, so TakeUnhandedInstrument yields null from here on and the start-up
    // does not delete the instrument.
    m_handedOver = true;
    if (m_system) m_system->Setup(m_instrument);
    // Deletes this object.
    if (m_startup) m_startup->OnInstrumentReady();
}

CInstrument* CInstInitStatus::TakeUnhandedInstrument()
{
    if (m_handedOver) return nullptr;
    m_handedOver = true;
    // Its channels must not report into what is being taken down.
    *m_alive = false;
    CManualSnk::Detach();
    CCommOperationNotify::Detach();
    return m_instrument;
}
