// Check-box fields with real widgets: the bound value, the click, and the enabling of
// dependent fields on load, on change and when the box itself is enabled or disabled.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "tests/ui/fields/choice/ChoiceForm.h"
#include "ui/fields/choice/VXCheckField.h"

namespace VESTRA_TEST_FILE {

namespace {

using choicetest::Recorder;
using testui::NumberField;
using testui::TestView;

// Exercises a check box bound to an int or bool member whose value enables or disables other
// fields. Loading turns the stored value into 0 or 1 and applies the conditions; a click writes
// the member before its handlers run, and a click, SetCheck or enabling the box again applies the
// conditions anew. While the box is disabled its value can change without touching the dependents.
// A dependent may be a check box with dependents of its own, so one change can run down a chain.
constexpr int kNumberId = 100;
constexpr int kDependentId = 101;
constexpr int kBoxId = 300;

struct CheckForm {
    explicit CheckForm(int stored) : member(stored) {
        edit = view.AddEdit(kNumberId, 10);
        view.AddEdit(kDependentId, 40);
        box = choicetest::AddCheckBox(view, kBoxId, 80);
        recorder.watched = &member;
        check.AddClickHandler(&recorder, &Recorder::OnEvent, kBoxId);
    }
    // The box comes last because its load acts on the dependents, which by then have their widgets
    // and have done their own loading. Attaching is kept out of the constructor so that a test can
    // add conditions before that first load.
    bool AttachAll() {
        return choicetest::AttachAndLoad(number, view) && choicetest::AttachAndLoad(dependent, view) &&
               choicetest::AttachAndLoad(check, view);
    }

