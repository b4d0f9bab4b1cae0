#pragma once
// Counts the unit notifications an observer hears.

#include <cstdint>

#include "core/units/BaseUnitsNotify.h"

class CountingUnitsObserver : public CBaseUnitsNotify {
public:
    void OnUnitChanged(const CUnitsType&, std::uint16_t) override { ++unitChanges; }
    void OnUnitsChanged() override { ++wholeChanges; }
    int unitChanges = 0;
    int wholeChanges = 0;
};
