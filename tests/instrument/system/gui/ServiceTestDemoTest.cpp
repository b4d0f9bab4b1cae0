// The unit's service-test programs on a real main frame over the simulated analyser: the
// states of their commands (service mode, templates, a busy unit), the script window's
// pages, and the demo's service test end to end: the template copied into the service
// folder runs from the unit's command to its end, every row the simulator recorded reaches
// the file once and in order, and the file's reports open from the unit's menu afterwards;
// a template chosen from the template folder runs on a numbered copy; the run's Stop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/defaults/Defaults.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/channels/ScrRunWatch.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/ScrCommTransportSim.h"
#include "instrument/startup/InstrumentComBase.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "instrument/unit/Instrument.h"
#include "logs/eventlog/EventTypes.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "logs/gui/InstLogView.h"
#include "logs/gui/InstLogViewFactory.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "operation/manual/gui/MCCtrlValve.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/items/ReportModel.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/log/SampleLog.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "service/ServiceLibrary.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrGraphItemView.h"
#include "service/gui/ScrResultBody.h"
#include "service/gui/ScrRptDataView.h"
#include "service/gui/ScrRptTableView.h"
#include "service/gui/ScrStatusView.h"
#include "service/gui/ScrWindowFrame.h"
#include "service/gui/ScrWndStatus.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/gui/ServiceTestAnalysisStateView.h"
#include "service/gui/SchedDiagWizard.h"
#include "service/gui/ServiceTestController.h"
#include "service/gui/ScrSampleEditors.h"
#include "service/gui/ServiceTestWizard.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "scripts/ScriptsLibrary.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/instrument/system/gui/WizardWindowKeys.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "tests/scripts/gui/ScriptGuiTestSupport.h"
#include "tests/storage/gui/filedialog/FileDialogAnswers.h"
#include "tools/demotemplate/DemoTemplateWriter.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/frames/VXFormView.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/events/Event.h"
#include "ui/fields/VXField.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardView.h"

namespace VESTRA_TEST_FILE {

namespace {

// The run states the channel reported, each change once.
class RunStates : public CScrStateNotify {
public:
    using CScrStateNotify::CScrStateNotify;
    void OnRunState(signed char state) override
    {
        if (states.empty() || states.back() != state) states.push_back(state);
        if (state == 3 && onFinished) onFinished();
    }
    std::vector<int> states;
    std::function<void()> onFinished;
};

// Counts the ends the channel acknowledged (message 10) and passes the news on to the
// unit's log monitor, which keeps its own record of the runs.
class CountingRunWatch : public CScrRunWatch {
public:
    explicit CountingRunWatch(CScrRunWatch* next) : m_next(next) {}
    void OnScriptStarted(const CTimeStamp& start) override
    {
        ++started;
        if (m_next) m_next->OnScriptStarted(start);
    }
    void OnScriptStopped() override
    {
        ++stopped;
        if (m_next) m_next->OnScriptStopped();
    }
    CScrLogMonitor* GetLogMonitor() override { return m_next ? m_next->GetLogMonitor() : nullptr; }
    int started = 0;
    int stopped = 0;

private:
    CScrRunWatch* m_next;
};

// The texts of the events written into a unit's event log while it listens.
class EventTexts : public NInstLog::CObserver {
public:
    void OnEvent(const NInstLog::SEvent& event) override { texts.push_back(event.text.ToUtf8()); }
    std::vector<std::string> texts;
};

std::uint32_t U32(const std::uint8_t* at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

class ServiceTestDemoTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    ServiceTestDemoTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        files = unitframe_test::ServiceFileLayer(folder.Path(), settingsFile);
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
        // The service-test files' editors, among them the report choice, as the program installs them.
        InstallScrDocumentEditors();
        // Service mode from the start, as the setting "StartServiceMode" gives it.
        std::ofstream(folder.Path() / "vestra.INI") << "[private]\nStartServiceMode=1\n";
        defaults = std::make_unique<CDefaults>();
        SetDefaults(defaults.get());
    }
    ~ServiceTestDemoTest() override
    {
        delete system;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetFileSubsystem(nullptr);
        files.reset();
        unitframe_test::ReleaseFrameForUnits();
        SetDefaults(nullptr);
    }

