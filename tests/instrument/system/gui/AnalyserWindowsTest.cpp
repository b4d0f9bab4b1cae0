// The analyser's unit windows on a real main frame over the simulated analyser: the
// system's controllers in their order with their commands, the commands of the unit's
// submenu opening the windows with their views, a window closed by the user coming back on
// its command, the windows going with their system, a window open at the end opening again
// at the next start, and the windows' sizes from the dialog font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <tuple>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/files/FileSpecPath.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/system/gui/AnalyserWindows.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "instrument/channels/CommManual.h"
#include "instrument/unit/Instrument.h"
#include "logs/gui/InstLogView.h"
#include "resources/ResourceModule.h"
#include "logs/gui/InstLogViewFactory.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisFrame.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/degas/gui/DegasSystem.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "operation/manual/gui/AllReadingsView48xx.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/gui/DiagView4810.h"
#include "operation/manual/gui/MCCtrlBorderText.h"
#include "operation/manual/gui/MCCtrlServoValve48.h"
#include "operation/manual/gui/MCCtrlValve.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "operation/manual/gui/ManualControlViewDegas.h"
#include "platform/PrivateProfile.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"
#include "ui/wizard/WizzardButtonView.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/instrument/system/gui/WizardWindowKeys.h"
#include "tests/support/ModalSteps.h"
#include "ui/runonce/RunOnceScope.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "ui/frames/DialogFonts.h"

namespace VESTRA_TEST_FILE {

namespace {

class AnalyserWindowsTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    AnalyserWindowsTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
    }
    ~AnalyserWindowsTest() override
    {
        delete system;
        unitframe_test::ReleaseFrameForUnits();
    }

    // A unit's system set up with the instrument over the simulated analyser, which reports
    // degas ports unless told otherwise (this model's analyser reports none).
    void StartSystem(bool degasPorts = true)
    {
        loop.config->SetHasDegasPorts(degasPorts);
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        QApplication::processEvents();
    }
    void EndSystem()
    {
        delete system;
        system = nullptr;
        QApplication::processEvents();
    }
    CInstrumentControllerBase* Controller(std::size_t index) const { return system->GetControllers().at(index).get(); }
    CInstrumentSimpleFrame* Frame(std::size_t index) const
    {
        return dynamic_cast<CInstrumentSimpleFrame*>(Controller(index)->GetFrame());
    }

    demotest::UnitLoop loop{1, true};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CInstrumentSystem4810* system = nullptr;
};

// The order the system keeps its windows in (the demo analyser reports degas ports and
// has no 10-torr or low-pressure transducer: no krypton or micropore window).
enum : std::size_t {
    kInstrument,
    kStatus,
    kLog,
    kDegasStatus,
    kDegasInstrument,
    kAllReadings,
    kDiag,
    kUserDiag,
    kServiceTest,
    kDegasServiceTest,
    kSchedDiag,
    kCalAnalZero,
    kCalAnalMatch,
    kCalAnalServo,
    kCalDegZero,
    kCalDegServo,
    kStandardAnalysis,
    kHighAnalysis
};

TEST_F(AnalyserWindowsTest, TheSystemKeepsItsWindowsInOrderWithTheirCommands)
{
    StartSystem();
    const std::vector<std::pair<std::string, int>> expected = {
        {"InstrumentWindow", 4001}, {"StatusWindow", 4002}, {"LogWindow", 4004}, {"DegasStatusWindow", 4039},
        {"DegasInstrumentWindow", 4038}, {"AllReadingsWindow", 4015}, {"DiagViewWindow", 4062},
        {"ServiceTestUserDiag", 4012}, {"ServiceTestAnalysis", 4007}, {"ServiceTestDegas", 4013},
        {"ServiceTestUserSchedDiag", 4000 + 0xFFFF},  // no command of its own
        {"CalAnalZeroWindow", 4045}, {"CalAnalMatchWindow", 4049}, {"CalAnalServoWindow", 4050},
        {"CalDegZeroWindow", 4054}, {"CalDegServoWindow", 4056},
        {"StandardAnalysisWindow", 4030}, {"HighAnalysisWindow", 4032}};
    ASSERT_EQ(system->GetControllers().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Controller(i)->GetCommandId(), expected[i].second) << expected[i].first;
        EXPECT_FALSE(Controller(i)->IsSimple()) << expected[i].first;
        EXPECT_EQ(Controller(i)->GetPlacement().GetKey(), CStr::FromUtf8(expected[i].first));
    }
    EXPECT_EQ(system->GetLastController(), Controller(kHighAnalysis));
}

