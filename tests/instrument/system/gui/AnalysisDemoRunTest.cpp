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
#include "storage/reportservices/ReportDestRecord.h"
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
#include "storage/attributes/FileAttr.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/Hub.h"
#include <QMdiArea>
#include <functional>
#include "storage/gui/container/DocumentWindows.h"
#include "sample/ports/PortSampleShell.h"
#include "sample/ports/gui/ContainerPortShell.h"
#include "conditions/gui/AnalysisCondEditorRegistration.h"
#include "platform/gui/grid/GridControlClass.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/sections/SectionServices.h"
#include "core/log/LogUIInterface.h"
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
    // Read only (mode 3), or held writable and written in place (mode 10) as the wizards do.
    RawBlock(Hub* hub, const CFileSpec& file, std::uint16_t id, int mode = 3) : CCoordSubset(hub, file, mode, 0), m_id(id)
    {
        Open();
    }
    std::uint16_t GetBlockId() const override { return m_id; }
    std::uint8_t GetVersion() const override { return 2; }
    void SetDefaults() override { bytes.clear(); }
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return out ? 1 : 0;
    }
    void SetU16(std::size_t at, std::uint16_t value)
    {
        bytes.at(at) = static_cast<char>(value & 0xFF);
        bytes.at(at + 1) = static_cast<char>(value >> 8);
    }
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
    // window opens at once in its run, which the analyser still runs (it went on while the
    // program was away): the run is taken up, not begun again, and goes on to its end with
    // all six points. The sample as stored afterwards.
    std::unique_ptr<CGasAdsSample> StartAgainAndTakeUp(const CFileSpec& spec)
    {
        shown->texts.clear();
        StartSystem();
        CAnalysisController* port1 = Standard()->GetPortController(0);
        EXPECT_NE(port1->GetFrame(), nullptr) << "the window opens at once";
        CAnalysisWizard* wizard = port1->GetAnalysisWizard();
        EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
        Run(60);
        std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
        EXPECT_TRUE(stored && stored->IsOpen());
        if (stored && stored->IsOpen()) {
            EXPECT_EQ(stored->GetState(), 1);
            EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
            std::vector<std::string> texts;
            for (const CSampleLogItem& item : stored->GetSampleLog()->GetEntries())
                texts.push_back(item.GetText().ToUtf8());
            const CStr path = spec.GetCompactPath(54);
            for (unsigned id : {30161u, 30162u})
                EXPECT_EQ(std::count(texts.begin(), texts.end(), CStr(LoadFormat(id) % path % 1).ToUtf8()), 1) << id;
        }
        return stored;
    }
    // The unit starts again over a run that the analyser no longer runs (the simulated
    // analyser went with the killed program): the run was cut short: it ends with the three points the sample holds, the sample marked
    // incomplete (not complete), its log saying so, and a message naming it. The sample as
    // stored afterwards.
    std::unique_ptr<CGasAdsSample> StartAgainAndEndTheCutRun(const CFileSpec& spec)
    {
        shown->texts.clear();
        StartSystem();
        CAnalysisController* port1 = Standard()->GetPortController(0);
        EXPECT_NE(port1->GetFrame(), nullptr) << "the window opens at once";
        CAnalysisWizard* wizard = port1->GetAnalysisWizard();
        Run(5);
        const CStr path = spec.GetCompactPath(54);
        EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36101) % path % 1 % 3).ToUtf8()));
        std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
        EXPECT_TRUE(stored && stored->IsOpen());
        if (stored && stored->IsOpen()) {
            EXPECT_EQ(stored->GetState(), CSampleBase::kIncompleteState);
            EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 3);
            std::vector<std::string> texts;
            for (const CSampleLogItem& item : stored->GetSampleLog()->GetEntries())
                texts.push_back(item.GetText().ToUtf8());
            const std::string interrupted = CStr(LoadFormat(36100) % path % 1 % 3).ToUtf8();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), interrupted), 1);
            const std::string finished = CStr(LoadFormat(30162) % path % 1).ToUtf8();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), finished), 0) << "a cut run never reads finished";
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
    wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
    ASSERT_NE(wizard->GetSamples()->GetSample(0).lock(), nullptr);
    Start(wizard);
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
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

