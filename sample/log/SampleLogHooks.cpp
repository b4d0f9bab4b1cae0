/*
 * Gives access to the comment prompt's slot, selected by its tag.
 */
#include "sample/log/SampleLogHooks.h"

#include "core/hooks/HookSlot.h"

SampleLogCommentPrompt& SampleLogCommentPromptHook()
{
    return HookSlot<SampleLogCommentPrompt, SSampleLogCommentPromptTag>();
}
