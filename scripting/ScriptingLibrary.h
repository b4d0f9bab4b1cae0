#pragma once
// The scripting library's hooks, each with why it exists; the start-up check reads them.

#include "core/hooks/HookList.h"

NHooks::HookList ScriptingLibraryHooks();
