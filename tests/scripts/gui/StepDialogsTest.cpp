// The step dialogs through the step hook, with real widgets: Cancel leaves every step's
// stored bytes and the registry as they were; the wait, servo, record-start, conditional
// and valve dialogs enable, refuse and write back as their steps need.
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <sstream>

#include "scripts/editing/ControlSteps.h"
#include "scripts/steps/MoveElevatorStep.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/SelectValveStep.h"
#include "scripts/steps/ServoSteps.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/steps/SetValvesStep.h"
#include "scripts/steps/WaitStep.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/scripts/gui/ScriptGuiTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace scriptgui;

namespace {

// The step as it would be stored. Comparing two of these shows a change in whatever the step
// writes, without the test knowing its fields.
std::string Bytes(const CScrAnlStep& step)
{
    std::ostringstream out;
    step.Write(out);
    return out.str();
}

// Lists each recording with its reference count in registry order, for example "Run:1;", so a
// lost, added or doubly counted recording changes the text.
std::string Registry(const CRecordingRegistry& registry)
{
    std::string text;
    for (std::size_t i = 0; i < registry.GetCount(); ++i) {
        const SRecordingSet* set = registry.GetAt(i);
        text += set->name.ToUtf8() + ":" + std::to_string(set->referenceCount) + ";";
    }
    return text;
}

// A control that does not exist counts as not enabled.
bool IsEnabled(QWidget* dialog, int id)
{
    QWidget* control = Control(dialog, id);
    return control != nullptr && control->isEnabled();
}

void Type(QWidget* dialog, int id, const char* text)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(dialog, id));
    ASSERT_NE(edit, nullptr) << id;
    // A user types once the dialog has the keyboard; on a busy machine it is activated late,
    // and an entry made in a field that never had the focus is not taken.
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    edit->setFocus();
    // With the old text selected, the typed characters replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Tells whether OK was refused. It is asked from within the queue's step, directly after PressOk,
// while the dialog object still exists.
bool IsOpen(QWidget* dialog) { return dialog->isVisible(); }

// Runs the step's dialog with the steps on it; the dialog's answer.
bool Edit(CScrAnlStep& step, std::function<void(QWidget*)> steps, CRecordingRegistry* registry = nullptr,
          bool editable = true, bool isNew = false)
{
    // The queue has to be running before Edit is called, because Edit returns only when the dialog
    // is closed. The answer is true for a confirmed dialog and false for a cancelled one.
    ModalQueue modals({std::move(steps)});
    const bool result = step.Edit(nullptr, editable, registry, isNew);
    EXPECT_TRUE(modals.AllRan());
    return result;
}

class StepDialogsTest : public ScriptGuiTest {};

}  // namespace

namespace {

// Clicks every box and button, types into every edit, then cancels.
void ChangeAndCancel(QWidget* dialog)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        const int id = platform::ControlIdOf(button);
        // Ids 1 and 2 are OK and Cancel, which would end the dialog too early. The state is asked
        // just before each click, since an earlier click may have disabled or hidden a later
        // button.
        if (id != 1 && id != 2 && button->isEnabled() && button->isVisible())
            button->click();
    }
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (edit->isEnabled()) {
            // An entry made without the focus is not taken. The digit 7 suits number fields as
            // well as text fields.
            edit->setFocus();
            QTest::keyClicks(edit, "7");
        }
    }
    PressCancel(dialog);
}

}  // namespace

