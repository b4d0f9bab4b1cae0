#pragma once
// The step dialogs as the steps reach them: the editor of the step hook
// (ScrStepEditorHook) runs the dialog of the step's class.

class CScrAnlStep;
struct SScrStepEditArgs;

// Runs the step's dialog; false when cancelled or when the step has none.
bool EditStepInDialog(CScrAnlStep& step, const SScrStepEditArgs& args);
// Makes EditStepInDialog the editor of every script step.
void InstallScriptStepEditors();
