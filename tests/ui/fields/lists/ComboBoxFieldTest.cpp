// Combo-box fields with real widgets: the user's selection (commit and kind 3), the
// program's selection (silent), the drop-down click, typing in an editable combo and
// items added before attach.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

#include "platform/gui/ControlInfo.h"
#include "tests/ui/fields/lists/ListForm.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using listtest::Recorder;
using testui::TestView;
using namespace res::style;

// The second number in the recorder's lines: "3 400 2" is kind 3 from control 400 for item 2.
constexpr int kComboId = 400;

CStr S(const char* text) { return CStr::FromUtf8(text); }

// Counts the selection-change hook and may refuse it, as the file-selection combos do.
class HookedCombo : public CVXComboBoxField {
public:
    using CVXComboBoxField::CVXComboBoxField;
    // The result decides whether a user's choice is committed; false holds the commit back.
    bool OnSelChange() override {
        ++hookCalls;
        return allow;
    }
    int hookCalls = 0;
    bool allow = true;
};

struct ComboForm {
    explicit ComboForm(std::uint32_t style = CBS_DROPDOWNLIST | WS_TABSTOP) {
        combo = listtest::AddCombo(view, kComboId, style);
        recorder.Watch(field, kComboId);
    }
    // Kept out of the constructor, so that a test can add items with data of its own instead.
    void AddThree() {
        for (const char* text : {"nitrogen", "argon", "krypton"}) field.AddItem(S(text));
    }
    TestView view;
    QComboBox* combo = nullptr;
    HookedCombo field{kComboId};
    Recorder recorder;
};

TEST(ComboBoxFieldTest, LoadShowsTheStoredSelectionAndTheUsersChoiceCommitsAndRaisesIt) {
    ComboForm form;
    form.field.AddItemData(S("nitrogen"), 77);
    // The last argument marks the item as selected; loading then shows index 1.
    form.field.AddItemData(S("argon"), 40, true);
    form.field.AddItemData(S("krypton"), 84);
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    EXPECT_EQ(form.combo->currentIndex(), 1);
    EXPECT_EQ(form.field.GetSelectedIndex(), 1);
    EXPECT_EQ(form.field.GetItemData(1), 40u);
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));
    form.combo->setFocus();

    // Down moves from item 1 to item 2, as a user's choice would.
    QTest::keyClick(form.combo, Qt::Key_Down);
    EXPECT_EQ(form.field.GetSelectedIndex(), 2);
    EXPECT_TRUE(form.field.IsItemSelected(2));
    EXPECT_TRUE(form.view.modified) << "the choice is committed";
    EXPECT_EQ(form.recorder.log, std::vector<std::string>{"3 400 2"});
}

TEST(ComboBoxFieldTest, RefusingHookOrCommitOnSelectOffSkipsTheCommitButNotTheEvent) {
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        ComboForm form;
        form.AddThree();
        // Each pass has a single obstacle: first the hook refuses while committing is on, then the
        // hook agrees while committing is off. Either one alone must hold the commit back.
        form.field.allow = allow;
        form.field.SetCommitOnSelect(allow ? false : true);
        ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.combo->setFocus();
        QTest::keyClick(form.combo, Qt::Key_Down);
        EXPECT_FALSE(form.view.modified);
        // Nothing was selected at the start, so Down lands on item 0, and the event is raised in
        // both passes.
        EXPECT_EQ(form.recorder.log, std::vector<std::string>{"3 400 0"});
    }
}

TEST(ComboBoxFieldTest, ProgramSelectionIsSilentAndAnIndexOutOfRangeLeavesNone) {
    ComboForm form;
    form.AddThree();
    ASSERT_TRUE(form.field.Attach(&form.view));

    // The item asked for is the one shown, so the hook is not called.
    EXPECT_EQ(form.field.SetCurSel(2), 2);
    EXPECT_EQ(form.combo->currentIndex(), 2);
    EXPECT_EQ(form.field.hookCalls, 0);
    // The case is ignored. The selection moves from 2 to 1, which calls the hook once.
    EXPECT_EQ(form.field.SelectString(S("ARGON")), 1);
    EXPECT_EQ(form.field.hookCalls, 1) << "a different item was found";
    // A text that is not found leaves the selection where it was, on item 1.
    EXPECT_EQ(form.field.SelectString(S("arg")), -1) << "only the whole text is found";
    EXPECT_EQ(form.combo->currentIndex(), 1);

    // The items are 0 to 2, so 5 selects nothing.
    EXPECT_EQ(form.field.SetCurSel(5), -1);
    EXPECT_EQ(form.combo->currentIndex(), -1);
    EXPECT_EQ(form.field.GetSelectedIndex(), -1);
    EXPECT_TRUE(form.field.GetSelectedItems().empty());
    EXPECT_EQ(form.field.hookCalls, 2) << "the list shows another selection than asked for";
    // Loading shows the stored selection again, so a 5 kept in the field would come to light here.
    form.field.Load();
    EXPECT_EQ(form.combo->currentIndex(), -1) << "the bad index was not kept";
    EXPECT_TRUE(form.recorder.log.empty());
    EXPECT_FALSE(form.view.modified);
}