// The calibrations are not installed yet: their items are grayed and each command says so.
TEST_F(AnalyserWindowsTest, TheCalibrationCommandsAnswerNotInstalled)
{
    StartSystem();
    for (unsigned command : {4045u, 4049u, 4050u, 4054u, 4056u}) {
        CStr shown;
        testgui::ModalSteps answer([&](QWidget* dialog) {
            auto* edit = dialog->findChild<QPlainTextEdit*>();
            if (edit) shown = CStr::FromUtf8(edit->toPlainText().toStdString());
            dialog->close();
        });
        frame->OnCommand(command, 0);
        QApplication::processEvents();
        EXPECT_EQ(shown, CStr(30083u)) << command;
    }
    for (std::size_t i = kCalAnalZero; i <= kCalDegServo; ++i) {
        EXPECT_FALSE(Controller(i)->IsCommandEnabled()) << i;
        EXPECT_EQ(Controller(i)->GetFrame(), nullptr) << i;
    }
}

TEST_F(AnalyserWindowsTest, TheUnitsCommandsOpenTheWindowsWithTheirViews)
{
    StartSystem();
    // The instrument and status windows are open at the first start; the others are not.
    EXPECT_NE(Controller(kInstrument)->GetFrame(), nullptr);
    EXPECT_NE(Controller(kStatus)->GetFrame(), nullptr);
    EXPECT_EQ(Controller(kLog)->GetFrame(), nullptr);
    EXPECT_EQ(Controller(kAllReadings)->GetFrame(), nullptr);

    for (unsigned command : {4002u, 4004u, 4015u}) frame->OnCommand(command, 0);
    QApplication::processEvents();

    ASSERT_NE(Frame(kStatus), nullptr);
    auto* status = dynamic_cast<CFullStatusView*>(Frame(kStatus)->GetMainView());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->CountShownPorts(), 6);
    EXPECT_NE(dynamic_cast<CLastPointStatusView*>(Frame(kStatus)->GetBottomView()), nullptr);
    ASSERT_NE(Frame(kLog), nullptr);
    EXPECT_NE(dynamic_cast<CInstLogView*>(Frame(kLog)->GetMainView()), nullptr);
    ASSERT_NE(Frame(kAllReadings), nullptr);
    EXPECT_NE(dynamic_cast<CAllReadingsView48xx*>(Frame(kAllReadings)->GetMainView()), nullptr);
    // The instrument windows show the manifolds' schematics.
    EXPECT_NE(dynamic_cast<CManualControlView4810*>(Frame(kInstrument)->GetMainView()), nullptr);
    ASSERT_NE(Frame(kDegasInstrument), nullptr);
    EXPECT_NE(dynamic_cast<CManualControlViewDegas*>(Frame(kDegasInstrument)->GetMainView()), nullptr);

    // The readings follow the simulated analyser: the servo's target becomes the manifold's
    // pressure.
    system->GetInstrument()->GetManual()->SetServo(true, 0, 50);
    loop.Run(2000);
    auto* readings = dynamic_cast<CAllReadingsView48xx*>(Frame(kAllReadings)->GetMainView());
    auto* manifold = qobject_cast<QLabel*>(readings->GetDlgItem(15218));
    ASSERT_NE(manifold, nullptr);
    EXPECT_EQ(manifold->text().toStdString(), "50.00");
}

