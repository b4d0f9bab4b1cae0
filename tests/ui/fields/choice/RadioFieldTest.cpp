// Radio groups with real widgets: the buttons made at attach, the stored index, the two
// click events, and the enabling of dependent fields by the selected index.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QRadioButton>

#include "tests/ui/fields/choice/ChoiceForm.h"
#include "ui/fields/choice/EnableTwoCond.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"

namespace VESTRA_TEST_FILE {

namespace {

using choicetest::Recorder;
using testui::NumberField;
using testui::TestView;

// Exercises a radio group that stores the chosen button as an index, counted by control id from
// the first id of its range. Attaching makes a button for each id found in the dialog and loads
// the index; a click writes the new index, then raises the group's event and the button's own.
// Dependent fields are enabled or disabled from the index on load, on a change and when the group
// is enabled again, but not while it is disabled. Conditions are added before attaching so that
// the first load already applies them.
constexpr int kNumberId = 100;
constexpr int kDependentId = 101;

// The values equal the button indices, because the group writes the bare index into the bound
// member.
enum class Mode { Off = 0, Low = 1, High = 2 };

// Radio ids 1001 and 1003; 1002 is not in the dialog.
struct RadioForm {
    // The gap at 1002 makes position and index differ: the button 1003 is the second one made, but
    // its index is 1003 - 1001 = 2. A group that counted its buttons would store 1.
    explicit RadioForm(int stored) : member(stored) {
        edit = view.AddEdit(kNumberId, 10);
        dependentEdit = view.AddEdit(kDependentId, 40);
        first = choicetest::AddRadio(view, 1001, 80);
        third = choicetest::AddRadio(view, 1003, 110);
        recorder.watched = &member;
    }
    // The group goes last, because its load enables or disables the dependent, which should have
    // its widget by then.
    bool AttachAll() {
        return choicetest::AttachAndLoad(number, view) && choicetest::AttachAndLoad(dependent, view) &&
               choicetest::AttachAndLoad(group, view);
    }

    TestView view;
    QLineEdit* edit = nullptr;
    QLineEdit* dependentEdit = nullptr;
    QRadioButton* first = nullptr;
    QRadioButton* third = nullptr;
    // Has to stand before the group: members are initialised in the order of declaration, and the
    // group's constructor already reads this index to bring one out of range to 0.
    int member;
    int value = 5;
    int dependentValue = 9;
    NumberField number{kNumberId, &value};
    NumberField dependent{kDependentId, &dependentValue};
    CVXRadioField group{1001, 1003, &member};
    Recorder recorder;
};

TEST(RadioFieldTest, MissingControlGetsNoButtonAndClickWritesTheIndexBeforeBothEvents) {
    RadioForm form(0);
    ASSERT_TRUE(form.AttachAll());
    ASSERT_EQ(form.group.GetButtons().size(), 2u);
    EXPECT_TRUE(form.first->isChecked());
    EXPECT_EQ(form.group.GetWindow(), form.first);
    EXPECT_EQ(form.group.GetControls(), (std::vector<QWidget*>{form.first, form.third}));

    // The group's event (first id) comes before the button's own (its id).
    form.group.AddClickHandler(&form.recorder, &Recorder::OnEvent, 1001);
    // Each button raises an event that carries its own control id. A handler added with 0 hears it
    // all the same, as the "1003 0" entry shows.
    for (CVXRadioButton* button : form.group.GetButtons())
        button->AddClickHandler(&form.recorder, &Recorder::OnEvent, 0);
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));
    form.edit->setFocus();
    form.edit->selectAll();
    QTest::keyClicks(form.edit, "42");

    choicetest::ClickMark(form.third);

    EXPECT_EQ(form.value, 42) << "the pending edit is committed first";
    EXPECT_EQ(form.member, 2);
    EXPECT_FALSE(form.first->isChecked());
    // The group's event carries the first id although the third button was clicked, so a handler
    // has to read the member to learn the choice. Both lines end in 2, which means the index was
    // written before the first of them.
    EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"1001 0 value 2", "1003 0 value 2"}));
}

// Choosing the button already chosen (a click, Space, or its mnemonic) is no choice: the
// owner is not marked modified and neither click event comes, so no handler marks anything
// either; another button marks it and is heard.
TEST(RadioFieldTest, ChoosingTheChosenButtonChangesNothingAndIsNotHeard) {
    RadioForm form(2);
    ASSERT_TRUE(form.AttachAll());
    form.group.AddClickHandler(&form.recorder, &Recorder::OnEvent, 1001);
    for (CVXRadioButton* button : form.group.GetButtons())
        button->AddClickHandler(&form.recorder, &Recorder::OnEvent, 0);
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));
    ASSERT_TRUE(form.third->isChecked());

    choicetest::ClickMark(form.third);
    form.third->setFocus();
    QTest::keyClick(form.third, Qt::Key_Space);
    EXPECT_FALSE(form.view.modified);
    EXPECT_EQ(form.member, 2);
    EXPECT_TRUE(form.third->isChecked());
    EXPECT_TRUE(form.recorder.log.empty());

    choicetest::ClickMark(form.first);
    EXPECT_TRUE(form.view.modified);
    EXPECT_EQ(form.member, 0);
    // The two equal lines are not one event heard twice by mistake: the group's event and the
    // first button's own event share the id 1001.
    EXPECT_EQ(form.recorder.log, (std::vector<std::string>{"1001 0 value 0", "1001 0 value 0"}));
}

