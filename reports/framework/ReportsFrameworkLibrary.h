#pragma once

#include "core/hooks/HookList.h"

// Registers what the report-type framework describes (the report-type base).
void RegisterReportsFrameworkLibrary();

// The hooks this library declares, each with why it exists; the start-up check reads them.
NHooks::HookList ReportsFrameworkLibraryHooks();
