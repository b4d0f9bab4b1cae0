#pragma once
// The analyser unit's start-up under test: unit settings, the schedule started by hand,
// virtual time over the loopback message bus, the main window's side and the message
// boxes recorded, the demo firmware where the unit looks for it, and sockets that reach no
// network unless a test puts its own services in place.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/system/AnalyserStartup.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstInit4810.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "platform/net/NetServices.h"
#include "tests/instrument/link/FakeAnalyser.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/instrument/system/FakeInstrumentShell.h"
#include "tests/instrument/system/SocketAnalyser.h"
#include "tests/instrument/system/SystemTestSupport.h"
#include "tests/support/EnvironmentPath.h"

namespace systemtest {

inline const CStr kSection(u"Unit 1");
inline const CStr kSection2(u"Unit 2");

// Starts units as the analyser's configuration does and keeps the start-up objects.
class KeepingConfig4810 : public CDelayedStartupConfig4810 {
public:
    explicit KeepingConfig4810(std::vector<CInstInit4810*>* started) : m_started(started) {}
    void StartUnit(int unit, bool restart) override
    {
        m_started->push_back(new CInstInit4810(static_cast<std::uint16_t>(unit), restart));
    }

private:
    std::vector<CInstInit4810*>* m_started;
};

// The progress dialog as the start-up fills it.
class ProgressView : public CStartupProgressView {
public:
    explicit ProgressView(std::vector<std::string>* texts) : m_texts(texts) {}
    void SetStatusText(const CStr& text) override { m_texts->push_back("status " + text.ToUtf8()); }
    void SetBootVersionText(const CStr& text) override { m_texts->push_back("boot " + text.ToUtf8()); }
    void SetFirmwareVersionText(const CStr& text) override { m_texts->push_back("firmware " + text.ToUtf8()); }
    CWnd* GetWindow() const override { return nullptr; }

private:
    std::vector<std::string>* m_texts;
};

// Whether valve 7 shows open in the readings.
class Valves : public CManualSnk {
public:
    void OnValve(int valve, bool open) override
    {
        if (valve == 7) valve7 = open;
    }
    bool valve7 = false;
};

class InstInit4810Fixture : public ::testing::Test {
protected:
    InstInit4810Fixture()
    {
        ClearSchedule();
        linktest::SetNow(1000);
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
        for (const CStr& section : {kSection, kSection2}) GetProgramSettings().ClearSection(section);
        SetOption(CInstConfig4810::kPortCountOption);
        GetInitStartupType(0).SetSchedule(nullptr, kAnalyserMenuBase);
        GetInitStartupType(0).SetCapacity(kMaxAnalyserUnits);
        shell.progressDialog = [this](CCommInstInitBase&) { return std::make_shared<ProgressView>(&progress); };
        messages.record->answer = CLogMessage::Yes;
    }
    ~InstInit4810Fixture() override
    {
        operation.reset();
        ClearSchedule();
        ClearOption(CInstConfig4810::kPortCountOption);
        WriteUnits(u"");
        for (const CStr& section : {kSection, kSection2}) GetProgramSettings().ClearSection(section);
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
        if (!firmware.empty()) std::filesystem::remove(firmware);
    }

    // Into the settings file, which the start function reads as it stands.
    static void WriteUnits(const CStr& units)
    {
        CIniFile settings(GetProgramSettingsFile());
        settings.WriteString(CIniFile::Private, u"Units", units);
    }

    // A serial number beginning with "DEM" makes a demo unit whatever the address.
    void DemoUnit(const CStr& section, const CStr& address = u"DEMO", const CStr& serial = u"DEMO4850")
    {
        GetProgramSettings().WriteString(section, u"Serial", serial);
        GetProgramSettings().WriteString(section, u"Model", u"4850");
        GetProgramSettings().WriteString(section, u"TCPAddr", address);
    }

    // The shipped demo image where the unit looks for its firmware.
    void PlaceFirmware()
    {
        const std::filesystem::path shipped = ShippedDemoFirmware();
        ASSERT_TRUE(std::filesystem::is_regular_file(shipped)) << "no firmware image at " << shipped;
        firmware = CInstConfig4810(1).GetFirmwareFile().GetFullPath().ToUtf8();
        std::filesystem::create_directories(firmware.parent_path());
        std::filesystem::copy_file(shipped, firmware, std::filesystem::copy_options::overwrite_existing);
    }