// The degas manifold's window has its item in each unit's menu, beside the degas status,
// and the item opens the window again once it is closed.
TEST_F(AnalyserWindowsTest, TheDegasInstrumentItemOpensTheDegasManifoldsWindow)
{
    for (const auto& [menuId, status, instrument] : {std::tuple{1020u, 4039u, 4038u}, std::tuple{1021u, 4139u, 4138u}}) {
        const res::MenuResource* menu = res::FindMenu(menuId);
        ASSERT_NE(menu, nullptr);
        std::vector<unsigned> commands;
        for (const res::MenuItem& item : menu->items)
            commands.push_back(item.command);
        const auto at = std::find(commands.begin(), commands.end(), status);
        ASSERT_NE(at, commands.end());
        ASSERT_NE(at + 1, commands.end());
        EXPECT_EQ(*(at + 1), instrument);
    }

    StartSystem();
    ASSERT_NE(Frame(kDegasInstrument), nullptr);
    Frame(kDegasInstrument)->GetSubWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(Controller(kDegasInstrument)->GetFrame(), nullptr);
    frame->OnCommand(4038u, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kDegasInstrument), nullptr);
    EXPECT_NE(dynamic_cast<CManualControlViewDegas*>(Frame(kDegasInstrument)->GetMainView()), nullptr);
}

// Nothing runs on a unit just started: its status window reads "Idle" on every port, with
// no point count, pressures, quantity, Po or time, until the simulated analyser runs one.
TEST_F(AnalyserWindowsTest, AJustStartedUnitsStatusReadsIdleOnEveryPort)
{
    StartSystem();
    loop.Run(3000);
    QApplication::processEvents();
    ASSERT_NE(Frame(kStatus), nullptr);
    auto* status = dynamic_cast<CFullStatusView*>(Frame(kStatus)->GetMainView());
    ASSERT_NE(status, nullptr);
    for (int port = 0; port < 6; ++port) {
        SCOPED_TRACE(port);
        const auto* data = status->GetPortData(port);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->phaseText.ToUtf8(), "Idle");
        EXPECT_EQ(data->phase, 0);
        EXPECT_EQ(data->percentage, 0);
        for (const CStr* shown : {&data->pointText, &data->pressureText, &data->relativePressureText,
                                  &data->quantityText, &data->poText, &data->timeText, &data->message})
            EXPECT_EQ(shown->ToUtf8(), "");
    }
}

TEST_F(AnalyserWindowsTest, DiagnosticsShowTheUnitsDiagnosticDataAtThePanelsSize)
{
    StartSystem();
    // The system makes the data with the instrument and hands it over for the analysis.
    const auto data = system->GetDiagData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsReady());
    EXPECT_EQ(system->GetInstrument()->GetDiagData(), std::static_pointer_cast<CInstrumentDiagData>(data));

    frame->OnCommand(4062, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kDiag), nullptr);
    auto* view = dynamic_cast<CDiagView4810*>(Frame(kDiag)->GetMainView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Frame(kDiag)->GetPreferredClientWidth(), CDiagView4810::GetPreferredWidth());
    EXPECT_EQ(Frame(kDiag)->GetPreferredClientHeight(), CDiagView4810::GetPreferredHeight());
    EXPECT_EQ(view->LayoutCards().size(), 4u);
}

