#pragma once
// CInstrumentComBase: what a unit's start-up object shares with the instrument systems it
// serves (a start-up serves at most eight; a slot stays null until a system takes it).
// The systems rank above the start-up; it reaches them through CInstrumentComSystem.

#include <array>
#include <memory>
#include <vector>

class CInstConfigBase;
class CInstrumentControllerBase;
namespace NInstLog {
class CInstLogBase;
}

// What a start-up object asks of a system in its slots, and what the unit's windows (which
// rank below the systems) ask of the system that serves their configuration.
class CInstrumentComSystem {
public:
    CInstrumentComSystem(const CInstrumentComSystem&) = delete;
    CInstrumentComSystem& operator=(const CInstrumentComSystem&) = delete;

    // Takes the system down (and deletes it); the call may delete the start-up object too.
    virtual void Shutdown(bool closeProgramWhenLast, bool showMessage) = 0;
    virtual std::shared_ptr<CInstConfigBase> GetConfig() const = 0;
    virtual std::shared_ptr<NInstLog::CInstLogBase> GetInstrumentLog() const = 0;
    // Writes the unit's information file ("info" + serial + ".dat"); false when it could not.
    virtual bool WriteInstrumentInfo() = 0;

    // The system's window controllers in the order added; the system shares their
    // ownership (a null controller is not added). Releasing them, first to last, closes
    // their windows.
    void AddController(std::shared_ptr<CInstrumentControllerBase> controller);
    void ReleaseControllers();
    // The controller added last; null without one.
    CInstrumentControllerBase* GetLastController() const {
        return m_controllers.empty() ? nullptr : m_controllers.back().get();
    }
    const std::vector<std::shared_ptr<CInstrumentControllerBase>>& GetControllers() const { return m_controllers; }

protected:
    CInstrumentComSystem();
    ~CInstrumentComSystem();

private:
    std::vector<std::shared_ptr<CInstrumentControllerBase>> m_controllers;
};

// The slots of a start-up unit type: the systems the program has placed, slot = unit - 1,
// from their placing to their removal. There is one per start-up unit type (0 analyser
// units, 1 degassing stations); the unit types (instrument/system) fill them, and the
// unit's windows, which rank below the systems, find their system in them.
class CInstrumentComUnitSlots {
public:
    static constexpr int kSlots = 6;

    // Null for an empty slot or one out of range.
    CInstrumentComSystem* Get(int slot) const {
        return slot >= 0 && slot < kSlots ? m_systems[static_cast<std::size_t>(slot)] : nullptr;
    }
    void Set(int slot, CInstrumentComSystem* system) {
        if (slot >= 0 && slot < kSlots) m_systems[static_cast<std::size_t>(slot)] = system;
    }

private:
    std::array<CInstrumentComSystem*, kSlots> m_systems{};
};

// Type 0 or 1 (any other index gives type 0's).
CInstrumentComUnitSlots& GetUnitSlots(int typeIndex);
// The placed system that serves the configuration; null when none does.
CInstrumentComSystem* FindInstrumentSystem(const std::shared_ptr<CInstConfigBase>& config);

class CInstrumentComBase {
public:
    static constexpr int kSystemSlots = 8;

    virtual ~CInstrumentComBase() = default;

    CInstrumentComSystem* GetSystem(int slot) const {
        return slot >= 0 && slot < kSystemSlots ? m_systems[static_cast<std::size_t>(slot)] : nullptr;
    }
    // Enters the system in the first free slot; false when all are taken.
    bool EnterSystem(CInstrumentComSystem* system) {
        for (CInstrumentComSystem*& slot : m_systems) {
            if (slot == nullptr) {
                slot = system;
                return true;
            }
        }
        return false;
    }
    bool HasSystems() const {
        for (CInstrumentComSystem* slot : m_systems) {
            if (slot != nullptr) return true;
        }
        return false;
    }

protected:
    std::array<CInstrumentComSystem*, kSystemSlots> m_systems{};
};
