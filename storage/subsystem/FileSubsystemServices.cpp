/*
 * Keeps the installed password prompt in a hook slot and passes the mode to it, answering false
 * while the slot is empty.
 */
#include "storage/subsystem/FileSubsystemServices.h"

#include "core/hooks/HookSlot.h"

void SetOptionsPasswordPrompt(OptionsPasswordPrompt prompt)
{
    HookSlot<OptionsPasswordPrompt, SOptionsPasswordPromptTag>() = std::move(prompt);
}

bool PromptOptionsPassword(int mode)
{
    const OptionsPasswordPrompt& prompt = HookSlot<OptionsPasswordPrompt, SOptionsPasswordPromptTag>();
    return prompt && prompt(mode);
}
