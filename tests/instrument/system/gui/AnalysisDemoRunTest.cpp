// A standard analysis end to end on the simulated analyser, offscreen in the real main
// frame: the unit's command opens port 1's window, a sample with six relative targets is
// chosen and started, the simulated analyser runs it, and the sample file holds the run.
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace VESTRA_TEST_FILE {

namespace {

using analysis_demo_test::AnalysisDemoRunTest;
using analysis_demo_test::RawBlock;

// The environment variable that hands the killed program's half its report pipe.
constexpr const char* kKilledRunFd = "VESTRA_KILLED_RUN_FD";

}  // namespace

TEST_F(AnalysisDemoRunTest, AStandardAnalysisRunsToItsEndAndTheSampleHoldsItsPoints)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CStandardAnalysisController* standard = nullptr;
    for (const auto& controller : system->GetControllers())
        if (auto* found = dynamic_cast<CStandardAnalysisController*>(controller.get()))
            standard = found;
    ASSERT_NE(standard, nullptr);
    CAnalysisWizard* wizard = standard->GetPortController(0)->GetAnalysisWizard();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kSelection);
    // The window's title names the port once the run has it, so that the standard windows
    // of two ports can be told apart.
    CInstrumentSystemFrame* window = standard->GetPortController(0)->GetFrame();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Unit 1 - Analysis");
    wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
    ASSERT_NE(wizard->GetSamples()->GetSample(0).lock(), nullptr);
    Start(wizard);
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    EXPECT_EQ(window->windowTitle().toStdString(), "Unit 1 - Analysis, port 1");
    {
        auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->GetState(), 2);
        EXPECT_EQ(sample->GetGasAdsCollectedData()->GetPortNumber(), 1);
        EXPECT_EQ(sample->GetGasAdsCollectedData()->GetUnitNumber(), 1);
    }
    Run(60);
    // The unit's diagnostic data counted the analysis started and the port finished.
    ASSERT_NE(system->GetDiagData(), nullptr);
    const auto* counts =
        dynamic_cast<const CAnalysisCountDiag*>(system->GetDiagData()->GetItem(CDiagData4810::kCountItem));
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->GetStarted(), 1);
    EXPECT_EQ(counts->GetCompleted(), 1);
    EXPECT_EQ(window->windowTitle().toStdString(), "Unit 1 - Analysis, port 1") << "the review keeps the port";
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    const CGasAdsCollectedData& data = *stored->GetGasAdsCollectedData();
    ASSERT_EQ(data.GetPointCount(), 6);
    const double expected[] = {38, 76, 114.0000076, 152, 190, 228.0000153};
    const double held[] = {21.595059, 24.949823, 27.161394, 29.159431, 31.183951, 33.345024};
    for (std::uint16_t i = 0; i < 6; ++i) {
        const CPressureData& point = data.GetPressTable().GetPoints()[i];
        EXPECT_NEAR(*point.GetColumn(NPressureData::measuredPressure), expected[i], 1e-4) << i;
        // The dose holds the gram of sample at its pressure (2500 x 0.9x / ((1 - 0.9x)(1 +
        // 89.1x)) cm3 STP) with the gas of the cold free space the run measured, 60 cm3.
        EXPECT_NEAR(*point.GetColumn(NPressureData::quantityDosed), held[i] + 60.0 * expected[i] / 760.0, 1e-3) << i;
        // The run's own time: half a minute, every point in its minute 0.
        EXPECT_EQ(point.GetElapsedTime(), 0) << i;
    }
    EXPECT_EQ(data.GetSerialNumber(), CStr(u"DEMO4850"));
    EXPECT_EQ(data.GetPortNumber(), 1);
    EXPECT_EQ(data.GetWarmFreeSpaceState(), 1);
    EXPECT_EQ(data.GetColdFreeSpaceState(), 1);
    // The run's start and end in the sample log.
    const std::vector<std::string> texts = LogTextsOf(*stored);
    const CStr path = spec.GetCompactPath(54);
    for (unsigned id : {30161u, 30162u})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), CStr(LoadFormat(id) % path % 1).ToUtf8()), 1) << id;
}

TEST_F(AnalysisDemoRunTest, TheWindowShowsTheUnitLogAndTheSchematicWithItsFocusKept)
{
    StartSystem();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisController* controller = nullptr;
    for (const auto& owned : system->GetControllers())
        if (auto* standard = dynamic_cast<CStandardAnalysisController*>(owned.get()))
            controller = standard->GetPortController(0);
    ASSERT_NE(controller, nullptr);
    auto* window = dynamic_cast<CAnalysisFrame*>(controller->GetFrame());
    ASSERT_NE(window, nullptr);
    CWizzardView* host = controller->GetAnalysisWizard()->GetWizzardView();
    ASSERT_NE(host, nullptr);

    window->SelectView(CAnalysisFrame::kLogView);
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<CInstLogView*>(host->GetHostedView()), nullptr);

    window->SelectView(CAnalysisFrame::kManualView);
    QApplication::processEvents();
    auto* schematic = dynamic_cast<CManualControlView4810*>(host->GetHostedView());
    ASSERT_NE(schematic, nullptr);
    const int valve = schematic->IndexOf(schematic->FindValve(7));
    ASSERT_GE(valve, 0);
    schematic->SelectControl(valve);
    EXPECT_EQ(controller->GetManualFocus(), valve);

    // Another page and back: a new schematic, the focus on the same widget.
    window->SelectView(CAnalysisFrame::kStatusView);
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<CFullStatusView*>(host->GetHostedView()), nullptr);
    window->SelectView(CAnalysisFrame::kManualView);
    QApplication::processEvents();
    schematic = dynamic_cast<CManualControlView4810*>(host->GetHostedView());
    ASSERT_NE(schematic, nullptr);
    EXPECT_EQ(schematic->GetFocusIndex(), valve);
}

