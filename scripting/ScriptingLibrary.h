#pragma once
// The scripting library's hooks, each with why it exists; the start-up check reads them,
// and its registration at start-up.

#include "core/hooks/HookList.h"

NHooks::HookList ScriptingLibraryHooks();

// Fills the user-defined report's row of the report catalogue and describes its records to
// the reflection registry; a repeated call changes nothing.
void RegisterScriptingLibrary();
