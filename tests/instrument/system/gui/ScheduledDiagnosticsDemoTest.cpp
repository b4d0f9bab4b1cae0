// A daily schedule on the demo unit, end to end: with the demo's template in a window around
// now, the check shows the start prompt, which starts the scheduled-diagnostics wizard by
// itself after its minute; the run file in the daily folder runs to its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <filesystem>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "instrument/system/gui/SchedStartOrNotDlg.h"
#include "instrument/unit/Instrument.h"
#include "logs/gui/InstLogViewFactory.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ControlInfo.h"
#include "scripts/ScriptsLibrary.h"
#include "service/ServiceLibrary.h"
#include "service/diagnostics/DiagnosticsClock.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "service/document/ScrSample.h"
#include "service/gui/SchedDiagWizard.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/gui/ServiceTestController.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/support/UtcTimeZone.h"
#include "tools/demotemplate/DemoTemplateWriter.h"

namespace VESTRA_TEST_FILE {

namespace {

using Schedule = CScrScheduleDiagnosticData;

// Sunday 1 November 2026, noon UTC.
std::int64_t Noon() { return 1793491200 + 12 * 3600; }

// Puts a whole demo unit behind a main frame and drives it with the loop's time, while the
// diagnostics clock stands still at noon. The file layer takes its paths from the base class's
// folder, which exists before the members here are initialised.
class ScheduledDiagnosticsDemoTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    ScheduledDiagnosticsDemoTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        files = unitframe_test::ServiceFileLayer(folder.Path(), settingsFile);
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
        // Noon returns the same instant on every call, so a schedule window around it stays open
        // however many seconds the loop runs.
        SetDiagnosticsClock(&Noon);
    }
    ~ScheduledDiagnosticsDemoTest() override
    {
        SetDiagnosticsClock(nullptr);
        // The system goes while the frame and file layer still exist. Deleting null is harmless
        // when a test stopped before creating it. Qt's processEvents alone may leave deferred
        // deletions waiting, so they are sent explicitly before the file subsystem is unset and
        // then freed.
        delete system;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetFileSubsystem(nullptr);
        files.reset();
        unitframe_test::ReleaseFrameForUnits();
    }

    CServiceTestController* Controller(int kind) const { return unitframe_test::ServiceTestControllerOf(*system, kind); }
    void Run(int seconds) { unitframe_test::RunFor(loop, seconds); }
    // The start prompt's window while it is shown (a closed window goes at the next pass).
    static QWidget* Prompt()
    {
        // Without this flush a prompt that has closed but still awaits deletion could linger among
        // the top-level windows. The prompt is recognised by the control ID of its text, and null
        // means that none is visible.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                for (QWidget* child : window->findChildren<QWidget*>())
                    if (platform::ControlIdOf(child) == CSchedStartOrNotDlg::kTextControl) return window;
        return nullptr;
    }

    UtcTimeZone utc;
    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    // Owned by the fixture and deleted in its destructor, ahead of the members above that it works
    // with.
    CInstrumentSystem4810* system = nullptr;
};

}  // namespace

TEST_F(ScheduledDiagnosticsDemoTest, ADailyWindowAroundNowRunsTheDemoTemplateAfterThePromptsMinute)
{
    const std::filesystem::path templates = files->GetSelectorInfo(5).GetLocation().ToUtf8();
    // The template has to be on disk before the schedule entry below names it.
    ASSERT_EQ(demotemplate::WriteDemoTemplate(templates), "");
    system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
    system->Setup(new CInstrument(&loop.link, loop.config));
    QApplication::processEvents();
    CServiceTestController* controller = Controller(CServiceTestController::kScheduledDiagnostics);
    ASSERT_NE(controller, nullptr);
    auto* wizard = dynamic_cast<CSchedDiagWizard*>(controller->GetServiceTestWizard());
    ASSERT_NE(wizard, nullptr);

    Schedule& schedule = *system->GetScheduleData();
    schedule.GetEntry(Schedule::Daily)->tests = {CFileSpec(CStr::FromUtf8((templates / demotemplate::kTemplateFileName).string()))};
    // The window runs from 11:00 to 13:00, one hour to either side of the fixed clock, so the
    // check finds the daily entry due.
    schedule.GetEntry(Schedule::Daily)->startTime = Noon() - 3600;
    schedule.GetEntry(Schedule::Daily)->endTime = Noon() + 3600;
    system->ScheduleNextDiagnostic();
    QApplication::processEvents();
    ASSERT_NE(Prompt(), nullptr);
    // The entry counts as done as soon as its prompt is up, before anyone has answered it.
    EXPECT_TRUE(schedule.IsDone(Schedule::Daily));

    // After 59 seconds the prompt must still be waiting and the wizard idle. Two more make 61, one
    // second past the minute, by which time the prompt has gone and the wizard is running.
    Run(59);
    EXPECT_NE(Prompt(), nullptr);
    EXPECT_FALSE(wizard->IsActive());
    Run(2);
    EXPECT_EQ(Prompt(), nullptr);
    ASSERT_EQ(wizard->GetStateId(), CServiceTestWizard::kRunState);
    auto* state = dynamic_cast<CServiceTestAnalysisState*>(wizard->GetState());
    ASSERT_NE(state, nullptr);
    // Holding a shared pointer keeps the sample readable after the wizard has finished, when its
    // final state is checked.
    std::shared_ptr<CScrSample> file = state->GetFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetFileSpec().GetDirectory(), schedule.GetRunDirectory(Schedule::Daily).GetDirectory());

    // Steps one second at a time and stops at 600, so a run that never ends fails the next check
    // instead of hanging the test.
    for (int waited = 0; waited < 600 && wizard->IsActive(); ++waited) Run(1);
    EXPECT_FALSE(wizard->IsActive()) << "the sequence ends with its one test";
    EXPECT_EQ(file->GetState(), CServiceTestAnalysisState::kFileFinished);
    // The frequency stays done while its window is open.
    system->ScheduleNextDiagnostic();
    // The clock still says noon, inside the window, so only the done flag keeps this second check
    // from showing another prompt.
    EXPECT_TRUE(schedule.IsDone(Schedule::Daily));
    EXPECT_EQ(Prompt(), nullptr);
}

}  // namespace VESTRA_TEST_FILE
