#pragma once
// The instrument systems' library: the hooks it declares (the start-up check reads them).

#include "core/hooks/HookList.h"

NHooks::HookList InstrumentSystemLibraryHooks();
