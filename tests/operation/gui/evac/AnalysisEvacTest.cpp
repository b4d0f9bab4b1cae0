// The port evacuation window over a unit without link: the command, the set-up page, the
// start (message 7), the operator's confirmed commands (messages 10 to 13), the end the
// analyser reports (message 14), the record in the unit's data file and its take-up at a
// restart, and the mends for an analyser with fewer than six ports.
#include "tests/operation/gui/evac/AnalysisEvacTestSupport.h"
#include "ui/wizard/WizzardButtonView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "operation/gui/evac/AnalysisEvacView.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "ui/fields/VXField.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/VXFormView.h"

namespace VESTRA_TEST_FILE {

using namespace evac_test;

namespace {

// Builds the expected bytes of a start message and looks up page controls, then drives the
// evacuation window through the fixture and compares what comes out. A typical test calls Make,
// opens a window with Command, presses wizard buttons and feeds analyser reports through Status.
// The effects are read back from the sent messages, the port marks in config, the stored block and
// the event log. Sent empties the message queue, so a test must drain the start message before it
// checks a later command. Slots number windows and ports number analyser connections; both count
// from 0, while texts for the operator count ports from 1.
std::vector<std::uint8_t> Block7(float rate, float press, float vacuum, int port, int inlet, int flag)
{
    std::vector<std::uint8_t> block(16, 0);
    std::memcpy(block.data(), &rate, 4);
    std::memcpy(block.data() + 4, &press, 4);
    std::memcpy(block.data() + 8, &vacuum, 4);
    block[12] = static_cast<std::uint8_t>(port);
    block[13] = static_cast<std::uint8_t>(inlet);
    block[14] = static_cast<std::uint8_t>(flag);
    return block;
}

// The payload of messages 10 to 14 is the port alone in one byte, counted from 0, so Port(0)
// belongs to the texts that say "port 1".
std::vector<std::uint8_t> Port(int port) { return {static_cast<std::uint8_t>(port)}; }

// The radio ids run consecutively from kFirstPortRadio, so the port is simply added. The view is
// fetched anew on each call because the wizard changes pages; the result is null if the current
// view is no form or the control is no button.
QAbstractButton* Radio(CAnalysisEvacWizzard& wizard, int port)
{
    auto* view = dynamic_cast<CVXFormView*>(wizard.GetCurrentView());
    return view ? qobject_cast<QAbstractButton*>(view->GetDlgItem(CAnalysisEvacView::kFirstPortRadio + port)) : nullptr;
}

// Searches the page shown at the moment of the call, so a pointer from the set-up page must not be
// kept for use after Start.
QWidget* Item(CAnalysisEvacWizzard& wizard, int id)
{
    auto* view = dynamic_cast<CVXFormView*>(wizard.GetCurrentView());
    return view ? view->GetDlgItem(id) : nullptr;
}

// Gives an empty string when the slot has no frame or no subwindow, so a comparison fails with a
// readable text instead of crashing.
std::string Title(CAnalysisEvacPortController& slot)
{
    QMdiSubWindow* window = slot.GetFrame() ? slot.GetFrame()->GetSubWindow() : nullptr;
    return window ? window->windowTitle().toStdString() : std::string();
}

}  // namespace

TEST_F(EvacTest, TheCommandOpensOneSetUpPageOnTheFirstFreePortAndCloseFreesIt)
{
    // With port 0 taken before the command, the search has to go on to port 1, which still opens
    // in slot 0.
    config->SetAnalysisPortInUse(0);
    Make();
    Command();
    ASSERT_TRUE(WindowOpen(0));
    EXPECT_EQ(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kSetup);
    EXPECT_EQ(Wizard(0).GetEvacPort(), 1);
    EXPECT_TRUE(config->IsAnalysisPortInUse(1));
    EXPECT_FALSE(Wizard(0).IsButtonVisible(0));
    EXPECT_TRUE(Wizard(0).IsButtonEnabled(1));
    EXPECT_EQ(ButtonText(0, 1), "&Start");
    // The trailing 2 is port 1 counted from 1.
    EXPECT_EQ(Title(Slot(0)), "Evacuate port - Unit 1: S/N 17 - 2");
    const std::string stored = StoredBlock(0);
    // Record builds the same length for the two-character inlet name "N2", which is the default
    // here. The second byte is the state (0 idle, 1 set-up, 2 running) and the last one the port.
    ASSERT_EQ(stored.size(), 43u);
    EXPECT_EQ(stored[1], 1);
    EXPECT_EQ(stored.back(), 1);

    // The open set-up page is shown again rather than a second one.
    Command();
    EXPECT_FALSE(WindowOpen(1));
    EXPECT_EQ(Wizard(1).GetEvacState(), CAnalysisEvacWizzard::kIdle);

    // On the set-up page button 3 closes without a question, so no dialog has to be answered here.
    Wizard(0).OnButton(3);
    QApplication::processEvents();
    EXPECT_FALSE(WindowOpen(0));
    EXPECT_EQ(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kIdle);
    EXPECT_FALSE(config->IsAnalysisPortInUse(1));
    // Closing clears only the window's own mark; the mark the test put on port 0 stays.
    EXPECT_TRUE(config->IsAnalysisPortInUse(0));
    // 0xFF stands for no port. The cast is needed because char may be signed: the stored byte
    // would then read as -1 and never equal the int 255.
    EXPECT_EQ(StoredBlock(0).back(), static_cast<char>(0xFF));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(eventLog->events.empty());
}

TEST_F(EvacTest, StartSendsMessage7LogsAndStoresTheRunningState)
{
    Make();
    Command();
    CAnalysisEvacRecord& record = Wizard(0).GetRecord();
    // The record is filled directly, past the page's entry fields, so this test covers what Start
    // does with the values and not how they are typed.
    record.optionFlag = 1;
    record.evacRate.SetRawValue(12.5);
    record.evacPress.SetRawValue(0.5);
    record.vacSet.SetRawValue(500);
    // Lower case on purpose: the configured name is "Ar", and the match at index 2 must ignore
    // case.
    record.inletName = CStr(u"ar");
    Wizard(0).OnButton(1);
    QApplication::processEvents();

    // 12.5, 0.5 and 500 are exact as floats, so the payload can be compared byte for byte. Port 0,
    // inlet 2 and flag 1 land in bytes 12 to 14, and byte 15 stays 0.
    EXPECT_EQ(Sent(), (std::vector<SSent>{{7, Block7(12.5f, 0.5f, 500.f, 0, 2, 1)}}));
    ASSERT_EQ(eventLog->events.size(), 1u);
    EXPECT_NE(eventLog->events[0].find("Evacuation of port 1 started."), std::string::npos);
    EXPECT_EQ(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kRunning);
    EXPECT_EQ(StoredBlock(0)[1], 2);
    // The run-once registration exists only while an evacuation runs, which the tests of the end
    // and of the restart check from the other side.
    EXPECT_TRUE(IsInRunOnceScope());
    EXPECT_TRUE(Wizard(0).IsButtonVisible(0));
    EXPECT_EQ(ButtonText(0, 0), "Sus&pend");
    EXPECT_EQ(ButtonText(0, 1), "Con&tinue");
    // The keyboard goes on to Suspend, the run's first command, not to Continue, which Start's
    // button has become.
    CWizzardButtonView* bar = Wizard(0).GetButtonView();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetCurrentField(), bar->GetButton(0));
    ASSERT_NE(Wizard(0).GetRunningPage(), nullptr);
    EXPECT_EQ(platform::GetWindowText(Item(Wizard(0), 100)).toStdString(), "Evacuating port 1");
}

