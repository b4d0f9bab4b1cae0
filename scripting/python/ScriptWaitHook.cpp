#include "scripting/python/ScriptWaitHook.h"

#include "core/hooks/HookSlot.h"

ScriptWaitWindowMaker& ScriptWaitWindowMakerHook() {
    return HookSlot<ScriptWaitWindowMaker, SScriptWaitWindowMakerTag>();
}
