#include "ui/debug/DebugShowStateCommand.h"

#include "core/debug/DebugShowState.h"
#include "ui/events/EventServer.h"

namespace {

const char kListener = 0;  // the command's one registration on a menu

// The registry is looked up at each command, so a handler left behind after
// DestroyDebugShowState never reaches a deleted registry.
int OnShowStatusCommand(zEvent*) {
    CDebugShowState* registry = CDebugShowState::Get();
    return registry ? registry->OnShowStatus() : 0;
}

}  // namespace

void CreateDebugShowState(CEventServer& menuEvents, unsigned int commandId) {
    if (!CDebugShowState::Create()) return;
    SEventHandler entry;
    entry.idFirst = commandId;
    entry.idLast = commandId;
    entry.kind = kEventMenuCommand;
    entry.handler = &OnShowStatusCommand;
    entry.listener = &kListener;
    menuEvents.AddHandler(entry);
}

void DestroyDebugShowState() { CDebugShowState::Destroy(); }
