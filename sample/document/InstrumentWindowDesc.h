#pragma once
// SInstrumentWindowDesc: what a window of a networked vacuum degassing station takes
// from its description - the command offset of its main-menu entry, the default of its
// stored placement, the key of that placement in the instrument's settings, its title
// (a "%d" takes the station's unit number), its icon, and its title while minimised
// (0: the title). The four descriptions live from static initialisation to program exit
// and are never changed.

#include <cstdint>

#include "core/text/Str.h"

struct SInstrumentWindowDesc {
    std::uint16_t commandOffset = 0;
    std::uint16_t placementDefault = 0;
    CStr windowName;
    std::uint32_t captionId = 0;
    std::uint32_t iconId = 0;
    std::uint32_t minimisedCaptionId = 0;

    // The title string id shown while the window is minimised or not.
    std::uint32_t GetCaptionId(bool minimised) const
    {
        return minimised && minimisedCaptionId != 0 ? minimisedCaptionId : captionId;
    }
};

extern const SInstrumentWindowDesc kDegasInstrumentWindowDesc;
extern const SInstrumentWindowDesc kDegasDiagViewWindowDesc;
extern const SInstrumentWindowDesc kDegasLogWindowDesc;
extern const SInstrumentWindowDesc kDegasStatusWindowDesc;
