#include "scripts/steps/StepEditorHook.h"

#include "core/hooks/HookSlot.h"

ScrStepEditor& ScrStepEditorHook() { return HookSlot<ScrStepEditor, SScrStepEditorTag>(); }

bool RunStepEditor(CScrAnlStep& step, const SScrStepEditArgs& args)
{
    const ScrStepEditor& editor = ScrStepEditorHook();
    return editor ? editor(step, args) : false;
}
