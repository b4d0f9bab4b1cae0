#pragma once
// The SPC library's registration: the formatters of the SPC variables, made once before
// any document opens. The entry point calls it with the other libraries' (tests that need
// them call it too); further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterSpcLibrary();

// The hooks the SPC library declares (the start-up check reads them).
NHooks::HookList SpcLibraryHooks();
