#include "instrument/system/ConfigIdleNotifier.h"

#include "instrument/config/InstConfigBase.h"
#include "instrument/system/InstrumentSystemBase.h"

CConfigIdleNotifier::CConfigIdleNotifier(CInstrumentSystemBase* system, std::shared_ptr<CInstConfigBase> config)
    : CInstConfigData(std::move(config)), m_system(system)
{
}

void CConfigIdleNotifier::OnConfigBusy(bool busy)
{
    if (m_system && m_system->AreAccountsInForce()) {
        CInstConfigBase& config = GetConfig();
        // Switching manual control tells the holders again (this one included): remember
        // only the switch-off, so the second notice cannot forget it.
        if (busy) {
            if (config.IsManualEnabled()) {
                m_savedManual = true;
                config.SetManualEnabled(false);
            }
        } else if (m_savedManual) {
            m_savedManual = false;
            config.SetManualEnabled(true);
        }
    }
    if (m_system) m_system->ScheduleNextDiagnostic();
}
