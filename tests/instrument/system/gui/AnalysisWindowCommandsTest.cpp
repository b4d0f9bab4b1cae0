// The commands of a running analysis window by keys, and the unit menu's analysis commands
// while a run goes on, offscreen in the real main frame over the simulated analyser: the
// header's operator commands have letters and take Tab with the focus shown, and the keyboard
// follows them as the run's state changes; the standard
// command with a run going on brings the run's window forward (or, answered No, opens a
// window for another port); a command greyed because another window holds the analyser
// says so.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/ControlInfo.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/wizard/WizzardButtonView.h"
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using analysis_demo_test::AnalysisDemoRunTest;

// What has the keyboard, for a failure's message.
std::string Describe(const QWidget* widget)
{
    return widget ? platform::GetWindowText(widget).toStdString() + " (" +
                        std::to_string(platform::ControlIdOf(widget)) + ")"
                  : std::string("nothing");
}

QWidget* PressTab(QWidget* from)
{
    QTest::keyClick(from, Qt::Key_Tab);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

}  // namespace

// During a run the header's four commands carry their letters and the tooltip tells them;
// Tab from the view list reaches each enabled one, and a focused one shows it.
TEST_F(AnalysisDemoRunTest, TheRunningWindowsCommandsHaveLettersAndTakeTab)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    Run(2);  // the analyser reports the port running
    CInstrumentSystemFrame* window = Standard()->GetPortController(0)->GetFrame();
    ASSERT_NE(window, nullptr);
    auto* header = dynamic_cast<CWizardHeader*>(window->GetViews().at(0));
    ASSERT_NE(header, nullptr);
    struct Command {
        int id;
        const char* caption;
        const char* tip;
        bool enabled;
    };
    const Command commands[] = {{CWizardHeader::kCommandButtonB, "Sus&pend", "Suspend (Alt+P)", true},
                                {CWizardHeader::kCommandButtonC, "Res&ume", "Resume (Alt+U)", false},
                                {CWizardHeader::kCommandButtonA, "Con&tinue", "Continue (Alt+T)", true},
                                {CWizardHeader::kCommandButtonCancel, "Cance&l", "Cancel (Alt+L)", true}};
    for (const Command& c : commands) {
        SCOPED_TRACE(c.caption);
        auto* button = qobject_cast<QAbstractButton*>(header->GetDlgItem(c.id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(platform::GetWindowText(button).toStdString(), c.caption);
        EXPECT_EQ(button->toolTip().toStdString(), c.tip);
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(button->isEnabled(), c.enabled);
    }
    // Tab from the view list goes through the enabled commands.
    QWidget* combo = header->GetDlgItem(CWizardHeaderViewBase::kViewCombo);
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    std::vector<QWidget*> round{QApplication::focusWidget()};
    for (int i = 0; i < 40 && round.back() != nullptr; ++i) {
        QWidget* next = PressTab(round.back());
        if (next == round.front())
            break;
        round.push_back(next);
    }
    for (const Command& c : commands) {
        if (!c.enabled)
            continue;
        QWidget* button = header->GetDlgItem(c.id);
        EXPECT_NE(std::find(round.begin(), round.end(), button), round.end()) << c.caption;
    }
}

// The keyboard follows the run's commands, which the header offers only once the analyser has
// reported the run: after Start it lands on Suspend as soon as Suspend is enabled, on Resume
// once the port is suspended, on Suspend again once it runs on, and on Next > when the run
// has ended (from the view list too, where the workspace leaves it as the commands go), and
// after Next > on the new choice's first control, each marked.
TEST_F(AnalysisDemoRunTest, TheKeyboardFollowsTheRunsCommandsFromStartToItsEnd)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    CInstrumentSystemFrame* window = Standard()->GetPortController(0)->GetFrame();
    ASSERT_NE(window, nullptr);
    auto* header = dynamic_cast<CWizardHeader*>(window->GetViews().at(0));
    ASSERT_NE(header, nullptr);
    QWidget* suspend = header->GetDlgItem(CWizardHeader::kCommandButtonB);
    QWidget* resume = header->GetDlgItem(CWizardHeader::kCommandButtonC);
    ASSERT_TRUE(suspend && resume);
    auto* state = dynamic_cast<CAnalysisState*>(wizard->GetState());
    ASSERT_NE(state, nullptr);
    auto waitFor = [&](QWidget* button) {
        for (int i = 0; i < 120 && !button->isEnabled(); ++i)
            Run(1);
        ASSERT_TRUE(button->isEnabled()) << Describe(button);
        QApplication::processEvents();
    };

    waitFor(suspend);
    EXPECT_EQ(QApplication::focusWidget(), suspend) << "after Start: " << Describe(QApplication::focusWidget());
    EXPECT_TRUE(suspend->window()->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus mark is drawn";

    wizard->GetSamples()->SetPortFlag(0, 1);  // as the confirmed question ticks port 1
    state->SuspendPorts();
    waitFor(resume);
    EXPECT_EQ(QApplication::focusWidget(), resume) << "suspended: " << Describe(QApplication::focusWidget());

    state->ResumePorts();
    waitFor(suspend);
    EXPECT_EQ(QApplication::focusWidget(), suspend) << "resumed: " << Describe(QApplication::focusWidget());

    // The run ends with the keyboard on the view list, where the workspace passes it on when
    // the commands it was on go with the run.
    header->GetDlgItem(CWizardHeaderViewBase::kViewCombo)->setFocus(Qt::TabFocusReason);
    state->CancelPorts();
    for (int i = 0; i < 60 && wizard->GetStateId() == CAnalysisWizard::kRunning; ++i)
        Run(1);
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
    QWidget* next = wizard->GetButtonView()->GetButton(1)->GetWindow();
    EXPECT_EQ(QApplication::focusWidget(), next) << "ended: " << Describe(QApplication::focusWidget());
    EXPECT_EQ(platform::GetWindowText(next).toStdString(), "&Next >");

    // Space on Next >: the new choice's page has the keyboard on its first control (the
    // chosen port), marked, not on the greyed Start that Next > became.
    QTest::keyClick(next, Qt::Key_Space);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kSelection);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isEnabled() && focus->isVisible()) << Describe(focus);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(focus) != nullptr) << "after Next >: " << Describe(focus);
    EXPECT_TRUE(focus->window()->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus mark is drawn";
}

