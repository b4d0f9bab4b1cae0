#pragma once
// The gas-property library's registration, made once before any document opens: the
// reflection descriptions of the gas records that analysis conditions hold (pressure
// range, Psat pairs, gas table and container, spectrometer gas, adsorptive record and
// section) and the document type of stand-alone adsorptive files (320, "*.ADP"). The
// entry point calls it with the other libraries' (tests that need them call it too);
// further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterIsothermLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList IsothermLibraryHooks();
