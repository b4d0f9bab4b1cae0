#include "scripting/ScriptingLibrary.h"

#include "scripting/python/ScriptWaitHook.h"

NHooks::HookList ScriptingLibraryHooks() {
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScriptWaitWindowMaker, SScriptWaitWindowMakerTag>(
            "ScriptWaitWindowMakerHook",
            "a script run keeps the windows working and offers Cancel in a progress window of scripting/gui"),
    };
    return hooks;
}