// Manual control over the instrument window: a double-click on a valve opens it on the
// simulated analyser, which the next readings show; the servo dosing at 50 shows as the
// manifold's pressure; with manual control off a double-click only moves the focus.
TEST_F(AnalyserWindowsTest, TheInstrumentWindowWorksTheSimulatedAnalyser)
{
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), 34);  // mmHg
    // The demo analyser's transducers, as its start-up reports them.
    loop.config->SetHas10Torr(true);
    loop.config->SetHas1Torr(true);
    StartSystem();
    system->ToggleManualControl();  // manual control on
    frame->OnCommand(4001, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kInstrument), nullptr);
    auto* view = dynamic_cast<CManualControlView4810*>(Frame(kInstrument)->GetMainView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CManualControlView4810::VariantFor(*system->GetConfig4810()), 'A');
    EXPECT_EQ(view->GetControlCount(), 361);
    EXPECT_TRUE(view->AreControlsEnabled());

    CMCCtrlValve* valve7 = view->FindValve(7);
    ASSERT_NE(valve7, nullptr);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, valve7->GetRect().center());
    EXPECT_EQ(valve7->GetState(), 0);  // not before the readings
    loop.Run(2000);
    EXPECT_EQ(valve7->GetState(), 1);
    EXPECT_EQ(view->grab().toImage().pixelColor(valve7->GetPosition() + QPoint(12, 9)), QColor(0, 0xC0, 0));

    view->FindServo()->SetTarget(0, 50.0);
    loop.Run(2000);
    EXPECT_EQ(view->FindBox('X', 2)->GetText().ToUtf8().substr(0, 10), "50.00 mmHg");
    EXPECT_EQ(view->FindServo()->GetState(), CMCCtrlStdServoValve::kDosing);
    EXPECT_EQ(view->FindServo()->GetTargetText().ToUtf8().substr(0, 9), "50.0 mmHg");

    system->ToggleManualControl();  // manual control off
    EXPECT_FALSE(view->AreControlsEnabled());
    CMCCtrlValve* valve3 = view->FindValve(3);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, valve3->GetRect().center());
    loop.Run(2000);
    EXPECT_EQ(view->GetFocusIndex(), view->IndexOf(valve3));
    EXPECT_EQ(valve3->GetState(), 0);
}

TEST_F(AnalyserWindowsTest, AClosedWindowsControllerStaysAndTheWindowsGoWithTheirSystem)
{
    StartSystem();
    frame->OnCommand(4015, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kAllReadings), nullptr);
    Frame(kAllReadings)->GetSubWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(Controller(kAllReadings)->GetFrame(), nullptr);
    ASSERT_EQ(system->GetControllers().size(), kHighAnalysis + 1);
    frame->OnCommand(4015, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kAllReadings), nullptr);

    // The views observe the instrument's channels: they are gone with the system at once,
    // before the instrument.
    QPointer<QWidget> readings = Frame(kAllReadings)->GetMainView();
    QPointer<QWidget> status = Frame(kStatus)->GetMainView();
    QPointer<QWidget> lastPoint = Frame(kStatus)->GetBottomView();
    std::weak_ptr<CInstrumentControllerBase> controller = system->GetControllers()[kAllReadings];
    delete system;
    system = nullptr;
    EXPECT_TRUE(readings.isNull());
    EXPECT_TRUE(status.isNull());
    EXPECT_TRUE(lastPoint.isNull());
    EXPECT_TRUE(controller.expired());
    // Their commands left with them.
    frame->OnCommand(4015, 0);
    QApplication::processEvents();
    for (QMdiSubWindow* window : frame->findChildren<QMdiSubWindow*>()) EXPECT_FALSE(window->isVisible());
}

TEST_F(AnalyserWindowsTest, AWindowOpenAtTheEndOpensAtTheNextStartAndOneClosedDoesNot)
{
    StartSystem();
    frame->OnCommand(4015, 0);
    frame->OnCommand(4004, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kLog), nullptr);
    Frame(kStatus)->GetSubWindow()->close();
    QApplication::processEvents();
    EndSystem();

    StartSystem();
    EXPECT_NE(Controller(kAllReadings)->GetFrame(), nullptr);
    EXPECT_NE(Controller(kLog)->GetFrame(), nullptr);
    EXPECT_EQ(Controller(kStatus)->GetFrame(), nullptr);
    EXPECT_NE(Controller(kInstrument)->GetFrame(), nullptr);
}

