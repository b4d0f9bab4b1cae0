#pragma once
// The hooks the file layer's windows (storage/gui) declare, each with why it exists; the
// start-up check reads them.

#include "core/hooks/HookList.h"

NHooks::HookList StorageGuiLibraryHooks();
