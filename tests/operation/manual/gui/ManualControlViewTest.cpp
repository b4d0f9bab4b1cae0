// The analyser's manual-control views over a real manual channel: mouse, key and menu
// commands leave as one-record scripts, the widgets change only with the next readings,
// the dialogs start from their clamped values, and the readings, the service mode and the
// units reach the boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cstring>

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "operation/manual/gui/MCCtrlBorderText.h"
#include "operation/manual/gui/MCCtrlDegasHeater.h"
#include "operation/manual/gui/MCCtrlElevator48.h"
#include "operation/manual/gui/MCCtrlServoValve48.h"
#include "operation/manual/gui/MCCtrlValve48.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "operation/manual/gui/ManualControlViewDegas.h"
#include "operation/manual/gui/ManualViewSupport.h"
#include "platform/gui/MenuBuilder.h"
#include "tests/operation/manual/gui/ManualControlTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using manualtest::Command;
using manualtest::Config;
using manualtest::Readings;

constexpr std::uint16_t kMmHg = 34;
constexpr std::uint16_t kCelsius = 53;
// Ends each valve list in the body of an analysis command. The degas commands end theirs with 0x0F
// instead.
constexpr std::uint8_t kEnd = 25;

// Copies the bytes because a double inside a string need not be aligned. The body must reach at
// least offset + 8; nothing here checks it.
double DoubleAt(const std::string& body, int offset)
{
    double value = 0;
    std::memcpy(&value, body.data() + offset, 8);
    return value;
}

QPoint Centre(const CMCControl& widget) { return widget.GetRect().center(); }

// Mouse and key events go to a view, which sends through the rig's channel and the loopback link;
// Sent pumps the link and returns what reached the analyser. Receive goes the other way, from a
// readings record through the channel to the widgets. Units, options and the context-menu runner
// are process-wide, so the destructor resets what the tests change.
class ManualControlViewTest : public ::testing::Test {
protected:
    ManualControlViewTest()
    {
        GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kMmHg);
        GetBaseUnits().SetActiveChoice(AbsTempInternalC_T::Instance(), kCelsius);
    }
    ~ManualControlViewTest() override
    {
        ClearOption(kServiceModeOption);
        // The runner may still hold a closure with a pointer to a local of the finished test, so
        // it has to be replaced before another test opens a menu.
        CManualControlViewBase::ContextMenuRunner() = [](QMenu& menu, QPoint at) { return menu.exec(at); };
        GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kMmHg);
    }

    // A configuration state of 1 turns the controls on and 0 turns them off.
    std::unique_ptr<CManualControlView4810> Make(int ports = 6, bool tenTorr = true, bool oneTorr = true,
                                                 short state = 1)
    {
        auto view = std::make_unique<CManualControlView4810>(host.frame, 0, 0, 800, 540, &rig.channel,
                                                             Config(ports, tenTorr, oneTorr, false, state));
        // Drops whatever building the view sent, so that a test counts only the commands it causes
        // itself. MakeDegas leaves this to its caller.
        rig.Sent();
        return view;
    }
    std::unique_ptr<CManualControlViewDegas> MakeDegas()
    {
        return std::make_unique<CManualControlViewDegas>(host.frame, 0, 0, 800, 320, &rig.channel,
                                                         Config(6, true, true, false));
    }
    // Chooses the item with the command id when the next context menu opens.
    void ChooseFromMenu(unsigned commandId, std::vector<unsigned>* disabled = nullptr)
    {
        // The closure stays in place for later menus until another runner replaces it. It appends
        // to the disabled list without clearing it, so a caller that opens a second menu clears
        // the list first, and the list must outlive the last menu.
        CManualControlViewBase::ContextMenuRunner() = [commandId, disabled](QMenu& menu, QPoint) -> QAction* {
            if (disabled)
                for (QAction* action : menu.actions())
                    if (!action->isEnabled()) disabled->push_back(platform::CommandIdOf(action));
            // The returned action stands for the user's choice, as with QMenu::exec; null means
            // that the menu was dismissed.
            return platform::FindMenuAction(&menu, commandId);
        };
    }

    statusviews::Host host;
    // The channel is made for six ports, so a test of a four-port analyser needs a rig of its own.
    // Views are locals of the tests and are gone before the rig and the host.
    manualtest::Rig rig{6};
};

