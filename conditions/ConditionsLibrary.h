#pragma once
// The analysis-conditions library's registration: the reflection descriptions of the
// condition blocks (pressure table with its points, adsorptive, Po and temperature,
// equilibration, preparation, dosing, backfill, free space, pressure dosing) and the
// report options' names of their selected reports (the points' report identities), made once
// before any document opens. The entry point calls it with the other libraries' (tests
// that need them call it too); further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterConditionsLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList ConditionsLibraryHooks();