    std::filesystem::path Folder(std::int32_t category)
    {
        const std::filesystem::path path(files->GetSelectorInfo(category).GetLocation().ToUtf8());
        std::filesystem::create_directories(path);
        return path;
    }
    // The demo's template in the template folder, as the build writes it beside the program.
    std::filesystem::path WriteTemplate()
    {
        const std::filesystem::path folder = Folder(5);
        EXPECT_EQ(demotemplate::WriteDemoTemplate(folder), "");
        return folder / demotemplate::kTemplateFileName;
    }
    void StartSystem()
    {
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        QApplication::processEvents();
    }
    CServiceTestController* Controller(int kind) const { return unitframe_test::ServiceTestControllerOf(*system, kind); }
    // The command's state as the unit's menu shows it.
    bool Enabled(int kind)
    {
        CServiceTestController* controller = Controller(kind);
        const auto id = static_cast<std::uint32_t>(controller->GetMenuItemId());
        frame->GetMainMenu().Fire(nullptr, kEventMenuUpdate, id);
        return controller->IsMenuItemEnabled();
    }
    void Run(int seconds) { unitframe_test::RunFor(loop, seconds); }

    // The unit started and the service test run from its command on a copy of the demo
    // template in the service folder for 5 seconds: its wizard, its window's header and
    // its run state (null where one is missing), and the run states the channel reported.
    struct SRunningTest {
        CServiceTestWizard* wizard = nullptr;
        CWizardHeader* header = nullptr;
        CServiceTestAnalysisState* state = nullptr;
        std::unique_ptr<RunStates> states;
        std::filesystem::path file;
    };
    SRunningTest StartDemoRun()
    {
        SeedDemoRandom(7);
        SRunningTest test;
        test.file = Folder(3) / "Demo run.SVT";
        std::filesystem::copy_file(WriteTemplate(), test.file);
        StartSystem();
        test.states = std::make_unique<RunStates>(system->GetInstrument()->GetScript(4));
        test.states->Attach();
        const std::filesystem::path& file = test.file;
        frame->OnCommand(4007, 0);
        QApplication::processEvents();
        CServiceTestController* controller = Controller(0);
        test.wizard = controller->GetServiceTestWizard();
        if (auto* window = dynamic_cast<CScrWindowFrame*>(controller->GetFrame()))
            test.header = dynamic_cast<CWizardHeader*>(window->GetHeader());
        if (!test.wizard->GetSamples()->AssignFileToPort(0, CFileSpec(CStr::FromUtf8(file.string())), 4, true))
            return test;
        test.wizard->OnButton(1);
        QApplication::processEvents();
        test.state = dynamic_cast<CServiceTestAnalysisState*>(test.wizard->GetState());
        Run(5);
        return test;
    }

    // The file assigned to the wizard's port and Next pressed: the run's state, null when
    // the run did not start.
    static CServiceTestAnalysisState* RunOn(CServiceTestWizard* wizard, const std::filesystem::path& file)
    {
        if (wizard->GetStateId() != CServiceTestWizard::kSelectState ||
            !wizard->GetSamples()->AssignFileToPort(0, CFileSpec(CStr::FromUtf8(file.string())), 4, true))
            return nullptr;
        wizard->OnButton(1);
        QApplication::processEvents();
        if (wizard->GetStateId() != CServiceTestWizard::kRunState)
            return nullptr;
        return dynamic_cast<CServiceTestAnalysisState*>(wizard->GetState());
    }

