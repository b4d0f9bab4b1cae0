/*
 * Keeps each system's shared window controllers and the two process-wide slot tables, which are
 * searched type 0 first, slot by slot, for the system whose configuration is the same object as
 * the one asked for.
 */
#include "instrument/startup/InstrumentComBase.h"

CInstrumentComSystem::CInstrumentComSystem() = default;

CInstrumentComSystem::~CInstrumentComSystem() { ReleaseControllers(); }

void CInstrumentComSystem::AddController(std::shared_ptr<CInstrumentControllerBase> controller)
{
    if (controller) m_controllers.push_back(std::move(controller));
}

void CInstrumentComSystem::ReleaseControllers()
{
    // Resetting one by one fixes the closing order, which clear() alone leaves unspecified.
    for (auto& controller : m_controllers) controller.reset();
    m_controllers.clear();
}

CInstrumentComUnitSlots& GetUnitSlots(int typeIndex)
{
    static CInstrumentComUnitSlots slots[2];
    return slots[typeIndex == 1 ? 1 : 0];
}

CInstrumentComSystem* FindInstrumentSystem(const std::shared_ptr<CInstConfigBase>& config)
{
    if (!config) return nullptr;
    for (int type : {0, 1}) {
        for (int slot = 0; slot < CInstrumentComUnitSlots::kSlots; ++slot) {
            CInstrumentComSystem* system = GetUnitSlots(type).Get(slot);
            if (system && system->GetConfig() == config) return system;
        }
    }
    return nullptr;
}