TEST_F(StepDialogsTest, CancelLeavesEveryStepAndTheRegistryAsTheyWere)
{
    CRecordingRegistry registry(kAnalyserKind);
    // This model (option 17 set) has 11 kinds with a dialog; with a degas side the degas
    // servo and the degas temperature step have theirs too.
    struct Case {
        bool degasSide;
        int dialogs;
    };
    for (const Case c : {Case{false, 11}, Case{true, 13}}) {
        // The option has to be set before the loop, because it decides which steps have a dialog.
        // The two degas steps make the difference between 11 and 13.
        c.degasSide ? ClearOption(kNoDegasSideOption) : SetOption(kNoDegasSideOption);
        int dialogs = 0;
        for (std::uint16_t code = 0; code < GetInstrumentFileNames(kAnalyserKind).GetObjectCount(); ++code) {
            std::unique_ptr<CScrAnlStep> step = Make(code);
            if (!step->HasEditor())
                continue;
            ++dialogs;
            // Registered before the snapshot, so that a step with a recording has an entry that a
            // cancelled dialog could wrongly change.
            step->RegisterRecording(registry);
            const std::string before = Bytes(*step);
            const std::string registered = Registry(registry);
            ModalQueue modals({ChangeAndCancel});
            // The step stands alone in its script, at position 0, so no earlier step can influence
            // the dialog.
            const std::vector<const CScrAnlStep*> steps = {step.get()};
            EXPECT_FALSE(step->EditInScript(nullptr, true, &registry, false, steps, 0)) << code;
            EXPECT_TRUE(modals.AllRan()) << code;
            EXPECT_EQ(Bytes(*step), before) << code;
            EXPECT_EQ(Registry(registry), registered) << code;
            // Gives the recording back, so that each following kind starts from the same registry.
            step->ReleaseRecording(registry);
        }
        EXPECT_EQ(dialogs, c.dialogs) << c.degasSide;
    }
}

TEST_F(StepDialogsTest, TheWaitTypeEnablesOnlyItsFields)
{
    // The fields of each type; the sensor buttons belong to types 3 to 6.
    const std::vector<std::vector<int>> fields = {{1320}, {1321}, {1322}, {1323, 1349}, {1324, 1325, 1351},
                                                  {1328},  {1326, 1328}, {1330, 1339}, {1331, 1336, 1339},
                                                  {1341, 1339}, {1337, 1341, 1339}};
    // The union of the fields of all types. Each type is checked against the whole set, so a field
    // left enabled by the type before is found too: type 3 must have 1323 and 1349 and nothing
    // else from this list.
    const int all[] = {1320, 1321, 1322, 1323, 1324, 1325, 1326, 1328, 1330, 1331, 1336, 1337, 1339, 1341, 1349, 1351};
    CScrAnlWaitStep step;
    Edit(step, [&](QWidget* dialog) {
        for (int type = 0; type <= 10; ++type) {
            // The type buttons have consecutive ids, so type 0 is 1300 and type 10 is 1310.
            Click(dialog, 1300 + type);
            for (const int id : all) {
                const bool expected =
                    std::find(fields[type].begin(), fields[type].end(), id) != fields[type].end();
                EXPECT_EQ(IsEnabled(dialog, id), expected) << "type " << type << " control " << id;
            }
            EXPECT_EQ(IsEnabled(dialog, 1343), type >= 3 && type <= 6) << type;
        }
        // The degas sensors are hidden in this model.
        EXPECT_FALSE(Control(dialog, 1346)->isVisible());
        EXPECT_FALSE(Control(dialog, 1347)->isVisible());
        EXPECT_FALSE(Control(dialog, 15171)->isVisible());
        // Back to type 3, where the sensor buttons are enabled; the loop ended at type 10, which
        // disables them.
        Click(dialog, 1303);
        const auto unit = [dialog] { return qobject_cast<QLabel*>(Control(dialog, 1329))->text().toStdString(); };
        Click(dialog, 1345);  // sensor 2
        EXPECT_EQ(unit(), "µmHg/min");
        Click(dialog, 1343);
        EXPECT_EQ(unit(), "mmHg/min");
        PressCancel(dialog);
    });
    // Here the sensor is set in the step and nothing is clicked, so the unit must already be right
    // when the dialog opens.
    step.sensor = 4;
    Edit(step, [](QWidget* dialog) {
        EXPECT_EQ(qobject_cast<QLabel*>(Control(dialog, 1329))->text().toStdString(), "µmHg/min");
        PressCancel(dialog);
    });
}