    // The run's Stop: its confirmation, null when none opened.
    CModelessOwner* PressStop(const SRunningTest& test)
    {
        test.wizard->OnButton(2);
        QApplication::processEvents();
        return test.header->GetPromptOwner();
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    std::unique_ptr<CDefaults> defaults;
    CInstrumentSystem4810* system = nullptr;
};

}  // namespace

TEST_F(ServiceTestDemoTest, TheUnitMakesUserDiagnosticsTheServiceTestAndTheDegasServiceTestOnScriptChannel4)
{
    StartSystem();
    const struct {
        int kind;
        int command;
        const char* name;
    } expected[] = {{2, 4012, "ServiceTestUserDiag"},
                    {0, 4007, "ServiceTestAnalysis"},
                    {1, 4013, "ServiceTestDegas"},
                    {3, 4000 + 0xFFFF, "ServiceTestUserSchedDiag"}};
    int previous = -1;
    for (const auto& e : expected) {
        CServiceTestController* controller = Controller(e.kind);
        ASSERT_NE(controller, nullptr) << e.kind;
        EXPECT_EQ(controller->GetCommandId(), e.command);
        EXPECT_EQ(controller->GetPlacement().GetKey(), CStr::FromUtf8(e.name));
        EXPECT_EQ(controller->GetTransport(), system->GetInstrument()->GetScript(4));
        int at = 0;
        while (system->GetControllers()[static_cast<std::size_t>(at)].get() != controller) ++at;
        EXPECT_GT(at, previous) << "in the order user diagnostics, service test, degas service test, schedule";
        previous = at;
    }
    EXPECT_NE(dynamic_cast<CUserDiagWizard*>(Controller(2)->GetServiceTestWizard()), nullptr);
    EXPECT_NE(dynamic_cast<CServiceTestDegasWizard*>(Controller(1)->GetServiceTestWizard()), nullptr);
    EXPECT_NE(dynamic_cast<CSchedDiagWizard*>(Controller(3)->GetServiceTestWizard()), nullptr);
    EXPECT_EQ(system->GetSchedDiagController(), Controller(3));
    EXPECT_EQ(Controller(3)->GetMenuItemId(), 4020) << "the schedule's item shows whether it can run";
    EXPECT_EQ(Controller(0)->GetServiceTestWizard()->GetBlockId(), CServiceTestWizard::kBlockId);
    EXPECT_TRUE(system->AreServiceCommandsRegistered());
}

// Outside service mode the service tests are grayed even with the unit idle; user
// diagnostics need a test of the analyser ("*.SVT") in the template folder.
TEST_F(ServiceTestDemoTest, ServiceTestsNeedServiceModeAndDiagnosticsATemplate)
{
    // A degassing station's test (the demo's file under the station's extension).
    const std::filesystem::path scratch = folder.Path() / "scratch";
    ASSERT_EQ(demotemplate::WriteDemoTemplate(scratch), "");
    std::filesystem::copy_file(scratch / demotemplate::kTemplateFileName, Folder(5) / "Other unit.SVT-Q38");
    StartSystem();
    EXPECT_FALSE(Controller(2)->HasTemplates()) << "a degassing station's test is not the analyser's";
    EXPECT_FALSE(Enabled(2));
    EXPECT_FALSE(Enabled(3));
    EXPECT_TRUE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    defaults->ToggleServiceMode();
    ASSERT_FALSE(defaults->IsServiceMode());
    EXPECT_FALSE(Enabled(0));
    EXPECT_FALSE(Enabled(1));
    EXPECT_FALSE(Enabled(2));

    delete system;
    system = nullptr;
    WriteTemplate();
    StartSystem();
    EXPECT_TRUE(Controller(2)->HasTemplates());
    EXPECT_TRUE(Enabled(2)) << "diagnostics need no service mode";
    EXPECT_TRUE(Enabled(3));
    EXPECT_FALSE(Enabled(0));
    // A grayed command warns and opens nothing.
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    EXPECT_EQ(Controller(0)->GetFrame(), nullptr);
}

// A degassing station's controller looks for "*.SVT-Q38" tests.
TEST_F(ServiceTestDemoTest, AStationsDiagnosticsNeedAStationTemplate)
{
    class StationConfig : public CInstConfig4810 {
    public:
        using CInstConfig4810::CInstConfig4810;
        bool IsDegasStation() const override { return true; }
    };
    class StationSystem final : public CInstrumentComSystem {
    public:
        void Shutdown(bool, bool) override {}
        std::shared_ptr<CInstConfigBase> GetConfig() const override { return config; }
        std::shared_ptr<NInstLog::CInstLogBase> GetInstrumentLog() const override { return nullptr; }
        bool WriteInstrumentInfo() override { return false; }
        std::shared_ptr<CInstConfigBase> config = std::make_shared<StationConfig>(2);
    };
    demotest::UnitSettings settings(2, true, u"DEMOQ38");
    StationSystem station;
    WriteTemplate();
    {
        CServiceTestController controller(&station, {}, nullptr, CServiceTestController::kUserDiagnostics);
        EXPECT_FALSE(controller.HasTemplates()) << "the analyser's test is not the station's";
    }
    std::filesystem::copy_file(Folder(5) / demotemplate::kTemplateFileName, Folder(5) / "Station.SVT-Q38");
    CServiceTestController controller(&station, {}, nullptr, CServiceTestController::kUserDiagnostics);
    EXPECT_TRUE(controller.HasTemplates());
}

// While the service test holds the unit only its own command stays enabled.
TEST_F(ServiceTestDemoTest, WhileBusyOnlyTheActiveWizardsCommandIsEnabled)
{
    WriteTemplate();
    StartSystem();
    loop.config->SetBusy();
    EXPECT_FALSE(Enabled(0));
    EXPECT_FALSE(Enabled(2));
    loop.config->ClearBusy();
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestWizard* wizard = Controller(0)->GetServiceTestWizard();
    ASSERT_TRUE(wizard->IsActive());
    EXPECT_TRUE(loop.config->IsBusy());
    EXPECT_TRUE(Enabled(0));
    EXPECT_FALSE(Enabled(1));
    EXPECT_FALSE(Enabled(2));
    EXPECT_FALSE(Enabled(3));
    wizard->OnButton(3);
    QApplication::processEvents();
    EXPECT_FALSE(loop.config->IsBusy());
    EXPECT_TRUE(Enabled(2));
}

// The script window: three pages, the status strip, its least size; the event log and
// the schematic pages keep the run's Back and Again away; the schematic gets the widget
// the operator had in focus back, and a lost focus keeps it.
TEST_F(ServiceTestDemoTest, TheScriptWindowsPagesAndTheSchematicsFocus)
{
    StartSystem();
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestController* controller = Controller(0);
    auto* window = dynamic_cast<CScrWindowFrame*>(controller->GetFrame());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetViewCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->GetViewKey(i), i);
        EXPECT_EQ(window->GetViewCaption(i), CStr(static_cast<unsigned>(2171 + i)));
    }
    EXPECT_EQ(window->GetPreferredClientWidth(), 800);
    EXPECT_EQ(window->GetPreferredClientHeight(), 565);
    ASSERT_NE(window->GetStatus(), nullptr);
    EXPECT_NE(window->GetStatus()->GetView(), nullptr);
    EXPECT_NE(dynamic_cast<CWizardHeader*>(window->GetHeader()), nullptr);
    CServiceTestWizard* wizard = controller->GetServiceTestWizard();
    EXPECT_EQ(wizard->GetHeader(), window->GetHeader());
    CWizzardView* host = wizard->GetWizzardView();
    ASSERT_NE(host, nullptr);

    window->SelectView(CScrWindowFrame::kLogView);
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<CInstLogView*>(host->GetHostedView()), nullptr);
    EXPECT_FALSE(wizard->IsButtonEnabled(0));
    EXPECT_FALSE(wizard->IsButtonEnabled(1));
    EXPECT_TRUE(wizard->IsButtonEnabled(3));

    window->SelectView(CScrWindowFrame::kManualView);
    QApplication::processEvents();
    auto* schematic = dynamic_cast<CManualControlView4810*>(host->GetHostedView());
    ASSERT_NE(schematic, nullptr);
    const int valve = schematic->IndexOf(schematic->FindValve(7));
    ASSERT_GE(valve, 0);
    schematic->SelectControl(valve);
    EXPECT_EQ(controller->GetPort(), valve);
    controller->OnFocusChanged(-1);
    EXPECT_EQ(controller->GetPort(), valve) << "a negative port leaves the port";

    window->SelectView(CScrWindowFrame::kRunView);
    QApplication::processEvents();
    window->SelectView(CScrWindowFrame::kManualView);
    QApplication::processEvents();
    schematic = dynamic_cast<CManualControlView4810*>(host->GetHostedView());
    ASSERT_NE(schematic, nullptr);
    EXPECT_EQ(schematic->GetFocusIndex(), valve);
    wizard->OnButton(3);
    QApplication::processEvents();
}

