#include "storage/subsystem/FileSubsystemServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetOptionsPasswordPrompt(OptionsPasswordPrompt prompt)
{
    HookSlot<OptionsPasswordPrompt>() = std::move(prompt);
}

bool PromptOptionsPassword(int mode)
{
    const OptionsPasswordPrompt& prompt = HookSlot<OptionsPasswordPrompt>();
    return prompt && prompt(mode);
}