TEST_F(ManualControlViewTest, ADoubleClickOnAValveSendsRecordTenAndTheReadingsOpenIt)
{
    auto view = Make();
    // Valves are found by index, not by label: index 7 carries the label "8". Commands, readings
    // and the message text all use the index.
    CMCCtrlValve* valve7 = view->FindValve(7);
    ASSERT_NE(valve7, nullptr);
    EXPECT_EQ(valve7->GetLabelText().ToUtf8(), "8");
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*valve7));
    const std::vector<Command> sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].record, 10);
    // The lists start at 0, 32 and 64, and the body runs on to 104 bytes. An unused list still
    // needs its end mark at its first byte.
    EXPECT_EQ(sent[0].body.size(), 104u);
    EXPECT_EQ(sent[0].body.substr(0, 2), std::string("\x07\x19", 2));  // open list: 7, end
    EXPECT_EQ(static_cast<std::uint8_t>(sent[0].body[32]), kEnd);      // close list empty
    EXPECT_EQ(static_cast<std::uint8_t>(sent[0].body[64]), kEnd);      // third list empty
    EXPECT_EQ(rig.notify.texts, (std::vector<std::string>{"Valve 7 opened."}));
    // The command changes nothing; the readings do.
    EXPECT_EQ(valve7->GetState(), 0);
    EXPECT_EQ(view->GetFocusIndex(), view->IndexOf(valve7));
    // Byte i of the readings record is the state of valve i. Only this changes the widget; the
    // command sent above left it at 0.
    rig.Receive(Readings().Byte(7, 1));
    EXPECT_EQ(valve7->GetState(), 1);
    EXPECT_EQ(valve7->GetColour(), CMCCtrlBitmap::kGreen);
    const QPoint inside = valve7->GetPosition() + QPoint(12, 9);
    // The widget is first drawn into the view's own image. The grab then checks that painting the
    // view brings that image to the window.
    EXPECT_EQ(view->GetScreen().pixelColor(inside), ToQColor(CMCCtrlBitmap::kGreen));
    EXPECT_EQ(view->grab().toImage().pixelColor(inside), ToQColor(CMCCtrlBitmap::kGreen));
    // Open now: the next double-click closes.
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*valve7));
    const std::vector<Command> closing = rig.Sent();
    ASSERT_EQ(closing.size(), 1u);
    // The index now stands in the second list, at 32. The choice between opening and closing
    // follows the state last reported, not the last command sent.
    EXPECT_EQ(closing[0].body.substr(32, 2), std::string("\x07\x19", 2));
}

// Controls off must block every way to a command, by mouse, menu or key, while the focus can still
// be moved.
TEST_F(ManualControlViewTest, WithControlsOffADoubleClickMovesTheFocusOnly)
{
    auto view = Make(6, true, true, 0);
    EXPECT_FALSE(view->AreControlsEnabled());
    CMCCtrlValve* valve3 = view->FindValve(3);
    EXPECT_EQ(valve3->GetColour(), CMCCtrlBitmap::kWhite);
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*valve3));
    EXPECT_EQ(view->GetFocusIndex(), view->IndexOf(valve3));
    // No menu runner is chosen in this test, so a menu that did open would sit waiting for a
    // choice.
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, Centre(*valve3));
    QTest::keyClick(view.get(), Qt::Key_Space);
    QTest::keyClick(view.get(), Qt::Key_P);
    EXPECT_TRUE(rig.Sent().empty());
    // Manual control on sets the configuration's state, which turns the controls on.
    view->GetConfig().SetManualEnabled(true);
    EXPECT_EQ(view->GetConfig().GetState(), 1);
    EXPECT_TRUE(view->AreControlsEnabled());
    // The colour changes from white to light yellow although the valve's state is the same; a
    // closed valve's colour also tells whether it can be operated.
    EXPECT_EQ(valve3->GetColour(), CMCCtrlBitmap::kLightYellow);
    view->GetConfig().SetManualEnabled(false);
    EXPECT_FALSE(view->AreControlsEnabled());
}

