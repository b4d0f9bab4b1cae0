#include "storage/cache/CacheHooks.h"

#include "core/hooks/HookSlot.h"

namespace {
struct WaitCursorTag;

WaitCursorHook& WaitCursor() { return HookSlot<WaitCursorHook, WaitCursorTag>(); }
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
