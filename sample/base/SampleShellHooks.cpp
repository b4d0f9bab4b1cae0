#include "sample/base/SampleShellHooks.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetSampleShellHooks(SSampleShellHooks hooks)
{
    HookSlot<SSampleShellHooks>() = std::move(hooks);
}

const SSampleShellHooks& GetSampleShellHooks()
{
    return HookSlot<SSampleShellHooks>();
}