TEST_F(ManualControlViewTest, KeysAndMenusReachTheFocusedWidget)
{
    auto view = Make();
    CMCCtrlValve* valve2 = view->FindValve(2);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*valve2));
    EXPECT_TRUE(view->IsFocusShown());
    EXPECT_TRUE(valve2->IsHighlighted());
    // P acts on the focused widget, here the valve just clicked, and puts its index into the third
    // list at 64.
    QTest::keyClick(view.get(), Qt::Key_P);
    std::vector<Command> sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body.substr(64, 2), std::string("\x02\x19", 2));  // third list
    // A closed valve's menu: Open enabled, Close greyed, the third action enabled.
    std::vector<unsigned> disabled;
    ChooseFromMenu(CMCCtrlValve::kOpenCommand, &disabled);
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, Centre(*valve2));
    // The greyed item is the one that matches the valve's present state: 3541 while it is closed,
    // and 3540 below once the readings have opened it.
    EXPECT_EQ(disabled, (std::vector<unsigned>{3541}));
    sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body.substr(0, 2), std::string("\x02\x19", 2));
    // Shift+F9 opens the menu at the focused widget; a command of 0x10000 or more reaches none.
    disabled.clear();
    // Byte 2 opens the valve, so the same runner now finds Open greyed.
    rig.Receive(Readings().Byte(2, 1));
    QTest::keyClick(view.get(), Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(disabled, (std::vector<unsigned>{3540}));
    // The runner still returns the Open action although it is greyed. Anything sent because of
    // that is dropped here, so the next check sees only its own command.
    rig.Sent();
    // The view reports the command as handled, yet nothing is sent. Adding 0x10000 to a valid
    // widget command shows that the limit is tested on the whole number, not on its low 16 bits.
    EXPECT_TRUE(view->OnCommand(0x10000 + CMCCtrlValve::kCloseCommand, 0));
    EXPECT_TRUE(rig.Sent().empty());
    // Tab cycles inside the view.
    const int before = view->GetFocusIndex();
    // Because 31 is prime, 31 steps return to the start only in a ring of 31 widgets or of one.
    // The count therefore has to change with the number of widgets that can take the focus in this
    // configuration.
    for (int i = 0; i < 31; ++i) QTest::keyClick(view.get(), Qt::Key_Tab);
    EXPECT_EQ(view->GetFocusIndex(), before);
    // Qt reports Shift+Tab as Key_Backtab, so the view has to handle that key for the backward
    // step.
    QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->GetFocusIndex(), view->PreviousControl(before));
}

TEST_F(ManualControlViewTest, ServoAndElevatorCommands)
{
    auto view = Make();
    CMCCtrlServoValve48* servo = view->FindServo();
    ASSERT_NE(servo, nullptr);
    // The analyser reports the servo dosing at 50: it shows green with its target beside it.
    rig.Receive(Readings().Double(240, 50.0).Long(248, 1).Word(252, 0).Float(56, 50.0f));
    // The target is the double at 240, the number at 248 is 1 while the valve is on, and the word
    // at 252 gives the direction: 0 is dosing, 1 evacuating.
    EXPECT_EQ(servo->GetState(), CMCCtrlStdServoValve::kDosing);
    EXPECT_EQ(servo->GetColour(), CMCCtrlBitmap::kGreen);
    EXPECT_EQ(servo->GetTargetText().ToUtf8().substr(0, 5), "50.0 ");
    EXPECT_EQ(view->FindBox('X', 2)->GetText().ToUtf8().substr(0, 5), "50.00");
    // Switching it off sends its target and direction with on = 0.
    rig.Receive(Readings().Double(240, 120.0).Long(248, 1).Word(252, 1));
    // Each record replaces the whole set of readings. The last one, with 1 at 252, has turned the
    // valve to evacuating with a target of 120, which is what the command must repeat.
    ChooseFromMenu(CMCCtrlStdServoValve::kCloseCommand);
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, Centre(*servo));
    std::vector<Command> sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].record, 6);
    // Byte 0 is the on flag, byte 8 the direction and the double at 16 the target. Switching off
    // keeps the last two as they were.
    EXPECT_EQ(sent[0].body[0], 0);
    EXPECT_EQ(sent[0].body[8], 1);
    EXPECT_EQ(DoubleAt(sent[0].body, 16), 120.0);
    // Still evacuating after the off command, because only a reading changes the state.
    EXPECT_EQ(servo->GetState(), CMCCtrlStdServoValve::kEvacuating);
    // The analysis servo valve's menu has no third item.
    CManualControlViewBase::ContextMenuRunner() = [](QMenu& menu, QPoint) -> QAction* {
        EXPECT_EQ(platform::FindMenuAction(&menu, CMCCtrlStdServoValve::kThirdCommand), nullptr);
        return nullptr;
    };
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, Centre(*servo));

    CMCCtrlElevator48* elevator = view->FindElevator(2);
    ASSERT_NE(elevator, nullptr);
    EXPECT_EQ(elevator->GetSize(), QSize(65, 100));
    const struct {
        int word;
        std::uint16_t state;
        int record;
    } cases[] = {{1, CMCCtrlElevator::kDown, 16}, {0, CMCCtrlElevator::kUp, 17}, {2, CMCCtrlElevator::kMovingUp, 18}};
    for (const auto& c : cases) {
        // Each port has an 8-byte record of four words from 192 on. Port index 2 starts at 192 +
        // 16 = 208, so its word 1 lies at 210.
        rig.Receive(Readings().Word(192 + 16 + 2 * c.word, 1));
        EXPECT_EQ(elevator->GetState(), c.state);
        QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, elevator->GetPosition() + QPoint(30, 20));
        sent = rig.Sent();
        ASSERT_EQ(sent.size(), 1u);
        // The record type follows from the state shown when the double-click comes: 16 when down,
        // 17 when up, 18 while moving. The body starts with the port's index.
        EXPECT_EQ(sent[0].record, c.record);
        EXPECT_EQ(sent[0].body[0], 2);
    }
    EXPECT_EQ(rig.notify.texts.back(), "Elevator stopped.");
}

