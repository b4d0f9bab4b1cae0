#pragma once

#include "core/hooks/HookList.h"

// Registers what the report-type framework describes (the report-type base).
void RegisterReportsFrameworkLibrary();

// The hooks the report-type framework declares (HookList.h).
NHooks::HookList ReportsFrameworkLibraryHooks();
