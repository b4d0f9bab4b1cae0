#pragma once
// CInstrumentComBase: what a unit's start-up object shares with the instrument systems it
// serves (a start-up serves at most eight; a slot stays null until a system takes it).

#include <array>

class CInstrumentSystemBase;

class CInstrumentComBase {
public:
    static constexpr int kSystemSlots = 8;

    virtual ~CInstrumentComBase() = default;

    CInstrumentSystemBase* GetSystem(int slot) const {
        return slot >= 0 && slot < kSystemSlots ? m_systems[static_cast<std::size_t>(slot)] : nullptr;
    }

protected:
    std::array<CInstrumentSystemBase*, kSystemSlots> m_systems{};
};