// The service test and user diagnostics open with the keyboard on their page's first control;
// Tab goes round every control of the page, the bar and the header, Shift+Tab the same back.
TEST_F(ServiceTestDemoTest, TheServiceWindowsOpenOnTheirPageAndTabGoesRoundTheirControls)
{
    WriteTemplate();
    StartSystem();
    const struct {
        const char* name;
        unsigned int command;
        int controller;
    } windows[] = {{"Service Test", 4007, 0}, {"User Diagnostics", 4012, 2}};
    for (const auto& kind : windows) {
        SCOPED_TRACE(kind.name);
        frame->OnCommand(kind.command, 0);
        QApplication::processEvents();
        auto* window = dynamic_cast<CScrWindowFrame*>(Controller(kind.controller)->GetFrame());
        ASSERT_NE(window, nullptr);
        wizardkeys_test::ExpectOnThePagesFirstControl(*window);
        wizardkeys_test::ExpectTabGoesRoundEveryControl(*window);
        window->GetSubWindow()->close();
        QApplication::processEvents();
    }
}

// The demo end to end: service mode, Unit 1 -> Service Test, a copy of the demo template
// in the service folder chosen, Next.
TEST_F(ServiceTestDemoTest, TheDemoTemplateRunsToItsEndAndItsReportsOpen)
{
    SeedDemoRandom(7);
    const std::filesystem::path run = Folder(3) / "Demo run.SVT";
    std::filesystem::copy_file(WriteTemplate(), run);
    StartSystem();
    CScrCommTransport* channel = system->GetInstrument()->GetScript(4);
    CountingRunWatch acknowledgements(system->GetLogMonitor(0));
    channel->SetRunWatch(&acknowledgements);
    EventTexts events;
    system->GetInstrumentLog()->AddObserver(&events);
    // What the simulator recorded, taken when it reports the script finished (the end's
    // acknowledgement clears it).
    CScrCommTransportSim& sim = loop.demo.GetScriptSimulation(4);
    std::vector<std::vector<std::uint8_t>> recorded;
    RunStates states(channel);
    states.onFinished = [&] {
        for (int block = 0; block < 2; ++block) recorded.push_back(sim.GetRecordings().CopyBlock(0, block));
    };
    states.Attach();

    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestController* controller = Controller(0);
    auto* window = dynamic_cast<CScrWindowFrame*>(controller->GetFrame());
    ASSERT_NE(window, nullptr);
    CServiceTestWizard* wizard = controller->GetServiceTestWizard();
    ASSERT_EQ(wizard->GetStateId(), CServiceTestWizard::kSelectState);
    const CFileSpec spec(CStr::FromUtf8(run.string()));
    ASSERT_TRUE(wizard->GetSamples()->AssignFileToPort(0, spec, 4, true));
    wizard->OnButton(1);
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CServiceTestWizard::kRunState);
    auto* state = dynamic_cast<CServiceTestAnalysisState*>(wizard->GetState());
    ASSERT_NE(state, nullptr);

    // The live panes: the data report's table above its graph.
    Run(20);
    auto* view = dynamic_cast<CServiceTestAnalysisStateView*>(wizard->GetWizzardView()->GetHostedView());
    ASSERT_NE(view, nullptr);
    bool tableAndGraph = false;
    for (int entry = 0; entry < static_cast<int>(view->GetItemIndex().size()) && !tableAndGraph; ++entry) {
        view->ShowItem(entry);
        QApplication::processEvents();
        CScrResultBody* body = view->GetBody();
        tableAndGraph = body && body->GetUpperItemView() && body->GetLowerItemView() &&
                        dynamic_cast<CScrRptTableView*>(body->GetUpperItemView()->GetInnerView()) &&
                        dynamic_cast<CScrGraphItemView*>(body->GetLowerItemView()->GetInnerView()) &&
                        view->GetParts() >= 2 &&
                        view->GetPaneHost(0)->isVisible() && view->GetPaneHost(1)->isVisible();
    }
    EXPECT_TRUE(tableAndGraph);
    EXPECT_GT(window->GetStatus()->GetPercent(), 0);
    // The header's continue, suspend and resume: the first two while the run goes on.
    auto* header = dynamic_cast<CWizardHeader*>(window->GetHeader());
    ASSERT_NE(header, nullptr);
    const auto commands = [header] {
        std::vector<bool> on;
        for (int id : {CWizardHeader::kCommandButtonA, CWizardHeader::kCommandButtonB, CWizardHeader::kCommandButtonC}) {
            CVXField* field = header->FindField(id);
            on.push_back(field && field->IsEnabled());
        }
        return on;
    };
    EXPECT_EQ(commands(), (std::vector<bool>{true, true, false}));
    // The pages never enable what the running test disabled: only its Stop stays.
    for (int page : {CScrWindowFrame::kLogView, CScrWindowFrame::kManualView, CScrWindowFrame::kRunView}) {
        window->SelectView(page);
        QApplication::processEvents();
        EXPECT_FALSE(wizard->IsButtonEnabled(0) || wizard->IsButtonEnabled(1) || wizard->IsButtonEnabled(3)) << page;
        EXPECT_TRUE(wizard->IsButtonEnabled(2)) << page;
    }

    int waited = 20;
    for (; waited < 600 && !state->IsRunEnded(); ++waited) Run(1);
    EXPECT_TRUE(state->IsRunEnded());
    EXPECT_EQ(commands(), (std::vector<bool>{false, false, false})) << "nothing left to command";
    wizard->SetHeader(header);
    EXPECT_EQ(commands(), (std::vector<bool>{false, false, false})) << "also in a header given after the end";
    // What an operator waits for the demo's 70 readings (one script record a second).
    RecordProperty("runSeconds", waited);
    EXPECT_EQ(states.states, (std::vector<int>{1, 3, 0})) << "running, finished, idle after the acknowledgement";
    EXPECT_EQ(acknowledgements.stopped, 1) << "message 10 once";
    EXPECT_EQ(acknowledgements.started, 1);
    states.Detach();

    // Every recorded row reached the file once and in order: 63 rows of three values in
    // the first block, 7 in the second.
    std::shared_ptr<CScrSample> file = state->GetFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetState(), CServiceTestAnalysisState::kFileFinished);
    ASSERT_EQ(recorded.size(), 2u);
    const auto rowsOf = [](const std::vector<std::uint8_t>& block) {
        return static_cast<int>(block[8] | (block[9] << 8));
    };
    EXPECT_EQ(rowsOf(recorded[0]), 63);
    EXPECT_EQ(rowsOf(recorded[1]), 7);
    CScrCollTableData& table = file->GetScrCollectedData()->GetTable(0);
    ASSERT_EQ(table.GetTotalRows(), 70u);
    EXPECT_EQ(table.GetValuesPerRecord(), 3);
    std::uint32_t row = 0;
    for (const auto& block : recorded)
        for (int r = 0; r < rowsOf(block); ++r, ++row) {
            const std::uint8_t* expected = block.data() + 12 + r * 16;
            const std::uint8_t* stored = table.GetRecord(row);
            ASSERT_NE(stored, nullptr) << row;
            EXPECT_EQ(std::memcmp(stored, expected, 16), 0) << "row " << row;
            if (row > 0) { EXPECT_GT(U32(stored), U32(table.GetRecord(row - 1) ? table.GetRecord(row - 1) : stored)); }
        }

    // The start and end, each once, in the file's sample log and the unit's event log.
    const CStr path = spec.GetFullPath();
    std::vector<std::string> sampleLog;
    for (const CSampleLogItem& item : file->GetSampleLog()->GetEntries()) sampleLog.push_back(item.GetText().ToUtf8());
    for (unsigned id : {2528u, 2529u}) {
        const std::string text = CStr(LoadFormat(id) % path.ToWide()).ToUtf8();
        EXPECT_EQ(std::count(sampleLog.begin(), sampleLog.end(), text), 1) << id;
        EXPECT_EQ(std::count(events.texts.begin(), events.texts.end(), text), 1) << id;
    }
    // The demo's script writes no log items: the run adds only those two lines.
    EXPECT_EQ(events.texts.size(), 2u);
    system->GetInstrumentLog()->RemoveObserver(&events);

    // The run is over: Done, and the file's reports from the unit's menu.
    wizard->OnButton(3);
    QApplication::processEvents();
    EXPECT_FALSE(loop.config->IsBusy());
    std::vector<std::size_t> reportCounts;
    SetSampleReportOutput([&](std::shared_ptr<CReportModel> model, CReportDest*, const CFileSpec&) {
        reportCounts.push_back(model ? model->GetReportTypes().GetCount() : 0);
        return true;
    });
    // The file chooser takes the run's file; the report choice is accepted as it stands.
    scriptgui::ModalQueue answers({testgui::ChooseInFileDialog(run.string()), [](QWidget* dialog) {
                              for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                                  if (platform::ControlIdOf(button) == 1) return button->click();
                          }});
    frame->OnCommand(4006, 0);
    QApplication::processEvents();
    SetSampleReportOutput(nullptr);
    EXPECT_TRUE(answers.AllRan());
    ASSERT_EQ(reportCounts.size(), 1u);
    EXPECT_EQ(reportCounts[0], 3u) << "the log, data and summary reports";
    channel->SetRunWatch(system->GetLogMonitor(0));
}