TEST_F(EvacTest, TheInletIndexIsThePositionOfTheNameAnd0ForAnUnknownOne)
{
    struct Case {
        const char16_t* name;
        int inlet;
    };
    // "HE" finds "He" at index 1 regardless of case. "Xe" is not configured and falls back to 0,
    // the same index that "N2" gets by a real match.
    const Case cases[] = {{u"N2", 0}, {u"HE", 1}, {u"Ar", 2}, {u"Xe", 0}};
    for (const Case& c : cases) {
        Make();
        Command();
        Wizard(0).GetRecord().inletName = CStr(c.name);
        Wizard(0).OnButton(1);
        // Kept in a variable because a second call to Sent would return an empty list.
        const std::vector<SSent> sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].data.at(13), c.inlet) << CStr(c.name).ToUtf8();
        // Each round has to end its run so that the next one finds port 0 and slot 0 free again;
        // the end also produces the acknowledgement checked below.
        Status(0, 2);
        EXPECT_EQ(Sent(), (std::vector<SSent>{{14, Port(0)}}));
        // The instrument outlives Make, so the port's status is set back to 0 before the next
        // round.
        Status(0, 0);
    }
}

TEST_F(EvacTest, TheAnalysersEndOfThePortIsAcknowledgedAndClosesTheWindow)
{
    struct Case {
        std::uint8_t code;
        const char* logged;
    };
    const Case cases[] = {{2, "Port evacuation finished."}, {3, "Port evacuation cancelled."}};
    for (const Case& c : cases) {
        // The log is shared by both rounds. Once cleared, entry 0 is the start and entry 1 the end
        // of this round's run.
        eventLog->events.clear();
        Make();
        Command();
        Wizard(0).OnButton(1);
        Sent();
        // Another port's state and a running state change nothing.
        Status(0, 1, 0, 1, c.code);
        EXPECT_TRUE(Sent().empty());
        EXPECT_TRUE(WindowOpen(0));
        Status(0, c.code);
        // State 2 and state 3 are both answered with the same message 14; only the logged text
        // tells them apart.
        EXPECT_EQ(Sent(), (std::vector<SSent>{{14, Port(0)}})) << int(c.code);
        EXPECT_FALSE(WindowOpen(0));
        EXPECT_EQ(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kIdle);
        EXPECT_FALSE(config->IsAnalysisPortInUse(0));
        EXPECT_FALSE(IsInRunOnceScope());
        ASSERT_EQ(eventLog->events.size(), 2u);
        EXPECT_NE(eventLog->events[1].find(c.logged), std::string::npos) << eventLog->events[1];
        EXPECT_EQ(StoredBlock(0)[1], 0);
        EXPECT_EQ(StoredBlock(0).back(), static_cast<char>(0xFF));
        Status(0, 0);
    }
}

