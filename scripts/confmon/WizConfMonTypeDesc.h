#pragma once
// SWizConfMonTypeDesc: the fixed description of one configure-and-monitor job kind - the
// block of its wizard's record in the unit's data file, its window, and the dialog
// template of its default set-up page. One static record per kind.

#include <cstdint>

struct SInstrumentWindowDesc;

struct SWizConfMonTypeDesc {
    std::uint16_t blockId = 0;
    const SInstrumentWindowDesc* windowDesc = nullptr;
    std::uint32_t setupTemplate = 0;
};
