/*
 * Registers the analyser's event-log texts and lists the hooks this library declares. An entry
 * pairs a hook type and its tag with the name of the setter that fills it and the reason the hook
 * exists, so a new hook needs its own entry here.
 */
#include "instrument/InstrumentLibrary.h"

#include "instrument/config/InstConfig4810.h"
#include "instrument/gas/InstGasConfig.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/startup/InstInitStartup.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "instrument/web/ResultsPage.h"

void RegisterInstrumentLibrary()
{
    RegisterAnalyserLogTexts();
}

NHooks::HookList InstrumentLibraryHooks()
{
    // Built on the first call and kept until the program ends, so a list that refers to these
    // entries stays valid after the return.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<CInstInitStartup::ConfigDialogParts, CInstInitStartup::SConfigDialogPartsTag>(
            "CInstInitStartup::SetConfigDialogParts",
            "the start-up (instrument) adds its address and board buttons, windows of instrument/gui, "
            "to the unit's configuration dialog"),
        NHooks::Hook<CInstGasConfig::ConfigDialogFields, CInstGasConfig::SConfigDialogFieldsTag>(
            "CInstGasConfig::SetConfigDialogFields",
            "the gas inlets (instrument) add their six combo boxes, fields of instrument/gui, "
            "to the unit's configuration dialog"),
        NHooks::Hook<instrument::web::ResultsPageOpener, instrument::web::SResultsPageOpenerTag>(
            "instrument::web::SetResultsPageOpener",
            "the sample upload (instrument) opens the service's results page through the desktop, "
            "a window service of the Qt side"),
    };
    return hooks;
}
