// The field protocol with real widgets: typing, losing the focus, clicking, cancelling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/support/TestFields.h"

namespace VESTRA_TEST_FILE {

namespace {

using testui::ButtonField;
using testui::NumberField;
using testui::TestView;

constexpr int kNumberId = 100;
constexpr int kOtherId = 101;
constexpr int kApplyId = 1;

// An editor that logs the events of the form's fields and what the data holds then.
struct LoggingEditor {
    // Must point at the form's data before the first event, because Note dereferences it without a
    // check.
    int* value = nullptr;
    std::vector<std::string> log;
    int OnCommit(zEvent* e) { return Note("commit", e); }
    int OnTextChanged(zEvent* e) { return Note("typed", e); }
    int OnApply(zEvent* e) { return Note("apply", e); }
    // Reads the data at the moment of the event, so the log shows whether a value was already
    // written when the event arrived. Returning 0 lets the event go on to other handlers.
    int Note(const char* what, zEvent* e) {
        log.push_back(std::string(what) + " " + std::to_string(e->id) + " value " + std::to_string(*value));
        return 0;
    }
};

// A shown, active dialog with the number field (loaded from value 5), a second
// number field and an Apply button.
struct Form {
    Form() {
        numberEdit = view.AddEdit(kNumberId, 10);
        otherEdit = view.AddEdit(kOtherId, 40);
        applyButton = view.AddButton(kApplyId, 80, "Apply");
        editor.value = &value;
        number.AddCommitHandler(&editor, &LoggingEditor::OnCommit, kNumberId);
        number.AddTextChangedHandler(&editor, &LoggingEditor::OnTextChanged, kNumberId);
        apply.AddClickHandler(&editor, &LoggingEditor::OnApply, kApplyId);
        // Fields are attached and loaded before the dialog is shown, as a view does.
        for (CVXField* field : {static_cast<CVXField*>(&number), static_cast<CVXField*>(&other),
                                static_cast<CVXField*>(&apply)}) {
            // Attach stands before the && so that it runs for every field, even after an earlier
            // one has failed.
            attached = field->Attach(&view) && attached;
            // Loading raises no events and marks nothing modified.
            field->EnableEvents(false);
            field->Load();
            field->EnableEvents(true);
        }
        view.dialog.show();
        view.dialog.activateWindow();
        // Kept in a member because gtest's ASSERT macros cannot be used in a constructor. Each
        // test asserts it first, since focus changes need an active window.
        active = QTest::qWaitForWindowActive(&view.dialog);
    }

    // The user replaces the number's text by typing.
    void TypeNumber(const char* text) {
        // The focus comes first so the field becomes the current one, and selecting everything
        // makes the first key replace the old text.
        numberEdit->setFocus();
        numberEdit->selectAll();
        // Typing an empty string would send no key and leave the old text, so Backspace deletes
        // the selection instead.
        if (*text == '\0')
            QTest::keyClick(numberEdit, Qt::Key_Backspace);
        else
            QTest::keyClicks(numberEdit, QString::fromLatin1(text));
    }

