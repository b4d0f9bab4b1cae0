// The commands of a running analysis window by keys, and the unit menu's analysis commands
// while a run goes on, offscreen in the real main frame over the simulated analyser: the
// header's operator commands have letters and take Tab with the focus shown; the standard
// command with a run going on brings the run's window forward (or, answered No, opens a
// window for another port); a command greyed because another window holds the analyser
// says so.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/log/LogMessage.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/WindowText.h"
#include "tests/instrument/system/gui/AnalysisDemoRunFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using analysis_demo_test::AnalysisDemoRunTest;

QAction* MenuAction(CMainFrameBase& frame, unsigned id)
{
    return platform::FindMenuAction(frame.GetMainMenu().GetMenuBar(), id);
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

// A window of another kind holds the analyser (an ended krypton run's window stays open with
// the analyser held): the greyed analysis and evacuation commands name that window in their
// tooltip and status tip; once it lets go the reasons go.
TEST_F(AnalysisDemoRunTest, CommandsGreyedByAnotherWindowSayWhichHoldsTheAnalyser)
{
    loop.config->SetHas10Torr(true);
    StartSystem();
    loop.config->SetAnalysisWizardBusy(2);  // as the krypton window does
    frame->GetMainMenu().FireMenuUpdate(nullptr);
    const std::string why = "\"Unit 1 - Krypton analysis\"";
    for (unsigned id : {4030u, 4032u, 4036u}) {
        SCOPED_TRACE(id);
        QAction* action = MenuAction(*frame, id);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        EXPECT_NE(action->statusTip().toStdString().find(why), std::string::npos) << action->statusTip().toStdString();
        EXPECT_EQ(action->toolTip(), action->statusTip());
        ASSERT_NE(qobject_cast<QMenu*>(action->parent()), nullptr);
        EXPECT_TRUE(qobject_cast<QMenu*>(action->parent())->toolTipsVisible());
    }
    // The unit has no low-pressure transducer: its command says so whatever holds the analyser.
    EXPECT_EQ(MenuAction(*frame, 4033)->statusTip().toStdString(), "Unit 1 has no low-pressure transducer.");
    loop.config->ClearAnalysisWizardBusy(2);
    frame->GetMainMenu().FireMenuUpdate(nullptr);
    for (unsigned id : {4030u, 4032u, 4036u}) {
        QAction* action = MenuAction(*frame, id);
        EXPECT_TRUE(action->isEnabled()) << id;
        EXPECT_TRUE(action->statusTip().isEmpty()) << id;
    }
}

}  // namespace VESTRA_TEST_FILE
