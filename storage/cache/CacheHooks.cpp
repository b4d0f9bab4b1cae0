/*
 * Keeps one replaceable wait-cursor callback in a shared slot; showing the cursor does nothing
 * while the slot is empty.
 */
#include "storage/cache/CacheHooks.h"

#include "core/hooks/HookSlot.h"

namespace {
WaitCursorHook& WaitCursor() { return HookSlot<WaitCursorHook, SWaitCursorHookTag>(); }
}  // namespace

void SetWaitCursorHook(WaitCursorHook hook)
{
    WaitCursor() = std::move(hook);
}

bool IsWaitCursorHookInstalled()
{
    return static_cast<bool>(WaitCursor());
}

void ShowWaitCursor(int step)
{
    if (WaitCursor())
        WaitCursor()(step);
}