TEST_F(AnalysisDemoRunTest, ARunClosedAfterThreePointsIsStoredAndTakenUpWhereTheAnalyserStillRunsIt)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    RunUntilPoints(wizard, 3);
    ASSERT_EQ(PointsOf(wizard), 3);
    const CFileSpec schedule = loop.config->GetScheduleFile();
    CloseProgram();

    {
        // The block ends with state 2 and the run's 74 bytes: points 3 on port 1, running.
        RawBlock block(&files->GetFileManager(), schedule, 1359);
        ASSERT_TRUE(block.IsOpen());
        ASSERT_GE(block.bytes.size(), 76u);
        const std::size_t run = block.bytes.size() - 74;
        EXPECT_EQ(block.U16(run - 2), 2);
        EXPECT_EQ(block.U16(run + 2 + 12), 3) << "points reported on port 1";
        EXPECT_EQ(block.U16(run + 2 + 60), 1) << "port 1 running";
        // The other ports' windows and the high kind's keep their blocks beside it.
        for (std::uint16_t id = 1360; id <= 1365; ++id)
            EXPECT_FALSE(RawBlock(&files->GetFileManager(), schedule, id).bytes.empty()) << id;
        std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), 2);
        EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 3);
    }

    // The next start: the analyser ran on meanwhile, so the window takes the run up and
    // it goes on to its end.
    Run(1);
    StartAgainAndTakeUp(spec);
}


// A program killed outright during a run loses nothing it stored. A second copy of this
// test program runs the demo analysis (the child's half below), stops after the third
// point, tells this one where its files are and is killed with SIGKILL, so that no
// destructor, flush or close of any kind runs; the sample on disk then holds the three
// points and the run's block the running state with them. Started again over those files
// (its simulated analyser went with it), the program ends the run as cut short: the
// sample reads incomplete, never complete, and the operator is told.
TEST_F(AnalysisDemoRunTest, AProgramKilledAfterThreePointsLeavesThemOnDiskAndTheRunReadsIncomplete)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string fd = std::string(kKilledRunFd) + "=" + std::to_string(ready[1]);
    std::vector<std::string> environment{fd};
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AnalysisDemoRunTest.TheKilledProgramsHalfRunsToItsThirdPoint";
    char* argv[] = {program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    ASSERT_EQ(spawned, 0);
    // The child's report: its folder, the sample file, its unit's data file, a line each.
    std::string report;
    char buffer[512];
    for (ssize_t got; std::count(report.begin(), report.end(), '\n') < 3 && (got = ::read(ready[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    std::istringstream lines(report);
    std::string childFolder, samplePath, schedulePath;
    std::getline(lines, childFolder);
    std::getline(lines, samplePath);
    std::getline(lines, schedulePath);
    ASSERT_FALSE(schedulePath.empty()) << "the child ended before its third point: " << report;
    struct RemoveFolder {
        std::filesystem::path path;
        ~RemoveFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removeChildFolder{childFolder};

    const CFileSpec spec(CStr::FromUtf8(samplePath));
    {
        std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), 2);
        const CGasAdsCollectedData& data = *stored->GetGasAdsCollectedData();
        ASSERT_EQ(data.GetPointCount(), 3);
        const double expected[] = {38, 76, 114.0000076};
        for (std::uint16_t i = 0; i < 3; ++i)
            EXPECT_NEAR(*data.GetPressTable().GetPoints()[i].GetColumn(NPressureData::measuredPressure), expected[i],
                        1e-4)
                << i;
        RawBlock block(&files->GetFileManager(), CFileSpec(CStr::FromUtf8(schedulePath)), 1359);
        ASSERT_GE(block.bytes.size(), 76u);
        const std::size_t run = block.bytes.size() - 74;
        EXPECT_EQ(block.U16(run - 2), 2);
        EXPECT_EQ(block.U16(run + 2 + 12), 3) << "points reported on port 1";
    }

    // The program starts again over what the killed one left. The simulated analyser went
    // with it, so the run is not taken up: it passes for cut short, never for complete.
    std::filesystem::copy_file(schedulePath, loop.config->GetScheduleFile().GetFullPath().ToUtf8(),
                               std::filesystem::copy_options::overwrite_existing);
    StartAgainAndEndTheCutRun(spec);
}

// The killed program's half of the test above; skipped unless that test started it.
TEST_F(AnalysisDemoRunTest, TheKilledProgramsHalfRunsToItsThirdPoint)
{
    const char* fd = std::getenv(kKilledRunFd);
    if (!fd)
        GTEST_SKIP() << "runs only as the program the test above kills";
    ::alarm(60);
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    RunUntilPoints(wizard, 3);
    ASSERT_EQ(PointsOf(wizard), 3);
    const std::string report = folder.Path().string() + "\n" + spec.GetFullPath().ToUtf8() + "\n" +
                               loop.config->GetScheduleFile().GetFullPath().ToUtf8() + "\n";
    ASSERT_EQ(::write(std::atoi(fd), report.data(), report.size()), static_cast<ssize_t>(report.size()));
    // Waits here, in the run, for the kill.
    for (;;)
        ::pause();
}

// A unit whose link is lost is removed and started again later: its analysis window comes
// back in the run, without a new start, as after the program's own restart.
TEST_F(AnalysisDemoRunTest, ALostUnitStartedAgainTakesItsRunUpAsARestartDoes)
{
    StartSystem();
    CInitStartupType& units = GetInitStartupType(0);
    if (units.GetCapacity() < 1)
        units.SetCapacity(1);
    units.AddSystemAt(0, system);
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    RunUntilPoints(wizard, 3);
    ASSERT_EQ(PointsOf(wizard), 3);

    InstrumentLost(1, true);
    system = nullptr;
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(units.GetSystem(0), nullptr);
    {
        std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
        ASSERT_TRUE(stored && stored->IsOpen());
        EXPECT_EQ(stored->GetState(), 2);
        EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 3);
        RawBlock block(&files->GetFileManager(), loop.config->GetScheduleFile(), 1359);
        ASSERT_GE(block.bytes.size(), 76u);
        EXPECT_EQ(block.U16(block.bytes.size() - 76), 2) << "the block holds the run";
    }

    std::unique_ptr<CGasAdsSample> stored = StartAgainAndTakeUp(spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    // Started once: the run was taken up, not begun again.
    const std::vector<std::string> texts = LogTextsOf(*stored);
    const CStr started = LoadFormat(30161) % spec.GetCompactPath(54) % 1;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), started.ToUtf8()), 1);
}

