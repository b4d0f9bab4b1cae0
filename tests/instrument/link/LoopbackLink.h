#pragma once
// The program's data link joined to a simulated analyser's by the loopback pair, with the
// main window's queue that carries the pair's frames; Pump delivers what is queued.

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"

namespace linktest {

struct LoopbackLink {
    LoopbackLink()
    {
        SetNow(1000);
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    }
    ~LoopbackLink()
    {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    CScopedTickClock clock{&VirtualNow};
    LoopbackBus bus;
    int mainWindow = 0;
    CCommPhysicalLocal pair;
    CCommDataLink link{&pair};
};

} // namespace linktest
