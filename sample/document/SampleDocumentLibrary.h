#pragma once
// What the sample documents register: the model's default tube type, the document types
// and their descriptions. Runs once from the program's registration list; a repeated call
// changes nothing.

#include "core/hooks/HookList.h"

void RegisterSampleDocumentLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList SampleDocumentLibraryHooks();
