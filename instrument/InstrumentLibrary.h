#pragma once
// The instrument library's registration: the analyser's event-text ranges and tags, so
// that the event logs expand the analyser's events. The entry point calls it with the
// other libraries' (the analyser's start-up will call the text registration itself);
// further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterInstrumentLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList InstrumentLibraryHooks();
