#pragma once
// The sample library's registration: the reflection descriptions of the sample sections
// (degas table and conditions, sample tube, sample information, report options), made
// once before any document opens. The entry point calls it with the other libraries'
// (tests that need them call it too); further calls change nothing.

#include "core/hooks/HookList.h"

void RegisterSampleLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList SampleLibraryHooks();