    // Declared before the fields and so destroyed after them, which keeps the view alive as long
    // as any field attached to it.
    TestView view;
    QLineEdit* numberEdit = nullptr;
    QLineEdit* otherEdit = nullptr;
    QPushButton* applyButton = nullptr;
    int value = 5;
    int otherValue = 7;
    LoggingEditor editor;
    NumberField number{kNumberId, &value};
    NumberField other{kOtherId, &otherValue};
    ButtonField apply{kApplyId};
    bool active = false;
    bool attached = true;
};

TEST(FieldFocusCommitTest, FieldValidatesWhileTypingAndCommitsOnLosingTheFocusBeforeTheClickRuns) {
    Form form;
    ASSERT_TRUE(form.active);
    ASSERT_TRUE(form.attached);
    EXPECT_EQ(form.numberEdit->text(), "5");
    EXPECT_FALSE(form.view.modified);

    form.TypeNumber("42");
    EXPECT_EQ(form.view.current, &form.number);
    EXPECT_TRUE(form.number.IsModified());
    EXPECT_FALSE(form.number.HasError());
    EXPECT_EQ(form.value, 5) << "typing writes nothing yet";

    // Pressing the button takes the focus from the edit, and that loss commits 42 before the click
    // event is raised.
    QTest::mouseClick(form.applyButton, Qt::LeftButton);

    EXPECT_EQ(form.value, 42);
    EXPECT_TRUE(form.view.modified);
    EXPECT_FALSE(form.number.IsModified());
    // The keys 4 and 2 raise one event each while the data still holds 5. The commit event comes
    // after the write, so it already sees 42, and so does Apply.
    EXPECT_EQ(form.editor.log, (std::vector<std::string>{"typed 100 value 5", "typed 100 value 5",
                                                         "commit 100 value 42", "apply 1 value 42"}));
    EXPECT_EQ(form.view.current, &form.apply);
}

TEST(FieldFocusCommitTest, ButtonThatTakesNoFocusStillRunsAfterTheCommitAndTheFieldStaysCurrent) {
    Form form;
    ASSERT_TRUE(form.active);
    // Without a focus change the commit cannot come from the edit losing the focus; the click
    // itself has to bring it about before its own event.
    form.applyButton->setFocusPolicy(Qt::NoFocus);

    form.TypeNumber("17");
    QTest::mouseClick(form.applyButton, Qt::LeftButton);

    EXPECT_EQ(form.value, 17);
    ASSERT_FALSE(form.editor.log.empty());
    EXPECT_EQ(form.editor.log.back(), "apply 1 value 17");
    EXPECT_TRUE(form.number.HasFocus());
    EXPECT_EQ(form.view.current, &form.number);
    EXPECT_FALSE(form.number.IsModified());
}

TEST(FieldFocusCommitTest, InvalidValueIsNeverWritten) {
    struct Case {
        const char* typed;
        int code;
    };
    // Empty text gives code 1, text that is no number gives 4, and 2000, though a number, is
    // refused with code 2.
    for (const Case& c : {Case{"", 1}, Case{"4x", 4}, Case{"abc", 4}, Case{"2000", 2}}) {
        SCOPED_TRACE(c.typed);
        // A new form for each case, so the view's log starts empty and the value is 5 again.
        Form form;
        ASSERT_TRUE(form.active);
        form.TypeNumber(c.typed);
        EXPECT_EQ(form.number.GetErrorCode(), c.code);
        EXPECT_EQ(form.view.log, std::vector<std::string>{"error 100"});

        form.otherEdit->setFocus();  // losing the focus
        // A second occasion to commit after the focus loss; neither may write the invalid text.
        QTest::mouseClick(form.applyButton, Qt::LeftButton);

        EXPECT_EQ(form.value, 5);
        EXPECT_EQ(form.number.GetErrorCode(), c.code);
        EXPECT_FALSE(form.view.modified);
        EXPECT_EQ(form.view.log, std::vector<std::string>{"error 100"}) << "an error kept is not told again";
    }
}

TEST(FieldFocusCommitTest, ErrorShowsItsMessageWhileCurrentAndCorrectedValueIsWritten) {
    Form form;
    ASSERT_TRUE(form.active);
    form.TypeNumber("4x");
    ASSERT_FALSE(form.view.messages.empty());
    EXPECT_EQ(form.view.messages.back(), CStr(1705u).ToUtf8());

    QTest::keyClick(form.numberEdit, Qt::Key_Backspace);  // "4" again
    EXPECT_FALSE(form.number.HasError());
    EXPECT_EQ(form.view.messages.back(), "");
    form.otherEdit->setFocus();

    EXPECT_EQ(form.value, 4);
    // One entry for each change of state: "4x" raises the error, and going back to "4" clears it.
    EXPECT_EQ(form.view.log, (std::vector<std::string>{"error 100", "cleared 100"}));
}

TEST(FieldFocusCommitTest, ChangesMadeByTheProgramRaiseNoFieldEvents) {
    Form form;
    ASSERT_TRUE(form.active);
    form.numberEdit->setFocus();

    form.number.SetText(CStr(L"77"));
    // Qt emits textChanged for setText but not textEdited, which is reserved for the user's own
    // edits.
    form.numberEdit->setText("88");
    // Loading puts the data's 5 back over the 88, which is why the edit shows 5 at the end.
    form.number.Load();
    // The field is not marked modified, so losing the focus writes nothing and raises no commit
    // event.
    form.otherEdit->setFocus();

    EXPECT_EQ(form.numberEdit->text(), "5");
    EXPECT_TRUE(form.editor.log.empty());
    EXPECT_FALSE(form.number.IsModified());
    EXPECT_FALSE(form.view.modified);
    EXPECT_EQ(form.value, 5);
}

TEST(FieldFocusCommitTest, CancelledFormWritesNothingWhileItsFieldsLoseTheFocus) {
    Form form;
    ASSERT_TRUE(form.active);
    form.TypeNumber("42");

    // A cancelled dialog switches every field's notification off before it closes.
    for (CVXField* field : {static_cast<CVXField*>(&form.number), static_cast<CVXField*>(&form.other),
                            static_cast<CVXField*>(&form.apply)})
        field->SetNotifyOwner(false);
    // This focus loss would normally write 42. With notification off the value stays 5 and the
    // field stays modified.
    form.otherEdit->setFocus();
    form.view.dialog.hide();

    EXPECT_EQ(form.value, 5);
    EXPECT_TRUE(form.number.IsModified()) << "validated, but neither written nor cleared";
    EXPECT_FALSE(form.number.HasError());
    EXPECT_FALSE(form.view.modified);
}

TEST(FieldFocusCommitTest, DisablingTheFocusedFieldDoesNotCommit) {
    Form form;
    ASSERT_TRUE(form.active);
    form.TypeNumber("42");

    // The typed 42 is still pending here. Disabling must not count as losing the focus, or the
    // value would be written at once.
    form.number.Disable();

    EXPECT_EQ(form.value, 5);
    EXPECT_TRUE(form.number.IsModified());
    EXPECT_TRUE(form.number.HasFocus()) << "the focus stays with the disabled control";
    EXPECT_EQ(form.view.current, &form.number);
    EXPECT_FALSE(form.numberEdit->isEnabled());

    // Only when the focus really moves on does the field lose it, and commit then.
    form.otherEdit->setFocus();
    EXPECT_EQ(form.value, 42);
    EXPECT_EQ(form.view.current, &form.other);
}

TEST(FieldFocusCommitTest, FieldDestroyedBeforeItsWidgetHearsNothingMore) {
    Form form;
    ASSERT_TRUE(form.active);
    int value = 3;
    auto extra = std::make_unique<NumberField>(kOtherId + 1, &value);
    form.view.AddEdit(kOtherId + 1, 120);
    ASSERT_TRUE(extra->Attach(&form.view));
    // Fetched while the field exists, because the widget outlives it and the field can no longer
    // be asked later.
    QWidget* edit = extra->GetWindow();
    edit->setFocus();
    // Destroyed while its edit has the focus, so both the typing and the focus loss below happen
    // without a field.
    extra.reset();
    // The view may still hold a pointer to the destroyed field, and the next focus change must not
    // follow it.
    form.view.current = nullptr;

    QTest::keyClicks(edit, "12");
    form.otherEdit->setFocus();
    // Either a late validation or a late commit would have gone through the destroyed field; the
    // data keeps its 3.
    EXPECT_EQ(value, 3);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
