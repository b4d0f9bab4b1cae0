// The text edit field with real widgets: typing, the filter, live validation,
// committing on losing the focus, colours, labels.
#include <gtest/gtest.h>

#include "tests/ui/fields/edit/EditFormSupport.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace edittest;

// One bound text and its field, opened by the constructor. The field holds a pointer to text, so
// text is declared first: it is built before the field and destroyed after it.
struct TextForm : FormBase {
    explicit TextForm(std::uint32_t filter = char_filter::Digits, CStr initial = CStr(u"5"))
        : text(std::move(initial)), field(kFieldId, &text, 8, filter, kPromptId, kUnitsId) {
        // Puts the bound text of the moment at the end of an event's log entry, which shows
        // whether the event came before or after the write. The lambda captures this, so the form
        // has to stay where it was built.
        events.data = [this] { return text.ToUtf8(); };
        // Watching starts before attaching and loading, so an event raised by either would be in
        // the log; the test of program changes relies on that when it expects an empty log.
        Watch(field);
        // The results are kept for the tests to assert, because ASSERT_TRUE returns from the
        // enclosing function and cannot be used in a constructor.
        attached = AttachAndLoad(field);
        active = Show();
    }
    CStr text;
    CVXTextEditField field;
    bool attached = false;
    bool active = false;
};

TEST(TextEditFieldTest, RefusedCharactersAreDroppedAndValidTypingCommitsBeforeTheClick) {
    TextForm form;
    ASSERT_TRUE(form.attached);
    ASSERT_TRUE(form.active);
    EXPECT_EQ(form.edit->text(), "5");

    // Type replaces what the edit shows: of the four characters the digits filter keeps 1 and 2,
    // and the old 5 is gone.
    form.Type("1a2\"");
    EXPECT_EQ(form.edit->text(), "12");
    EXPECT_TRUE(form.field.IsModified());
    EXPECT_EQ(form.text, CStr(u"5")) << "typing writes nothing yet";

    form.ClickApply();
    EXPECT_EQ(form.text, CStr(u"12"));
    EXPECT_FALSE(form.field.IsModified());
    EXPECT_TRUE(form.view.modified);
    // Two typed entries for four characters, as the dropped ones raise none. Both end in 5 because
    // the bound text is written only at the commit, which comes before the button's apply.
    EXPECT_EQ(form.events.log, (std::vector<std::string>{"typed 100 5", "typed 100 5", "commit 100 12", "apply 1 12"}));
}

TEST(TextEditFieldTest, EmptyRequiredTextIsAnErrorAndIsNeverWritten) {
    TextForm form;
    ASSERT_TRUE(form.active);
    form.Type("7");
    // Emptying the edit is a change too, but an invalid one: it raises the error and adds no typed
    // entry.
    form.Type("");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorEmpty);
    EXPECT_EQ(form.field.GetMessage(), CStr(1701u));
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 0, 0));

    form.FocusOther();
    EXPECT_EQ(form.text, CStr(u"5"));
    EXPECT_TRUE(form.field.HasError());
    // No commit event for the refused value; only the valid "7" was announced while typing.
    EXPECT_EQ(form.events.log, (std::vector<std::string>{"typed 100 5"}));
    // An error was reported once, when it appeared.
    EXPECT_EQ(std::count(form.view.log.begin(), form.view.log.end(), "error 100"), 1);

    // A direct commit (a dialog's OK) writes nothing either.
    EXPECT_FALSE(form.field.Commit());
    EXPECT_EQ(form.text, CStr(u"5"));

    form.Type("9");
    EXPECT_FALSE(form.field.HasError());
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 255, 255));
    form.FocusOther();
    EXPECT_EQ(form.text, CStr(u"9"));
}

TEST(TextEditFieldTest, EmptyTextIsValidWhenTheFilterAllowsIt) {
    TextForm form(char_filter::DefaultText, CStr(u"abc"));
    ASSERT_TRUE(form.active);
    form.Type("");
    EXPECT_FALSE(form.field.HasError());
    form.FocusOther();
    EXPECT_EQ(form.text, CStr());
}

TEST(TextEditFieldTest, ProgramChangesRaiseNothingAndMarkNothingModified) {
    TextForm form;
    ASSERT_TRUE(form.active);
    form.field.SetText(CStr(u"42"));
    // The bound text changes without the field being told, so the edit shows 77 only because Load
    // copies it again, over the 42 from SetText.
    form.text = CStr(u"77");
    form.field.Load();
    EXPECT_EQ(form.edit->text(), "77");
    EXPECT_FALSE(form.field.IsModified());
    EXPECT_FALSE(form.view.modified);
    form.edit->setFocus();
    form.FocusOther();
    EXPECT_TRUE(form.events.log.empty());
    EXPECT_EQ(form.text, CStr(u"77"));
}

TEST(TextEditFieldTest, CancelledFieldWritesNothingAndRaisesNoCommitEvent) {
    TextForm form;
    ASSERT_TRUE(form.active);
    form.Type("33");
    // Set after the typing, so the two typed entries are there; from here on, losing the focus
    // neither writes the text nor clears the modified mark.
    form.field.SetNotifyOwner(false);
    form.FocusOther();
    EXPECT_EQ(form.text, CStr(u"5"));
    EXPECT_TRUE(form.field.IsModified());
    EXPECT_EQ(form.events.log, (std::vector<std::string>{"typed 100 5", "typed 100 5"}));
}

