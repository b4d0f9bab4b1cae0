#pragma once
// An analyser unit's data link joined to the simulated analyser of demo mode, with a
// shared configuration of the given unit (its settings section cleared before and after;
// "TCPAddr" DEMO makes it a demo unit) and the main window's queue of the loopback frames.
// Run moves virtual time in ticks of 100 ms and delivers the frames after each.

#include <filesystem>
#include <memory>
#include <system_error>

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
    // A serial names the unit's files (its data file "<serial>.sst"). The settings file
    // stays where the process's first test put it, whose folder may be gone: it is made
    // again for the while.
    UnitSettings(int unit, bool demo, const char16_t* serial = nullptr) : section(UnitSection(unit))
    {
        const std::filesystem::path folder(GetProgramSettings().GetDirectory().ToUtf8());
        if (serial && !folder.empty() && !std::filesystem::exists(folder)) {
            std::filesystem::create_directories(folder);
            madeFolder = folder;
        }
        GetProgramSettings().ClearSection(section);
        if (demo) GetProgramSettings().WriteString(section, u"TCPAddr", u"DEMO");
        if (serial) GetProgramSettings().WriteString(section, u"Serial", serial);
    }
    ~UnitSettings()
    {
        GetProgramSettings().ClearSection(section);
        std::error_code ignored;
        if (!madeFolder.empty()) std::filesystem::remove_all(madeFolder, ignored);
    }
    std::filesystem::path madeFolder;
    CStr section;
};

struct UnitLoop {
    explicit UnitLoop(int unit = 1, bool demoUnit = false, const char16_t* serial = nullptr)
        : unitNumber(static_cast<std::uint16_t>(unit)), settings(unit, demoUnit, serial)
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