TEST_F(StepDialogsTest, TheServoSwitchEnablesItsFieldsAndTheTimeHasItsRange)
{
    CScrAnlAnalysisSetServoStep step;
    Edit(step, [](QWidget* dialog) {
        // Off first, then on, so the check does not depend on the state the step starts with.
        Click(dialog, 1200);
        for (const int id : {1202, 1205, 15150, 15153, 1206, 15156})
            EXPECT_FALSE(IsEnabled(dialog, id)) << id;
        Click(dialog, 1201);
        for (const int id : {1202, 1205, 15150, 15153, 1206, 15156})
            EXPECT_TRUE(IsEnabled(dialog, id)) << id;
        PressCancel(dialog);
    });
    struct Case {
        const char* time;
        bool accepted;
    };
    // The refused value comes first and is cancelled. The accepted one, the largest with two
    // decimals below 100000, is therefore what the step holds at the end.
    for (const Case c : {Case{"100000", false}, Case{"99999.99", true}}) {
        bool stayedOpen = false;
        Edit(step, [&](QWidget* dialog) {
            Type(dialog, 15153, c.time);
            PressOk(dialog);
            stayedOpen = IsOpen(dialog);
            if (stayedOpen)
                PressCancel(dialog);
        });
        EXPECT_EQ(stayedOpen, !c.accepted) << c.time;
    }
    EXPECT_DOUBLE_EQ(step.minutes, 99999.99);
}

TEST_F(StepDialogsTest, TheRecordStartRefusesWhatCannotBeRecorded)
{
    CRecordingRegistry registry(kAnalyserKind);
    CScrAnlRecordStart other;
    other.data.name = CStr(u"Run");
    other.data.flags[3] = 1;
    // Leaves "Run" with channel 3 in the registry with a count of one. The cases below are judged
    // against this entry, and it stays registered to the end.
    other.RegisterRecording(registry);

    struct Case {
        const char* interval;
        std::vector<int> channels;  // clicked in order
        const char16_t* name;
        bool accepted;
        unsigned int warning;  // 0: none
    };
    // No channel at all brings warning 30097. "Run" with channel 4 clashes with the registered
    // channel 3 and brings 30098, while "Run" with channel 3 is the same recording and may be
    // shared. A refused interval shows neither.
    const Case cases[] = {
        // The field compares the value as it shows it, with two decimals: 0.004 shows as
        // 0.00 and is refused, 0.005 shows as 0.01 and is taken as 0.01.
        {"0.004", {5}, u"Other", false, 0},
        {"0.005", {5}, u"Other", true, 0},
        {"0.01", {5}, u"Other", true, 0},
        {"1", {}, u"Other", false, 30097},
        {"1", {4}, u"Run", false, 30098},
        {"1", {3}, u"Run", true, 0},
    };
    for (const Case& c : cases) {
        // A warning left from an earlier case would otherwise satisfy the check for this one.
        shown->texts.clear();
        CScrAnlRecordStart step;
        bool stayedOpen = false;
        const bool confirmed = Edit(
            step,
            [&](QWidget* dialog) {
                Type(dialog, 15003, c.interval);
                auto* name = qobject_cast<QLineEdit*>(Control(dialog, 15002));
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, QString::fromStdU16String(c.name));
                // Channel buttons start at 15005, so channel 3 is 15008.
                for (const int channel : c.channels)
                    Click(dialog, 15005 + channel);
                PressOk(dialog);
                // Noted before Cancel, which closes the dialog either way.
                stayedOpen = IsOpen(dialog);
                if (stayedOpen)
                    PressCancel(dialog);
            },
            &registry, true, true);
        EXPECT_EQ(confirmed, c.accepted) << c.interval << " " << c.channels.size();
        if (c.warning != 0) {
            EXPECT_TRUE(Showed(c.warning)) << c.warning;
        }
        if (confirmed) {
            // The step must hold the rounded value: 0.005 typed is stored as 0.01, not as typed.
            EXPECT_GE(step.intervalSeconds, 0.01);
            // A confirmed edit has counted the step's recording. Without the release, "Other"
            // would stay behind and "Run" would end with a count of two.
            step.ReleaseRecording(registry);
        }
    }
    EXPECT_EQ(Registry(registry), "Run:1;");
}