// A unit's window opened while the user works maximised opens maximised in front, as the
// workspace is (shown normal, it took every window out of that state and kept a bare title
// bar as its place); the place it stores is whole, and so is the window restored. Opened into a
// workspace that is not maximised, it opens whole.
TEST_F(AnalyserWindowsTest, AUnitsWindowOpensInTheWorkspacesState)
{
    // As this model's analyser: no degas ports, so no degas windows.
    StartSystem(false);
    const auto controllerOf = [this](unsigned command) -> CInstrumentControllerBase* {
        for (const auto& controller : system->GetControllers())
            if (controller->GetCommandId() == static_cast<int>(command)) return controller.get();
        return nullptr;
    };
    const auto windowOf = [&](unsigned command) -> QMdiSubWindow* {
        CInstrumentControllerBase* controller = controllerOf(command);
        return controller && controller->GetFrame() ? controller->GetFrame()->GetSubWindow() : nullptr;
    };
    QMdiSubWindow* status = windowOf(4002);
    ASSERT_NE(status, nullptr);
    frame->GetMdiArea()->setActiveSubWindow(status);
    status->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(status->isMaximized());

    // All Readings, Log, Diagnostics.
    for (const unsigned command : {4015u, 4004u, 4062u}) {
        SCOPED_TRACE(command);
        frame->OnCommand(command, 0);
        QApplication::processEvents();
        QMdiSubWindow* window = windowOf(command);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(frame->GetMdiArea()->currentSubWindow(), window);
        const SWindowPlacement& stored = controllerOf(command)->GetPlacement().GetPlacement();
        EXPECT_EQ(stored.showCmd, SWindowPlacement::SW_SHOWMAXIMIZED);
        EXPECT_GE(stored.right - stored.left, 200) << "stored as a strip";
        EXPECT_GE(stored.bottom - stored.top, 100) << "stored as a bare title bar";
        // Restored (by its button, or the workspace leaving the maximised state), it is whole at
        // its preferred size as far as the workspace has room: it once came back as a bare title
        // bar, the size it had when the workspace showed it maximised before it was placed.
        window->showNormal();
        QApplication::processEvents();
        EXPECT_FALSE(window->isMaximized());
        const CInstrumentSystemFrame* opened = controllerOf(command)->GetFrame();
        const QMargins border = window->contentsMargins();
        const QSize room = frame->GetMdiArea()->viewport()->size() -
                           QSize(border.left() + border.right(), border.top() + border.bottom());
        EXPECT_EQ(opened->size(),
                  QSize(opened->GetPreferredClientWidth(), opened->GetPreferredClientHeight()).boundedTo(room));
        window->showMaximized();
        QApplication::processEvents();
    }

    // Each closed maximised, then opened into a workspace that is not: each opens whole and
    // normal, and leaves every other window as it was (shown as stored, it took every window
    // into the maximised state).
    for (const unsigned command : {4015u, 4004u, 4062u}) {
        windowOf(command)->close();
        QApplication::processEvents();
        ASSERT_EQ(windowOf(command), nullptr);
    }
    for (QMdiSubWindow* window : frame->GetMdiArea()->subWindowList()) window->showNormal();
    QApplication::processEvents();
    for (const unsigned command : {4015u, 4004u, 4062u}) {
        SCOPED_TRACE(command);
        frame->OnCommand(command, 0);
        QApplication::processEvents();
        QMdiSubWindow* opened = windowOf(command);
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(opened->isMaximized());
        EXPECT_GE(opened->widget()->width(), 200);
        EXPECT_GE(opened->widget()->height(), 100);
        for (QMdiSubWindow* window : frame->GetMdiArea()->subWindowList())
            EXPECT_FALSE(window->isMaximized()) << window->windowTitle().toStdString();
    }
}