// A template may give a label between two buttons of one field a group start, so that the
// dialog unchecks neither for the other: the button clicked (by the mouse or Space) is still
// the choice, and it alone stays checked.
TEST(RadioFieldTest, TheButtonClickedIsTheChoiceWhereTheDialogLeavesAnotherChecked) {
    RadioForm form(0);
    // The third button in an exclusive group of its own, as a group start before it makes it.
    form.third->group()->removeButton(form.third);
    // A QButtonGroup is exclusive by default, but this one holds a single button, so Qt has no
    // reason to uncheck the first button when the third is checked. The field has to do that
    // itself.
    auto* own = new QButtonGroup(&form.view.dialog);
    own->addButton(form.third);
    ASSERT_TRUE(form.AttachAll());
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));

    choicetest::ClickMark(form.third);
    // Qt leaves both buttons checked at the click, and a search for the first checked one would
    // give 0. The stored 2 shows that the button clicked decides.
    EXPECT_EQ(form.member, 2);
    EXPECT_TRUE(form.third->isChecked());
    EXPECT_FALSE(form.first->isChecked());

    // The way back rules out the opposite shortcut: taking the last checked button would give 2
    // here and not 0.
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Space);
    EXPECT_EQ(form.member, 0);
    EXPECT_FALSE(form.third->isChecked());
    form.third->setFocus();
    QTest::keyClick(form.third, Qt::Key_Space);
    EXPECT_EQ(form.member, 2);
    EXPECT_FALSE(form.first->isChecked());
}

TEST(RadioFieldTest, EnumMemberAndStoredIndexOutOfRangeBecomesZero) {
    // The range 1001 to 1003 allows the indices 0 to 2, so 3 is the first value past the end and
    // -1 the first below it. Mode rests on int and can hold these numbers although no enumerator
    // has them.
    for (int stored : {3, 7, -1}) {
        SCOPED_TRACE(stored);
        auto mode = static_cast<Mode>(stored);
        TestView view;
        QRadioButton* first = choicetest::AddRadio(view, 1001, 10);
        choicetest::AddRadio(view, 1002, 40);
        choicetest::AddRadio(view, 1003, 70);
        CVXRadioField group(1001, 1003, &mode);
        EXPECT_EQ(mode, Mode::Off) << "at construction";
        // The constructor has already put the member right, so the bad value is stored once more;
        // otherwise the check after attaching would prove nothing about the attach.
        mode = static_cast<Mode>(stored);
        ASSERT_TRUE(choicetest::AttachAndLoad(group, view));
        EXPECT_EQ(mode, Mode::Off) << "at attach";
        EXPECT_TRUE(first->isChecked());
    }
}

TEST(RadioFieldTest, StatesRequestedBeforeAttachAreAppliedAtAttach) {
    RadioForm form(1);
    // The buttons are made at attach, so until then the requests are remembered, one for the group
    // as a whole and two by control id. The third button later gets both the disable and the hide,
    // the first only the disable.
    form.group.Disable();
    form.group.ShowButton(1003, false);
    form.group.EnableButton(1002, false);  // no such control: nothing to apply
    ASSERT_TRUE(form.AttachAll());
    // Without a shown dialog no button would be visible, and the check that the third is hidden
    // would pass for the wrong reason.
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));

    EXPECT_FALSE(form.first->isEnabled());
    EXPECT_FALSE(form.third->isVisible());
    EXPECT_FALSE(form.third->isEnabled()) << "hidden and disabled alike";
    EXPECT_FALSE(form.group.IsEnabled());

    form.group.Enable(true);
    form.group.ShowButton(1003, true);
    EXPECT_TRUE(form.first->isEnabled());
    EXPECT_TRUE(form.third->isEnabled());
    EXPECT_TRUE(form.third->isVisible());
    EXPECT_TRUE(form.group.IsEnabled());
}

TEST(RadioFieldTest, CommitWritesNothingWhenNoEnabledButtonIsChecked) {
    RadioForm form(2);
    ASSERT_TRUE(form.AttachAll());
    ASSERT_TRUE(form.third->isChecked());
    form.group.EnableButton(1003, false);
    form.member = 1;  // changed behind the group's back

    // Having nothing to write still counts as success. The third button is checked but disabled
    // and so is no choice; had it counted, the commit would have put 2 over the 1.
    EXPECT_TRUE(form.group.Commit());
    EXPECT_EQ(form.member, 1);
}