    // Starts unit 1 through the schedule (the next start-up 1,000 ms later).
    CInstInit4810* StartUnit(bool restart = false)
    {
        // The schedule lets go of the configuration it held without deleting it (a start-up
        // may still run it): the fixture keeps it until the end of the test.
        if (CDelayedStartupConfig* earlier = GetDelayedStartupConfig())
            retiredConfigs.emplace_back(earlier);
        SetDelayedStartupConfig(new KeepingConfig4810(&started));
        QueuePendingUnit(1, restart);
        QueueNextStartup();
        Run(1000);
        return started.empty() ? nullptr : started.back();
    }

    // The simulated analyser's far side gets an operation channel when it has none.
    void AnswerOperation(CInstInit4810& unit)
    {
        auto* demo = dynamic_cast<CDemoPhysical4810*>(unit.GetPhysical());
        if (demo && demo->GetFarLink().GetChannel(3) == nullptr) {
            operation = std::make_unique<linktest::RecordingTransport>(&demo->GetFarLink(), 3, true);
            operation->onMessage = &AnswerStatus;
        }
    }

    void Run(std::uint32_t ms, const std::function<bool()>& done = {})
    {
        for (std::uint32_t passed = 0; passed < ms; passed += 100) {
            linktest::Advance(100);
            bus.Pump();
            if (done && done()) return;
        }
    }

    platform::net::NetServices FakeServices()
    {
        platform::net::NetServices services = FakeNetServices(probe);
        services.createStreamSocket = sockets.Services().createStreamSocket;
        return services;
    }

    // A demo unit, from its settings to readiness.
    CInstInit4810* ReadyDemoUnit()
    {
        DemoUnit(kSection);
        PlaceFirmware();
        CInstInit4810* unit = StartUnit();
        if (!unit) return nullptr;
        AnswerOperation(*unit);
        Run(60000, [this] { return Ready(); });
        return Ready() ? unit : nullptr;
    }

    bool Ready() const { return GetInitStartupType(0).GetSystem(0) != nullptr; }

    // The stand-in analyser falls silent (after hangUp, when given, has dropped more of
    // it): the unit goes without a word 15 to 17 s later, and its restart starts 30 s
    // after that.
    void ExpectLostAndRestarted(SocketAnalyser& standIn, const std::function<void()>& hangUp = {})
    {
        standIn.silent = true;
        if (hangUp) hangUp();
        const std::uint32_t silentFrom = linktest::VirtualNow();
        RunWithSockets(bus, standIn, 300, [this] { return !Ready(); });
        ASSERT_FALSE(Ready());
        const std::uint32_t lostAfter = linktest::VirtualNow() - silentFrom;
        EXPECT_GE(lostAfter, 15000u);
        EXPECT_LE(lostAfter, 17000u);
        EXPECT_TRUE(messages.record->shown.empty());
        standIn.silent = false;
        const std::size_t startsBefore = started.size();
        RunWithSockets(bus, standIn, 295, [&] { return started.size() != startsBefore; });
        EXPECT_EQ(started.size(), startsBefore);
        RunWithSockets(bus, standIn, 10, [&] { return started.size() != startsBefore; });
        ASSERT_EQ(started.size(), startsBefore + 1);
        EXPECT_TRUE(started.back()->IsRestart());
    }

    // No test reaches the network: the wake-up is recorded and no connection completes.
    ProbeRecord probe;
    linktest::FakeSockets sockets;
    platform::net::ScopedNetServices net{FakeServices()};
    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::LoopbackBus bus;
    int mainWindow = 0;
    FakeInstrumentShell shell;
    Messages messages;
    std::vector<std::string> progress;
    std::vector<CInstInit4810*> started;
    std::vector<std::unique_ptr<CDelayedStartupConfig>> retiredConfigs;
    std::filesystem::path firmware;
    std::unique_ptr<linktest::RecordingTransport> operation;
};

}  // namespace systemtest
