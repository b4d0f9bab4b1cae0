#pragma once
// For the tests of the analyser's degas ports: the sample-document surroundings (a
// program folder with its file subsystem), a main frame with the unit's submenu, a
// message log that records what is shown, and an analyser unit whose operation channel
// talks over the loopback pair to a recorder standing for the analyser.

#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/link/CommPhysical.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "instrument/unit/Instrument.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "storage/attributes/FileAttr.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/link/LinkTestDoubles.h"
#include "tests/instrument/link/LoopbackBus.h"
#include "tests/instrument/link/TransportTestDoubles.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "ui/events/Event.h"
#include "ui/menus/zMenu.h"
#include "ui/runonce/RunOnceScope.h"

namespace degastest {

constexpr std::uint16_t kUnit = 1;
constexpr unsigned kUnitMenu = 1020;
constexpr const char16_t* kSection = u"Unit 1";

class DegasTest : public sample_document_test::SampleDocumentTest {
protected:
    // The unit's physical layer, made for its configuration (the simulated analyser of demo
    // mode, say); none: the loopback pair to the recorder.
    using PhysicalMaker = std::function<std::unique_ptr<CCommPhysical>(CInstConfig4810&)>;

    explicit DegasTest(const PhysicalMaker& makePhysical = {})
    {
        std::filesystem::create_directories(program.Path() / "Hardware");
        // The program's own sample files are of a described identity, as at start-up.
        Manager().SetAttributeList({SFileAttr(0, CStr(u"4850"), 1)});
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(
            std::make_unique<mainframe_test::RecordingLogUI>(program.Path() / "test.LOG", shown));
        frame->InitFrame();
        InstallMainFrameSources();
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(&frame->GetWnd());
        auto* popup = new QMenu(QStringLiteral("Unit 1"), frame->menuBar());
        platform::BuildPopupMenu(*res::FindMenu(kUnitMenu), 0, popup);
        frame->menuBar()->addMenu(popup);
        linktest::SetNow(1000);
        // A serial number names the unit's data file. The settings store stays on the
        // folder of the process's first test, which that test may have removed.
        std::filesystem::create_directories(
            std::filesystem::path(GetProgramSettings().GetFileSpec().GetFullPath().ToUtf8()).parent_path());
        GetProgramSettings().WriteString(kSection, u"Serial", u"T100");
        config = std::make_shared<CInstConfig4810>(kUnit);
        if (makePhysical)
            physical = makePhysical(*config);
        link = std::make_unique<CCommDataLink>(physical ? physical.get() : &pair);
        instrument = std::make_unique<CInstrument>(link.get(), config);
    }
    ~DegasTest() override
    {
        instrument.reset();
        link.reset();
        physical.reset();
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
        frame.reset();
        while (IsInRunOnceScope())
            LeaveRunOnceScope();
        GetProgramSettings().ClearSection(kSection);
        CLogger::Replace(m_savedLogger);
    }

    CCommOperation& Channel() { return *instrument->GetOperation(); }
    zMenu& Menu() { return frame->GetMainMenu(); }
    unsigned Command(int offset) const { return static_cast<unsigned>(4000 + offset); }
    int Fire(int offset) { return Menu().Fire(nullptr, kEventMenuCommand, Command(offset)); }
    bool IsItemEnabled(int offset)
    {
        Menu().Fire(nullptr, kEventMenuUpdate, Command(offset));
        QAction* action = platform::FindMenuAction(frame->menuBar(), Command(offset));
        return action != nullptr && action->isEnabled();
    }

    // Moves virtual time on in ticks of 100 ms, delivering the link's frames after each.
    void Run(std::uint32_t ms)
    {
        for (std::uint32_t passed = 0; passed < ms; passed += 100) {
            linktest::Advance(100);
            bus.Pump();
        }
    }

    // A status of the analyser with the degas state of one port (the others idle).
    void SendDegasState(int port, std::int8_t state)
    {
        std::string status(CCommOperation::kStatusSize, '\0');
        status[672 + 24 * static_cast<std::size_t>(port) + 16] = static_cast<char>(state);
        analyser.SendText(100, status);
        bus.Pump();
    }
    // The messages the analyser received with this id, in order.
    std::vector<std::string> Received(int id)
    {
        bus.Pump();
        std::vector<std::string> found;
        for (const auto& message : analyser.messages)
            if (message.id == id)
                found.push_back(message.bytes);
        return found;
    }

    // A new sample file with the status, saved and closed; its path.
    CStr WriteSample(const std::string& name, std::uint16_t status = 8)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        EXPECT_TRUE(sample->IsOpen());
        sample->SetState(status);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return Spec(name).GetFullPath();
    }
    std::uint16_t StatusOf(const std::string& name)
    {
        const std::string text = Attribute(name, 3).ToUtf8();
        return static_cast<std::uint16_t>(text.empty() ? 0 : std::stoi(text));
    }
    // The texts of the sample's log as the file holds it.
    std::vector<std::string> LogOf(const std::string& name)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 3);
        std::vector<std::string> texts;
        if (sample && sample->GetSampleLog())
            for (const auto& entry : sample->GetSampleLog()->GetEntries())
                texts.push_back(entry.GetText().ToUtf8());
        return texts;
    }
    bool Showed(unsigned id) const { return shown->Showed(CStr(id).ToUtf8()); }
    bool Showed(const CStr& text) const { return shown->Showed(text.ToUtf8()); }

    std::shared_ptr<mainframe_test::SShownMessages> shown = std::make_shared<mainframe_test::SShownMessages>();
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CScopedTickClock clock{&linktest::VirtualNow};
    linktest::LoopbackBus bus;
    CCommPhysicalLocal pair;
    linktest::RecordingTransport analyser{&pair.GetFarLink(), CCommOperation::kChannel, true};
    std::unique_ptr<CCommPhysical> physical;
    std::unique_ptr<CCommDataLink> link;
    std::shared_ptr<CInstConfig4810> config;
    std::unique_ptr<CInstrument> instrument;

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace degastest