    TestView view;
    QLineEdit* edit = nullptr;
    QCheckBox* box = nullptr;
    int member;
    int value = 5;
    int dependentValue = 1;
    NumberField number{kNumberId, &value};
    NumberField dependent{kDependentId, &dependentValue};
    CVXCheckField check{kBoxId, &member};
    Recorder recorder;
};

TEST(CheckFieldTest, LoadNormalisesTheStoredValueAndClickCommitsItBeforeTheEvent) {
    CheckForm form(7);
    ASSERT_TRUE(form.AttachAll());
    // Loading changes the bound variable and not just the box: 7 counts as checked and is written
    // back as 1.
    EXPECT_EQ(form.member, 1);
    EXPECT_TRUE(form.box->isChecked());
    ASSERT_TRUE(choicetest::ShowAndActivate(form.view));

    // A pending edit of another field is written before the box's event is raised.
    form.edit->setFocus();
    form.edit->selectAll();
    QTest::keyClicks(form.edit, "42");
    choicetest::ClickMark(form.box);

    EXPECT_EQ(form.value, 42);
    EXPECT_EQ(form.member, 0);
    EXPECT_FALSE(form.check.IsChecked());
    EXPECT_TRUE(form.view.modified);
    // The line ends in the value after the click, so a handler that reads the member sees the new
    // state. With the event raised first it would end in "value 1".
    EXPECT_EQ(form.recorder.log, std::vector<std::string>{"300 0 value 0"});

    form.box->setFocus();
    QTest::keyClick(form.box, Qt::Key_Space);
    EXPECT_EQ(form.member, 1);
    EXPECT_EQ(form.recorder.log.back(), "300 0 value 1");
}

TEST(CheckFieldTest, BoolMemberAndFieldWithoutWindow) {
    bool flag = false;
    CVXCheckField box(kBoxId, &flag);
    EXPECT_FALSE(box.IsChecked());
    // Neither a window nor an owner is needed to set the value: it goes straight into the bound
    // bool. Only the commit further down depends on an owner.
    box.SetCheck(true);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_FALSE(box.Commit()) << "no owner: nothing is committed";
}

// What the dependent's enabled state is after each way the box's value or state changes.
TEST(CheckFieldTest, DependentFollowsTheBoxOnLoadChangeAndEnable) {
    enum class Step { Load, Click, SetCheckOff, SetCheckOn, DisableBox, DisableThenEnableBox };
    struct Case {
        const char* name;
        bool whenChecked;
        bool disableWithBox;
        int stored;
        Step step;
        bool dependentEnabled;
    };
    // With whenChecked false the condition is turned round; disableWithBox decides whether
    // disabling the box takes the dependent along. In the last row the stored 0 disables the
    // dependent on load, Disable keeps it so, and Enable evaluates the condition again, finds 0
    // and leaves it disabled instead of enabling it together with the box.
    const Case cases[] = {
        {"checked on load enables", true, false, 1, Step::Load, true},
        {"unchecked on load disables", true, false, 0, Step::Load, false},
        {"inverted: checked on load disables", false, false, 1, Step::Load, false},
        {"inverted: unchecked on load enables", false, false, 0, Step::Load, true},
        {"click to checked enables", true, false, 0, Step::Click, true},
        {"click to unchecked disables", true, false, 1, Step::Click, false},
        {"inverted: click to checked disables", false, false, 0, Step::Click, false},
        {"program unchecks", true, false, 1, Step::SetCheckOff, false},
        {"program checks", true, false, 0, Step::SetCheckOn, true},
        {"disabled box leaves the dependent", true, false, 1, Step::DisableBox, true},
        {"disabled box takes the dependent along", true, true, 1, Step::DisableBox, false},
        {"enabled box again re-evaluates", true, true, 1, Step::DisableThenEnableBox, true},
        {"enabled box again, unchecked", true, true, 0, Step::DisableThenEnableBox, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckForm form(c.stored);
        // The condition is added before attaching, since the Load rows expect the very first load
        // to apply it.
        if (c.whenChecked)
            form.check.EnableWhenChecked(&form.dependent, c.disableWithBox);
        else
            form.check.EnableWhenUnchecked(&form.dependent, c.disableWithBox);
        ASSERT_TRUE(form.AttachAll());
        ASSERT_TRUE(choicetest::ShowAndActivate(form.view));
        switch (c.step) {
        case Step::Load: break;
        case Step::Click: choicetest::ClickMark(form.box); break;
        case Step::SetCheckOff: form.check.SetCheck(false); break;
        case Step::SetCheckOn: form.check.SetCheck(true); break;
        case Step::DisableBox: form.check.Disable(); break;
        case Step::DisableThenEnableBox:
            form.check.Disable();
            form.check.Enable(true);
            break;
        }
        // A field records its state apart from the widget, so the two could drift apart; both are
        // checked.
        EXPECT_EQ(form.dependent.IsEnabled(), c.dependentEnabled);
        EXPECT_EQ(form.dependent.GetWindow()->isEnabled(), c.dependentEnabled);
    }
}

TEST(CheckFieldTest, DisabledBoxChangesNoDependentAndExpiredConditionIsIgnored) {
    CheckForm form(0);
    form.check.EnableWhenChecked(&form.dependent);
    ASSERT_TRUE(form.AttachAll());
    ASSERT_FALSE(form.dependent.IsEnabled());

    form.check.Disable();
    // The value does become 1 here, but the conditions are not evaluated until the box is enabled
    // again.
    form.check.SetCheck(true);
    EXPECT_FALSE(form.dependent.IsEnabled()) << "a disabled box keeps its dependents as they are";

    // A caller-owned condition counts while the caller holds it.
    auto condition = std::make_shared<CVXCheckField::SEnableWhenChecked>(form.check.GetData(), false);
    // The box does not keep the condition alive: the test holds the owning pointer, and its reset
    // below ends the condition.
    form.check.AddEnableIf(&form.number, condition);
    // Both conditions are now evaluated for the value 1 set while the box was disabled. The
    // dependent's is met; the one made with false is not, so the number field is disabled.
    form.check.Enable(true);
    EXPECT_TRUE(form.dependent.IsEnabled());
    EXPECT_FALSE(form.number.IsEnabled());
    condition.reset();
    // With the value 0 the number field's condition would be met and would enable it. That it
    // stays disabled shows the expired entry is passed over.
    form.check.SetCheck(false);
    EXPECT_FALSE(form.dependent.IsEnabled());
    EXPECT_FALSE(form.number.IsEnabled()) << "an expired condition changes nothing";
}

TEST(CheckFieldTest, ChainOfBoxesFollowsTheFirst) {
    TestView view;
    choicetest::AddCheckBox(view, 301, 10);
    QCheckBox* second = choicetest::AddCheckBox(view, 302, 40);
    view.AddEdit(kDependentId, 80);
    int first = 0, inner = 1, value = 3;
    CVXCheckField outer(301, &first), middle(302, &inner);
    NumberField dependent(kDependentId, &value);
    outer.EnableWhenChecked(&middle, true);
    middle.EnableWhenChecked(&dependent, true);
    // Attached from the end of the chain to its start. The middle box loads 1 and enables the
    // dependent; then the outer box loads 0 and disables the middle one, which takes the dependent
    // along because both links were made with true.
    ASSERT_TRUE(choicetest::AttachAndLoad(dependent, view));
    ASSERT_TRUE(choicetest::AttachAndLoad(middle, view));
    ASSERT_TRUE(choicetest::AttachAndLoad(outer, view));

    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(dependent.IsEnabled()) << "disabled with the middle box";
    outer.SetCheck(true);
    EXPECT_TRUE(second->isEnabled());
    EXPECT_TRUE(dependent.IsEnabled()) << "the middle box, enabled again, re-evaluates its own";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