namespace {

// A holder of a file's code in the hub that runs a check whenever the file's holders are
// asked or told anything; it never has an opinion of its own.
class HubWatch : public CBaseVXI {
public:
    HubWatch(Hub& hub, const CFileSpec& file, std::function<void()> check) : CBaseVXI(&hub), m_check(std::move(check))
    {
        hub.AcquireCode(this, 0, file.GetFullPath(), kReadMode);
    }
    void OnItemChanged(const SHubCode&, CBaseRequest*) override { m_check(); }
    int AnswerRequest(const SHubCode&, CBaseRequest&) override
    {
        m_check();
        return kNoOpinion;
    }

private:
    static constexpr std::int32_t kReadMode = 3;
    std::function<void()> m_check;
};

// The operator's steps that more than one of the tests below takes.
class AnalysisOperatorTest : public AnalysisDemoRunTest {
protected:
    ~AnalysisOperatorTest() override
    {
        if (m_sampleWindows) {
            SetPortSampleShell(nullptr);
            SetDocumentWindowFactory({});
        }
    }
    // Sample files open in their document windows with their editors, as at the program's
    // start, and the per-port lists reach them through the program's port shell.
    void OpenSampleWindowsAsTheProgramDoes()
    {
        m_sampleWindows = true;
        InstallSampleDocumentTest();
        platform::RegisterGridControlClass();
        RegisterAnalysisCondEditors();
        InstallSampleTubeEditorMakers();
        InstallDegasCondEditorMakers();
        InstallGasAdsReportOptEditorMakers();
        InstallGasAdsSampleEditorMakers();
        InstallDocumentWindowFactory();
        SetPortSampleShell(&portShell);
    }
    // The standard window opened next (the unit command opens the next free port's).
    CAnalysisWizard* OpenNextStandardWindow(CAnalysisWizard* except = nullptr)
    {
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        for (int port = 0; port < 6; ++port) {
            CAnalysisController* controller = Standard()->GetPortController(port);
            CAnalysisWizard* wizard = controller ? controller->GetAnalysisWizard() : nullptr;
            if (wizard && wizard != except && wizard->GetStateId() == CAnalysisWizard::kSelection)
                return wizard;
        }
        return nullptr;
    }
    // Choose... on the selection page's row of the port the page has selected, the file
    // dialog answering with the file.
    void ChooseOnPage(CAnalysisWizard* wizard, const CFileSpec& file)
    {
        // The file dialog answers with the file; with the program's port shell installed
        // its browsing is answered so, else a stand-in shell answers for the while.
        std::unique_ptr<port_sample_test::CFakeShell> standIn;
        if (m_sampleWindows) {
            portShell.SetFileBrowser([file](const SPortBrowseRequest&, std::vector<CFileSpec>& chosen) {
                chosen = {file};
                return true;
            });
        } else {
            standIn = std::make_unique<port_sample_test::CFakeShell>();
            standIn->browseAnswer = {file};
        }
        auto* page = dynamic_cast<CSelectSampleState*>(wizard->GetState());
        ASSERT_TRUE(page && page->GetView());
        QAbstractButton* choose = nullptr;
        for (int port = 0; port < 6 && !choose; ++port)
            if (auto* button = qobject_cast<QAbstractButton*>(page->GetView()->GetDlgItem(600 + port));
                button && button->isVisibleTo(page->GetView()) && button->isEnabled())
                choose = button;
        ASSERT_NE(choose, nullptr);
        choose->click();
        QApplication::processEvents();
    }
    // Every window the frame lists has gone once the events are through.
    static void LetClosedWindowsGo()
    {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::vector<std::string> SampleLogOf(const CFileSpec& spec)
    {
        std::vector<std::string> texts;
        std::unique_ptr<CGasAdsSample> stored = CreateGasAdsSample(files->GetFileManager(), spec, 3);
        if (stored && stored->IsOpen())
            for (const CSampleLogItem& item : stored->GetSampleLog()->GetEntries())
                texts.push_back(item.GetText().ToUtf8());
        return texts;
    }

    CContainerPortShell portShell;

private:
    bool m_sampleWindows = false;
};

}  // namespace

// A sample that another analysis is running is refused on the selection page, when it is
// chosen, not after Start: the page stays without a sample, Start stays grey and the
// operator is told that the file is in use.
TEST_F(AnalysisOperatorTest, ASampleAnotherRunHoldsIsRefusedWhenChosen)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    CAnalysisWizard* first = StartRun(spec);
    ASSERT_EQ(first->GetStateId(), CAnalysisWizard::kRunning);
    RunUntilPoints(first, 1);
    CAnalysisWizard* second = OpenNextStandardWindow(first);
    ASSERT_NE(second, nullptr);
    shown->texts.clear();
    // Whatever the file lists' attribute cache says of the file's state (it can lag behind
    // a file held open by a run, and then says "Entered"), the run's hold decides.
    files->GetFileManager().SetCachedAttribute(spec, FileAttrId::Status, CStr(u"8"));
    ChooseOnPage(second, spec);
    EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36105) % spec.GetFullPath()).ToUtf8()));
    for (int port = 0; port < 6; ++port)
        EXPECT_EQ(second->GetSamples()->GetSample(port).lock(), nullptr) << "port " << port + 1;
    EXPECT_FALSE(second->IsButtonEnabled(1)) << "Start";
    EXPECT_FALSE(shown->texts.empty()) << "the operator is told why";
    EXPECT_EQ(second->GetStateId(), CAnalysisWizard::kSelection);
    // The first run goes on untouched.
    Run(60);
    EXPECT_EQ(PointsOf(first), 6);
    second->OnButton3();
    QApplication::processEvents();
}