// The program ends while the demo test runs: at the next start the service test's window
// opens at once on its run, which goes on to its end with every row in the file.
TEST_F(ServiceTestDemoTest, ARunGoingOnWhenTheProgramEndsIsTakenUpAtTheNextStart)
{
    SeedDemoRandom(7);
    const std::filesystem::path run = Folder(3) / "Demo run.SVT";
    std::filesystem::copy_file(WriteTemplate(), run);
    StartSystem();
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestWizard* wizard = Controller(0)->GetServiceTestWizard();
    ASSERT_TRUE(wizard->GetSamples()->AssignFileToPort(0, CFileSpec(CStr::FromUtf8(run.string())), 4, true));
    wizard->OnButton(1);
    QApplication::processEvents();
    ASSERT_TRUE(wizard->IsRunning());
    Run(30);

    delete system;
    system = nullptr;
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loop.demo.GetScriptSimulation(4).IsRunning()) << "the analyser goes on";

    // The next start sets the unit up once its script channels have reported (as the
    // start-up's readiness hand-shake does), so the channel knows the run goes on.
    system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
    auto* instrument = new CInstrument(&loop.link, loop.config);
    instrument->GetScript(4)->SendPoll();
    loop.Run(500);
    ASSERT_EQ(instrument->GetScript(4)->GetRunState(), 1);
    system->Setup(instrument);
    QApplication::processEvents();
    CServiceTestController* controller = Controller(0);
    EXPECT_NE(dynamic_cast<CScrWindowFrame*>(controller->GetFrame()), nullptr) << "the window opens at once";
    wizard = controller->GetServiceTestWizard();
    ASSERT_TRUE(wizard->IsRunning());
    EXPECT_TRUE(loop.config->IsBusy());
    auto* state = dynamic_cast<CServiceTestAnalysisState*>(wizard->GetState());
    ASSERT_NE(state, nullptr);
    for (int waited = 0; waited < 600 && !state->IsRunEnded(); ++waited) Run(1);
    ASSERT_TRUE(state->IsRunEnded());
    std::shared_ptr<CScrSample> file = state->GetFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetState(), CServiceTestAnalysisState::kFileFinished);
    const CScrCollTableData& table = file->GetScrCollectedData()->GetTable(0);
    EXPECT_EQ(table.GetTotalRows(), 70u);
    wizard->OnButton(3);
    QApplication::processEvents();
    EXPECT_FALSE(loop.config->IsBusy());
}

