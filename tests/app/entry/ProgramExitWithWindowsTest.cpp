// The program's end with windows open: a demo analyser unit's status window, its port 1
// analysis window and a report window stand when the program exits. The unit goes before
// the main frame, and its windows' frames, only scheduled for deletion by then, go with the
// frame: nothing of them may reach the unit's settings or controllers on the way (run under
// AddressSanitizer, `make sanitize`, a window that did so is named).
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/program/mainframe/ReportFileCommands.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

constexpr const char* kUnitSection = "[Unit 1]\nSerial=DEMO4850\nModel=4850\nTCPAddr=DEMO\n";

class ProgramExitWithWindowsTest : public StartedProgramTest {
protected:
    ProgramExitWithWindowsTest()
    {
        // One unit over the simulated analyser, as the shipped demo settings have it.
        fixture.WriteSettings(std::string("[private]\nUnits=1\n") + kUnitSection);
    }
    ~ProgramExitWithWindowsTest() override
    {
        if (started)
            app.ExitInstance();
        started = false;
        if (m_storeWritten)
            GetProgramSettings().ClearSection(CStr(u"Unit 1"));
        if (!m_storeFolder.empty())
            fs::remove_all(m_storeFolder);
    }

    // The settings store is made once a process, on the settings file of the first program
    // folder (an earlier test's): the unit's settings go there as well. The firmware goes
    // where the unit looks for it.
    void PlaceUnit()
    {
        CIniFile& store = GetProgramSettings();
        const fs::path storeFile = store.GetFileSpec().GetFullPath().ToUtf8();
        if (storeFile != fixture / "vestra.INI") {
            if (!fs::exists(storeFile.parent_path())) {
                m_storeFolder = storeFile.parent_path();
                fs::create_directories(m_storeFolder);
            }
            for (const auto& [key, value] : {std::pair{u"Serial", u"DEMO4850"}, {u"Model", u"4850"}, {u"TCPAddr", u"DEMO"}})
                store.WriteString(CStr(u"Unit 1"), CStr(key), CStr(value));
            m_storeWritten = true;
        }
        const fs::path firmware = CInstConfig4810(1).GetFirmwareFile().GetFullPath().ToUtf8();
        fs::create_directories(firmware.parent_path());
        fs::copy_file(std::getenv("VESTRA_DEMO_FIRMWARE"), firmware, fs::copy_options::overwrite_existing);
    }

    std::vector<QPointer<QMdiSubWindow>> Windows() const
    {
        std::vector<QPointer<QMdiSubWindow>> windows;
        for (QMdiSubWindow* sub : Frame()->GetMdiArea()->subWindowList())
            windows.emplace_back(sub);
        return windows;
    }
    // Fires the command and waits for a new window of the frame.
    bool OpensWindow(unsigned id)
    {
        const qsizetype before = Frame()->GetMdiArea()->subWindowList().size();
        Command(id);
        return QTest::qWaitFor([&] { return Frame()->GetMdiArea()->subWindowList().size() > before; }, 5000);
    }

private:
    fs::path m_storeFolder;
    bool m_storeWritten = false;
};

TEST_F(ProgramExitWithWindowsTest, AtTheExitTheUnitAndEveryOpenWindowGo)
{
    ASSERT_NE(std::getenv("VESTRA_DEMO_FIRMWARE"), nullptr);
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    PlaceUnit();
    // The unit starts from the message loop.
    ASSERT_TRUE(QTest::qWaitFor([] { return GetInitStartupType(0).GetSystem(0) != nullptr; }, 30000))
        << fixture.ReadLog();
    CInstrumentSystemBase* unit = GetInitStartupType(0).GetSystem(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unit->GetControllers().empty(); }, 30000));
    QTest::qWait(200);

    // The unit's status window (open from the start already) and port 1's analysis window.
    Command(4002);
    ASSERT_TRUE(OpensWindow(4030));
    // A stored report in a report window.
    const fs::path report = fixture / "exit.REP";
    {
        CReportModel model;
        model.AddReportType(CStr(u"At exit"))->AddTextItem()->SetText(CStr(u"At exit"));
        model.SetTitle(CStr(u"At exit"));
        std::ofstream out(report, std::ios::binary);
        ASSERT_TRUE(model.Write(out));
    }
    FindReportFileCommands(*Frame())->SetReportFileChooser(
        [&] { return std::vector<CStr>{CStr::FromUtf8(report.string())}; });
    ASSERT_TRUE(OpensWindow(CReportFileCommands::kOpenReportFilesCommand));
    EXPECT_EQ(GetReportFrames().size(), 1u);

    const std::vector<QPointer<QMdiSubWindow>> windows = Windows();
    ASSERT_GE(windows.size(), 4u);  // with the default sample's window
    app.ExitInstance();
    started = false;
    EXPECT_EQ(GetInitStartupType(0).GetSystem(0), nullptr);
    for (const QPointer<QMdiSubWindow>& window : windows)
        EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(GetReportFrames().empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
