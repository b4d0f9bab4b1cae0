/*
 * Lists the hooks this library expects to be filled from elsewhere, keeping the blank free-space
 * reader apart from the degas station units, which are declared a known gap.
 */
#include "sample/gui/SampleGuiHooks.h"

#include "sample/degas/gui/DegasStationUnits.h"
#include "sample/tube/gui/BlankFreeSpaceImport.h"

NHooks::HookList SampleGuiLibraryHooks()
{
    // Static storage keeps the entries alive after the function returns.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<BlankFreeSpaceReader, SBlankFreeSpaceReaderTag>(
            "SetBlankFreeSpaceReader", "the sample tube's editor reads a blank sample's free space, which only the sample documents (sample/document) can open"),
        NHooks::KnownGap<SDegasStationUnits, SDegasStationUnitsTag>(
            "SetDegasStationUnits", "the degas conditions' editor lists the networked degassing stations, which the instrument side starts; it is not part of the program yet"),
    };
    return hooks;
}
