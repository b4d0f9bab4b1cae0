#pragma once
// The core library's registration: the quantity formatters, the reflection description of
// file specifications and the unit selection page, made once before any document opens.
// The entry point calls it with the other libraries' (tests that need them call it too);
// further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterCoreLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList CoreLibraryHooks();
