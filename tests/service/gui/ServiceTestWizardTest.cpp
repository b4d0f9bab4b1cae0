// The service-test wizards over a unit's data file in a folder of their own: the stored
// block (built byte by byte, versions 1 and 2 restoring nothing, state 1 restoring no
// state, no block without the create flag), a run taken up while the instrument still runs
// it and not while it is idle, a fresh run state for key 0, the report destination of user
// diagnostics and the service tests' port operations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSampleInfo.h"
#include "service/gui/SchedDiagWizard.h"
#include "service/gui/SchedSkipOrRunDlg.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/gui/ServiceTestSelectSamplesState.h"
#include "service/gui/ServiceTestWizard.h"
#include "service/gui/ServiceTestWizardRecord.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "tests/service/gui/ScrRunFixture.h"
#include "platform/RunOnce.h"
#include "ui/runonce/RunOnceScope.h"

namespace VESTRA_TEST_FILE {

namespace {

// A unit whose data file lies in the test's folder.
class CDataFileConfig : public CInstConfigBase {
public:
    // The file given here is where the wizard looks for its stored block, so a block saved to the
    // same file before the wizard is built is what its constructor reads.
    explicit CDataFileConfig(CFileSpec file) : CInstConfigBase(1, CStr(), CStr(u"Unit %d"), 0), m_file(std::move(file))
    {
    }
    CFileSpec GetScheduleFile() const override { return m_file; }

private:
    CFileSpec m_file;
};

// The run's saved state as the monitor keeps it: version words 1 at 0, 2 and 8, the rest 0.
std::string SavedRunState()
{
    // Setting the low byte of a little-endian word is enough to make it 1. A run taken up from
    // these bytes is expected to write the same bytes back, so they must form a state the monitor
    // accepts.
    std::string bytes(CScrAnlMon::kSavedStateSize, '\0');
    bytes[0] = 1;
    bytes[2] = 1;
    bytes[8] = 1;
    return bytes;
}

class ServiceTestWizardTest : public scr_document::ScrDocumentTest {
protected:
    // The real autostart folder is remembered by the initializer, before the body replaces it; the
    // destructor puts it back.
    ServiceTestWizardTest() : m_savedAutostart(platform::AutostartFolder())
    {
        CScrSample::RegisterFileTypes(kAnalyserKind);
        // The run-once registration goes into the test's folder.
        platform::SetAutostartFolder(folder.Path() / "autostart");
    }
    ~ServiceTestWizardTest() override
    {
        // The order matters: the wizard goes first, while its channel, configuration and manager
        // still exist; then any run-once scope it left is closed, still against the test's
        // autostart folder; only then does the real folder return.
        wizard.reset();
        while (IsInRunOnceScope())
            LeaveRunOnceScope();
        platform::SetAutostartFolder(m_savedAutostart);
    }