TEST_F(StepDialogsTest, ChannelsSeventeenAndEighteenExcludeEachOther)
{
    CScrAnlRecordStart step;
    Edit(step, [&](QWidget* dialog) {
        // Channel ids are 15005 plus the channel, so 17 is 15022 and 18 is 15023. Both orders are
        // tried, and each time the channel clicked last wins.
        Click(dialog, 15022);  // channel 17
        Click(dialog, 15023);  // channel 18
        EXPECT_FALSE(Button(dialog, 15022)->isChecked());
        EXPECT_TRUE(Button(dialog, 15023)->isChecked());
        Click(dialog, 15022);
        EXPECT_TRUE(Button(dialog, 15022)->isChecked());
        EXPECT_FALSE(Button(dialog, 15023)->isChecked());
        // The degas channels are disabled in this model.
        EXPECT_FALSE(IsEnabled(dialog, 15024));
        EXPECT_FALSE(IsEnabled(dialog, 15043));
        PressCancel(dialog);
    });
}

TEST_F(StepDialogsTest, TheConditionsAreDisabledWhileAlwaysIsChecked)
{
    std::unique_ptr<CScrAnlStep> step = Make(kStepDoIfStart);
    Edit(*step, [](QWidget* dialog) {
        EXPECT_TRUE(Button(dialog, 1362)->isChecked());
        EXPECT_FALSE(IsEnabled(dialog, 1364));
        // Each condition takes four ids from 1364 on, so this is the third button of condition 7:
        // 1364 + 28 + 2 = 1394. Checking the first and a late one shows that the switch covers the
        // range.
        EXPECT_FALSE(IsEnabled(dialog, 1364 + 4 * 7 + 2));
        Click(dialog, 1362);
        EXPECT_TRUE(IsEnabled(dialog, 1364));
        // The second button of condition 0, which is stored as 1. It can be clicked only because
        // Always was switched off before.
        Click(dialog, 1365);
        PressOk(dialog);
    });
    auto& set = dynamic_cast<CScrAnlDoIfStart&>(*step).GetShowIf();
    EXPECT_EQ(set.always, 0);
    EXPECT_EQ(set.conditions[0], 1);
}

