#include "storage/cache/CacheHooks.h"

#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"

namespace {
struct UnsavedLookupTag;

UnsavedAttributeLookup& Lookup() { return HookSlot<UnsavedAttributeLookup, UnsavedLookupTag>(); }
WaitCursorHook& WaitCursor() { return HookSlot<WaitCursorHook, SWaitCursorHookTag>(); }
}  // namespace

void SetUnsavedAttributeLookup(UnsavedAttributeLookup lookup)
{
    Lookup() = std::move(lookup);
}

bool IsUnsavedAttributeLookupInstalled()
{
    return static_cast<bool>(Lookup());
}

CStr LookUpUnsavedAttribute(const CStr& fullPath, std::uint16_t id)
{
    return Lookup() ? Lookup()(fullPath, id) : CStr();
}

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