    // A service-test file with a script of two steps; flagged: it asks before a scheduled run.
    void TestFile(const std::string& name, bool flagged = false)
    {
        auto document = Document(name);
        document->GetSampleInfo()->SetFlag(flagged);
        CScrAnlScript& script = document->GetAnalysisCond()->GetScript();
        script.InsertStep(Step(kStepComment), 0);
        script.InsertStep(Step(kStepWait), 1);
        ASSERT_NE(document->Save(CFileSpec()), 0);
    }
    // The samples' record naming the file on port 0.
    std::string SamplesRecord(const std::string& name)
    {
        CServiceTestSamplesData samples(1050, 1);
        samples.SetFileManager(&manager);
        samples.SetSample(0, nullptr);
        if (!name.empty()) {
            samples.AssignFileToPort(0, SpecOf(name), 4, true);
            // The file is released before the record is written, so the wizard can open it later.
            // The record still names it: a wizard that loads the record has run.SVT on port 0.
            samples.ReleaseAll();
        }
        std::ostringstream out;
        samples.Write(out);
        return out.str();
    }
    std::string DestinationRecord(const CReportDest& destination)
    {
        std::ostringstream out;
        destination.Write(out);
        return out.str();
    }
    // The wizard's block written into the data file.
    void StoreBlock(std::uint16_t id, std::uint8_t version, const std::string& body)
    {
        // The version is passed apart from the body. A record written by the wizard begins with
        // that version byte, which is why the tests compare it with '\3' followed by the body.
        scr_document::CRawBlock block(&manager, dataFile, id, version, body);
        ASSERT_NE(block.Save(CFileSpec()), 0);
    }
    void RunStateOfInstrument(signed char runState)
    {
        // All fields but the run state keep the fixture's defaults. The status goes in through the
        // channel as message 11, as if the instrument had sent it, and must arrive before the
        // wizard is built when the wizard is to judge by it.
        scrrun_test::SStatus status;
        status.runState = runState;
        const std::vector<std::uint8_t> bytes = scrrun_test::StatusBytes(status);
        channel.ReceiveMessage(11, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    CServiceTestWizard& Make(bool create = true)
    {
        // The new wizard is constructed before the assignment destroys the one held so far. A test
        // that needs the old one gone first, for example to read the block afterwards, has to
        // reset it itself.
        wizard = std::make_unique<CServiceTestWizard>(0, &channel, config, create, &manager);
        return *wizard;
    }
    std::string Written(CServiceTestWizard& w)
    {
        std::ostringstream out;
        w.GetRecord()->Write(out);
        return out.str();
    }
    std::vector<int> SentIds()
    {
        std::vector<int> ids;
        // Taking the messages also empties the list, so a second call returns only what was sent
        // since the first.
        for (const auto& message : linktest::TakeSentMessages(channel))
            ids.push_back(message.id);
        return ids;
    }

    void Tick(std::uint32_t ms)
    {
        // Time moves in single timer ticks with the due timers run after each, so a timer that
        // falls due midway fires at its own time and not at the end. A span that is no multiple of
        // the tick is rounded up.
        for (std::uint32_t passed = 0; passed < ms; passed += CTimeOneShot::kTickMs) {
            scrrun_test::g_now += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
    }
    // The run state of the wizard's run ended by the instrument: its three tasks done,
    // idle, and the end poll run from the monitor's timer.
    void EndRun(CServiceTestWizard& w)
    {
        auto* run = dynamic_cast<CServiceTestAnalysisState*>(w.GetState());
        ASSERT_NE(run, nullptr);
        run->SetLastRunState(0);
        for (int task = 0; task < CScrAnlMon::kRunningTasks; ++task)
            run->TaskDone();
        // The run has ended when this returns, but the wizard has not moved on: it does so from a
        // posted event, so tests of a sequence call sendPostedEvents next.
        Tick(CScrAnlMon::kFirstEndPollMs);
    }
    // With the default allowed value of 0 a flagged test is skipped without a question; the test
    // of the question passes 1. Files and prompt settings are in place before the caller activates
    // the wizard.
    CSchedDiagWizard& Sched(const std::vector<std::string>& names, std::uint16_t allowed = 0,
                            std::uint16_t minutes = 0)
    {
        auto sched = std::make_unique<CSchedDiagWizard>(3, &channel, config, &manager);
        std::vector<CFileSpec> files;
        for (const std::string& name : names)
            files.push_back(SpecOf(name));
        sched->SetTestFiles(files);
        sched->SetPromptAllowed(allowed);
        sched->SetPromptMinutes(minutes);
        // The reference is taken before the pointer is moved and stays valid, since moving a
        // unique_ptr leaves the object where it is. The assignment then destroys any wizard held
        // before.
        CSchedDiagWizard& made = *sched;
        wizard = std::move(sched);
        return made;
    }
    // The file of the run, when the wizard runs one.
    CFileSpec RunFile(CServiceTestWizard& w)
    {
        // An empty file stands for "not running", so one comparison with the expected file checks
        // both that a run is on and that it is the right one.
        return w.IsRunning() ? w.GetSamples()->GetPortFileSpec(0) : CFileSpec();
    }

    // Declared ahead of the channel and the wizard, so the virtual clock is installed before they
    // exist and is removed after they are gone.
    CScopedTickClock clock{&scrrun_test::VirtualNow};
    // Must stay above config, whose initializer copies it.
    CFileSpec dataFile = SpecOf("service.sst");
    CScrCommTransport channel{nullptr, 4};
    std::shared_ptr<CDataFileConfig> config = std::make_shared<CDataFileConfig>(dataFile);
    std::unique_ptr<CServiceTestWizard> wizard;

private:
    std::filesystem::path m_savedAutostart;
};

}  // namespace

TEST_F(ServiceTestWizardTest, TheBlockHoldsItsPartsInOrderAndStateOneRestoresNoState)
{
    TestFile("run.SVT");
    const CReportDest destination(2, CFileSpec(), 0, 3, 0, 0);
    const std::string samples = SamplesRecord("run.SVT");
    // The parts in stored order: the samples, the report destination, the file counter (7) and the
    // state (1). State 1 has no further bytes after it.
    std::string body = samples + DestinationRecord(destination) + scr_document::U16(7) + scr_document::U16(1);
    StoreBlock(CServiceTestWizard::kBlockId, 3, body);

    CServiceTestWizard& w = Make();
    EXPECT_EQ(w.GetBlockId(), 1055);
    EXPECT_EQ(w.GetFileCounter(), 7);
    EXPECT_EQ(w.GetReportDest().GetCopies(), 3);
    EXPECT_EQ(w.GetReportDest().GetDestination(), 2);
    EXPECT_EQ(w.GetSamples()->GetPortFileSpec(0), SpecOf("run.SVT"));
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kStartStateId) << "state 1 is not restored";
    EXPECT_FALSE(w.IsActive());
    EXPECT_FALSE(config->IsBusy());
    // The samples carry the wizard's own block id, although the record they were loaded from was
    // written by samples constructed with 1050.
    EXPECT_EQ(w.GetSamples()->GetOwnerBlockId(), 1055);
    EXPECT_EQ(w.GetSamples()->GetInstrumentKind(), 0);

    // Saved at once with the wizard's own state (0): the same parts, then u16 0.
    const std::string written = Written(w);
    // Only the last word differs from what was loaded: 1 went in and 0 comes out, because the
    // wizard stands at its start.
    EXPECT_EQ(written, std::string(1, '\3') + samples + DestinationRecord(destination) + scr_document::U16(7) +
                           scr_document::U16(0));
    EXPECT_EQ(w.GetRecord()->GetStoredSize(), written.size());
}

TEST_F(ServiceTestWizardTest, OlderVersionsRestoreNothingAndUnknownOnesReset)
{
    struct SCase {
        std::uint8_t version;
        bool read;
    };
    // Counter 5 and 3 copies are set beforehand to tell the outcomes apart. Versions 1 and 2
    // succeed and leave both as they were; versions 0 and 4 make Read return 0 and put back the
    // defaults, counter 0 and 1 copy.
    for (const SCase c : {SCase{1, true}, SCase{2, true}, SCase{0, false}, SCase{4, false}}) {
        auto samples = std::make_shared<CServiceTestSamplesData>(1050, 1);
        CReportDest destination(2, CFileSpec(), 0, 3, 0, 0);
        std::uint16_t counter = 5;
        CServiceTestWizardRecord record(nullptr, CFileSpec(), 1055, {samples, &destination, &counter, false}, nullptr);
        std::istringstream in(std::string(1, static_cast<char>(c.version)) + "\x09\x00\x02\x00");
        EXPECT_EQ(record.Read(in) != 0, c.read) << int(c.version);
        EXPECT_EQ(counter, c.read ? 5 : 0) << int(c.version);
        EXPECT_EQ(destination.GetCopies(), c.read ? 3 : 1) << int(c.version);
    }
    // In the data file: a version-2 block leaves the wizard at its start.
    StoreBlock(CServiceTestWizard::kBlockId, 2, scr_document::U16(7) + scr_document::U16(2));
    CServiceTestWizard& w = Make();
    EXPECT_EQ(w.GetFileCounter(), 0);
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kStartStateId);
}

TEST_F(ServiceTestWizardTest, WithoutTheCreateFlagNothingIsLoadedOrSaved)
{
    const std::string body =
        SamplesRecord("") + DestinationRecord(CReportDest()) + scr_document::U16(7) + scr_document::U16(1);
    StoreBlock(CServiceTestWizard::kBlockId, 3, body);
    CServiceTestWizard& w = Make(false);
    EXPECT_EQ(w.GetSamples(), nullptr);
    EXPECT_EQ(w.GetFileCounter(), 0);
    EXPECT_FALSE(w.IsPersisting());
    // The change and the explicit save must both stay in memory. Had either reached the file, the
    // wizard built at the end would read 9 instead of the stored 7.
    w.SetFileCounter(9);
    w.SaveWizard();
    // The wizard is destroyed before the next is built, so a save made on its way out would show
    // up as well.
    wizard.reset();
    EXPECT_EQ(Make().GetFileCounter(), 7) << "the stored block is untouched";
}

TEST_F(ServiceTestWizardTest, ARunStillGoingOnIsTakenUpAndAnIdleOneIsNot)
{
    TestFile("run.SVT");
    // State 2 is the run, and it alone is followed by the monitor's saved bytes; the counter
    // before it is 4.
    const std::string body = SamplesRecord("run.SVT") + DestinationRecord(CReportDest()) + scr_document::U16(4) +
                             scr_document::U16(2) + SavedRunState();
    for (const signed char runState : {1, 0}) {
        // The block is stored anew in each pass, so the idle case starts from the same bytes
        // whatever the first wizard left in the file.
        StoreBlock(CServiceTestWizard::kBlockId, 3, body);
        // The status comes before Make because the constructor decides whether to take the run up;
        // no Activate follows here.
        RunStateOfInstrument(runState);
        CServiceTestWizard& w = Make();
        if (runState != 0) {
            EXPECT_TRUE(w.IsRunning());
            ASSERT_NE(dynamic_cast<CServiceTestAnalysisState*>(w.GetState()), nullptr);
            EXPECT_TRUE(w.GetState()->IsActive());
            EXPECT_TRUE(config->IsBusy());
            EXPECT_TRUE(IsInRunOnceScope());
            // The extra byte is the version, which the body leaves out.
            EXPECT_EQ(w.GetRecord()->GetStoredSize(), body.size() + 1);
            EXPECT_EQ(Written(w), std::string(1, '\3') + body);
        } else {
            EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kStartStateId);
            EXPECT_EQ(w.GetState(), nullptr);
            EXPECT_FALSE(config->IsBusy());
        }
        // The counter is restored in both cases; an idle instrument discards only the run itself,
        // not the rest of the block.
        EXPECT_EQ(w.GetFileCounter(), 4);
        // Wizard, busy mark and run-once scope are cleared by hand, because the second pass
        // expects an instrument that is not busy and would otherwise see what the first left.
        wizard.reset();
        config->ClearBusy();
        while (IsInRunOnceScope())
            LeaveRunOnceScope();
    }
}

TEST_F(ServiceTestWizardTest, FromSelectionToRunAndKeyZeroStartsAFreshRun)
{
    TestFile("run.SVT");
    CServiceTestWizard& w = Make();
    w.Activate();
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kSelectState);
    EXPECT_NE(dynamic_cast<CServiceTestSelectSamplesState*>(w.GetState()), nullptr);
    EXPECT_TRUE(config->IsBusy());
    EXPECT_FALSE(IsInRunOnceScope()) << "choosing a file is no operation under way";
    EXPECT_EQ(w.GetButtonText(0), CStr(2191u));
    EXPECT_EQ(w.GetButtonText(1), CStr(2030u));
    EXPECT_FALSE(w.IsButtonVisible(2));
    EXPECT_FALSE(w.IsButtonEnabled(1)) << "no file yet";

