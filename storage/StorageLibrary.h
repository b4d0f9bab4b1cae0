#pragma once
// The storage library's registration: the program-wide tables and reflection
// descriptions of the file layer, made in dependency order before any document opens.
// The entry point calls it with the other libraries' (tests that need the tables call it
// too); further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterStorageLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList StorageLibraryHooks();