// The run is stored only once the analyser has taken it: until its first status of the
// run, the window's block holds the selection, so a program stopped in between (killed
// while the samples were being stamped) is not taken up as a run that never started.
TEST_F(AnalysisOperatorTest, TheRunIsStoredOnceTheAnalyserHasTakenIt)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    auto* run = dynamic_cast<CAnalysisState*>(wizard->GetState());
    ASSERT_NE(run, nullptr);
    const auto storedStateId = [&] {
        RawBlock block(&files->GetFileManager(), loop.config->GetScheduleFile(), 1359);
        // A block without the run ends with the state id.
        const std::size_t size = block.bytes.size();
        if (size >= 76 && block.U16(size - 76) == CAnalysisWizard::kRunning)
            return static_cast<int>(CAnalysisWizard::kRunning);
        return size >= 2 ? static_cast<int>(block.U16(size - 2)) : -2;
    };
    EXPECT_FALSE(run->IsAccepted());
    EXPECT_EQ(storedStateId(), CAnalysisWizard::kSelection) << "stamped and sent, not yet taken";
    for (int i = 0; i < 100 && !run->IsAccepted(); ++i) {
        loop.Run(100);
        QApplication::processEvents();
    }
    ASSERT_TRUE(run->IsAccepted());
    EXPECT_EQ(storedStateId(), CAnalysisWizard::kRunning);
    Run(60);
    EXPECT_EQ(LeaveReview(wizard, spec)->GetState(), 1);
}

// A run stored as started that the analyser never ran (the block an earlier program left
// when it stored the run before the analyser took it, and was then stopped) is ended at the
// next start with a message naming the sample: the sample is given back as it was and the
// port is free again, where the window used to stay in a run nothing could end.
TEST_F(AnalysisOperatorTest, AStoredRunTheAnalyserNeverRanEndsWithAMessageAndFreesItsPort)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
    wizard->Store();
    CloseProgram();
    {
        // The window's block, with the run state on port 1 not yet taken by the analyser.
        auto samples = std::make_shared<CGasAnalysisSamplesData>(6);
        CReportDest destinationA(0, CFileSpec(), 1, 1, 0, 1);
        CReportDest destinationB(0, CFileSpec(), 1, 1, 0, 1);
        DPoPress po;
        DBathTemp bath;
        CAnalysisWizardRecord record(&files->GetFileManager(), loop.config->GetScheduleFile(),
                                     CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::Standard, 0),
                                     {samples, &destinationA, &destinationB, &po, &bath}, [](int) { return nullptr; });
        record.Open();
        ASSERT_TRUE(record.IsOpen());
        ASSERT_EQ(samples->GetPortFileSpec(0), spec);
        CAnalysisState run(nullptr, nullptr, samples, destinationA, destinationB, nullptr, nullptr,
                           EAnalysisKind::Standard);
        record.SetCurrent(CAnalysisWizard::kRunning, &run);
        ASSERT_NE(record.Save(CFileSpec::Empty()), 0);
    }
    shown->texts.clear();
    StartSystem();
    wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    Run(5);
    const CStr path = spec.GetCompactPath(54);
    EXPECT_TRUE(shown->Showed(CStr(LoadFormat(36103) % path % 1).ToUtf8()));
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview) << "the run has ended";
    EXPECT_FALSE(loop.config->IsAnalysisPortInUse(0));
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), CSampleBase::kNoDataState) << "given back as it was";
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 0);
    stored.reset();
    const std::vector<std::string> log = SampleLogOf(spec);
    EXPECT_EQ(std::count(log.begin(), log.end(), CStr(LoadFormat(36102) % path % 1).ToUtf8()), 1);
    // The port takes a new analysis.
    EXPECT_EQ(OpenNextStandardWindow(), Standard()->GetPortController(0)->GetAnalysisWizard());
}

