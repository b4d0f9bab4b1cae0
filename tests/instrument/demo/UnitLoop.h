#pragma once
// An analyser unit's data link joined to the simulated analyser of demo mode, with a
// shared configuration of the given unit (its settings section cleared before and after;
// "TCPAddr" DEMO makes it a demo unit) and the main window's queue of the loopback frames.
// Run moves virtual time in ticks of 100 ms and delivers the frames after each.

#include <memory>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/link/CommDataLink.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"

namespace demotest {

inline CStr UnitSection(int unit) { return MakeFormat(u"Unit %d") % unit; }

struct UnitSettings {
    UnitSettings(int unit, bool demo) : section(UnitSection(unit))
    {
        GetProgramSettings().ClearSection(section);
        if (demo) GetProgramSettings().WriteString(section, u"TCPAddr", u"DEMO");
    }
    ~UnitSettings() { GetProgramSettings().ClearSection(section); }
    CStr section;
};

struct UnitLoop {
    explicit UnitLoop(int unit = 1, bool demoUnit = false) : unitNumber(static_cast<std::uint16_t>(unit)), settings(unit, demoUnit)
    {
        linktest::SetNow(1000);
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    }
    ~UnitLoop()
    {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    void Run(std::uint32_t ms)
    {
        for (std::uint32_t passed = 0; passed < ms; passed += 100) {
            linktest::Advance(100);
            bus.Pump();
        }
    }

    std::uint16_t unitNumber;
    UnitSettings settings;
    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::LoopbackBus bus;
    int mainWindow = 0;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(unitNumber);
    CDemoPhysical4810 demo{*config};
    CCommDataLink link{&demo};
};

}  // namespace demotest