// The unit's window in front at the end is in front again after the next start, though the
// start opens the unit's windows one after another.
TEST_F(AnalyserWindowsTest, TheUnitsWindowInFrontAtTheEndIsInFrontAfterTheStart)
{
    StartSystem();
    frame->OnCommand(4015, 0);
    frame->OnCommand(4004, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kStatus), nullptr);
    frame->GetMdiArea()->setActiveSubWindow(Frame(kStatus)->GetSubWindow());
    QApplication::processEvents();
    EndSystem();

    StartSystem();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_NE(Frame(kStatus), nullptr);
    ASSERT_NE(Frame(kLog), nullptr);
    EXPECT_EQ(frame->GetMdiArea()->currentSubWindow(), Frame(kStatus)->GetSubWindow());
}

// A place stored as a bare title bar (as the fault above stored it) is none: the window
// opens at its preferred size and stores that.
TEST_F(AnalyserWindowsTest, APlaceStoredAsABareTitleBarGivesThePreferredSize)
{
    StartSystem();
    frame->OnCommand(4015, 0);
    QApplication::processEvents();
    ASSERT_NE(Frame(kAllReadings), nullptr);
    const QSize preferred = Frame(kAllReadings)->size();
    EndSystem();
    // Where the controller keeps its placement: the program file with the extension "INI".
    CFileSpec ini = loop.config->GetProgramFile();
    ini.SetExtension(CStr(u"INI"));
    ASSERT_TRUE(platform::WritePrivateProfileString(loop.config->GetSectionName().Text(), u"AllReadingsWindow",
                                                    std::u16string_view(u"1 0 1 -1 -1 -1 -1 904 0 1024 28"),
                                                    FileSystemPath(ini)));
    StartSystem();
    ASSERT_NE(Frame(kAllReadings), nullptr);
    EXPECT_EQ(Frame(kAllReadings)->size(), preferred);
    const SWindowPlacement& stored = Controller(kAllReadings)->GetPlacement().GetPlacement();
    EXPECT_GE(stored.bottom - stored.top, preferred.height());
}

TEST(AnalyserWindowSizesTest, TheWindowsTakeTheirSizesFromTheFontUnits)
{
    const struct {
        SAnalyserWindowUnits units;
        int ports;
        int instrumentWidth, instrumentHeight, statusWidth, statusHeight;
    } cases[] = {
        {{20, 13}, 6, 825, 1677, 960, 1690},
        {{7, 16}, 1, 288, 2064, 56, 2080},   // 165 * 7 / 4 = 288.75, cut
        {{7, 16}, 0, 288, 2064, 56, 2080},   // no ports count as one
        {{9, 15}, 3, 371, 1935, 216, 1950},  // 1485 / 4 = 371.25
    };
    for (const auto& c : cases) {
        const SAnalyserWindowSizes sizes = AnalyserWindowSizes(c.units, c.ports);
        EXPECT_EQ(sizes.instrumentWidth, c.instrumentWidth) << c.ports;
        EXPECT_EQ(sizes.instrumentHeight, c.instrumentHeight) << c.ports;
        EXPECT_EQ(sizes.statusWidth, c.statusWidth) << c.ports;
        EXPECT_EQ(sizes.statusHeight, c.statusHeight) << c.ports;
    }
    // The last-point lines of six ports: a header and six rows of the view's line height.
    EXPECT_EQ(AnalyserWindowSizes({20, 13}, 6).lastPointHeight, 7 * CGasAdsStatusView::LineHeight() + 10);
    EXPECT_EQ(AnalyserWindowSizes({20, 13}, 6).allReadingsWidth, CAllReadingsView48xx::DefaultWidth());

    // The units are the dialog font's: the two character widths added, and the line height.
    const SDialogTextMetrics& font = GetCurrentDialogFontInfo();
    EXPECT_EQ(GetAnalyserWindowUnits().charWidth, font.averageCharWidth + font.maxCharWidth);
    EXPECT_EQ(GetAnalyserWindowUnits().lineHeight, font.height + font.externalLeading);
}

