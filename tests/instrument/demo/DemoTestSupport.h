#pragma once
// The program's data link joined to the simulated analyser of demo mode, with the main
// window's queue that carries the loopback frames, and a unit whose settings start empty.

#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/link/CommDataLink.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"

namespace demotest {

inline constexpr std::uint16_t kUnit = 7;
inline constexpr const char16_t* kSection = u"Unit 7";
inline constexpr int kDemoSettingsOption = 17;

// Clears the unit's section and the demo-settings option before and after.
struct CleanUnit {
    CleanUnit() { Clear(); }
    ~CleanUnit() { Clear(); }
    static void Clear()
    {
        GetProgramSettings().ClearSection(kSection);
        ClearOption(kDemoSettingsOption);
    }
};

struct DemoLoop {
    DemoLoop()
    {
        linktest::SetNow(1000);
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    }
    ~DemoLoop()
    {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::LoopbackBus bus;
    int mainWindow = 0;
    CInstConfig4810 config{kUnit};
    CDemoPhysical4810 demo{config};
    CCommDataLink link{&demo};
};

} // namespace demotest
