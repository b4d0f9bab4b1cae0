// A standard analysis end to end on the simulated analyser, offscreen in the real main
// frame: the unit's command opens port 1's window, a sample with six relative targets is
// chosen and started, the simulated analyser runs it, and the sample file holds the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/AnalyserWindows.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "instrument/channels/CommManual.h"
#include "instrument/unit/Instrument.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/diagnostics/DiagItems.h"
#include "logs/gui/InstLogView.h"
#include "logs/gui/InstLogViewFactory.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisFrame.h"
#include "operation/analysis/gui/AnalysisState.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "operation/manual/gui/AllReadingsView48xx.h"
#include "operation/manual/gui/MCCtrlValve.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "ui/wizard/WizzardView.h"
#include "platform/WindowHandles.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "ui/frames/DialogFonts.h"
#include "ui/dialogs/VXFormDialog.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "tests/support/ModalSteps.h"
#include <QAbstractButton>

#include <filesystem>
#include <iterator>
#include "storage/manager/FileManager.h"
#include <QEvent>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/points/PressureData.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/log/SampleLog.h"
#include "core/text/Format.h"
#include <algorithm>
#include "sample/ports/OperationSamplesData.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"

extern char** environ;

namespace {

// The environment variable that hands the killed program's half its report pipe.
constexpr const char* kKilledRunFd = "VESTRA_KILLED_RUN_FD";

// The raw body of one block of a file, as a later start finds it.
class RawBlock : public CCoordSubset {
public:
    RawBlock(Hub* hub, const CFileSpec& file, std::uint16_t id) : CCoordSubset(hub, file, 3, 0), m_id(id) { Open(); }
    std::uint16_t GetBlockId() const override { return m_id; }
    std::uint8_t GetVersion() const override { return 2; }
    void SetDefaults() override { bytes.clear(); }
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    std::uint16_t U16(std::size_t at) const
    {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(at)) |
                                          static_cast<std::uint8_t>(bytes.at(at + 1)) << 8);
    }
    std::string bytes;

private:
    std::uint16_t m_id;
};

class AnalysisDemoRunTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    AnalysisDemoRunTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        std::filesystem::create_directories(folder.Path() / "Hardware");
        std::filesystem::create_directories(folder.Path() / "data");
        files = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        files->BuildDirectoryInfoTable();
        SetFileSubsystem(files.get());
        RegisterGasAdsDocumentTypes(false);
    }
    ~AnalysisDemoRunTest() override
    {
        delete system;
        QApplication::processEvents();
        SetFileSubsystem(nullptr);
        files.reset();
        unitframe_test::ReleaseFrameForUnits();
    }
    void StartSystem()
    {
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        loop.config->SetInletName(0, CStr(u"N2"));
        loop.config->SetInletName(1, CStr(u"He"));
        QApplication::processEvents();
    }
    CFileSpec WriteSample()
    {
        const CFileSpec spec(CStr::FromUtf8((folder.Path() / "data" / "run.SMP").string()));
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr(u"N2"));
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.SetPo(760.0);
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
        conditions.Backfill.BackfillGasName = CStr(u"N2");
        conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        conditions.PressureTable.SetSize(0);
        for (double target : {0.05, 0.10, 0.15, 0.20, 0.25, 0.30})
            conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    CStandardAnalysisController* Standard() const
    {
        for (const auto& controller : system->GetControllers())
            if (auto* found = dynamic_cast<CStandardAnalysisController*>(controller.get()))
                return found;
        return nullptr;
    }
    // Button 1 of the selection: the warnings the checks ask about (if any) are kept and
    // confirmed.
    void Start(CAnalysisWizard* wizard)
    {
        testgui::ModalSteps modal(
            [&](QWidget* window) {
                for (QWidget* child : window->findChildren<QWidget*>())
                    if (platform::ControlIdOf(child) == 1007)
                        warnings = platform::GetWindowText(child).toStdString();
                for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                    if (platform::ControlIdOf(button) == CVXFormDialog::IDOK) {
                        button->click();
                        return;
                    }
            },
            testgui::ModalSteps::IfNoneCame::Pass);
        wizard->OnButton1();
    }
    // Port 1's wizard running the sample.
    CAnalysisWizard* StartRun(const CFileSpec& spec)
    {
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
        wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
        Start(wizard);
        QApplication::processEvents();
        return wizard;
    }
    static std::uint16_t PointsOf(CAnalysisWizard* wizard)
    {
        auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock());
        return sample ? sample->GetGasAdsCollectedData()->GetPointCount() : 0;
    }
    void RunUntilPoints(CAnalysisWizard* wizard, std::uint16_t points)
    {
        for (int i = 0; i < 6000 && PointsOf(wizard) < points; ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
    }
    // The run has ended: the review is left, and the sample file is read as it is on disk.
    std::unique_ptr<CGasAdsSample> LeaveReview(CAnalysisWizard* wizard, const CFileSpec& spec)
    {
        EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
        wizard->OnButton3();
        QApplication::processEvents();
        return CreateGasAdsSample(files->GetFileManager(), spec, 3);
    }
    // The unit starts again (the program's next start, or a lost unit's restart): port 1's
    // window opens at once in its run, which the restarted analyser no longer runs, so it
    // ends with the three points the sample holds. The sample as stored afterwards.
    std::unique_ptr<CGasAdsSample> StartAgainAndFinish(const CFileSpec& spec)
    {
        StartSystem();
        CAnalysisController* port1 = Standard()->GetPortController(0);
        EXPECT_NE(port1->GetFrame(), nullptr) << "the window opens at once";
        CAnalysisWizard* wizard = port1->GetAnalysisWizard();
        Run(5);
        std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
        EXPECT_TRUE(stored && stored->IsOpen());
        if (stored && stored->IsOpen()) {
            EXPECT_EQ(stored->GetState(), 1);
            EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 3);
        }
        return stored;
    }
    // The program ends with the run going on: the unit's system and its windows go.
    void CloseProgram()
    {
        delete system;
        system = nullptr;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Run(int seconds) { unitframe_test::RunFor(loop, seconds); }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    CInstrumentSystem4810* system = nullptr;
    std::string warnings;
};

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
    for (std::uint16_t i = 0; i < 6; ++i) {
        const CPressureData& point = data.GetPressTable().GetPoints()[i];
        EXPECT_NEAR(*point.GetColumn(NPressureData::measuredPressure), expected[i], 1e-4) << i;
        EXPECT_NEAR(*point.GetColumn(NPressureData::quantityDosed), expected[i] * 120.0 / 760.0, 1e-3) << i;
        EXPECT_EQ(point.GetElapsedTime(), 40 + 100 * i) << i;
    }
    EXPECT_EQ(data.GetSerialNumber(), CStr(u"DEMO4850"));
    EXPECT_EQ(data.GetPortNumber(), 1);
    EXPECT_EQ(data.GetWarmFreeSpaceState(), 1);
    // The run's start and end in the sample log.
    std::vector<std::string> texts;
    for (const CSampleLogItem& item : stored->GetSampleLog()->GetEntries())
        texts.push_back(item.GetText().ToUtf8());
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

TEST_F(AnalysisDemoRunTest, ARunClosedAfterThreePointsIsStoredAndTakenUpAtTheNextStart)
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

    // The next start: the restarted analyser has no run on the port any more, so the
    // window takes the run up and finishes it with the three points it holds.
    StartAgainAndFinish(spec);
}


// A program killed outright during a run loses nothing it stored. A second copy of this
// test program runs the demo analysis (the child's half below), stops after the third
// point, tells this one where its files are and is killed with SIGKILL, so that no
// destructor, flush or close of any kind runs; the sample on disk then holds the three
// points and the run's block the running state with them.
TEST_F(AnalysisDemoRunTest, AProgramKilledAfterThreePointsLeavesTheThreeOnDisk)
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
    std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 2);
    const CGasAdsCollectedData& data = *stored->GetGasAdsCollectedData();
    ASSERT_EQ(data.GetPointCount(), 3);
    const double expected[] = {38, 76, 114.0000076};
    for (std::uint16_t i = 0; i < 3; ++i)
        EXPECT_NEAR(*data.GetPressTable().GetPoints()[i].GetColumn(NPressureData::measuredPressure), expected[i], 1e-4)
            << i;
    RawBlock block(&files->GetFileManager(), CFileSpec(CStr::FromUtf8(schedulePath)), 1359);
    ASSERT_GE(block.bytes.size(), 76u);
    const std::size_t run = block.bytes.size() - 74;
    EXPECT_EQ(block.U16(run - 2), 2);
    EXPECT_EQ(block.U16(run + 2 + 12), 3) << "points reported on port 1";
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

    std::unique_ptr<CGasAdsSample> stored = StartAgainAndFinish(spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    // Started once: the run was taken up, not begun again.
    std::vector<std::string> texts;
    for (const CSampleLogItem& item : stored->GetSampleLog()->GetEntries())
        texts.push_back(item.GetText().ToUtf8());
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