TEST(TextEditFieldTest, CommitOnChangeWritesEveryValidChange) {
    TextForm form;
    ASSERT_TRUE(form.active);
    form.field.SetCommitOnChange(true);
    form.Type("12");
    EXPECT_EQ(form.text, CStr(u"12"));
    // With this setting the commit comes before the typed event, so the typed entries end in the
    // new text, 1 and then 12, and not in the old 5.
    EXPECT_EQ(form.events.log,
              (std::vector<std::string>{"commit 100 1", "typed 100 1", "commit 100 12", "typed 100 12"}));
}

TEST(TextEditFieldTest, PasteWithRefusedCharactersIsKeptButShownAsAnError) {
    TextForm form(char_filter::DefaultText, CStr(u"ab"));
    ASSERT_TRUE(form.active);
    QApplication::clipboard()->setText(QStringLiteral("x\"y"));
    form.edit->setFocus();
    // end(false) puts the cursor after "ab" with nothing selected, so the paste adds to the text
    // instead of replacing it. The pasted quote gets past the filter of single keys and is found
    // by the check of the whole text.
    form.edit->end(false);
    QTest::keyClick(form.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.edit->text(), "abx\"y");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorRefusedChar);
    EXPECT_EQ(form.field.GetMessage(), CStr(1705u));
    form.FocusOther();
    EXPECT_EQ(form.text, CStr(u"ab"));
}

TEST(TextEditFieldTest, BoundTextWithRefusedCharactersShowsTheErrorAtAttach) {
    TextForm form(char_filter::Digits, CStr(u"12x"));
    ASSERT_TRUE(form.attached);
    EXPECT_EQ(form.edit->text(), "12x");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorRefusedChar);
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 0, 0));
}

TEST(TextEditFieldTest, DeletingLeavesTheErrorThatTheTextStillHas) {
    TextForm form;
    ASSERT_TRUE(form.active);
    form.edit->setFocus();
    form.edit->selectAll();
    QTest::keyClick(form.edit, Qt::Key_Delete);
    EXPECT_EQ(form.edit->text(), "");
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorEmpty) << "an empty required text stays refused";
}

TEST(TextEditFieldTest, TextLimitStopsTyping) {
    TextForm form;
    ASSERT_TRUE(form.active);
    // The form makes its field with a limit of 8 characters, so the 9 and the 0 do not arrive.
    form.Type("1234567890");
    EXPECT_EQ(form.edit->text(), "12345678");
}

TEST(TextEditFieldTest, ColoursFollowTheErrorBeforeTheEnabling) {
    TextForm form;
    ASSERT_TRUE(form.active);
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 255, 255));
    form.field.SetErrorState(false, CVXField::kErrorWarning, true);
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 255, 0));
    form.field.Disable();
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 255, 0)) << "a disabled field still shows its warning";
    form.field.SetErrorState(true, 0, true);
    // The field is still disabled, and with no error left that now shows. The expected colour is
    // read from the palette because it depends on the style.
    EXPECT_EQ(BaseColour(form.edit), form.edit->palette().color(QPalette::Active, QPalette::Button));
    form.field.SetErrorState(false, CVXField::kErrorRange, true);
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 0, 0));
}

TEST(TextEditFieldTest, LabelsBelongToTheFieldAndFollowItsState) {
    TextForm form;
    ASSERT_TRUE(form.active);
    ASSERT_NE(form.field.GetPromptLabel(), nullptr);
    form.field.SetLabelText(CStr(u"Count:"));
    form.field.SetUnitsText(CStr(u"pcs"));
    EXPECT_EQ(form.prompt->text(), "Count:");
    EXPECT_EQ(form.units->text(), "pcs");
    EXPECT_EQ(form.field.GetControls().size(), 3u);
    form.field.Disable();
    EXPECT_FALSE(form.prompt->isEnabled());
    EXPECT_FALSE(form.units->isEnabled());
    form.field.Hide();
    // isVisible is also false in a window that was not shown, so this check means something only
    // after the assertion that the form is active.
    EXPECT_FALSE(form.units->isVisible());
    EXPECT_FALSE(form.field.GetUnitsLabel()->IsActive()) << "a label never takes the focus";
}

TEST(StaticFieldTest, ShowsItsCachedTextAtAttachAndRefusesAMissingControl) {
    FormBase form;
    CVXStaticField label(kPromptId);
    // There is no control yet, so the text is held until Attach puts it in the label.
    label.SetText(CStr(u"Pressure"));
    EXPECT_TRUE(label.Attach(&form.view));
    EXPECT_EQ(form.prompt->text(), "Pressure");
    EXPECT_FALSE(label.IsActive());

    CVXStaticField missing(999);
    EXPECT_FALSE(missing.Attach(&form.view));
    CVXStaticField noId(0);
    EXPECT_FALSE(noId.Attach(&form.view));
}

TEST(StaticFieldTest, FieldMadeInCodeIsAChildOfTheView) {
    FormBase form;
    CVXStaticField label(&form.view, QRect(5, 5, 80, 16), 0, 300);
    // Given a view and a rectangle, the field makes its control in the constructor, before Attach;
    // attaching afterwards still succeeds.
    ASSERT_NE(label.GetWindow(), nullptr);
    EXPECT_EQ(label.GetWindow()->parentWidget(), &form.view.dialog);
    EXPECT_EQ(platform::ControlIdOf(label.GetWindow()), 300);
    EXPECT_TRUE(label.Attach(&form.view));
    CVXTextEditField edit(&form.view, QRect(5, 30, 80, 20), 0, 301, nullptr, 4);
    ASSERT_NE(edit.GetWindow(), nullptr);
    EXPECT_EQ(edit.GetWindow()->geometry(), QRect(5, 30, 80, 20));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