// The demo's template chosen where the program keeps templates: the run goes on a numbered
// copy in the service tests' folder ("DS", the template's file-name code, "DEMO", the
// serial number's first four characters, and the first free counter, 0 taken by an
// earlier run), and the template keeps every byte it had.
TEST_F(ServiceTestDemoTest, ATemplateRunsOnANumberedCopyAndStaysAsItWas)
{
    SeedDemoRandom(7);
    const std::filesystem::path shipped = WriteTemplate();
    std::filesystem::copy_file(shipped, Folder(3) / "DSDEMO00000.SVT");
    const auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes(shipped);
    StartSystem();
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestWizard* wizard = Controller(0)->GetServiceTestWizard();
    CServiceTestAnalysisState* state = RunOn(wizard, shipped);
    ASSERT_NE(state, nullptr);
    std::shared_ptr<CScrSample> file = state->GetFile();
    ASSERT_NE(file, nullptr);
    const std::filesystem::path copy(file->GetFileSpec().GetFullPath().ToUtf8());
    EXPECT_EQ(copy, Folder(3) / "DSDEMO00001.SVT");
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(wizard->GetFileCounter(), 1) << "the next copy starts looking from here";
    for (int waited = 0; waited < 600 && !state->IsRunEnded(); ++waited) Run(1);
    ASSERT_TRUE(state->IsRunEnded());
    EXPECT_EQ(file->GetScrCollectedData()->GetTable(0).GetTotalRows(), 70u);
    file.reset();
    wizard->OnButton(3);
    QApplication::processEvents();
    EXPECT_EQ(bytes(shipped), before) << "the template is left as it was";
}

