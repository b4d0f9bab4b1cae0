#pragma once
// CConfigIdleNotifier: the instrument system's observer of its unit's busy state. While
// accounts are in force, manual control goes off while the unit is busy and comes back on
// when it is idle again; every change re-checks the diagnostic schedule.

#include <memory>

#include "instrument/config/InstConfigData.h"

class CInstrumentSystemBase;

class CConfigIdleNotifier : public CInstConfigData {
public:
    CConfigIdleNotifier(CInstrumentSystemBase* system, std::shared_ptr<CInstConfigBase> config);

    void OnConfigBusy(bool busy) override;

private:
    CInstrumentSystemBase* m_system;  // not owned
    // Manual control was on when the unit became busy.
    bool m_savedManual = false;
};
