#include <algorithm>

#include "instrument/startup/InstrumentComBase.h"

namespace {

std::vector<CInstrumentComSystem*>& LiveSystems()
{
    static std::vector<CInstrumentComSystem*> systems;
    return systems;
}

} // namespace

CInstrumentComSystem::CInstrumentComSystem() { LiveSystems().push_back(this); }

CInstrumentComSystem::~CInstrumentComSystem()
{
    auto& systems = LiveSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void CInstrumentComSystem::RemoveController(CInstrumentControllerBase* controller)
{
    m_controllers.erase(std::remove(m_controllers.begin(), m_controllers.end(), controller), m_controllers.end());
}

CInstrumentComSystem* FindInstrumentSystem(const std::shared_ptr<CInstConfigBase>& config)
{
    if (!config) return nullptr;
    for (CInstrumentComSystem* system : LiveSystems()) {
        if (system->GetConfig() == config) return system;
    }
    return nullptr;
}