TEST_F(ManualControlViewTest, ElevatorWordsGiveTheState)
{
    auto view = Make();
    CMCCtrlElevator48* elevator = view->FindElevator(0);
    const struct {
        // With only one of the first three words set, word 0 gives state 2, word 1 gives 0 and
        // word 2 gives 3. No word set gives 1, between the ends. All four set give 4, which none
        // of those three words gives alone, so they do not win over the fourth.
        std::uint16_t words[4];
        std::uint16_t state;
    } cases[] = {{{0, 0, 1, 0}, 3}, {{1, 0, 0, 0}, 2}, {{0, 0, 0, 0}, 1}, {{0, 1, 0, 0}, 0}, {{1, 1, 1, 1}, 4}};
    for (const auto& c : cases) {
        std::uint8_t record[8];
        for (int i = 0; i < 4; ++i) {
            // The words are little-endian: the value goes into the low byte and the high byte
            // stays 0.
            record[2 * i] = static_cast<std::uint8_t>(c.words[i]);
            record[2 * i + 1] = 0;
        }
        // Called directly, past the channel, so that the four words alone decide the state.
        view->OnPortState(0, record);
        EXPECT_EQ(elevator->GetState(), c.state);
    }
    // An elevator between its ends does nothing when activated.
    elevator->SetState(CMCCtrlElevator::kBetween);
    // There is no up, down or stop command that fits this state, so Activate must leave without
    // sending.
    elevator->Activate(view.get());
    EXPECT_TRUE(rig.Sent().empty());
}

TEST_F(ManualControlViewTest, ServoTargetDialogStartsWithinItsRange)
{
    auto view = Make();
    CMCCtrlServoValve48* servo = view->FindServo();
    const struct {
        // The stored target is brought to the nearest end of 0 to 925: 1000 starts the dialog at
        // 925.0 and -5 at 0.0, while 400 is kept.
        double stored;
        const char* shown;
    } cases[] = {{1000.0, "925.0"}, {-5.0, "0.0"}, {400.0, "400.0"}};
    for (const auto& c : cases) {
        servo->SetTargetValue(c.stored);
        std::string shown;
        // Activate returns only once its dialog closes, so the second function does its work while
        // the first is still running. Escape leaves the dialog without a command, which the check
        // after the loop relies on.
        testgui::RunWhileModal([&] { servo->Activate(view.get()); return 0; }, [&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            shown = edit ? edit->text().trimmed().toStdString() : "<none>";
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, c.shown) << c.stored;
    }
    EXPECT_TRUE(rig.Sent().empty());
    // OK sends the chosen direction and target, on.
    testgui::RunWhileModal([&] { servo->Activate(view.get()); return 0; }, [&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        edit->setFocus();
        // Without the selection the typed digits would be added to the start value, which is 400.0
        // after the last case.
        edit->selectAll();
        QTest::keyClicks(edit, "300");
        QTest::keyClick(modal, Qt::Key_Return);
    });
    const std::vector<Command> sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].record, 6);
    // The dialog always switches the valve on; switching off is a separate command with 0 in this
    // byte.
    EXPECT_EQ(sent[0].body[0], 1);
    EXPECT_EQ(DoubleAt(sent[0].body, 16), 300.0);
    EXPECT_EQ(servo->GetState(), CMCCtrlStdServoValve::kClosed);  // until the readings say otherwise
}

