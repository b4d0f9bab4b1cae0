#pragma once
// The report model's registration: the reflection descriptions of the report records that
// documents hold (report list, plot options, overlay list, graph axis options), made once before any document
// opens. The entry point calls it with the other libraries' (tests that need them call it
// too); further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterReportsModelLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList ReportsModelLibraryHooks();
