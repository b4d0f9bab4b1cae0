/*
 * Gathers this layer's hooks in one function-local table, set up once; each entry joins a source
 * type and its tag to the setter's name and a reason.
 */
#include "ui/UiHooks.h"

#include "ui/frames/MdiClient.h"
#include "ui/views/MainFrameHooks.h"

NHooks::HookList UiLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<MdiAreaSource, SMdiAreaSourceTag>(
            "SetViewFrameMdiAreaSource", "view frames open in the main frame's MDI area, and the main frame (app/) ranks above the views"),
        NHooks::Hook<MainFrameHooksSource, SMainFrameHooksSourceTag>(
            "SetMainFrameHooksSource", "views size their status bar by the main frame and register modeless owners with it (app/)"),
    };
    return hooks;
}