    ASSERT_TRUE(w.GetSamples()->AssignFileToPort(0, SpecOf("run.SVT")));
    // The key goes straight to the wizard, past the selection state's own button handler with its
    // trial of the script.
    w.OnKey(1);
    ASSERT_TRUE(w.IsRunning());
    EXPECT_TRUE(IsInRunOnceScope()) << "a test under way";
    // Starting the run sends a single message, with id 3. Reading it empties the list, so the same
    // check after key 0 proves that the script was sent a second time.
    EXPECT_EQ(SentIds(), std::vector<int>{3});
    // Button 2 opens the question whether to cancel the run, and says so.
    EXPECT_EQ(w.GetButtonText(2), CStr(36261u));
    EXPECT_NE(CStr(36261u).ToUtf8().find("Cancel"), std::string::npos);
    EXPECT_TRUE(w.IsButtonEnabled(2));
    EXPECT_FALSE(w.IsButtonEnabled(0) || w.IsButtonEnabled(1) || w.IsButtonEnabled(3));

    w.OnKey(0);
    EXPECT_TRUE(w.IsRunning());
    EXPECT_EQ(SentIds(), std::vector<int>{3}) << "the new run state sends the script again";

    // Ending: no state, the instrument free, the block with no state.
    w.OnKey(3);
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kNoStateId);
    EXPECT_FALSE(config->IsBusy());
    EXPECT_FALSE(IsInRunOnceScope());
    // Ending also empties the port, so the wizard no longer holds the test's file.
    EXPECT_EQ(w.GetSamples()->CountSamples(), 0);
}