TEST_F(StepDialogsTest, SetValvesTakesThePreviousStatesAndSetsAll)
{
    std::unique_ptr<CScrAnlStep> first = Make(kStepSetValves);
    std::unique_ptr<CScrAnlStep> degas = Make(kStepDegasSetValves);
    std::unique_ptr<CScrAnlStep> third = Make(kStepSetValves);
    // Two different valve states and the additional one, so that a copy can be told from the
    // defaults.
    auto& firstData = dynamic_cast<NScrSetValves::CStep&>(*first).data;
    firstData.states[0] = NScrSetValves::kOpen;
    firstData.states[4] = NScrSetValves::kClose;
    firstData.additional = NScrSetValves::kOpen;
    const std::vector<const CScrAnlStep*> steps = {first.get(), degas.get(), third.get()};

    // Without a step before, the take-current button is disabled.
    ModalQueue alone({[](QWidget* dialog) {
        EXPECT_FALSE(IsEnabled(dialog, 1169));
        PressCancel(dialog);
    }});
    // Position 0 in the list of steps: the take-current button looks only at what stands before
    // the edited step, not at the steps behind it.
    EXPECT_FALSE(first->EditInScript(nullptr, true, nullptr, false, steps, 0));

    // The third of 9, 8, 9 gets the first's states.
    ModalQueue take({[](QWidget* dialog) {
        EXPECT_TRUE(IsEnabled(dialog, 1169));
        Click(dialog, 1169);
        PressOk(dialog);
    }});
    // Position 2, with the degas step directly before it. That one is of another kind and is
    // passed over, so the states come from position 0.
    EXPECT_TRUE(third->EditInScript(nullptr, true, nullptr, false, steps, 2));
    const auto& thirdData = dynamic_cast<NScrSetValves::CStep&>(*third).data;
    EXPECT_EQ(thirdData.states, firstData.states);
    EXPECT_EQ(thirdData.additional, NScrSetValves::kOpen);

    // All to 2: the additional state follows unless the step has none.
    auto& degasData = dynamic_cast<NScrSetValves::CStep&>(*degas).data;
    // One state differs from unchanged, so that setting all has something to change.
    degasData.states[1] = NScrSetValves::kOpen;
    // The earlier queues are still alive and polling, but they have no steps left and ignore this
    // dialog.
    ModalQueue all({[](QWidget* dialog) {
        Click(dialog, 1172);
        PressOk(dialog);
    }});
    EXPECT_TRUE(degas->EditInScript(nullptr, true, nullptr, false, steps, 1));
    EXPECT_EQ(degasData.states, std::vector<std::uint16_t>(degasData.states.size(), NScrSetValves::kUnchanged));
    // The degas step has no additional item, and setting all must not give it one.
    EXPECT_EQ(degasData.additional, NScrSetValves::kNoItem);
    ModalQueue allAnalysis({[](QWidget* dialog) {
        Click(dialog, 1172);
        PressOk(dialog);
    }});
    EXPECT_TRUE(third->EditInScript(nullptr, true, nullptr, false, steps, 2));
    // The additional state was open after the copy above, so this step, which has the item, shows
    // that it follows the valves.
    EXPECT_EQ(thirdData.additional, NScrSetValves::kUnchanged);
}

TEST_F(StepDialogsTest, SelectValveShowsTheAllowedValvesAndWritesThemBack)
{
    std::unique_ptr<CScrAnlStep> step = Make(kStepSelectValve);
    auto& data = dynamic_cast<NScrSelectValve::CStep&>(*step).data;
    // Valve boxes start at id 1001, so index 0 is 1001 and index 2 is 1003.
    data.selectable[0] = 0;
    data.selectable[1] = 1;
    data.selectable[2] = 1;
    Edit(*step, [](QWidget* dialog) {
        EXPECT_FALSE(Button(dialog, 1001)->isChecked());
        EXPECT_TRUE(Button(dialog, 1002)->isChecked());
        EXPECT_TRUE(Button(dialog, 1003)->isChecked());
        // The valve is clicked before automatic, because automatic disables the valve boxes. Its
        // new state must still be written back although the box is disabled when OK is pressed.
        Click(dialog, 1001);
        Click(dialog, 1000);  // automatic
        EXPECT_FALSE(IsEnabled(dialog, 1001));
        EXPECT_FALSE(IsEnabled(dialog, 1025));
        PressOk(dialog);
    });
    EXPECT_EQ(data.selectable[0], 1);
    EXPECT_EQ(data.automatic, 1);
}

TEST_F(StepDialogsTest, ReadOnlyDialogsKeepOkDisabled)
{
    for (const std::uint16_t code : {kStepWait, kStepSelectValve, kStepComment, kStepRepeatStart}) {
        std::unique_ptr<CScrAnlStep> step = Make(code);
        // Starts as true, so a dialog that never ran its step would fail the check.
        bool okEnabled = true;
        Edit(
            *step,
            [&](QWidget* dialog) {
                okEnabled = Button(dialog, 1)->isEnabled();
                PressCancel(dialog);
            },
            nullptr, false);
        EXPECT_FALSE(okEnabled) << code;
    }
}