// The dependent's enabled state after load, change and enable, for the kinds of condition.
TEST(RadioFieldTest, DependentFollowsTheSelectedIndex) {
    enum class Rule { EnableWhenFirst, DisableWhenFirst, EnableFirstDisableThird };
    enum class Step { Load, ClickThird, ClickFirst, DisableGroupThenClickThird, EnableGroup };
    struct Case {
        const char* name;
        Rule rule;
        int stored;
        Step step;
        bool dependentEnabled;
    };
    const Case cases[] = {
        {"first selected on load enables", Rule::EnableWhenFirst, 0, Step::Load, true},
        {"third selected on load disables", Rule::EnableWhenFirst, 2, Step::Load, false},
        {"inverted, first on load disables", Rule::DisableWhenFirst, 0, Step::Load, false},
        {"inverted, third on load enables", Rule::DisableWhenFirst, 2, Step::Load, true},
        {"click away disables", Rule::EnableWhenFirst, 0, Step::ClickThird, false},
        {"click back enables", Rule::EnableWhenFirst, 2, Step::ClickFirst, true},
        {"enable wins over another entry's disable", Rule::EnableFirstDisableThird, 0, Step::Load, true},
        {"two entries, third disables", Rule::EnableFirstDisableThird, 0, Step::ClickThird, false},
        {"disabled group changes nothing", Rule::EnableWhenFirst, 0, Step::DisableGroupThenClickThird, true},
        {"enabled group re-evaluates", Rule::EnableWhenFirst, 2, Step::EnableGroup, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioForm form(c.stored);
        switch (c.rule) {
        case Rule::EnableWhenFirst: form.group.EnableWhenSelected(&form.dependent, 1001); break;
        case Rule::DisableWhenFirst: form.group.DisableWhenSelected(&form.dependent, 1001); break;
        case Rule::EnableFirstDisableThird:
            // Index 0 selects the button of the enabling entry and not that of the disabling one;
            // index 2 does the reverse. The two rows with this rule therefore expect the dependent
            // enabled on load and disabled after the click.
            form.group.EnableWhenSelected(&form.dependent, 1001);
            form.group.DisableWhenSelected(&form.dependent, 1003);
            break;
        }
        ASSERT_TRUE(form.AttachAll());
        ASSERT_TRUE(choicetest::ShowAndActivate(form.view));
        switch (c.step) {
        case Step::Load: break;
        case Step::ClickThird: choicetest::ClickMark(form.third); break;
        case Step::ClickFirst: choicetest::ClickMark(form.first); break;
        case Step::DisableGroupThenClickThird:
            // A disabled button takes no click, so the third one is chosen by writing its index
            // and loading. The load finds the group disabled and leaves the dependent enabled, as
            // index 0 had made it.
            form.group.Disable();
            form.member = 2;
            form.group.Load();
            break;
        case Step::EnableGroup:
            // The stored 2 has already disabled the dependent, so it is enabled by hand to go
            // against the rule. Only then does its being disabled at the end prove that enabling
            // the group evaluated the condition again.
            form.dependent.Enable(true);
            form.group.Disable();
            form.group.Enable(true);
            break;
        }
        EXPECT_EQ(form.dependent.GetWindow()->isEnabled(), c.dependentEnabled);
    }
}

TEST(RadioFieldTest, DisabledDependentShowsItsStoredValueAgain) {
    RadioForm form(0);
    form.group.EnableWhenSelected(&form.dependent, 1001);
    ASSERT_TRUE(form.AttachAll());
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));
    form.dependentEdit->setText("77");  // not committed

    // Index 2 disables the dependent, and that also puts its bound value back into the edit.
    // Without this the disabled edit would go on showing 77, a number the member never received.
    choicetest::ClickMark(form.third);

    EXPECT_FALSE(form.dependentEdit->isEnabled());
    EXPECT_EQ(form.dependentEdit->text(), "9");
    EXPECT_EQ(form.dependentValue, 9);
}

TEST(RadioFieldTest, TwoConditionsNeedTheBoxEnabledCheckedAndTheIndex) {
    RadioForm form(0);
    QCheckBox* box = choicetest::AddCheckBox(form.view, 300, 150);
    int checked = 1;
    CVXCheckField check(300, &checked);
    auto both = std::make_shared<SEnableTwoCond>(&check, &form.group, 2);
    // One condition is registered with both fields, so that a change of either brings it up for
    // evaluation. The local pointer keeps it alive to the end of the test.
    check.AddEnableIf(&form.dependent, both);
    form.group.AddEnableIf(&form.dependent, both);
    ASSERT_TRUE(form.AttachAll());
    ASSERT_TRUE(choicetest::AttachAndLoad(check, form.view));
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));
    EXPECT_FALSE(form.dependent.IsEnabled()) << "index 0";

    // From here one part changes at a time: the index becomes 2 while the box is checked, then the
    // box is unchecked and checked again with the index left at 2.
    choicetest::ClickMark(form.third);
    EXPECT_TRUE(form.dependent.IsEnabled());
    choicetest::ClickMark(box);
    EXPECT_FALSE(form.dependent.IsEnabled()) << "unchecked";
    choicetest::ClickMark(box);
    EXPECT_TRUE(form.dependent.IsEnabled());
    check.Disable();
    // The group's load evaluates the shared condition again. The box is still checked and the
    // index still 2, so the disabled box is the one part that fails.
    form.group.Load();
    EXPECT_FALSE(form.dependent.IsEnabled()) << "the box is disabled";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