// Choose... on the service-test page browses with the service-test folder's record, which
// then remembers the template folder the demo test was picked from. The run's copy still
// goes to the service tests' folder: the template folder keeps its one template.
TEST_F(ServiceTestDemoTest, ATemplatePickedByBrowsingIntoTheTemplateFolderRunsOnACopyInTheServiceFolder)
{
    SeedDemoRandom(7);
    const std::filesystem::path shipped = WriteTemplate();
    const std::filesystem::path serviceFolder = Folder(3);
    // Where the file dialog of Choose... leaves the record.
    files->GetSelectorInfo(3).StoreDirectory(CStr::FromUtf8(Folder(5).string()));
    ASSERT_EQ(std::filesystem::path(files->GetSelectorInfo(3).GetLocation().ToUtf8()), Folder(5));
    StartSystem();
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestWizard* wizard = Controller(0)->GetServiceTestWizard();
    CServiceTestAnalysisState* state = RunOn(wizard, shipped);
    ASSERT_NE(state, nullptr);
    std::shared_ptr<CScrSample> file = state->GetFile();
    ASSERT_NE(file, nullptr);
    const std::filesystem::path copy(file->GetFileSpec().GetFullPath().ToUtf8());
    EXPECT_EQ(copy, serviceFolder / "DSDEMO00000.SVT");
    EXPECT_TRUE(std::filesystem::exists(copy));
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(5)))
        if (entry.path().extension() == ".SVT")
            templates.push_back(entry.path().filename().string());
    EXPECT_EQ(templates, std::vector<std::string>{demotemplate::kTemplateFileName});
    for (int waited = 0; waited < 600 && !state->IsRunEnded(); ++waited) Run(1);
    ASSERT_TRUE(state->IsRunEnded());
    file.reset();
    wizard->OnButton(3);
    QApplication::processEvents();
}

// The run's Stop in a service test (one port): the confirmation is for the run's port, and
// its OK stops the script on the analyser and says so in the file's log.
TEST_F(ServiceTestDemoTest, TheStopConfirmationStopsTheRunOnItsPort)
{
    SRunningTest test = StartDemoRun();
    ASSERT_TRUE(test.header && test.state);
    CModelessOwner* owner = PressStop(test);
    ASSERT_TRUE(owner && owner->GetDialog());
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : owner->GetDialog()->GetWnd()->findChildren<QAbstractButton*>())
        if (platform::ControlIdOf(button) == CVXFormDialog::IDOK)
            ok = button;
    ASSERT_NE(ok, nullptr);
    ok->click();
    QApplication::processEvents();
    for (int waited = 0; waited < 60 && !test.state->IsRunEnded(); ++waited) Run(1);
    EXPECT_TRUE(test.state->IsRunEnded());
    ASSERT_GE(test.states->states.size(), 2u);
    EXPECT_EQ(test.states->states[1], 4) << "the analyser stopped the script";
    std::shared_ptr<CScrSample> file = test.state->GetFile();
    ASSERT_NE(file, nullptr);
    const std::string cancelled = CStr(LoadFormat(2635) % CStr::FromUtf8(test.file.string()) % 1).ToUtf8();
    std::vector<std::string> texts;
    for (const CSampleLogItem& item : file->GetSampleLog()->GetEntries()) texts.push_back(item.GetText().ToUtf8());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), cancelled), 1);
    file.reset();
    test.states->Detach();
    test.wizard->OnButton(3);
    QApplication::processEvents();
}