TEST_F(ManualControlViewTest, ReadingsReachTheBoxes)
{
    auto view = Make(6, true, true);
    // Valve index 19 is the valve labelled "21".
    rig.Receive(Readings().Byte(19, 1));
    EXPECT_EQ(view->FindValve(19)->GetLabelText().ToUtf8(), "21");
    EXPECT_EQ(view->FindValve(19)->GetState(), 1);
    // The vacuum level shows below 950 with the manifold below 2, or in service mode.
    rig.Receive(Readings().Float(52, 960.0f));
    // The manifold value at 56 is 0 in this record, so the level of 960 alone keeps the box empty.
    EXPECT_EQ(view->FindBox('X', 1)->GetText().ToUtf8(), "");
    // The option change has to reach the view by itself: the box is filled, and emptied again
    // below, with no new readings in between.
    SetOption(kServiceModeOption);
    EXPECT_NE(view->FindBox('X', 1)->GetText().ToUtf8(), "");
    ClearOption(kServiceModeOption);
    EXPECT_EQ(view->FindBox('X', 1)->GetText().ToUtf8(), "");
    rig.Receive(Readings().Float(52, 500.0f).Float(56, 5.0f));
    // Now the level of 500 would do, but the manifold at 5 is not below 2. Both conditions must
    // hold outside service mode, as they do further down with 3 and 0.5.
    EXPECT_EQ(view->FindBox('X', 1)->GetText().ToUtf8(), "");
    SetOption(kServiceModeOption);
    rig.Receive(Readings().Float(52, 501.0f).Float(56, 5.0f));
    EXPECT_NE(view->FindBox('X', 1)->GetText().ToUtf8(), "");
    ClearOption(kServiceModeOption);
    rig.Receive(Readings().Float(52, 3.0f).Float(56, 0.5f));
    EXPECT_EQ(view->FindBox('X', 1)->GetText(), WithUnits<DMCVacLevel>(3.0));
    // Port pressures, the 10-torr and low-range transducers, the manifold temperature.
    rig.Receive(Readings().Float(68 + 4 * 5, 12.5f).Float(92, 7.0f).Word(32, 1).Word(34, 1).Float(60, 1.5f)
                    .Word(36, 1).Word(40, 1).Float(64, 0.125f).Float(48, 25.0f));
    // Port index 5 reads its pressure at 68 + 4 x 5 = 88, and 92 is the first value of the next
    // block. Words 32 and 34 say that the 10-torr transducer is present and valid. The space after
    // each number separates it from the unit, so the comparisons fix the number of decimals
    // without naming the unit.
    EXPECT_EQ(view->FindBox('W', 5)->GetText().ToUtf8().substr(0, 6), "12.50 ");
    EXPECT_EQ(view->FindBox('Z', 0)->GetText().ToUtf8().substr(0, 5), "7.00 ");
    EXPECT_EQ(view->FindBox('X', 3)->GetText().ToUtf8().substr(0, 7), "1.5000 ");
    EXPECT_EQ(view->FindBox('Y', 1)->GetText().ToUtf8().substr(0, 8), "0.12500 ");
    EXPECT_NE(view->FindBox('X', 4)->GetText().ToUtf8().find("25.00"), std::string::npos);
    // A transducer reported absent hides its box; present again shows it.
    rig.Receive(Readings());
    // An all-zero record clears the presence words, and that hides the boxes instead of showing
    // zeros.
    EXPECT_FALSE(view->FindBox('X', 3)->IsVisible());
    EXPECT_FALSE(view->FindBox('Y', 1)->IsVisible());
    rig.Receive(Readings().Word(32, 1));
    EXPECT_TRUE(view->FindBox('X', 3)->IsVisible());
    EXPECT_EQ(view->FindBox('X', 3)->GetText().ToUtf8(), "");  // present, not valid
    // The inlets' names, as the channel keeps them.
    rig.channel.SetText(2, CStr::FromUtf8("Helium"));
    // The name travels from the channel to the box without a readings record.
    EXPECT_EQ(view->FindBox('G', 2)->GetText().ToUtf8(), "Helium");
    EXPECT_EQ(view->GetPendingCount(), 0u);
}