TEST_F(EvacTest, ConfirmedCommandsAreSentAndRefusedOnesAreNot)
{
    Make();
    Command();
    Wizard(0).OnButton(1);
    Status(0, 1);
    Sent();
    // Drops the start entry, so that the log compared at the end holds only the confirmed
    // commands.
    eventLog->events.clear();

    // Answering No must leave the message queue empty; the same button is then answered Yes to
    // show that the refusal has not used up the command.
    EXPECT_EQ(Answer(0, 0, false), "Suspend the evacuation of port 1?");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Answer(0, 0, true), "Suspend the evacuation of port 1?");
    EXPECT_EQ(Sent(), (std::vector<SSent>{{11, Port(0)}}));

    // The analyser's suspended flag turns button 0 into the resume command.
    Status(0, 1, 1);
    EXPECT_EQ(ButtonText(0, 0), "Res&ume");
    EXPECT_EQ(Answer(0, 0, true), "Resume the evacuation of port 1?");
    EXPECT_EQ(Sent(), (std::vector<SSent>{{12, Port(0)}}));
    Status(0, 1, 0);
    EXPECT_EQ(ButtonText(0, 0), "Sus&pend");

    EXPECT_EQ(Answer(0, 1, true), "Send the continue command to the evacuation of port 1?");
    EXPECT_EQ(Sent(), (std::vector<SSent>{{10, Port(0)}}));
    EXPECT_EQ(Answer(0, 3, false), "Cancel the evacuation of port 1?");
    EXPECT_TRUE(Sent().empty());
    // The refused question must not leave the request flag set; only the confirmed one below sets
    // it.
    EXPECT_FALSE(Wizard(0).IsCancelRequested());
    EXPECT_EQ(Answer(0, 3, true), "Cancel the evacuation of port 1?");
    EXPECT_EQ(Sent(), (std::vector<SSent>{{13, Port(0)}}));
    EXPECT_TRUE(Wizard(0).IsCancelRequested());
    // Sending message 13 does not end the run by itself. The window stays until the analyser
    // reports an end state.
    EXPECT_TRUE(WindowOpen(0));

    // Four commands were confirmed but only three are logged here: the cancel gets its entry when
    // the analyser reports state 3.
    const std::vector<std::string> expected = {"Port evacuation suspended.", "Port evacuation resumed.",
                                               "Port evacuation: continue command sent."};
    ASSERT_EQ(eventLog->events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(eventLog->events[i].find(expected[i]), std::string::npos) << eventLog->events[i];
    // The dialog pointer must be null again once the question is answered, or later code would
    // reach a dialog that is gone.
    EXPECT_EQ(Wizard(0).GetMonitorDialog(), nullptr);
}