// Another window in front when the analyser's report enables Suspend (the unit's log, opened
// right after Start) keeps the keyboard: the run's window does not come forward by itself.
TEST_F(AnalysisDemoRunTest, TheRunsReportLeavesTheKeyboardInTheWindowInFront)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    CInstrumentSystemFrame* window = Standard()->GetPortController(0)->GetFrame();
    ASSERT_NE(window, nullptr);
    frame->OnCommand(4004, 0);  // Unit 1 > Log
    QApplication::processEvents();
    QMdiSubWindow* log = frame->GetMdiArea()->activeSubWindow();
    ASSERT_NE(log, window->GetSubWindow());
    QWidget* inLog = QApplication::focusWidget();
    auto* header = dynamic_cast<CWizardHeader*>(window->GetViews().at(0));
    ASSERT_NE(header, nullptr);
    QWidget* suspend = header->GetDlgItem(CWizardHeader::kCommandButtonB);
    for (int i = 0; i < 20 && !suspend->isEnabled(); ++i)
        Run(1);
    ASSERT_TRUE(suspend->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), log);
    EXPECT_EQ(QApplication::focusWidget(), inLog) << Describe(QApplication::focusWidget());
}

// Unit 1 > Standard Analysis... with port 1's run going on asks whether its window is meant:
// Yes (the default) brings it forward and opens no second window; No opens the next free
// port's window for another analysis.
TEST_F(AnalysisDemoRunTest, TheStandardCommandDuringARunBringsTheRunsWindowForward)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    CInstrumentSystemFrame* running = Standard()->GetPortController(0)->GetFrame();
    ASSERT_NE(running, nullptr);
    // Another window in front: the unit's log.
    frame->OnCommand(4004, 0);
    QApplication::processEvents();
    ASSERT_NE(frame->GetMdiArea()->activeSubWindow(), running->GetSubWindow());

    shown->texts.clear();
    shown->answer = CLogMessage::Yes;
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    EXPECT_TRUE(shown->Showed("port 1")) << "the question names the running port";
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), running->GetSubWindow());
    EXPECT_EQ(Standard()->GetPortController(1)->GetFrame(), nullptr) << "no second window";

    shown->answer = CLogMessage::No;
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    ASSERT_NE(Standard()->GetPortController(1)->GetFrame(), nullptr);
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), Standard()->GetPortController(1)->GetFrame()->GetSubWindow());
}

// A run the analyser holds suspended is not said to run: the question says it is suspended.
TEST_F(AnalysisDemoRunTest, TheStandardCommandsQuestionSaysASuspendedRunIsSuspended)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    RunUntilPoints(wizard, 1);
    auto* run = dynamic_cast<CAnalysisState*>(wizard->GetState());
    ASSERT_NE(run, nullptr);
    wizard->GetSamples()->SetPortFlag(0, 1);
    run->SuspendPorts();
    for (int i = 0; i < 30 && wizard->GetSamples()->GetPortResult(0) != 2; ++i)
        Run(1);
    ASSERT_EQ(wizard->GetSamples()->GetPortResult(0), 2) << "the analyser holds the run";
    frame->OnCommand(4004, 0);
    QApplication::processEvents();

    shown->texts.clear();
    shown->answer = CLogMessage::Cancel;
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    // 39614 and 39610 with port 1.
    EXPECT_TRUE(shown->Showed("The analysis on port 1 is suspended. Bring its window forward?"));
    EXPECT_FALSE(shown->Showed("An analysis runs on port 1")) << "a suspended run said to run";
}

