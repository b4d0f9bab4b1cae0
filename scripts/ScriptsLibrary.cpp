#include "scripts/ScriptsLibrary.h"

#include "scripts/steps/AnalyserSteps.h"

void RegisterScriptsLibrary() { RegisterAnalyserSteps(); }
