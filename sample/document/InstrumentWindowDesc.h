#pragma once
// SInstrumentWindowDesc: what a window of an instrument unit takes from its description -
// the command offset of its main-menu entry, the default of its stored open flag, the key
// of its placement in the program's settings, its title (a "%d" takes the unit number),
// its icon, and its title while minimised (0: the title). The descriptions live from
// static initialisation to program exit and are never changed.

#include <cstdint>

#include "core/text/Str.h"

struct SInstrumentWindowDesc {
    std::uint16_t commandOffset = 0;
    std::uint16_t defaultOpen = 0;
    CStr windowName;
    std::uint32_t titleId = 0;
    std::uint32_t iconId = 0;
    std::uint32_t minimizedTitleId = 0;

    // The title string id shown while the window is minimised or not.
    std::uint32_t GetCaptionId(bool minimised) const
    {
        return minimised && minimizedTitleId != 0 ? minimizedTitleId : titleId;
    }
};

extern const SInstrumentWindowDesc kDegasInstrumentWindowDesc;
extern const SInstrumentWindowDesc kDegasDiagViewWindowDesc;
extern const SInstrumentWindowDesc kDegasLogWindowDesc;
extern const SInstrumentWindowDesc kDegasStatusWindowDesc;
// The analyser's calibration windows.
extern const SInstrumentWindowDesc kCalAnalZeroWindowDesc;
extern const SInstrumentWindowDesc kCalAnalMatchWindowDesc;
extern const SInstrumentWindowDesc kCalAnalServoWindowDesc;
extern const SInstrumentWindowDesc kCalDegZeroWindowDesc;
extern const SInstrumentWindowDesc kCalDegServoWindowDesc;