TEST_F(EvacTest, ThePortsMessageShowsOnTheRunningPageAndSaysSuspendedWhileSuspended)
{
    Make();
    Command();
    Wizard(0).OnButton(1);
    Channel().SetPortTexts(0, CStr(), CStr(), 0);
    // The wizard holds port 0, so a text for port 1 must be ignored; the check below would
    // otherwise read "other port".
    Wizard(0).OnPortStatusText(1, CStr(u"other port"));
    Wizard(0).OnPortStatusText(0, CStr(u"Evacuating"));
    EXPECT_EQ(platform::GetWindowText(Item(Wizard(0), 101)).toStdString(), "Evacuating");
    Wizard(0).UpdateRunningPage(true);
    // A suspended evacuation reads as suspended, not as an error.
    EXPECT_EQ(platform::GetWindowText(Item(Wizard(0), 101)).toStdString(), "Suspended: Evacuating");
    // While suspended a new message is kept but not shown.
    Wizard(0).OnPortStatusText(0, CStr(u"Held"));
    EXPECT_EQ(Wizard(0).GetPortMessage(), CStr(u"Held"));
    EXPECT_EQ(platform::GetWindowText(Item(Wizard(0), 101)).toStdString(), "Suspended: Evacuating");
}

TEST_F(EvacTest, ARestartTakesUpOnlyAnEvacuationTheAnalyserStillRuns)
{
    struct Case {
        std::uint8_t state;
        std::uint8_t port;
        std::uint8_t reported;
        int ports;
        bool resumed;
    };
    // Take-up needs three things together: a stored state of 2, a port the analyser has, and a
    // report of state 1 for it. Each later row breaks one of them: the report is 0, the stored
    // state is only set-up, or port 5 is named on an analyser with ports 0 to 2.
    const Case cases[] = {
        {2, 2, 1, 6, true},
        {2, 2, 0, 6, false},
        {1, 2, 1, 6, false},
        // A damaged file: a port the analyser does not have resumes nothing.
        {2, 5, 1, 3, false},
    };
    for (const Case& c : cases) {
        // The controller goes first because it was built on a raw pointer to the instrument.
        controller.reset();
        instrument.reset();
        QApplication::processEvents();
        DestroyRunOnceScope();
        // The option flag is not part of config, so a new config alone would not undo a port count
        // set in an earlier round.
        ClearOption(kPortCountOption);
        config = std::make_shared<CTestConfig>(scheduleFile);
        if (c.ports != 6) SetPortCount(c.ports);
        // The block and the status must both be in place before Make, since the controller decides
        // on the take-up while it is being built. Slot 2 is used to show that the record is found
        // by its slot and not only in the first one.
        WriteBlock(2, Record(c.state, c.port));
        MakeInstrument();
        Status(c.port, c.reported);
        Make();
        const std::string what = std::to_string(c.state) + "/" + std::to_string(c.port) + "/" + std::to_string(c.reported);
        EXPECT_EQ(WindowOpen(2), c.resumed) << what;
        EXPECT_EQ(config->IsAnalysisPortInUse(c.port), c.resumed) << what;
        EXPECT_EQ(IsInRunOnceScope(), c.resumed) << what;
        if (c.resumed) {
            EXPECT_EQ(Wizard(2).GetEvacState(), CAnalysisEvacWizzard::kRunning);
            EXPECT_EQ(ButtonText(2, 1), "Con&tinue");
            EXPECT_TRUE(Wizard(2).IsButtonEnabled(0));
            EXPECT_NE(Wizard(2).GetRunningPage(), nullptr);
            // The record is kept unchanged by the take-up, so another restart could resume from it
            // again.
            EXPECT_EQ(StoredBlock(2), Record(2, c.port));
        } else {
            EXPECT_EQ(Wizard(2).GetEvacState(), CAnalysisEvacWizzard::kIdle) << what;
            // A record that is not resumed is reset to idle with no port, so it cannot be taken up
            // at a later start either.
            EXPECT_EQ(StoredBlock(2)[1], 0) << what;
            EXPECT_EQ(StoredBlock(2).back(), static_cast<char>(0xFF)) << what;
        }
        // The evacuation is already going on in the analyser, so taking it up must not send
        // message 7 a second time.
        EXPECT_TRUE(Sent().empty()) << what;
    }
}

