#pragma once
// The hooks the sample documents declare, each with why it exists; the start-up check
// reads them.

#include "core/hooks/HookList.h"

NHooks::HookList SampleDocumentLibraryHooks();