// A Stop confirmation still open when the run ends by itself goes with the run: its OK can
// no longer stop whatever the analyser does next.
TEST_F(ServiceTestDemoTest, AConfirmationOpenAtTheRunsEndGoesWithoutItsCommand)
{
    SRunningTest test = StartDemoRun();
    ASSERT_TRUE(test.header && test.state);
    ASSERT_NE(PressStop(test), nullptr);
    for (int waited = 0; waited < 600 && !test.state->IsRunEnded(); ++waited) Run(1);
    ASSERT_TRUE(test.state->IsRunEnded());
    EXPECT_EQ(test.header->GetPromptOwner(), nullptr) << "the confirmation went with the run";
    Run(3);
    EXPECT_EQ(test.states->states, (std::vector<int>{1, 3, 0})) << "finished by itself, never stopped";
    test.states->Detach();
    test.wizard->OnButton(3);
    QApplication::processEvents();
}

// Choose... on the service test's page takes a template through the file dialog: the page
// shows the chosen file's path.
TEST_F(ServiceTestDemoTest, ChooseShowsTheChosenTemplateOnThePage)
{
    const std::filesystem::path shipped = WriteTemplate();
    StartSystem();
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    CServiceTestWizard* wizard = Controller(0)->GetServiceTestWizard();
    CWizzardView* host = wizard->GetWizzardView();
    ASSERT_NE(host, nullptr);
    auto* page = dynamic_cast<CVXFormView*>(host->GetHostedView());
    ASSERT_NE(page, nullptr);
    auto* choose = qobject_cast<QAbstractButton*>(page->GetDlgItem(600));
    ASSERT_NE(choose, nullptr);
    const CFileSpec chosen(CStr::FromUtf8(shipped.string()));
    // The program's file dialog, answered with the template.
    port_sample_test::CFakeShell shell;
    shell.browseAnswer = {chosen};
    choose->click();
    QApplication::processEvents();
    ASSERT_NE(wizard->GetSamples()->GetSample(0).lock(), nullptr);
    EXPECT_EQ(platform::GetWindowText(page->GetDlgItem(750)).toStdString(), chosen.GetCompactPath(54).ToUtf8());
    EXPECT_TRUE(wizard->IsButtonEnabled(1));
    wizard->OnButton(3);
    QApplication::processEvents();
}

// Done closes the service test's window; the unit's command opens it again and a second run
// starts from it (on the template this time): the new window has a button bar of its own
// that outlives the old window's deferred deletion, and the run goes to its end.
TEST_F(ServiceTestDemoTest, ASecondRunAfterDoneStartsInTheReopenedWindow)
{
    SRunningTest test = StartDemoRun();
    ASSERT_TRUE(test.header && test.state);
    for (int waited = 0; waited < 600 && !test.state->IsRunEnded(); ++waited) Run(1);
    ASSERT_TRUE(test.state->IsRunEnded());
    test.states->Detach();
    test.wizard->OnButton(3);
    QApplication::processEvents();
    ASSERT_EQ(Controller(0)->GetFrame(), nullptr) << "Done closes the window";
    frame->OnCommand(4007, 0);
    QApplication::processEvents();
    // The closed window's deletion, deferred until now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CServiceTestController* controller = Controller(0);
    auto* window = dynamic_cast<CScrWindowFrame*>(controller->GetFrame());
    ASSERT_NE(window, nullptr);
    CServiceTestWizard* wizard = controller->GetServiceTestWizard();
    ASSERT_EQ(wizard->GetStateId(), CServiceTestWizard::kSelectState);
    ASSERT_NE(window->GetButtonView(), nullptr);
    EXPECT_EQ(window->GetButtonView(), wizard->GetButtonView());
    EXPECT_EQ(window->GetButtonView()->GetFrame(), window) << "the bar is the new window's";

    CServiceTestAnalysisState* state = RunOn(wizard, Folder(5) / demotemplate::kTemplateFileName);
    ASSERT_NE(state, nullptr) << "Next starts the second run";
    QWidget* bar = window->GetButtonView()->GetViewWindow();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->geometry().height(), 0);
    EXPECT_LE(bar->geometry().bottom(), window->height());
    for (int waited = 0; waited < 600 && !state->IsRunEnded(); ++waited) Run(1);
    ASSERT_TRUE(state->IsRunEnded());
    EXPECT_EQ(state->GetFile()->GetScrCollectedData()->GetTable(0).GetTotalRows(), 70u);
    wizard->OnButton(3);
    QApplication::processEvents();
    EXPECT_FALSE(loop.config->IsBusy());
}

}  // namespace VESTRA_TEST_FILE