TEST_F(ManualControlViewTest, LayoutTextsByConfiguration)
{
    auto six = Make(6, true, true);
    // The text of box N 1 depends on the port count and on the 1-torr transducer. Six ports show
    // none with it and 30082 without it; four ports show 30081 with it and 30080 without it.
    EXPECT_EQ(six->FindBox('N', 1)->GetText().ToUtf8(), "");
    EXPECT_EQ(six->FindBox('A', 1)->GetText(), CStr(30003));
    // The inlets' names come from the channel once it is attached; before, the configuration's.
    EXPECT_EQ(six->FindBox('G', 0)->GetText().ToUtf8(), "");
    CManualControlView4810 unattached(host.frame, 0, 0, 800, 540, nullptr, Config(6, true, true, false));
    EXPECT_EQ(unattached.FindBox('G', 0)->GetText().ToUtf8(), "Inlet 1");
    EXPECT_EQ(unattached.FindBox('G', 5)->GetText().ToUtf8(), "Inlet 6");
    six.reset();
    auto sixB = Make(6, true, false);
    EXPECT_EQ(sixB->FindBox('N', 1)->GetText(), CStr(30082));
    sixB.reset();
    // Declared before the views that use its channel, so it is destroyed after them.
    manualtest::Rig fourPorts(4);
    CManualControlView4810 four(host.frame, 0, 0, 800, 540, &fourPorts.channel, Config(4, true, false, false));
    EXPECT_EQ(four.FindBox('N', 1)->GetText(), CStr(30080));
    // With neither low-range transducer fitted the box is not created at all, so code that looks
    // it up has to expect null.
    EXPECT_EQ(four.FindBox('Y', 1), nullptr);
    // A reading for port 5 on a 4-port analyser changes nothing; the low range neither.
    four.OnPressureA(5, 3.0, 0);
    // The handlers are called directly with data this layout has no place for: four ports end at
    // index 3, and box Y 1 does not exist. Both calls must return without touching a widget.
    four.OnPressureLow(true, true, 0.5, 0);
    EXPECT_EQ(four.GetPendingCount(), 0u);
    CManualControlView4810 fourA(host.frame, 0, 0, 800, 540, &fourPorts.channel, Config(4, true, true, false));
    EXPECT_EQ(fourA.FindBox('N', 1)->GetText(), CStr(30081));
}

TEST_F(ManualControlViewTest, APressureUnitChangeAsksForEveryReadingAgain)
{
    auto view = Make();
    rig.Receive(Readings().Float(56, 760.0f));
    EXPECT_EQ(view->FindBox('X', 2)->GetText().ToUtf8().substr(0, 6), "760.00");
    GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), 32);  // kPa
    // 760 mmHg is 101.325 kPa. No record is received between the two checks, so changing the unit
    // must be enough to renew the text.
    EXPECT_EQ(view->FindBox('X', 2)->GetText().ToUtf8().substr(0, 6), "101.32");
}

// Service mode going off with the focus on valve 18: the valve is hidden first and the
// focus moves to another visible widget, so Space operates nothing outside service mode.
TEST_F(ManualControlViewTest, LeavingServiceModeMovesTheFocusOffValve18)
{
    // The focus index is kept even while the focus is not drawn, so both cases have to be covered;
    // otherwise an undrawn focus could stay on the hidden valve.
    for (const bool focusShown : {true, false}) {
        SCOPED_TRACE(focusShown);
        auto view = Make();
        CMCCtrlValve* valve18 = view->FindValve(18);
        EXPECT_FALSE(valve18->IsVisible());
        SetOption(kServiceModeOption);
        EXPECT_TRUE(valve18->IsVisible());
        // This 7 is a place in the view's list of widgets, not a valve number. If the layout's
        // order changes, it has to be changed as well.
        view->SelectControl(7);
        if (!focusShown) view->ShowFocus(false);
        EXPECT_EQ(view->GetFocusIndex(), 7);
        ClearOption(kServiceModeOption);
        EXPECT_FALSE(valve18->IsVisible());
        const int focus = view->GetFocusIndex();
        // An assertion that stops the test, because the next checks use the index to fetch a
        // widget, and -1 for no focus would not give one.
        ASSERT_GE(focus, 0);
        EXPECT_NE(focus, 7);
        EXPECT_TRUE(view->GetControl(focus)->IsVisible());
        EXPECT_TRUE(view->GetControl(focus)->IsFocusable());
        EXPECT_FALSE(valve18->IsHighlighted());
        // Space may well operate the widget that now has the focus, so a command is allowed here.
        // What must not appear is valve 18, 0x12, at the head of the open list.
        view->OnKeyDown(Qt::Key_Space, Qt::NoModifier);
        const std::vector<Command> sent = rig.Sent();
        for (const Command& command : sent)
            EXPECT_NE(command.body.substr(0, 2), std::string("\x12\x19", 2)) << "valve 18 was opened";
        // The hidden valve takes no focus by mouse either.
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*valve18));
        // A hidden widget keeps its rectangle, so the click does land on it; the view has to check
        // visibility as well as position.
        EXPECT_NE(view->GetFocusIndex(), 7);
    }
}