TEST_F(ServiceTestWizardTest, OnlyATestUnderWayCountsAsAnOperationInProgress)
{
    // The close question and the restart after a reboot follow the run-once scope: the
    // page that chooses the file, and a run that has ended, are nothing to ask about.
    TestFile("run.SVT");
    CServiceTestWizard& w = Make();
    w.Activate();
    ASSERT_TRUE(w.GetSamples()->AssignFileToPort(0, SpecOf("run.SVT")));
    EXPECT_FALSE(IsInRunOnceScope()) << "the file chosen, nothing started";
    w.OnKey(1);
    ASSERT_TRUE(w.IsRunning());
    EXPECT_TRUE(IsInRunOnceScope());
    // No posted events are handled after this, and the wizard is not a scheduled one: its run
    // state remains and only the run-once scope is left.
    EndRun(w);
    ASSERT_TRUE(dynamic_cast<CServiceTestAnalysisState*>(w.GetState())->IsRunEnded());
    EXPECT_FALSE(IsInRunOnceScope()) << "the run has ended; its page still shows";
    w.OnKey(0);
    EXPECT_TRUE(IsInRunOnceScope()) << "run again";
    w.OnKey(3);
    EXPECT_FALSE(IsInRunOnceScope());
    // A scheduled sequence counts while each of its tests runs.
    TestFile("a.SVT");
    // This replaces the first wizard, which has already left its run-once scope through key 3, so
    // the scope seen below belongs to the sequence.
    CSchedDiagWizard& sched = Sched({"a.SVT"});
    sched.Activate();
    ASSERT_TRUE(sched.IsRunning());
    EXPECT_TRUE(IsInRunOnceScope());
    EndRun(sched);
    // The posted event moves the sequence on; with a.SVT as its only test it finishes, and the
    // scope must be closed.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(ServiceTestWizardTest, UserDiagnosticsReportIntoTheDiagnosticFolder)
{
    const CFileSpec settings = SpecOf("vestra.INI");
    CFileSubsystem files(CStr(u"4850"), settings, settings);
    // The directory table is built before the subsystem is made current, so the wizards find the
    // diagnostic folder when their constructors ask for it.
    files.BuildDirectoryInfoTable();
    SetFileSubsystem(&files);
    const CStr diagnostics = files.GetSelectorInfo(4).GetLocation();
    ASSERT_FALSE(diagnostics.IsEmpty());
    {
        // The wizards live in an inner block so that they are gone before the subsystem is taken
        // away below. User and scheduled diagnostics take the diagnostic folder; the degassing and
        // plain service tests keep the file of a default destination.
        CUserDiagWizard user(2, &channel, config, &manager);
        EXPECT_EQ(user.GetBlockId(), 1058);
        EXPECT_EQ(user.GetReportDest().GetFileSpec().GetLocation(), diagnostics);
        CSchedDiagWizard sched(3, &channel, config, &manager);
        EXPECT_EQ(sched.GetReportDest().GetFileSpec().GetLocation(), diagnostics);
        CServiceTestDegasWizard degas(1, &channel, config, &manager);
        EXPECT_EQ(degas.GetBlockId(), 1049);
        EXPECT_EQ(degas.GetReportDest().GetFileSpec(), CReportDest().GetFileSpec());
        CServiceTestWizard test(0, &channel, config, true, &manager);
        EXPECT_EQ(test.GetReportDest().GetFileSpec(), CReportDest().GetFileSpec());
    }
    SetFileSubsystem(nullptr);
}

TEST_F(ServiceTestWizardTest, AssigningAPortReportsMissingAndUnreadableFiles)
{
    CServiceTestSamplesData samples(1050, 1);
    samples.SetFileManager(&manager);
    samples.SetStopRequested(true);
    samples.Reset();
    EXPECT_FALSE(samples.IsStopRequested());

    EXPECT_FALSE(samples.AssignFileToPort(0, SpecOf("gone.SVT"), 4, true));
    EXPECT_TRUE(messages.Saw("gone.SVT"));
    EXPECT_FALSE(SpecOf("gone.SVT").Exists()) << "nothing is made";

    TestFile("run.SVT");
    EXPECT_TRUE(samples.AssignFileToPort(0, SpecOf("run.SVT"), 4, true));
    EXPECT_EQ(samples.GetPortFileSpec(0), SpecOf("run.SVT"));
    // True here does not mean that the file was assigned. other.SVT does not even exist, but the
    // port already holds run.SVT, so the call succeeds and changes nothing.
    EXPECT_TRUE(samples.AssignFileToPort(0, SpecOf("other.SVT"), 4, true)) << "a held port keeps its file";
    EXPECT_EQ(samples.GetPortFileSpec(0), SpecOf("run.SVT"));
}

TEST_F(ServiceTestWizardTest, BrowsingForAPortMakesANewFileAndOffersTheKindsPattern)
{
    port_sample_test::CFakeShell shell;
    CServiceTestSamplesData samples(1620, 1);
    samples.SetFileManager(&manager);
    samples.SetInstrumentKind(1);
    // The fake shell records the request even when it answers with a cancel, so the title and
    // pattern can be checked while BrowsePortSamples returns false.
    shell.browseCancelled = true;
    EXPECT_FALSE(samples.BrowsePortSamples(0, false));
    EXPECT_EQ(shell.lastRequest.titleId, 2080u);
    EXPECT_EQ(shell.lastRequest.secondFilter, CStr(u"*.SVT-Q38"));
    EXPECT_FALSE(shell.lastRequest.allowSeveral);

    // The fixture registers the analyser's types only; the station's are added before the browse
    // that has to make a file of that kind.
    CScrSample::RegisterFileTypes(kDegasStationKind);
    shell.browseCancelled = false;
    shell.browseAnswer = {SpecOf("new.SVT-Q38")};
    EXPECT_TRUE(samples.BrowsePortSamples(0, false));
    EXPECT_TRUE(SpecOf("new.SVT-Q38").Exists());
    // GetSample gives no ownership, so a successful lock shows that the samples themselves keep
    // the new file open on the port.
    EXPECT_NE(samples.GetSample(0).lock(), nullptr);
}

TEST_F(ServiceTestWizardTest, AScheduledRunEndsFromItsTimerAndTheWizardGoesOnOnlyAfterwards)
{
    TestFile("run.SVT");
    // Built here and not by Make, because the test needs the first argument 3, the value that
    // Sched uses too, where Make passes 0.
    wizard = std::make_unique<CServiceTestWizard>(3, &channel, config, true, &manager);
    CServiceTestWizard& w = *wizard;
    w.Activate();
    ASSERT_TRUE(w.GetSamples()->AssignFileToPort(0, SpecOf("run.SVT")));
    w.OnKey(1);
    ASSERT_TRUE(w.IsRunning());
    // Kept only to compare identity after the run's end. It must not be used once the posted
    // events have run, since the wizard then changes to another state.
    CWizzardState* run = w.GetState();
    EndRun(w);
    // The end came from the run's own timer: the run state is still the wizard's.
    EXPECT_EQ(w.GetState(), run);
    EXPECT_TRUE(dynamic_cast<CServiceTestAnalysisState*>(run)->IsRunEnded());
    EXPECT_NE(w.GetButtonText(1), CStr(2026u)) << "a scheduled end leaves the buttons";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kSelectState) << "the wizard went on once the timer returned";
}