TEST_F(EvacTest, WithoutInletNamesStartStaysDisabled)
{
    // Clears all six names, not just the three the fixture sets.
    for (std::uint16_t i = 0; i < 6; ++i) config->SetInletName(i, CStr());
    Make();
    Command();
    ASSERT_TRUE(WindowOpen(0));
    EXPECT_FALSE(Wizard(0).IsButtonEnabled(1));
}

TEST_F(EvacTest, TheSetUpPageOffersFreePortsAndMovesTheMarkToTheChosenOne)
{
    config->SetAnalysisPortInUse(2);
    Make();
    Command();
    CAnalysisEvacWizzard& wizard = Wizard(0);
    // Port 0 is the starting point for the move below; the marked port 2 does not matter for the
    // search, as it comes later.
    ASSERT_EQ(wizard.GetEvacPort(), 0);
    ASSERT_NE(Radio(wizard, 2), nullptr);
    EXPECT_FALSE(Radio(wizard, 2)->isEnabled());
    EXPECT_TRUE(Radio(wizard, 0)->isChecked());
    // The inlet gas defaults to the first configured name.
    EXPECT_EQ(wizard.GetRecord().inletName, CStr(u"N2"));

    Radio(wizard, 1)->click();
    QApplication::processEvents();
    EXPECT_EQ(wizard.GetEvacPort(), 1);
    // The mark moves with the choice: the old port is freed and the new one taken, so one window
    // never holds two ports.
    EXPECT_FALSE(config->IsAnalysisPortInUse(0));
    EXPECT_TRUE(config->IsAnalysisPortInUse(1));
    EXPECT_EQ(Title(Slot(0)), "Evacuate port - Unit 1: S/N 17 - 2");

    // Other ports' marks reach the page.
    config->SetAnalysisPortInUse(4);
    // Checked without running the event loop, so the page has to follow a change of the marks
    // directly.
    EXPECT_FALSE(Radio(wizard, 4)->isEnabled());
    config->ClearAnalysisPortInUse(2);
    EXPECT_TRUE(Radio(wizard, 2)->isEnabled());

    // Unrestricted evacuation leaves rate and pressure nothing to set.
    auto* option = qobject_cast<QAbstractButton*>(Item(wizard, CAnalysisEvacView::kOptionCheck));
    ASSERT_NE(option, nullptr);
    // Shows that the field was enabled before the click, so the disabled state below is due to the
    // option.
    EXPECT_TRUE(Item(wizard, CAnalysisEvacView::kRateEdit)->isEnabled());
    option->click();
    QApplication::processEvents();
    EXPECT_EQ(wizard.GetRecord().optionFlag, 1);
    EXPECT_FALSE(Item(wizard, CAnalysisEvacView::kRateEdit)->isEnabled());
    EXPECT_FALSE(Item(wizard, CAnalysisEvacView::kPressEdit)->isEnabled());
    EXPECT_TRUE(Item(wizard, CAnalysisEvacView::kVacSetEdit)->isEnabled());
}