TEST_F(ManualControlViewTest, TheObserverHearsFocusChangesAlsoToNone)
{
    auto view = Make();
    struct Observer : CManualControlObserver {
        std::vector<int> heard;
        void OnFocusChanged(int index) override { heard.push_back(index); }
    } observer;
    observer.Attach(view.get());
    view->SelectControl(view->IndexOf(view->FindValve(1)));
    // The first argument is the widget losing the focus and the second the one gaining it; -1
    // stands for none and is reported to the observer like any other index.
    view->SetFocusControl(view->GetFocusIndex(), -1);
    EXPECT_EQ(observer.heard, (std::vector<int>{view->IndexOf(view->FindValve(1)), -1}));
    // The observer outlives the view here. The view's end must clear the observer's pointer, or
    // the observer would keep the address of a destroyed object.
    view.reset();
    EXPECT_EQ(observer.GetView(), nullptr);
}

TEST_F(ManualControlViewTest, DegasCommandsAndReadings)
{
    auto view = MakeDegas();
    // MakeDegas does not empty the link, so the test does it, and clears the recorded texts too,
    // before counting.
    rig.Sent();
    rig.notify.texts.clear();
    CMCCtrlValve48* valve = view->FindValve(4);
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*valve));
    std::vector<Command> sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Degas valves have their own record type, 12, and their list ends with 0x0F, not with kEnd.
    // No text is reported for them.
    EXPECT_EQ(sent[0].record, 12);
    EXPECT_EQ(sent[0].body.substr(0, 2), std::string("\x04\x0F", 2));
    EXPECT_TRUE(rig.notify.texts.empty());
    EXPECT_EQ(valve->GetState(), 0);
    // The degas valves' states start at 256, so valve 4 is byte 260.
    rig.Receive(Readings().Byte(256 + 4, 1));
    EXPECT_EQ(valve->GetState(), 1);
    // The degas servo's target shows rounded; service mode shows the vacuum level.
    rig.Receive(Readings().Byte(260, 1).Double(272, 759.6).Long(280, 1).Float(288, 960.0f).Float(292, 1.0f));
    // The target at 272 is rounded to a whole number: 759.6 becomes 760.
    EXPECT_EQ(view->FindServo()->GetTarget(), 760.0);
    // A 1 at 280 with nothing after it means evacuating. The analysis servo valve differs: its 1
    // at 248 with a following word of 0 means dosing.
    EXPECT_EQ(view->FindServo()->GetState(), CMCCtrlStdServoValve::kEvacuating);
    // 960 at 288 leaves B 1 empty outside service mode, as the same level does for box X 1 of the
    // analysis view, while the value at 292 is shown either way.
    EXPECT_EQ(view->FindBox('B', 1)->GetText().ToUtf8(), "");
    EXPECT_NE(view->FindBox('B', 2)->GetText().ToUtf8(), "");
    SetOption(kServiceModeOption);
    EXPECT_NE(view->FindBox('B', 1)->GetText().ToUtf8(), "");
    // A heater's readings: port 3 on at 120 degrees, ramp 5, now at 80.4.
    rig.Receive(Readings().Long(296 + 32, 1).Float(300 + 32, 120.0f).Float(304 + 32, 80.4f).Float(308 + 32, 5.0f));
    // Each heater has 16 bytes from 296 on: on flag, target, present temperature and ramp rate.
    // Port 3 is the third block, at 296 + 2 x 16 = 328.
    CMCCtrlDegasHeater* heater = view->FindHeater(3);
    EXPECT_EQ(heater->GetState(), 1);
    EXPECT_EQ(heater->GetTargetTemperature(), 120);
    // Temperatures are kept as whole degrees, so 80.4 is stored as 80; the ramp rate keeps its
    // fraction.
    EXPECT_EQ(heater->GetCurrentTemperature(), 80);
    EXPECT_EQ(heater->GetRampRate(), 5.0);
    // Switching it off sends record 14 with its target and rate, on = 0.
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, Centre(*heater));
    sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].record, 14);
    // Heaters are numbered from 1 in the view but from 0 in the command, so heater 3 sends 2.
    EXPECT_EQ(sent[0].body[0], 2);
    EXPECT_EQ(sent[0].body[8], 0);
    EXPECT_EQ(DoubleAt(sent[0].body, 16), 120.0);
    EXPECT_EQ(DoubleAt(sent[0].body, 24), 5.0);
    // Its dialog starts from the clamped values; OK with 90.6 switches it on at 91.
    heater->ShowState(false, 10, 20, 0.12);
    std::string target;
    std::string rate;
    testgui::RunWhileModal([&] { heater->Activate(view.get()); return 0; }, [&](QWidget* modal) {
        const auto edits = modal->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        target = edits[0]->text().trimmed().toStdString();
        rate = edits[1]->text().trimmed().toStdString();
        // Only the target is typed over. The rate is left alone, so the command carries the
        // dialog's start value of 10.0 and not the stored 0.12.
        edits[0]->setFocus();
        edits[0]->selectAll();
        QTest::keyClicks(edits[0], "90.6");
        QTest::keyClick(modal, Qt::Key_Return);
    });
    EXPECT_EQ(target, "20");
    EXPECT_EQ(rate, "10.0");
    sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body[8], 1);
    // The target is rounded to whole degrees before sending, 90.6 to 91.
    EXPECT_EQ(DoubleAt(sent[0].body, 16), 91.0);
    EXPECT_EQ(DoubleAt(sent[0].body, 24), 10.0);
}

