// The configure-and-monitor wizard over a test unit: opening, starting, the script's ends,
// cancelling with and without confirmation, the stored record and a restart.
#include "tests/scripts/confmon/gui/ConfMonFixture.h"

#include "scripts/confmon/gui/CalibConfirmCancel.h"
#include "scripts/confmon/gui/WizConfMonFrame.h"
#include "ui/dialogs/VXFormDialog.h"

namespace confmon_test {
namespace VESTRA_TEST_FILE {

namespace {

// Opening by command alone marks the unit busy and stores Record(1); closing from set-up undoes
// both and stores Record(0). Start is not pressed here, so no script command may go out in
// between.
TEST_F(ConfMonTest, TheCommandOpensTheSetUpStateAndTheUnitIsBusyWhileOpen)
{
    Make();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(controller->GetCommandId(), static_cast<int>(kCommandId));
    frame->OnCommand(kCommandId, 0);
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kSetup);
    EXPECT_EQ(Wizard().GetButtonText(0), CStr(u"&Start"));
    EXPECT_EQ(Wizard().GetButtonText(3), CStr(u"&Cancel"));
    EXPECT_TRUE(Wizard().IsButtonEnabled(0));
    EXPECT_FALSE(Wizard().IsButtonVisible(1));
    EXPECT_FALSE(Wizard().IsButtonVisible(2));
    EXPECT_TRUE(unit->IsBusy());
    EXPECT_EQ(StoredBlock(), Record(1));

