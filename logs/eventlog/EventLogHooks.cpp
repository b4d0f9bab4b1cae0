/*
 * Keeps the slot of the view factory maker and lists it for the start-up check.
 */
#include "logs/eventlog/EventLogHooks.h"

namespace NInstLog {

ViewFactoryMaker& LogViewFactoryMaker()
{
    return HookSlot<ViewFactoryMaker, SViewFactoryMakerTag>();
}

void SetLogViewFactoryMaker(ViewFactoryMaker maker)
{
    // A later call replaces the earlier maker.
    LogViewFactoryMaker() = std::move(maker);
}

}  // namespace NInstLog

NHooks::HookList EventLogLibraryHooks()
{
    // Static, so the entries outlive the call.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<NInstLog::ViewFactoryMaker, NInstLog::SViewFactoryMakerTag>(
            "NInstLog::SetLogViewFactoryMaker",
            "every unit's log configuration (logs/eventlog) makes its view 0, a window of logs/gui"),
    };
    return hooks;
}
