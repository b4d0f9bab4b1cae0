#pragma once
// The way from the select-valve step to its prompt. While a script runs, the instrument
// asks the operator for the valve; the step offers its own prompt for that (the valves
// it allows as choices), a window of the service tests (service/gui), which rank above
// the steps. The step therefore asks the one maker that the window side installs at
// start-up (core/hooks/HookSlot.h). Without it the step offers no prompt and the run
// shows the default number prompt.

#include <functional>
#include <memory>

#include "scripts/steps/SelectValveStep.h"

// Makes the prompt for the step's configuration and data under the owner window; the
// context is the running test's (its controller, caption and sample). Null for none.
using ScrSelectValvePromptMaker = std::function<CModelessOwner*(
    std::shared_ptr<const NScrSelectValve::CConfig> config, const NScrSelectValve::SData& data, HWND owner,
    std::shared_ptr<void> context)>;
struct SScrSelectValvePromptTag;
ScrSelectValvePromptMaker& ScrSelectValvePromptHook();
