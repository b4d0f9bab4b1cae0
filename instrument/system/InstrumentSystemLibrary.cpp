#include "instrument/system/InstrumentSystemLibrary.h"

#include "instrument/system/InstrumentShell.h"

NHooks::HookList InstrumentSystemLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<InstrumentShellSource, SInstrumentShellSourceTag>(
            "SetInstrumentShellSource",
            "the instrument systems (instrument/system) put their menus into the main frame's menu bar and "
            "close it, windows of app/ and ui/ that Qt-free code cannot hold"),
    };
    return hooks;
}