TEST_F(EvacTest, OnAThreePortAnalyserOnlyItsOwnPortsAreSearchedAndWarned)
{
    SetPortCount(3);
    // Marks every port this analyser has. A search over six would still find port 3 free and open
    // a window instead of warning.
    for (int p = 0; p < 3; ++p) config->SetAnalysisPortInUse(p);
    Make();
    Command();
    EXPECT_TRUE(shown->Showed("All analysis ports are in use")) << (shown->texts.empty() ? "" : shown->texts.back());
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(WindowOpen(slot));
    // The failed search must not leave a mark on a port the analyser lacks.
    for (int p = 3; p < 6; ++p) EXPECT_FALSE(config->IsAnalysisPortInUse(p));

    config->ClearAnalysisPortInUse(1);
    Command();
    ASSERT_TRUE(WindowOpen(0));
    EXPECT_EQ(Wizard(0).GetEvacPort(), 1);
    for (int p = 3; p < 6; ++p) EXPECT_FALSE(Radio(Wizard(0), p)->isVisible()) << p;
    Wizard(0).OnButton(3);
    QApplication::processEvents();
    for (int p = 3; p < 6; ++p) EXPECT_FALSE(config->IsAnalysisPortInUse(p));
    EXPECT_FALSE(config->IsAnalysisPortInUse(1));
}

TEST_F(EvacTest, TheCommandIsEnabledWhileTheAnalyserIsFreeOrAPortIsInUse)
{
    Make();
    // The enabled state is worked out in this call, so it is repeated after every change of config
    // before the state is read.
    controller->OnUpdateCommand(kCommandId);
    EXPECT_TRUE(controller->IsCommandEnabled());
    config->SetAnalysisCalibrationBusy();
    controller->OnUpdateCommand(kCommandId);
    EXPECT_FALSE(controller->IsCommandEnabled());
    // The calibration is still busy here; a port in use is enough to enable the command again.
    config->SetAnalysisPortInUse(3);
    controller->OnUpdateCommand(kCommandId);
    EXPECT_TRUE(controller->IsCommandEnabled());
}

// A red entry of the set-up page stops Start, pressed on the wizard's bar as the operator
// does (typed and pressed at once): nothing is sent and the page stays; a valid set starts.
TEST_F(EvacTest, StartIsRefusedWhileAnEntryOfTheSetUpPageIsOutOfItsRange)
{
    Make();
    Command();
    struct Case {
        const char* name;
        int control;
        const char* typed;
    };
    const Case refused[] = {
        {"rate 9999", CAnalysisEvacView::kRateEdit, "9999"},
        {"rate 0", CAnalysisEvacView::kRateEdit, "0"},
        {"target pressure 9999", CAnalysisEvacView::kPressEdit, "9999"},
        {"rate left empty", CAnalysisEvacView::kRateEdit, ""},
    };
    // Types as an operator would: focus, select all, delete, then enter the text. An empty text
    // sends no further keys, which leaves the field empty. No events are processed after the last
    // key, so the following click meets an entry that has only just been typed.
    const auto type = [&](int control, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(Item(Wizard(0), control));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    // Clicks the real button instead of calling OnButton as other tests do, so that the focus
    // change and the bar's own handling take part.
    const auto start = [&] {
        CVXButtonField* button = Wizard(0).GetButtonView()->GetButton(1);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(button->GetWindow()), Qt::LeftButton);
        QApplication::processEvents();
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // The shown texts pile up over the cases, so each case counts from the number it found:
        // exactly one more is expected.
        const std::size_t messages = shown->texts.size();
        type(c.control, c.typed);
        start();
        EXPECT_EQ(shown->texts.size(), messages + 1) << "the entry's message is shown";
        EXPECT_TRUE(Sent().empty());
        EXPECT_NE(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kRunning);
        EXPECT_EQ(QApplication::focusWidget(), Item(Wizard(0), c.control)) << "the red entry has the focus";
        // Puts the field back to a valid 5, so that the next case has a single bad entry. Without
        // this the rate of 0 would still be red when the target pressure is tested.
        type(c.control, "5");
    }
    type(CAnalysisEvacView::kRateEdit, "12.5");
    start();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 7);
    EXPECT_EQ(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kRunning);
}