// Exit while a run goes on asks first, with No as the default button; No leaves every
// window as it was: the sample windows, the analysis window with its run and the main
// window. Once the run has finished (its review page open) nothing is in progress and
// exit asks nothing.
TEST_F(AnalysisOperatorTest, NoAtExitDuringARunLeavesEveryWindowAndTheRunAsTheyWere)
{
    StartSystem();
    CInitStartupType& units = GetInitStartupType(0);
    if (units.GetCapacity() < 1)
        units.SetCapacity(1);
    units.AddSystemAt(0, system);
    SMainFrameCloseHooks hooks;
    hooks.mayCloseInstruments = [] { return MayCloseInstruments(0) == 1; };
    frame->SetCloseHooks(hooks);
    OpenSampleWindowsAsTheProgramDoes();
    const CFileSpec spec = WriteSample();
    // Another sample open in its window beside the run.
    const CFileSpec otherSpec(CStr::FromUtf8((folder.Path() / "data" / "other.SMP").string()));
    std::unique_ptr<CGasAdsSample> other = CreateGasAdsSample(files->GetFileManager(), otherSpec, 4);
    ASSERT_TRUE(other && other->IsOpen());
    ASSERT_NE(other->Save(CFileSpec::Empty()), 0);
    QPointer<CContainer> otherWindow = other->OpenWindow();
    ASSERT_FALSE(otherWindow.isNull());
    other.release();  // the window owns its document
    CAnalysisWizard* wizard = StartRun(spec);
    RunUntilPoints(wizard, 2);
    QPointer<QWidget> analysisWindow = Standard()->GetPortController(0)->GetFrame();
    ASSERT_FALSE(analysisWindow.isNull());

    shown->texts.clear();
    shown->questionStyles.clear();
    shown->answer = 1;  // No
    frame->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown->Showed(CStr(1988u).ToUtf8()));
    ASSERT_EQ(shown->questionStyles.size(), 1u);
    EXPECT_EQ(shown->questionStyles[0], CLogUIInterface::kNoDefault);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(otherWindow.isNull()) << "the sample window stays";
    EXPECT_FALSE(analysisWindow.isNull()) << "the analysis window stays";
    EXPECT_EQ(frame->GetContainers().size(), 1u);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
    Run(60);
    EXPECT_EQ(PointsOf(wizard), 6) << "the run went on to its end";

    // The review page of the finished run: nothing is in progress.
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    shown->texts.clear();
    shown->answer = 0;
    EXPECT_EQ(MayCloseInstruments(0), 1);
    EXPECT_FALSE(shown->Showed(CStr(1988u).ToUtf8())) << "exit after a finished run asks nothing";
    wizard->OnButton3();
    QApplication::processEvents();
    if (otherWindow)
        otherWindow->Close(true);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    units.ForgetSystem(0);
    frame->SetCloseHooks({});
}

