#pragma once
// The hooks the field, view and frame framework (ui/) declares, each with why it exists;
// the start-up check reads them.

#include "core/hooks/HookList.h"

NHooks::HookList UiLibraryHooks();