    // Cancel in set-up closes the window and frees the unit.
    Wizard().OnButton3();
    // The queued Qt events are run before the checks, so that any deferred part of the close is
    // done by the time the window and the busy mark are looked at.
    QApplication::processEvents();
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(unit->IsBusy());
    EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kIdle);
    EXPECT_EQ(StoredBlock(), Record(0));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfMonTest, TheCommandIsGrayedOnlyWhileIdleAndUnavailable)
{
    Make();
    type->available = false;
    controller->OnUpdateCommand(controller->GetCommandId());
    EXPECT_FALSE(controller->IsCommandEnabled());
    // The command is called directly, past its grayed state, so opening must make its own check of
    // availability and tell the operator why nothing opened.
    frame->OnCommand(kCommandId, 0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(shown->Showed("not available"));
    type->available = true;
    frame->OnCommand(kCommandId, 0);
    ASSERT_TRUE(WindowOpen());
    type->available = false;  // an open job keeps its command
    controller->OnUpdateCommand(controller->GetCommandId());
    EXPECT_TRUE(controller->IsCommandEnabled());
}

// Walks one run through script states 1, 3, 4 and 0 for both values of closeOnRunEnd. States 3 and
// 4 are each acknowledged with a 10, and state 0 ends the run; the kind decides only whether the
// window then goes by itself or waits for Close.
TEST_F(ConfMonTest, ARunSendsTheScriptAcknowledgesItsEndsAndClosesOrStaysAsTheKindSays)
{
    for (const bool close : {true, false}) {
        Make();
        type->closeOnRunEnd = close;
        frame->OnCommand(kCommandId, 0);
        ASSERT_TRUE(WindowOpen());
        Wizard().OnButton0();
        // Sent() hands over what went out since its last call and empties the list. The start's 3
        // is therefore gone by the next check, which expects the 10 alone.
        EXPECT_EQ(Sent(), std::vector<int>{3}) << close;
        EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kRunning);
        EXPECT_FALSE(Wizard().IsButtonEnabled(0));
        EXPECT_TRUE(IsInRunOnceScope());
        EXPECT_EQ(StoredBlock(), Record(2));

        RunState(1);
        RunState(3);
        EXPECT_EQ(Sent(), std::vector<int>{10});
        RunState(4);
        // A second 10 is wanted here: state 4 gets its own acknowledgement even though state 3 has
        // already had one.
        EXPECT_EQ(Sent(), std::vector<int>{10});
        RunState(0);
        if (close) {
            EXPECT_FALSE(WindowOpen());
            EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kIdle);
            EXPECT_FALSE(unit->IsBusy());
            EXPECT_FALSE(IsInRunOnceScope());
            EXPECT_EQ(StoredBlock(), Record(0));
            // The list keeps the order of the calls to the kind. "ended open" appears only in the
            // other branch, where the window outlives the run.
            EXPECT_EQ(type->calls, (std::vector<std::string>{"state3", "state4", "closed"}));
        } else {
            ASSERT_TRUE(WindowOpen());
            EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kEnded);
            EXPECT_EQ(Wizard().GetButtonText(3), CStr(u"&Close"));
            EXPECT_TRUE(unit->IsBusy());
            // The change to state 3 is not saved.
            EXPECT_EQ(StoredBlock(), Record(2));
            // The unit has stayed busy since the run ended. This press is what frees it and brings
            // the "closed" call.
            Wizard().OnButton3();
            QApplication::processEvents();
            EXPECT_FALSE(WindowOpen());
            EXPECT_FALSE(IsInRunOnceScope());
            EXPECT_FALSE(unit->IsBusy());
            EXPECT_EQ(type->calls, (std::vector<std::string>{"state3", "state4", "ended open", "closed"}));
        }
        // Detached: a later status reaches nothing.
        RunState(3);
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(ConfMonTest, AJobWithoutOperationEndsAtStartWithoutAScript)
{
    Make();
    // With no operation there is nothing to wait for, so Start leads straight to the end: the 3 of
    // a normal run is not sent and no state change is needed to close the window.
    type->hasOperation = false;
    frame->OnCommand(kCommandId, 0);
    Wizard().OnButton0();
    QApplication::processEvents();
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(IsInRunOnceScope());
}

TEST_F(ConfMonTest, ACancelWithoutTextStopsAtOnceAndTheWindowWaitsForTheEnd)
{
    Make();
    frame->OnCommand(kCommandId, 0);
    Wizard().OnButton0();
    // The result is dropped on purpose: it takes the start's 3 out of the list, so that the check
    // after the cancel sees the 9 alone.
    Sent();
    RunState(1);
    // No cancelText is set, so the press asks nothing and sends the stop, 9, at once. The window
    // must still stay open until state 0 reports that the script has ended.
    Wizard().OnButton3();
    EXPECT_EQ(Sent(), std::vector<int>{9});
    EXPECT_TRUE(WindowOpen());
    RunState(4);
    EXPECT_EQ(Sent(), std::vector<int>{10});
    RunState(0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(eventLog->events.empty());
}

// With a cancelText, the press opens a question instead of stopping. Sending 9 and logging the
// text both hang on its OK, and a second press while it is open must neither replace the dialog
// nor stop the script.
TEST_F(ConfMonTest, ACancelWithTextAsksOnceAndConfirmingLogsAndStops)
{
    Make();
    type->cancelText = CStr(u"Calibration cancelled");
    frame->OnCommand(kCommandId, 0);
    Wizard().OnButton0();
    Sent();
    RunState(1);
    Wizard().OnButton3();
    ASSERT_NE(type->GetConfirm(), nullptr);
    CVXFormDialog* dialog = type->GetConfirm()->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(type->GetConfirm()->GetTitle(), CStr(u"Cancel"));
    Wizard().OnButton3();  // open already: nothing more
    EXPECT_EQ(type->GetConfirm()->GetDialog(), dialog);
    EXPECT_TRUE(Sent().empty());

    dialog->OnOK();
    QApplication::processEvents();
    EXPECT_EQ(Sent(), std::vector<int>{9});
    EXPECT_EQ(eventLog->events, std::vector<std::string>{"1 Calibration cancelled"});
    RunState(4);
    RunState(0);
    // The confirmation object goes with the job, so a pointer from GetConfirm() must not be kept
    // past the end of the run.
    EXPECT_EQ(type->GetConfirm(), nullptr);
    EXPECT_FALSE(WindowOpen());
}

TEST_F(ConfMonTest, AScriptEndingWhileTheQuestionIsOpenClosesIt)
{
    Make();
    type->cancelText = CStr(u"Calibration cancelled");
    frame->OnCommand(kCommandId, 0);
    Wizard().OnButton0();
    RunState(1);
    Wizard().OnButton3();
    ASSERT_NE(type->GetConfirm(), nullptr);
    ASSERT_TRUE(type->GetConfirm()->IsDialogOpen());
    // The script ends by itself while the answer is still due. The question is then moot: it is
    // dropped with the window, and the cancel text is not logged because nobody confirmed it.
    RunState(0);
    QApplication::processEvents();
    EXPECT_EQ(type->GetConfirm(), nullptr);
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(eventLog->events.empty());
}

TEST_F(ConfMonTest, ARestartTakesUpAStoredRunOnlyWhileTheScriptRuns)
{
    struct Case {
        std::uint8_t runState;
        bool reopens;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        // This is the block a running job leaves behind, the same Record(2) the run test finds
        // after Start.
        WriteBlock(Record(2));
        channel = std::make_unique<CScrCommTransport>(nullptr, 4);
        // The script state has to be in place before Make(), because the new controller decides
        // while it is being set up whether to take up the stored run.
        RunState(c.runState);
        controller.reset();
        DestroyRunOnceScope();
        Make();
        // The cast to int matters for the message: a std::uint8_t would be streamed as a
        // character, not as a number.
        EXPECT_EQ(WindowOpen(), c.reopens) << int(c.runState);
        if (c.reopens) {
            EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kRunning);
            EXPECT_FALSE(Wizard().IsButtonEnabled(0));
            EXPECT_FALSE(Wizard().IsResumed());
            EXPECT_TRUE(IsInRunOnceScope());
            EXPECT_TRUE(unit->IsBusy());
            RunState(0);
            EXPECT_FALSE(WindowOpen());
            EXPECT_FALSE(IsInRunOnceScope());
        } else {
            EXPECT_EQ(Wizard().GetState(), CWizConfMonWizard::kIdle);
            EXPECT_FALSE(IsInRunOnceScope());
            // The stored state was saved as read before it was dropped.
            EXPECT_EQ(StoredBlock(), Record(2));
        }
        controller.reset();
        // Frees the unit by hand so that a busy mark from this pass cannot reach the next one.
        unit->ClearBusy();
    }
}

TEST_F(ConfMonTest, TheDefaultFrameIs65AverageWidthsBy22Lines)
{
    // Width is 65 times the average character width and height 22 times the line height: 65 * 7 =
    // 455 and 22 * 16 = 352.
    EXPECT_EQ(CWizConfMonType::DefaultWidth(7), 455);
    EXPECT_EQ(CWizConfMonType::DefaultHeight(16), 352);
    Make();
    frame->OnCommand(kCommandId, 0);
    auto* confmon = dynamic_cast<CWizConfMonFrame*>(controller->GetFrame());
    ASSERT_NE(confmon, nullptr);
    EXPECT_EQ(confmon->GetPreferredClientWidth(), type->GetPreferredWidth());
    EXPECT_EQ(confmon->GetPreferredClientHeight(), type->GetPreferredHeight());
    EXPECT_EQ(Wizard().GetRecordSize(), 6u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace confmon_test