// The sample shown from the selection page in its own window, edited there and closed
// before Start: the run that starts then reaches no window that is gone (Start used to
// end the program in a closed window's answer to the sample's state change), and the
// closed window leaves the frame's list of windows.
TEST_F(AnalysisOperatorTest, StartAfterTheSampleWindowWasClosedReachesNoClosedWindow)
{
    StartSystem();
    OpenSampleWindowsAsTheProgramDoes();
    const CFileSpec spec = WriteSample();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    ChooseOnPage(wizard, spec);
    ASSERT_NE(wizard->GetSamples()->CountSamples(), 0);
    auto* page = dynamic_cast<CSelectSampleState*>(wizard->GetState());
    ASSERT_TRUE(page && page->GetView());
    QAbstractButton* show = nullptr;
    for (int port = 0; port < 6 && !show; ++port)
        if (auto* button = qobject_cast<QAbstractButton*>(page->GetView()->GetDlgItem(650 + port));
            button && button->isVisibleTo(page->GetView()) && button->isEnabled())
            show = button;
    ASSERT_NE(show, nullptr);
    show->click();
    QApplication::processEvents();
    QPointer<CContainer> window = portShell.FindContainerForFile(spec);
    ASSERT_FALSE(window.isNull()) << "Show opens the sample's window";
    EXPECT_EQ(frame->GetContainers().size(), 1u);
    // Saved from its window, then closed by its button.
    ASSERT_TRUE(window->Save(true));
    ASSERT_TRUE(window->Close(false));
    for (int i = 0; i < 10 && window; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(window.isNull()) << "the closed window is gone";
    EXPECT_TRUE(frame->GetContainers().empty()) << "and off the Window menu";

    Start(wizard);
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    Run(60);
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
}

// A Start the run refuses (a port's file can no longer be had) leaves the window on its
// selection page with the operator told why, not in a run with nothing running.
TEST_F(AnalysisOperatorTest, ARefusedStartReturnsTheWindowToTheSelectionPage)
{
    StartSystem();
    const CFileSpec spec = WriteSample();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
    ASSERT_NE(wizard->GetSamples()->GetSample(0).lock(), nullptr);
    // The file goes after it was chosen: the run cannot open it.
    const std::string path = spec.GetFullPath().ToUtf8();
    const std::string aside = path + ".aside";
    std::filesystem::rename(path, aside);
    shown->texts.clear();
    Start(wizard);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    std::filesystem::rename(aside, path);
    EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kSelection);
    EXPECT_FALSE(shown->texts.empty()) << "the operator is told why";
    wizard->OnButton3();
    QApplication::processEvents();
}

// The sample's window still open at Start: the run takes the file, so the window closes;
// while it goes, the sample's state change of the run must not reach it (Start used to
// end the program there, in the window's answer about a document already deleted).
TEST_F(AnalysisOperatorTest, StartWithTheSampleWindowOpenClosesItAndRuns)
{
    StartSystem();
    OpenSampleWindowsAsTheProgramDoes();
    const CFileSpec spec = WriteSample();
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisWizard* wizard = Standard()->GetPortController(0)->GetAnalysisWizard();
    ChooseOnPage(wizard, spec);
    auto* page = dynamic_cast<CSelectSampleState*>(wizard->GetState());
    ASSERT_TRUE(page && page->GetView());
    for (int port = 0; port < 6; ++port)
        if (auto* button = qobject_cast<QAbstractButton*>(page->GetView()->GetDlgItem(650 + port));
            button && button->isVisibleTo(page->GetView()) && button->isEnabled()) {
            button->click();
            break;
        }
    QApplication::processEvents();
    QPointer<CContainer> window = portShell.FindContainerForFile(spec);
    ASSERT_FALSE(window.isNull()) << "Show opens the sample's window";

    // Saved from its window, and left open.
    ASSERT_TRUE(window->Save(true));
    QApplication::processEvents();
    // Whenever the file's holders are asked or told during Start, the window on its way out
    // (its deletion waits for the event loop) must not point at the document the list let
    // go of, once that is deleted.
    std::weak_ptr<CSampleBase> listSample;
    for (int port = 0; port < 6 && listSample.expired(); ++port)
        listSample = wizard->GetSamples()->GetSample(port);
    const CCoordSubset* shownDocument = window->GetDocument();
    ASSERT_EQ(shownDocument, static_cast<CCoordSubset*>(listSample.lock().get())) << "the list keeps the window's document";
    int closingWindowsSeen = 0;
    const auto check = [&] {
        if (!window || !window->IsClosing())
            return;
        ++closingWindowsSeen;
        EXPECT_FALSE(listSample.expired() == true && window->GetDocument() == shownDocument)
            << "a closing window still points at the deleted document";
    };
    HubWatch watch(files->GetFileManager(), spec, check);
    Start(wizard);
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    EXPECT_GT(closingWindowsSeen, 0) << "the window was closing while the run took the file";
    LetClosedWindowsGo();
    EXPECT_TRUE(window.isNull()) << "the run took the file from the window";
    EXPECT_TRUE(frame->GetContainers().empty());
    Run(60);
    std::unique_ptr<CGasAdsSample> stored = LeaveReview(wizard, spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    EXPECT_EQ(stored->GetGasAdsCollectedData()->GetPointCount(), 6);
}

