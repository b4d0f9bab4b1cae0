#pragma once
// The way from a step to its dialog. The steps are model code and their dialogs are
// windows of scripts/gui, which ranks above them; a step's Edit therefore asks the one
// editor that the window side installs at start-up (core/hooks/HookSlot.h). Without it
// no step can be edited and Edit answers false.

#include <cstddef>
#include <functional>

#include "scripts/steps/AnlStep.h"

struct SScrStepEditArgs {
    SScrStepEditArgs(HWND parent, bool editable, CRecordingRegistry* registry, bool isNew,
                     CScrAnlStep::Steps steps = {}, std::size_t index = 0)
        : parent(parent), editable(editable), registry(registry), isNew(isNew), steps(steps), index(index)
    {
    }

    HWND parent = nullptr;
    bool editable = true;
    CRecordingRegistry* registry = nullptr;
    bool isNew = false;
    // The script's steps and the step's index in them; empty when the step is edited alone.
    CScrAnlStep::Steps steps;
    std::size_t index = 0;
};

// Runs the step's dialog; true when the user confirmed it.
using ScrStepEditor = std::function<bool(CScrAnlStep& step, const SScrStepEditArgs& args)>;
struct SScrStepEditorTag;
ScrStepEditor& ScrStepEditorHook();

// The installed editor's answer; false without one.
bool RunStepEditor(CScrAnlStep& step, const SScrStepEditArgs& args);
