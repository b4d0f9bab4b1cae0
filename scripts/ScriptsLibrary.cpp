#include "scripts/ScriptsLibrary.h"

#include "scripts/steps/AnalyserSteps.h"
#include "scripts/steps/StepEditorHook.h"

void RegisterScriptsLibrary() { RegisterAnalyserSteps(); }

NHooks::HookList ScriptsLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScrStepEditor, SScrStepEditorTag>(
            "ScrStepEditorHook", "a script step's Edit runs its dialog, a window of scripts/gui"),
    };
    return hooks;
}
