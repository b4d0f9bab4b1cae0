#include "instrument/unit/Instrument.h"

#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/InstrumentDiagData.h"
#include "instrument/unit/InstrumentOwner.h"

CInstrument::CInstrument(CCommDataLink* link, std::shared_ptr<CInstConfig4810> config)
    : m_operation(new CCommOperation(link, config ? config->GetNumPorts() : CCommManual::kMaxPorts, config)),
      m_manual(new CCommManual(link, config ? config->GetNumPorts() : CCommManual::kMaxPorts)),
      m_script4(new CScrCommTransport(link, kFirstScriptChannel)),
      m_script5(new CScrCommTransport(link, kSecondScriptChannel)),
      m_config(std::move(config))
{
    m_timer.SetHandler(this);
    m_timer.Start(kWatchdogMs);
    CManualSnk::Attach(m_manual);
    CCommOperationNotify::Attach(m_operation);
}

CInstrument::~CInstrument()
{
    Close();
    m_timer.Stop();
}

void CInstrument::Close()
{
    CManualSnk::Detach();
    delete m_operation;
    m_operation = nullptr;
    delete m_manual;
    m_manual = nullptr;
    delete m_script4;
    m_script4 = nullptr;
    delete m_script5;
    m_script5 = nullptr;
}

CScrCommTransport* CInstrument::GetScript(int channel) const
{
    if (channel == kFirstScriptChannel) return m_script4;
    if (channel == kSecondScriptChannel) return m_script5;
    return nullptr;
}

void CInstrument::OnTimer()
{
    if (!m_pollOutstanding) {
        m_pollTicks = 0;
        if (m_manual) {
            m_pollOutstanding = true;
            m_manual->SendPoll();
        }
        m_timer.Start(kWatchdogMs);
        return;
    }
    if (m_pollTicks > kLostAfterTicks) {
        // The owner deletes this object: nothing of it may be touched afterwards.
        const std::uint16_t unit = m_config ? m_config->GetUnitNumber() : 0;
        if (m_owner) m_owner->InstrumentLost(unit, true);
        return;
    }
    if (!m_config || !m_config->IsDemo()) ++m_pollTicks;
    m_timer.Start(kWatchdogMs);
}

void CInstrument::OnReadingSeen()
{
    if (m_operation) m_operation->SendPoll();
}

void CInstrument::OnStatusSeen()
{
    if (m_script4) m_script4->SendPoll();
    if (m_script5) m_script5->SendPoll();
    m_pollOutstanding = false;
    m_pollTicks = 0;
}