TEST_F(ServiceTestWizardTest, ScheduledTestsRunUnflaggedFilesAndSkipFlaggedOnesWithoutAsking)
{
    TestFile("a.SVT");
    TestFile("b.SVT", true);
    TestFile("c.SVT");
    CSchedDiagWizard& w = Sched({"a.SVT", "b.SVT", "c.SVT"});
    EXPECT_EQ(w.GetBlockId(), 1059);
    EXPECT_FALSE(w.IsActive()) << "a run taken up from the block is dropped";
    w.Activate();
    EXPECT_EQ(RunFile(w), SpecOf("a.SVT")) << "no question for an unflagged test";
    EXPECT_TRUE(config->IsBusy());
    EXPECT_TRUE(w.IsButtonVisible(2));
    EXPECT_FALSE(w.IsButtonVisible(0) || w.IsButtonVisible(1) || w.IsButtonVisible(3));
    EndRun(w);
    // Handling the posted event ends the state of a.SVT, passes over b.SVT and starts c.SVT within
    // the one call.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(RunFile(w), SpecOf("c.SVT")) << "the flagged test is skipped";
    EndRun(w);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kNoStateId) << "the list is done";
    EXPECT_FALSE(config->IsBusy());
}

TEST_F(ServiceTestWizardTest, AnEmptyListEndsAtOnceAndAMissingFileEndsTheSequence)
{
    CSchedDiagWizard& empty = Sched({});
    empty.Activate();
    EXPECT_EQ(empty.GetStateId(), CServiceTestWizard::kNoStateId);
    EXPECT_FALSE(config->IsBusy());

    TestFile("b.SVT");
    // b.SVT exists and could run, but a missing file is not treated like a skipped one: the
    // sequence stops at gone.SVT and never reaches it.
    CSchedDiagWizard& w = Sched({"gone.SVT", "b.SVT"});
    w.Activate();
    EXPECT_TRUE(messages.Saw("gone.SVT"));
    EXPECT_FALSE(SpecOf("gone.SVT").Exists());
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kNoStateId) << "the run without a file ends the wizard";
    EXPECT_FALSE(config->IsBusy());
}