TEST_F(StepDialogsTest, TheStoreRecordingHidesTheDegasChannelsAndPairsThirtyThreeAndThirtyFour)
{
    std::unique_ptr<CScrAnlStep> step = Make(kStepStoreRecording);
    Edit(*step, [](QWidget* dialog) {
        // The same id rule as in the record start, 15005 plus the channel. Here the degas channels
        // are hidden, where the record start only disables them.
        for (const int channel : {19, 32, 38})
            EXPECT_FALSE(Control(dialog, 15005 + channel)->isVisible()) << channel;
        EXPECT_FALSE(Control(dialog, 15001)->isVisible());
        EXPECT_TRUE(Control(dialog, 15005 + 33)->isVisible());
        // Channel 33 is 15005 + 33 = 15038 and channel 34 is 15039. Clicking the second must clear
        // the first.
        Click(dialog, 15038);
        Click(dialog, 15039);
        EXPECT_FALSE(Button(dialog, 15038)->isChecked());
        EXPECT_TRUE(Button(dialog, 15039)->isChecked());
        PressCancel(dialog);
    });
}

TEST_F(StepDialogsTest, TheRepeatKindEnablesTheFieldsOfItsCondition)
{
    // One list for each kind of repeat condition, in the order of the buttons from 15100 on. After
    // each click all three lists are checked, so the fields of the kind chosen before must be
    // disabled again.
    const std::vector<std::vector<int>> fields = {{15099}, {15103, 15104, 15121, 15124, 15126}, {15142, 15128, 15132, 15137, 15141}};
    std::unique_ptr<CScrAnlStep> step = Make(kStepRepeatStart);
    Edit(*step, [&](QWidget* dialog) {
        for (int kind = 0; kind < 3; ++kind) {
            Click(dialog, 15100 + kind);
            for (int other = 0; other < 3; ++other)
                for (const int id : fields[static_cast<std::size_t>(other)])
                    EXPECT_EQ(IsEnabled(dialog, id), other == kind) << kind << " " << id;
        }
        PressCancel(dialog);
    });
}

TEST_F(StepDialogsTest, SetAllButtonsOfElevatorsAndHeaters)
{
    std::unique_ptr<CScrAnlStep> elevators = Make(kStepMoveElevator);
    Edit(*elevators, [](QWidget* dialog) {
        // The elevator starts as used, so this click switches it off. The boxes count from 1267,
        // which makes index 2 the third elevator.
        Click(dialog, 1267 + 2);  // elevator 3 unused: its actions go
        EXPECT_FALSE(IsEnabled(dialog, 1273 + 6));
        Click(dialog, 1292);      // raise all
        // Setting an action for all must also mark the unused elevator as used, or its actions
        // would stay disabled.
        EXPECT_TRUE(IsEnabled(dialog, 1273 + 6));
        PressOk(dialog);
    });
    for (const auto& elevator : dynamic_cast<CScrAnlMoveElevatorStep&>(*elevators).elevators) {
        EXPECT_EQ(elevator.used, 1);
        EXPECT_EQ(elevator.action, 1);
    }
    // The degas temperature step belongs to the degas side, so the option goes before the step is
    // made. It need not be set again, as the fixture clears it at the end anyway.
    ClearOption(kNoDegasSideOption);
    std::unique_ptr<CScrAnlStep> heaters = Make(kStepSetDegasTemp);
    Edit(*heaters, [](QWidget* dialog) {
        Click(dialog, 1266);  // use none
        EXPECT_FALSE(IsEnabled(dialog, 1180));
        EXPECT_FALSE(IsEnabled(dialog, 1240));
        // Only one heater comes back after all were switched off, so the stored list must show the
        // first used and the second not.
        Click(dialog, 1168);  // heater 1 used again
        EXPECT_TRUE(IsEnabled(dialog, 1180));
        EXPECT_TRUE(IsEnabled(dialog, 1240));
        PressOk(dialog);
    });
    const auto& list = dynamic_cast<CScrAnlSetDegasTempStep&>(*heaters).heaters;
    EXPECT_EQ(list[0].used, 1);
    EXPECT_EQ(list[1].used, 0);
}

}  // namespace VESTRA_TEST_FILE
