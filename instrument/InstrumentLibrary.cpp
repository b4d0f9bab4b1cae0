#include "instrument/InstrumentLibrary.h"

#include "instrument/config/InstConfig4810.h"
#include "instrument/texts/AnalyserLogTexts.h"

void RegisterInstrumentLibrary()
{
    RegisterAnalyserLogTexts();
}

NHooks::HookList InstrumentLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<CInstConfig4810::ConfigDialogRunner, CInstConfig4810::SConfigDialogRunnerTag>(
            "CInstConfig4810::SetConfigDialogRunner",
            "the analyser's configuration (instrument) opens its dialog, a window of instrument/gui"),
    };
    return hooks;
}