TEST(ComboBoxFieldTest, DropDownClickRaisesKindOneOnlyWithItsEventsOn) {
    ComboForm form;
    form.AddThree();
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    form.field.SetCurSel(1);
    ASSERT_TRUE(listtest::ShowAndActivate(form.view));

    QTest::mouseClick(form.combo, Qt::LeftButton);
    EXPECT_TRUE(form.recorder.log.empty()) << "events are off by default";
    form.combo->hidePopup();
    // The list must be really closed before the second click, which has to open it anew to count
    // as a drop-down click.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 10000));

    form.field.EnableListEvents(true);
    QTest::mouseClick(form.combo, Qt::LeftButton);
    // Kind 1 carries the current item, the 1 selected above.
    EXPECT_EQ(form.recorder.log, std::vector<std::string>{"1 400 1"});
    // Closes the list before the form and its widgets are destroyed.
    form.combo->hidePopup();
}

TEST(ComboBoxFieldTest, TypingInAnEditableComboCommits) {
    for (bool commitOnSelect : {true, false}) {
        SCOPED_TRACE(commitOnSelect);
        // The line edit exists only in an editable combo; with the form's default style lineEdit()
        // would be null.
        ComboForm form(CBS_DROPDOWN | WS_TABSTOP);
        form.AddThree();
        form.field.SetCommitOnSelect(commitOnSelect);
        ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
        ASSERT_TRUE(listtest::ShowAndActivate(form.view));
        form.combo->lineEdit()->setFocus();
        // The text matches none of the three items, so it is the typing and not a selection that
        // commits. The commit-on-select switch governs this as well.
        QTest::keyClicks(form.combo->lineEdit(), "neon");
        EXPECT_EQ(form.view.modified, commitOnSelect);
    }
}

TEST(ComboBoxFieldTest, SortedComboGetsPendingDataOnTheRightItems) {
    ComboForm form(CBS_DROPDOWNLIST | CBS_SORT);
    int helium = 4;
    // The field keeps the address, so the variable must live as long as the item's data is used.
    form.field.AddItemPtr(S("helium"), &helium);
    form.field.AddItemData(S("argon"), 18);
    // A number added after a pointer does not change the kind back.
    EXPECT_EQ(form.field.GetDataKind(), CVXListBoxBase::kDataPointer);
    ASSERT_TRUE(listtest::AttachAndLoad(form.field, form.view));
    // Added as helium, argon but sorted to argon, helium: each item's data must move with its
    // text, so 18 is now at 0 and the pointer at 1.
    EXPECT_EQ(form.combo->itemText(0), QStringLiteral("argon"));
    EXPECT_EQ(form.field.GetItemData(0), 18u);
    EXPECT_EQ(form.field.GetItemDataPtr(1), &helium);
    EXPECT_EQ(form.field.GetSelectedIndex(), -1) << "adding selects nothing";
}

TEST(ComboBoxFieldTest, MadeAtRunTimeWithTheDefaultStyle) {
    TestView view;
    // A style of 0 stands for the default style, as the check below shows.
    CVXComboBoxField field(&view, QRect(5, 5, 100, 24), 0, 410);
    auto* combo = qobject_cast<QComboBox*>(field.GetWindow());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(platform::StyleOf(combo), CVXComboBoxField::kDefaultStyle);
    EXPECT_FALSE(combo->isEditable()) << "a drop-down list";
    EXPECT_TRUE(field.Attach(&view));
    // The index of the new item comes back, 0 for the first one.
    EXPECT_EQ(field.AddItem(S("x")), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