TEST_F(ManualControlViewTest, HeaterRatesAndIndexes)
{
    const struct {
        double stored;
        double start;
    } rates[] = {{0.12, 10.0}, {0.2, 0.2}, {20.0, 10.0}, {0.05, 10.0}};
    // A rate out of range starts at 10, not at the nearest limit: 0.05 and 0.12 both become 10
    // although they are too low. The lowest rate kept lies above 0.12 and is at most 0.2.
    for (const auto& r : rates) EXPECT_DOUBLE_EQ(CMCCtrlDegasHeater::StartRate(r.stored), r.start) << r.stored;
    // Unlike the rate, the target goes to the nearest limit of 20 to 450.
    EXPECT_EQ(CMCCtrlDegasHeater::StartTarget(10), 20.0);
    EXPECT_EQ(CMCCtrlDegasHeater::StartTarget(500), 450.0);
    // A heater whose index is outside 1 to 12 sends nothing.
    CMCCtrlDegasHeater prototype(&rig.channel, 'F');
    // The clone's character sets its index; 'd' is 13 when read as a hexadecimal digit, one past
    // the last heater. The unique_ptr owns the clone and the pointer below only borrows it.
    std::unique_ptr<CMCControl> thirteen(prototype.Clone(QPoint(0, 0), 'd'));
    auto* heater = static_cast<CMCCtrlDegasHeater*>(thirteen.get());
    EXPECT_EQ(heater->GetIndex(), 13);
    heater->SetHeater(5.0, 100);
    heater->SwitchOff();
    // Neither switching on nor switching off may send anything, as the index would name a heater
    // that does not exist.
    EXPECT_TRUE(rig.Sent().empty());
    // The boxes: a temperature of 900 or more shows dashes; target and rate only while on.
    heater->ShowState(false, 100, 950, 2.0);
    // Row 0 is the present temperature and is shown even while the heater is off; 950 gives dashes
    // and 899, just under the limit, is shown as a number. Rows 1 and 2 are the target and the
    // ramp rate.
    EXPECT_EQ(heater->GetRowText(0).ToUtf8(), "---");
    EXPECT_EQ(heater->GetRowText(1).ToUtf8(), "");
    EXPECT_EQ(heater->GetRowText(2).ToUtf8(), "");
    heater->ShowState(true, 120, 899, 5.0);
    EXPECT_EQ(heater->GetRowText(0).ToUtf8(), "899");
    EXPECT_EQ(heater->GetRowText(1).ToUtf8(), "120");
    EXPECT_EQ(heater->GetRowText(2).ToUtf8(), "5.0");
    EXPECT_EQ(CMCCtrlDegasHeater::GetRowCaption(2).ToUtf8().substr(0, 6), "Ramp (");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