TEST_F(AnalyserWindowsTest, WithDegasPortsTheUnitHasItsDegasSystemAndAStatusWindowWithoutView)
{
    // The windows' order, the degas status window among them, is the first test's.
    StartSystem();
    EXPECT_NE(dynamic_cast<CDegasSystem*>(system->GetDegasSystem()), nullptr);
    // The status window opens at the first start, without a view.
    ASSERT_NE(Frame(kDegasStatus), nullptr);
    EXPECT_EQ(Frame(kDegasStatus)->GetMainView(), nullptr);
    EXPECT_EQ(MakeDegasStatusView(system, Frame(kDegasStatus)), nullptr);
    EndSystem();
}

TEST_F(AnalyserWindowsTest, WithoutDegasPortsThereIsNoDegasSide)
{
    StartSystem(false);
    EXPECT_EQ(system->GetDegasSystem(), nullptr);
    for (const auto& controller : system->GetControllers())
        EXPECT_NE(controller->GetCommandId(), 4039);
}

TEST_F(AnalyserWindowsTest, WithDegasPortsTheEvacuationCommandRunsOnTheSimulatedAnalyser)
{
    StartSystem();
    CInstrumentControllerBase* degasStatus = Controller(kDegasStatus);
    ASSERT_NE(Frame(kDegasStatus), nullptr);
    Frame(kDegasStatus)->GetSubWindow()->close();
    QApplication::processEvents();
    ASSERT_EQ(degasStatus->GetFrame(), nullptr);

    // Port 1 evacuated from the unit's command.
    testgui::RunWhileModal(
        [&] {
            frame->OnCommand(4037, 0);
            QApplication::processEvents();
            return 0;
        },
        [](QWidget* dialog) {
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(button) == 109)
                    button->click();
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(button) == 1)
                    button->click();
        });
    QApplication::processEvents();
    EXPECT_TRUE(loop.config->IsDegasPortInUse(0));
    EXPECT_TRUE(IsInRunOnceScope());
    // The command shows the degas status window again.
    EXPECT_NE(degasStatus->GetFrame(), nullptr);

    // The simulated evacuation runs for a while, then ends; acknowledged, the port goes
    // idle and is free.
    loop.Run(2000);
    EXPECT_TRUE(loop.config->IsDegasPortInUse(0));
    for (int tick = 0; tick < 600 && loop.config->IsDegasPortInUse(0); ++tick)
        loop.Run(100);
    EXPECT_FALSE(loop.config->IsDegasPortInUse(0));
    EXPECT_FALSE(IsInRunOnceScope());
    EndSystem();
}

}  // namespace

TEST_F(AnalyserWindowsTest, TheStandardAnalysisCommandOpensTheFirstPortsWindowInItsSelection)
{
    StartSystem();
    auto* standard = dynamic_cast<CStandardAnalysisController*>(Controller(kStandardAnalysis));
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(standard->GetPortController(0), nullptr);
    EXPECT_EQ(standard->GetPortController(0)->GetFrame(), nullptr);
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    CAnalysisController* port0 = standard->GetPortController(0);
    ASSERT_NE(port0->GetFrame(), nullptr);
    EXPECT_NE(dynamic_cast<CAnalysisFrame*>(port0->GetFrame()), nullptr);
    EXPECT_EQ(port0->GetAnalysisWizard()->GetStateId(), CAnalysisWizard::kSelection);
    // The second choice shows the same window: port 1 stays closed.
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    EXPECT_EQ(standard->GetPortController(1)->GetFrame(), nullptr);
    // The high window's command opens its own window in its selection.
    frame->OnCommand(4032, 0);
    QApplication::processEvents();
    auto* high = dynamic_cast<CAnalysisController*>(Controller(kHighAnalysis));
    ASSERT_NE(high, nullptr);
    ASSERT_NE(high->GetFrame(), nullptr);
    EXPECT_EQ(high->GetAnalysisWizard()->GetStateId(), CAnalysisWizard::kSelection);
}

}  // namespace VESTRA_TEST_FILE

