#include "scripts/ScriptsLibrary.h"

#include "scripts/steps/AnalyserSteps.h"
#include "scripts/steps/StepEditorHook.h"
#include "scripts/steps/StepPromptHook.h"

void RegisterScriptsLibrary() { RegisterAnalyserSteps(); }

NHooks::HookList ScriptsLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScrStepEditor, SScrStepEditorTag>(
            "ScrStepEditorHook", "a script step's Edit runs its dialog, a window of scripts/gui"),
        NHooks::Hook<ScrSelectValvePromptMaker, SScrSelectValvePromptTag>(
            "ScrSelectValvePromptHook", "the select-valve step's prompt of a running test is a window of service/gui"),
    };
    return hooks;
}