TEST_F(ServiceTestWizardTest, AnOperatorStopEndsTheSequenceAfterThatRun)
{
    TestFile("a.SVT");
    TestFile("b.SVT");
    CSchedDiagWizard& w = Sched({"a.SVT", "b.SVT"});
    w.Activate();
    ASSERT_TRUE(w.IsRunning());
    auto* run = dynamic_cast<CServiceTestAnalysisState*>(w.GetState());
    run->CancelPorts();
    // The header marks the stop right after the command.
    w.GetSamples()->SetStopRequested(true);
    EndRun(w);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kNoStateId);
    // A file leaves the list when its turn comes: of the two, a.SVT was taken and b.SVT is what
    // remains.
    EXPECT_EQ(w.GetTestFiles().size(), 1u) << "b.SVT never ran";
}

TEST_F(ServiceTestWizardTest, TheQuestionRunsOnOkAndSkipsWhenTheWaitRunsOut)
{
    TestFile("a.SVT", true);
    TestFile("b.SVT", true);
    CSchedDiagWizard& w = Sched({"a.SVT", "b.SVT"}, 1, 0);
    std::vector<std::string> asked;
    // Answers the first question with OK; the second is left to its wait of 0 minutes,
    // which runs out at the next tick.
    QTimer answer;
    // The dialog blocks the call that opens it, so the answer has to come from a timer running in
    // its event loop. The state and dialog are looked up anew each time, because the second
    // question belongs to another state.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* state = dynamic_cast<CSchedDiagState*>(w.GetState());
        CSchedSkipOrRunDlg* dialog = state ? state->GetDialog() : nullptr;
        if (!dialog || !dialog->GetWnd())
            return;
        // The timer may fire several times for one question, so a text is noted only when it
        // differs from the last. The count then tells the questions apart: 1 means a.SVT and gets
        // OK, 2 means b.SVT and gets a clock tick.
        if (asked.empty() || asked.back() != dialog->GetQuestionText().ToUtf8())
            asked.push_back(dialog->GetQuestionText().ToUtf8());
        if (asked.size() == 1)
            dialog->OnOK();
        else
            Tick(CTimeOneShot::kTickMs);
    });
    answer.start(1);
    // Raises the 0 minutes given above before anything is asked, so the first question cannot run
    // out before the timer answers it.
    w.SetPromptMinutes(60);
    w.Activate();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(SpecOf("a.SVT").GetFullPath().ToUtf8() + "\r\n"), std::string::npos);
    EXPECT_EQ(RunFile(w), SpecOf("a.SVT"));
    // Set before the run ends, because the question for b.SVT is opened while the sequence goes on
    // and takes its wait from this value.
    w.SetPromptMinutes(0);
    EndRun(w);
    QCoreApplication::sendPostedEvents();
    answer.stop();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(w.GetStateId(), CServiceTestWizard::kNoStateId) << "b.SVT was skipped and the list is done";
}

}  // namespace VESTRA_TEST_FILE
