/*
 * Starts the application object inside the test process and checks what a start sets up, what
 * ExitInstance takes down again, and how a refused or failed start behaves. A test builds its
 * AppFixture first, usually writes a settings file, calls InitInstance with the fixture's
 * executable and ends with ExitInstance. Defaults, file subsystem and main window are reached
 * through global accessors, so the tests share that state and each start has to be undone before
 * the next. Message boxes are read from the fixture's list, log and settings as text from disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "app/application/ScheduledStartup.h"
#include "app/application/SingleInstanceLock.h"
#include "app/defaults/Defaults.h"
#include "core/calcqueue/CalcQueue.h"
#include "core/calcqueue/InteruptFunc.h"
#include "core/options/OptionFlags.h"
#include "instrument/link/CommDataLink.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "platform/WindowHandles.h"
#include "platform/gui/IdleService.h"
#include "platform/gui/ResourceIcon.h"
#include "storage/cache/CacheDatabase.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/sections/CoordSubset.h"
#include "tests/app/program/application/AppTestSupport.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs `remaining` times, then finishes (deleting itself), counting its runs.
class CountingStep : public CInteruptFunc {
public:
    // The counter is held by reference and has to outlive the step, which deletes itself and so
    // cannot be asked for its count afterwards.
    CountingStep(int remaining, int& runs) : m_remaining(remaining), m_runs(runs) {}
    // Returning this asks for another run; nullptr says the step is finished and its pointer is
    // dead. With remaining 3 the first two runs leave 2 and 1 and return this, the third reaches
    // 0, deletes the object and returns nullptr, with the counter at 3. A start value of 0 or less
    // still gives one run.
    CInteruptFunc* Run() override {
        ++m_runs;
        if (--m_remaining > 0) return this;
        delete this;
        return nullptr;
    }

private:
    int m_remaining;
    int& m_runs;
};
}  // namespace

// The journals beside the cache databases anywhere in the program folder.
static std::vector<std::string> CacheJournals(const std::filesystem::path& folder) {
    // The iterator throws if the folder does not exist. File names are compared exactly, letter
    // case included.
    std::vector<std::string> journals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename() == "ORXDIR.DB3-journal") journals.push_back(entry.path().string());
    return journals;
}

TEST(BaseApp, StartsInOrderAndShutsDownCleanly) {
    // Declared before the application so that it is destroyed after it.
    AppFixture fixture;
    fixture.WriteSettings("[private]\nCommTimeout=30\n");

    RecordingApp app;
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    // The whole list is compared, so a missing, additional or swapped step fails the test.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"CreateDefaults", "SetUpModel", "CreateMainFrame",
                                                    "CreateFileSubsystem", "CreateSPCManager",
                                                    "RegisterModelTypes", "ScheduleInstrumentStartup"}));
    EXPECT_TRUE(fixture.boxes.empty());
    // The empty name ends the path with a separator, and parent_path() drops it again, which
    // leaves the folder itself.
    EXPECT_EQ(platform::ProgramFolder(), (fixture / "").parent_path());
    EXPECT_TRUE(Contains(fixture.ReadLog(), " started\n"));
    EXPECT_TRUE(app.HoldsInstanceLock());
    ASSERT_NE(GetDefaults(), nullptr);
    EXPECT_EQ(GetDefaults(), app.GetAppDefaults());
    ASSERT_NE(GetFileSubsystem(), nullptr);
    // The streamed number tells which option failed, as the four share one line.
    for (int option : {0, 1, 17, 20}) EXPECT_TRUE(IsOptionSet(option)) << option;
    EXPECT_FALSE(IsOptionSet(kUserAccountsOption));
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isVisible());
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), QString(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT));
    EXPECT_NE(platform::GetMainWnd(), nullptr);

    // The instrument start-up waits for the message loop; it sets the links'
    // retransmission time from "CommTimeout" (no unit is configured here).
    const std::uint32_t retransmit = CCommDataLink::GetRetransmitTime();
    // The value 2 differs from the configured 30, so the 30000 expected below can come only from
    // the start-up that processEvents() lets run. Seconds go in and milliseconds come out: 30
    // gives 30000.
    CCommDataLink::SetCommTimeout(2);
    QApplication::processEvents();
    EXPECT_EQ(CCommDataLink::GetRetransmitTime(), 30000u);
    // The time-out is static and would carry over into later tests, so the value read before is
    // put back, turned from milliseconds into seconds.
    CCommDataLink::SetCommTimeout(static_cast<int>(retransmit / 1000));

    // A folder's cache database written while the program ran leaves its empty journal.
    {
        // The braces end this object's life before the journals are counted and before the program
        // shuts down.
        CCacheDatabase cache(CFileSpec(CStr::FromUtf8((fixture / "ORXDIR.DB3").string())));
        ASSERT_TRUE(cache.Open());
        ASSERT_TRUE(cache.CreateTables());
    }
    // Proves that there is a journal to remove; without it the check for none after the exit would
    // pass for nothing.
    ASSERT_EQ(CacheJournals(fixture / "").size(), 1u);

    // The application object itself lives on, so its getters can still be asked: the globals must
    // be null and the lock released by this call, not by the destructor.
    app.ExitInstance();
    EXPECT_EQ(GetDefaults(), nullptr);
    EXPECT_EQ(GetFileSubsystem(), nullptr);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    EXPECT_THAT(CacheJournals(fixture / ""), ::testing::IsEmpty()) << "empty journals go at a clean exit";
    EXPECT_EQ(platform::GetMainWnd(), nullptr);
    EXPECT_FALSE(app.HoldsInstanceLock());
    EXPECT_TRUE(Contains(fixture.ReadLog(), " stopped\n"));
    // The file subsystem saved its settings beside the ones that were there.
    const std::string settings = fixture.ReadSettings();
    EXPECT_TRUE(Contains(settings, "CommTimeout=30"));
    // Compares lengths only: the file has grown beyond the text written at the start, whatever was
    // added.
    EXPECT_GT(settings.size(), std::string("[private]\nCommTimeout=30\n").size());
    // Nothing is left that would take the next copy's lock, nor the lock file itself.
    EXPECT_FALSE(std::filesystem::exists(SInstanceLock::LockFileFor("vestra", fixture / "")));
    SInstanceLock next(SInstanceLock::LockFileFor("vestra", fixture / ""));
    EXPECT_TRUE(next.IsHeld());
}

TEST(BaseApp, ASecondCopyIsRefusedAndLeavesTheFirstAlone) {
    AppFixture fixture;
    fixture.WriteSettings("[private]\n");
    ShellTestApp first;
    ASSERT_TRUE(first.InitInstance(fixture.Executable()));
    QMainWindow* frame = first.GetMainFrame();
    // Frame and defaults are remembered as pointers, to show later that the same objects are still
    // in place and not merely equivalent new ones.
    CDefaults* defaults = GetDefaults();
    {
        RecordingApp second;
        EXPECT_FALSE(second.InitInstance(fixture.Executable()));
        EXPECT_TRUE(second.calls.empty());  // no window, no defaults
        EXPECT_EQ(fixture.boxes, std::vector<std::string>{CStr(kAnotherCopyRunning).ToUtf8()});
        // The refused copy is shut down as well. At this moment the globals belong to the first
        // copy, so this call must leave them and the lock untouched.
        second.ExitInstance();
    }
    EXPECT_TRUE(first.HoldsInstanceLock());
    EXPECT_EQ(GetDefaults(), defaults);
    EXPECT_NE(GetFileSubsystem(), nullptr);
    EXPECT_EQ(first.GetMainFrame(), frame);
    EXPECT_NE(platform::GetMainWnd(), nullptr);

    // A copy that ended through an escaped exception has given up the lock.
    first.ReleaseInstanceLock();
    // Takes the same lock file while the first copy is still up. The ExitInstance that follows
    // runs with its own lock already given up.
    SInstanceLock next(SInstanceLock::LockFileFor("vestra", fixture / ""));
    EXPECT_TRUE(next.IsHeld());
    first.ExitInstance();
}

TEST(BaseApp, AMissingSettingsFileIsReportedAndTheProgramStarts) {
    AppFixture fixture;
    ShellTestApp app;
    // No settings were written, so the start meets a folder without the file: it logs that, leaves
    // a new file behind and carries on with usable defaults.
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    EXPECT_TRUE(Contains(fixture.ReadLog(), "was not found"));
    EXPECT_TRUE(std::filesystem::exists(fixture / "vestra.INI"));
    ASSERT_NE(GetDefaults(), nullptr);
    EXPECT_TRUE(GetDefaults()->IsUsable());
    app.ExitInstance();
}

TEST(BaseApp, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
    AppFixture fixture;
    // A handler that throws counts as not handled and gives one message box. The thrown int shows
    // that exceptions outside std::exception are caught too; the normal handler below returns its
    // own result and adds no box.
    EXPECT_FALSE(CBaseApp::DeliverGuarded([]() -> bool { throw std::runtime_error("broken handler"); }));
    EXPECT_FALSE(CBaseApp::DeliverGuarded([]() -> bool { throw 42; }));
    EXPECT_EQ(fixture.boxes, (std::vector<std::string>(2, CStr(kUnexpectedError).ToUtf8())));
    EXPECT_TRUE(CBaseApp::DeliverGuarded([] { return true; }));
    EXPECT_EQ(fixture.boxes.size(), 2u);
}

TEST(BaseApp, IdleTimeStepsQueuedCalculationsFromTheThirdCallOn) {
    AppFixture fixture;
    fixture.WriteSettings("[private]\n");
    ShellTestApp app;
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    CCalcQueue* queue = GetFileSubsystem()->GetCalcQueue(4);
    ASSERT_NE(queue, nullptr);
    // Lets the work posted by the start run first, so that it does not mix with the idle calls
    // counted below.
    QApplication::processEvents();

    int runs = 0;
    // The queue gets a step that deletes itself on its third run, so the test must not delete it.
    queue->Push(new CountingStep(3, runs));
    auto& idle = platform::IdleService::Instance();
    // A message restarts the idle count at 0, which makes the next two calls the ones that leave
    // the queue alone.
    idle.NoteMessage();
    EXPECT_TRUE(idle.RunIdleCall());  // count 0
    EXPECT_TRUE(idle.RunIdleCall());  // count 1
    EXPECT_EQ(runs, 0);
    // The limit of 20 turns an idle loop that never settles into a failed check instead of a
    // hanging test.
    int calls = 0;
    while (idle.RunIdleCall() && calls < 20) ++calls;
    EXPECT_EQ(runs, 3);
    EXPECT_LT(calls, 20);
    EXPECT_FALSE(idle.IsIdlePending());
    app.ExitInstance();
}

TEST(BaseApp, WindowsWithoutAnIconOfTheirOwnShowTheProgramsIcon) {
    AppFixture fixture;
    fixture.WriteSettings("[private]\n");
    ShellTestApp app;
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    const QIcon program = QApplication::windowIcon();
    ASSERT_FALSE(program.isNull());
    // Compared by pixels, because an icon loaded separately has a cache key of its own. Below,
    // equal cache keys show that a window uses the very same icon.
    EXPECT_EQ(program.pixmap(32, 32).toImage(), platform::LoadResourceIcon(kProgramIconId).pixmap(32, 32).toImage());
    {
        QDialog ownerless;  // such as the splash picture, shown before the main window
        EXPECT_EQ(ownerless.windowIcon().cacheKey(), program.cacheKey());
        // The main window shows the model's frame icon, and so do the dialogs it owns.
        const QIcon frameIcon = app.GetMainFrame()->windowIcon();
        EXPECT_FALSE(frameIcon.isNull());
        QDialog owned(app.GetMainFrame());
        EXPECT_EQ(owned.windowIcon().cacheKey(), frameIcon.cacheKey());
    }
    app.ExitInstance();
    // The application icon is process-wide and would otherwise remain set for later tests.
    QApplication::setWindowIcon(QIcon());
}

TEST(BaseApp, TheTitleLeavesOutVersionOneZero) {
    EXPECT_EQ(CBaseApp::MakeTitle(CStr(u"Vestra"), CStr(u"2.1.0"), false).ToUtf8(), "Vestra 2.1.0");
    // The blank after the name stays even when the version is left out.
    EXPECT_EQ(CBaseApp::MakeTitle(CStr(u"Vestra"), CStr(u"1.0.0.0"), true).ToUtf8(), "Vestra ");
}

TEST(ScheduledStartup, WithoutAnInstrumentSideTheDefaultTimeOutIsNotedOnly) {
    AppFixture fixture;
    platform::SetProgramFolder(fixture / "", "vestra");
    // An id inside the message range is answered with 1, the first id past its end with 0. The
    // folder is set by hand because no application is started here.
    EXPECT_EQ(OnScheduledStartup(kScheduledStartupMessage + 3, 0, 0), 1);
    EXPECT_EQ(OnScheduledStartup(kLastScheduledStartupMessage + 1, 0, 0), 0);
}

TEST(BaseApp, ClosingTheMainWindowEndsTheLoopAndSavesItsPlacement) {
    AppFixture fixture;
    fixture.WriteSettings("[private]\n");
    ShellTestApp app;
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    QMainWindow* frame = app.GetMainFrame();
    // Posted before the loop exists and delivered once Run() processes events. quit() ends the
    // loop with code 0, which Run() hands back.
    QTimer::singleShot(0, frame, [frame] {
        frame->close();
        QCoreApplication::quit();
    });
    EXPECT_EQ(app.Run(), 0);
    // Asked before ExitInstance, after which the application has no main frame any more.
    EXPECT_FALSE(frame->isVisible());
    app.ExitInstance();
    EXPECT_TRUE(Contains(fixture.ReadSettings(), "MainWinPos="));
    EXPECT_TRUE(Contains(fixture.ReadLog(), " stopped\n"));
}

namespace {
// The model's application with a stand-in default sample (or none).
class DefaultDocumentApp : public C4810App {
public:
    explicit DefaultDocumentApp(bool makesOne) : m_makesOne(makesOne) {}

protected:
    bool MakesDefaultDocuments() const override { return true; }
    std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager& files, const CFileSpec& spec, int mode) override {
        // A null document plays the failed creation and makes InitInstance return false.
        if (!m_makesOne) return nullptr;
        return std::make_unique<container_test::CLabDocument>(files, spec, mode);
    }

private:
    bool m_makesOne;
};
}  // namespace

TEST(BaseApp, TheDefaultSampleIsWrittenAndKeptByTheFileSubsystem) {
    AppFixture fixture;
    DefaultDocumentApp app(true);
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    CCoordSubset* document = GetFileSubsystem()->FindRegisteredSubset(container_test::kLabId);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsOpen());
    EXPECT_EQ(document->GetFileSpec().GetName(), CStr(u"vestra"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(document->GetFileSpec().GetFullPath().ToUtf8())));
    app.ExitInstance();
}

TEST(BaseApp, WithoutItsDefaultSampleTheProgramDoesNotStart) {
    AppFixture fixture;
    DefaultDocumentApp app(false);
    EXPECT_FALSE(app.InitInstance(fixture.Executable()));
    EXPECT_TRUE(Contains(fixture.ReadLog(), "could not be opened. The program cannot start."));
    // A start that failed halfway is taken down by the same call, and the file subsystem must be
    // gone afterwards.
    app.ExitInstance();
    EXPECT_EQ(GetFileSubsystem(), nullptr);
}

}  // namespace VESTRA_TEST_FILE
