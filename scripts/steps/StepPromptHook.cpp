#include "scripts/steps/StepPromptHook.h"

#include "core/hooks/HookSlot.h"

ScrSelectValvePromptMaker& ScrSelectValvePromptHook()
{
    return HookSlot<ScrSelectValvePromptMaker, SScrSelectValvePromptTag>();
}