// Esc on that question (its Cancel) closes it and does nothing else: no window comes forward,
// none opens.
TEST_F(AnalysisDemoRunTest, EscOnTheStandardCommandsQuestionDoesNothingButCloseIt)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    CInstrumentSystemFrame* running = Standard()->GetPortController(0)->GetFrame();
    ASSERT_NE(running, nullptr);
    frame->OnCommand(4004, 0);
    QApplication::processEvents();
    QMdiSubWindow* log = frame->GetMdiArea()->activeSubWindow();
    ASSERT_NE(log, running->GetSubWindow());

    shown->texts.clear();
    shown->answer = CLogMessage::Cancel;
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    ASSERT_TRUE(shown->Showed("port 1")) << "the question is asked";
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), log) << "the window in front stays in front";
    for (int port = 1; port < 6; ++port)
        EXPECT_EQ(Standard()->GetPortController(port)->GetFrame(), nullptr) << "a window opened for port " << port + 1;
}

// With the run's window already in front the command asks nothing about it: bringing it
// forward is no choice, so the command opens the next free port's window for another run.
TEST_F(AnalysisDemoRunTest, TheStandardCommandWithTheRunsWindowInFrontAsksNothing)
{
    StartSystem();
    CAnalysisWizard* wizard = StartRun(WriteSample());
    ASSERT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning) << warnings;
    CInstrumentSystemFrame* running = Standard()->GetPortController(0)->GetFrame();
    ASSERT_NE(running, nullptr);
    frame->GetMdiArea()->setActiveSubWindow(running->GetSubWindow());
    QApplication::processEvents();
    ASSERT_EQ(frame->GetMdiArea()->activeSubWindow(), running->GetSubWindow());

    shown->texts.clear();
    shown->answer = CLogMessage::Yes;
    frame->OnCommand(4030, 0);
    QApplication::processEvents();
    EXPECT_FALSE(shown->Showed("port 1")) << "asked about the window in front";
    ASSERT_NE(Standard()->GetPortController(1)->GetFrame(), nullptr);
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), Standard()->GetPortController(1)->GetFrame()->GetSubWindow());
}

// A window of another kind holds the analyser (an ended krypton run's window stays open with
// the analyser held): the greyed analysis and evacuation commands name that window (the
// reason the unit menu shows on the item); once it lets go the reasons go.
TEST_F(AnalysisDemoRunTest, CommandsGreyedByAnotherWindowSayWhichHoldsTheAnalyser)
{
    loop.config->SetHas10Torr(true);
    StartSystem();
    auto controllerOf = [&](int id) -> CInstrumentControllerBase* {
        for (const auto& controller : system->GetControllers())
            if (controller->GetCommandId() == id)
                return controller.get();
        CInstrumentControllerBase* evacuation = system->GetEvacController();
        return evacuation && evacuation->GetCommandId() == id ? evacuation : nullptr;
    };
    loop.config->SetAnalysisWizardBusy(2);  // as the krypton window does
    for (int id : {4030, 4032, 4036}) {
        SCOPED_TRACE(id);
        CInstrumentControllerBase* controller = controllerOf(id);
        ASSERT_NE(controller, nullptr);
        controller->OnUpdateCommand(id);
        EXPECT_FALSE(controller->IsCommandEnabled());
        EXPECT_EQ(controller->GetCommandReason().ToUtf8(),
                  "The window \"Unit 1 - Krypton analysis\" holds the analyser until it is closed.");
    }
    // A unit without the 10-torr transducer: its command says so whatever holds the analyser.
    loop.config->SetHas10Torr(false);
    CInstrumentControllerBase* krypton = controllerOf(4031);
    ASSERT_NE(krypton, nullptr);
    krypton->OnUpdateCommand(4031);
    EXPECT_EQ(krypton->GetCommandReason().ToUtf8(), "Unit 1 has no 10-torr transducer.");
    loop.config->ClearAnalysisWizardBusy(2);
    for (int id : {4030, 4032, 4036}) {
        controllerOf(id)->OnUpdateCommand(id);
        EXPECT_TRUE(controllerOf(id)->IsCommandEnabled()) << id;
        EXPECT_TRUE(controllerOf(id)->GetCommandReason().IsEmpty()) << id;
    }
}

}  // namespace VESTRA_TEST_FILE
