#pragma once
// The scripts library's registration: the analyser's script library (its step
// catalogue and recording channels). The entry point calls it with the other
// libraries'; the analyser's start-up calls RegisterAnalyserSteps itself, and further
// calls change nothing.

#include "core/hooks/HookList.h"

void RegisterScriptsLibrary();
NHooks::HookList ScriptsLibraryHooks();