// Button 3 says what it does: Close on the set-up page, Cancel Evacuation... while the
// evacuation runs, Close again once it has ended.
TEST_F(EvacTest, TheCloseButtonSaysItCancelsTheRunningEvacuation)
{
    Make();
    Command();
    EXPECT_EQ(ButtonText(0, 3), "&Close");
    Wizard(0).OnButton(1);
    QApplication::processEvents();
    EXPECT_EQ(ButtonText(0, 3), "Cancel &Evacuation...");
    Status(0, 1);
    Status(0, 2);
    EXPECT_FALSE(WindowOpen(0));
    // The wizard outlives its window, so its button text can still be read after the frame is
    // gone.
    EXPECT_EQ(ButtonText(0, 3), "&Close");
}

// Enter answers each question of a running evacuation with its default: the cancel question
// keeps the evacuation (No), the others send their command (Yes).
TEST_F(EvacTest, EnterKeepsTheEvacuationAtTheCancelQuestionAndConfirmsTheOthers)
{
    Make();
    Command();
    Wizard(0).OnButton(1);
    Status(0, 1);
    Sent();
    // The cancel question comes first: it sends nothing when Enter keeps the evacuation, so the
    // run is still untouched for the other two.
    const struct {
        int button;
        const char* question;
        std::vector<SSent> sent;
        bool noIsDefault;
    } cases[] = {
        {3, "Cancel the evacuation of port 1?", {}, true},
        {0, "Suspend the evacuation of port 1?", {{11, Port(0)}}, false},
        {1, "Send the continue command to the evacuation of port 1?", {{10, Port(0)}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        std::string question;
        bool noDefault = false;
        // OnButton does not return while its question is open, so the second function does the
        // checking and the key press from inside the modal dialog. The results are stored in
        // locals and compared once it has closed.
        testgui::RunWhileModal(
            [&] {
                Wizard(0).OnButton(c.button);
                return 0;
            },
            [&](QWidget* modal) {
                CAnalysisEvacMonDlg* dialog = Wizard(0).GetMonitorDialog();
                ASSERT_NE(dialog, nullptr);
                question = platform::GetWindowText(dialog->GetDlgItem(CAnalysisEvacMonDlg::kTextId)).toStdString();
                auto* no = qobject_cast<QPushButton*>(dialog->GetDlgItem(CVXFormDialog::IDCANCEL));
                ASSERT_NE(no, nullptr);
                noDefault = no->isDefault();
                QWidget* focus = QApplication::focusWidget();
                // The key goes to the focused widget, as from a real keyboard, or to the dialog
                // itself if nothing has the focus.
                QTest::keyClick(focus != nullptr ? focus : modal, Qt::Key_Return);
            });
        QApplication::processEvents();
        EXPECT_EQ(question, c.question);
        EXPECT_EQ(noDefault, c.noIsDefault);
        EXPECT_EQ(Sent(), c.sent);
        // Suspended by the second case, the run is reported running again for the third.
        Status(0, 1, 0);
    }
    // After all three answers the run goes on, with no cancel request left behind by the first
    // question.
    EXPECT_FALSE(Wizard(0).IsCancelRequested());
    EXPECT_EQ(Wizard(0).GetEvacState(), CAnalysisEvacWizzard::kRunning);
}

}  // namespace VESTRA_TEST_FILE
