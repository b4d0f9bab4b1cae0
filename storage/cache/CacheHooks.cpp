#include "storage/cache/CacheHooks.h"

#include "core/text/Str.h"

namespace {

UnsavedAttributeLookup& Lookup()
{
    static UnsavedAttributeLookup lookup;
    return lookup;
}

WaitCursorHook& WaitCursor()
{
    static WaitCursorHook hook;
    return hook;
}

}  // namespace

void SetUnsavedAttributeLookup(UnsavedAttributeLookup lookup)
{
    Lookup() = std::move(lookup);
}

CStr LookUpUnsavedAttribute(const CStr& fullPath, std::uint16_t id)
{
    return Lookup() ? Lookup()(fullPath, id) : CStr();
}

void SetWaitCursorHook(WaitCursorHook hook)
{
    WaitCursor() = std::move(hook);
}

void ShowWaitCursor(int step)
{
    if (WaitCursor())
        WaitCursor()(step);
}