namespace VESTRA_TEST_FILE {

// A unit window with a wizard, opened by its command of the unit's submenu: the analysis
// windows (standard, high, krypton with the 10-torr transducer) and the port evacuation; the
// service tests have theirs with the service-test programs.
struct SWizardWindow {
    const char* name;
    unsigned int command;
};
const SWizardWindow kWizardWindows[] = {
    {"Standard Analysis", 4030}, {"High Analysis", 4032}, {"Krypton Analysis", 4031},
    {"Evacuate Port", 4036},
};

CInstrumentSystemFrame* OpenWizardWindow(CMainFrameBase& frame, unsigned int command)
{
    frame.OnCommand(command, 0);
    QApplication::processEvents();
    QMdiSubWindow* sub = frame.GetMdiArea()->activeSubWindow();
    return sub != nullptr ? dynamic_cast<CInstrumentSystemFrame*>(sub->widget()) : nullptr;
}

// Every wizard window opens with the keyboard on its page's first control, not on the
// button bar that its wizard made first; Tab goes round every control of the page, the bar
// and the header, Shift+Tab the same round back.
TEST_F(AnalyserWindowsTest, EveryWizardWindowOpensOnItsPageAndTabGoesRoundItsControls)
{
    loop.config->SetHas10Torr(true);
    StartSystem();
    for (const SWizardWindow& kind : kWizardWindows) {
        SCOPED_TRACE(kind.name);
        CInstrumentSystemFrame* window = OpenWizardWindow(*frame, kind.command);
        ASSERT_NE(window, nullptr);
        wizardkeys_test::ExpectOnThePagesFirstControl(*window);
        wizardkeys_test::ExpectTabGoesRoundEveryControl(*window);
        window->GetSubWindow()->close();
        QApplication::processEvents();
    }
}

// In a maximised workspace another unit window opens over the analysis window and closes
// again: the keyboard is back on the control of the page the user left it on.
TEST_F(AnalyserWindowsTest, AWindowOpenedOverTheAnalysisWindowHandsItsKeyboardBack)
{
    StartSystem();
    CInstrumentSystemFrame* window = OpenWizardWindow(*frame, 4030);
    ASSERT_NE(window, nullptr);
    window->GetSubWindow()->showMaximized();
    QApplication::processEvents();
    QAbstractButton* left = nullptr;
    for (QAbstractButton* button : window->GetViews().at(1)->GetViewWindow()->findChildren<QAbstractButton*>())
        if (button->text() == "New" && button->isVisible() && button->isEnabled()) {
            left = button;
            break;
        }
    ASSERT_NE(left, nullptr);
    left->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), left);

    frame->OnCommand(4004, 0);  // Unit 1 > Log
    QApplication::processEvents();
    QMdiSubWindow* log = frame->GetMdiArea()->activeSubWindow();
    ASSERT_NE(log, window->GetSubWindow());
    log->close();
    QApplication::processEvents();
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), window->GetSubWindow());
    EXPECT_EQ(QApplication::focusWidget(), left)
        << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->property("text").toString()) : "none");
}

// Esc in a wizard window of the unit is its Cancel, wherever the keyboard is on its page: the
// window closes as by Cancel.
TEST_F(AnalyserWindowsTest, EscInAWizardWindowIsItsCancel)
{
    loop.config->SetHas10Torr(true);
    StartSystem();
    for (const SWizardWindow& kind : kWizardWindows) {
        SCOPED_TRACE(kind.name);
        CInstrumentSystemFrame* window = OpenWizardWindow(*frame, kind.command);
        ASSERT_NE(window, nullptr);
        QPointer<QMdiSubWindow> sub = window->GetSubWindow();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(sub->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(sub.isNull() || !sub->isVisible());
    }
}

}  // namespace VESTRA_TEST_FILE