// A request the link drops (a link reset clears its queue) is never answered: the run asks
// again once "ReplyTimeout" has passed without a reply, and goes on to its end.
TEST_F(AnalysisDemoRunTest, ARequestTheLinkDropsIsAskedAgainAfterTheReplyTimeOut)
{
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr(u"3"));
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* wizard = StartRun(spec);
    auto* run = dynamic_cast<CAnalysisState*>(wizard->GetState());
    ASSERT_NE(run, nullptr);
    RunUntilPoints(wizard, 2);
    // The next request, dropped with the link's queue before the analyser answers it: the
    // frames are delivered one at a time until a request is out.
    for (int i = 0; i < 600 && !run->IsRequestPending(); ++i) {
        linktest::Advance(100);
        while (!run->IsRequestPending() && loop.bus.Pump(1) > 0) {
        }
        QApplication::processEvents();
    }
    ASSERT_TRUE(run->IsRequestPending());
    const std::uint16_t before = PointsOf(wizard);
    loop.link.ResetState(true);
    loop.link.SendReset();
    Run(2);
    EXPECT_TRUE(run->IsRequestPending()) << "no answer, and not asked again, within the time-out";
    EXPECT_EQ(PointsOf(wizard), before);
    Run(60);
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), CStr());
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
}

// In the High Analysis window the choice of a sample on the page opens Start at once: the
// page's changed state reaches the wizard through the window.
TEST_F(AnalysisDemoRunTest, ChoosingASampleInTheHighWindowOpensStart)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    port_sample_test::CFakeShell shell;
    shell.browseAnswer = {spec};
    frame->OnCommand(4032, 0);
    QApplication::processEvents();
    CAnalysisWizard* wizard = nullptr;
    for (const auto& controller : system->GetControllers())
        if (auto* analysis = dynamic_cast<CAnalysisController*>(controller.get());
            analysis && analysis->GetAnalysisWizard()->GetKind() == EAnalysisKind::High)
            wizard = analysis->GetAnalysisWizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kSelection);
    auto* page = dynamic_cast<CSelectSampleState*>(wizard->GetState());
    ASSERT_TRUE(page && page->GetView());
    EXPECT_FALSE(wizard->IsButtonEnabled(1));
    auto* choose = qobject_cast<QAbstractButton*>(page->GetView()->GetDlgItem(600));
    ASSERT_NE(choose, nullptr);
    choose->click();
    QApplication::processEvents();
    ASSERT_NE(wizard->GetSamples()->GetSample(0).lock(), nullptr);
    EXPECT_TRUE(wizard->IsButtonEnabled(1));
    wizard->OnButton3();
    QApplication::processEvents();
}

}  // namespace VESTRA_TEST_FILE
