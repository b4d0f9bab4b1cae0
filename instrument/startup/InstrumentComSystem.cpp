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
    ReleaseControllers();
    auto& systems = LiveSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void CInstrumentComSystem::AddController(std::shared_ptr<CInstrumentControllerBase> controller)
{
    if (controller) m_controllers.push_back(std::move(controller));
}

void CInstrumentComSystem::ReleaseControllers()
{
    for (auto& controller : m_controllers) controller.reset();
    m_controllers.clear();
}

CInstrumentComSystem* FindInstrumentSystem(const std::shared_ptr<CInstConfigBase>& config)
{
    if (!config) return nullptr;
    for (CInstrumentComSystem* system : LiveSystems()) {
        if (system->GetConfig() == config) return system;
    }
    return nullptr;
}
