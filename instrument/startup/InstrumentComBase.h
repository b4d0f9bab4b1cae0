#pragma once
// CInstrumentComBase: what a unit's start-up object shares with the instrument systems it
// serves (a start-up serves at most eight; a slot stays null until a system takes it).
// The systems rank above the start-up; it reaches them through CInstrumentComSystem.

#include <array>

// What a start-up object asks of a system in its slots.
class CInstrumentComSystem {
public:
    // Takes the system down (and deletes it); the call may delete the start-up object too.
    virtual void Shutdown(bool closeProgramWhenLast, bool showMessage) = 0;

protected:
    ~CInstrumentComSystem() = default;
};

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
