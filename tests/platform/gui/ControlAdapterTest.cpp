/*
 * Checks that adapters around Qt edits and buttons report user actions in a fixed order: a field
 * commits or loses the focus before the click that follows from it. Controls are built from a
 * dialog template, each adapter passes its events to a listener, and all listeners share one log
 * that the tests compare as a whole. Changes made through an adapter are not reported, and a
 * disabled or hidden control still counts as focused until the user moves on.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "platform/gui/ButtonAdapter.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/EditAdapter.h"
#include "platform/gui/PendingEdits.h"
#include "platform/gui/VirtualKeys.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testgui::RecordingListener;

// Two edits, a check box, a push button and OK, each with a listener writing to one log.
struct Form {
    // Works in a dialog as well as in a plain widget, which the last test needs. The controls must
    // be built before the adapters, which look them up by id.
    explicit Form(QWidget* host) : t(200, 80) {
        // The order of the entries matters for the keyboard: Tab goes from 100 to 101, which is
        // the next one added.
        t.Add("Edit", 100, u"", {7, 7, 80, 14}, WS_BORDER | WS_TABSTOP)
            .Add("Edit", 101, u"", {7, 25, 80, 14}, WS_BORDER | WS_TABSTOP)
            .Add("Button", 103, u"&Check", {7, 43, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP)
            .Add("Button", 102, u"&Button", {100, 7, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP)
            .Add("Button", 1, u"OK", {100, 25, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP);
        instance = platform::BuildDialogTemplate(t.dialog, host);
        edit = std::make_unique<platform::EditAdapter>(Control(100), &editListener);
        other = std::make_unique<platform::EditAdapter>(Control(101), &otherListener);
        check = std::make_unique<platform::ButtonAdapter>(Button(103), &checkListener);
        button = std::make_unique<platform::ButtonAdapter>(Button(102), &buttonListener);
        ok = std::make_unique<platform::ButtonAdapter>(Button(1), &okListener);
    }
    QWidget* Control(int id) const { return instance->GetDlgItem(id); }
    // The cast is unchecked, so the id must belong to a control added as "Button"; Edit() likewise
    // relies on an "Edit" entry.
    QAbstractButton* Button(int id) const { return static_cast<QAbstractButton*>(Control(id)); }
    QLineEdit* Edit(int id) const { return static_cast<QLineEdit*>(Control(id)); }

    // The listeners come after the log they refer to and before the adapters that hold their
    // addresses. Destruction runs backwards, so the adapters go first.
    testgui::TestTemplate t;
    std::unique_ptr<platform::DialogTemplateInstance> instance;
    QStringList log;
    RecordingListener editListener{QStringLiteral("100"), log};
    RecordingListener otherListener{QStringLiteral("101"), log};
    RecordingListener checkListener{QStringLiteral("103"), log};
    RecordingListener buttonListener{QStringLiteral("102"), log};
    RecordingListener okListener{QStringLiteral("1"), log};
    std::unique_ptr<platform::EditAdapter> edit, other;
    std::unique_ptr<platform::ButtonAdapter> check, button, ok;
};

class ControlAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        ASSERT_TRUE(testgui::ShowActive(&dialog));
        form.Control(100)->setFocus();
        // Showing the dialog and focusing field 100 may already have been logged; each test starts
        // with that field focused and nothing recorded.
        form.log.clear();
    }
    QDialog dialog;
    Form form{&dialog};
};

TEST_F(ControlAdapterTest, TypingThenClickingCommitsTheFieldBeforeTheClick) {
    QTest::keyClicks(form.Control(100), QStringLiteral("ab"));
    QTest::mouseClick(form.Control(102), Qt::LeftButton);
    // Each typed character is one change. An entry such as "100:killfocus>102" names the control
    // that gains the focus, and "102:setfocus<100" the one that lost it.
    EXPECT_EQ(form.log, (QStringList{"100:change", "100:change", "100:killfocus>102", "102:setfocus<100", "102:click"}));
}

// Enter does not move the focus, so no focus loss would tell the field to store its text. It gets
// a separate commit before the default button's click.
TEST_F(ControlAdapterTest, EnterPressesTheDefaultButtonAfterTheFocusedEditCommits) {
    QTest::keyClicks(form.Control(100), QStringLiteral("7"));
    QTest::keyClick(form.Control(100), Qt::Key_Return);
    EXPECT_EQ(form.log, (QStringList{"100:change", "100:commit", "1:click"})) << "the edit keeps the focus";
    EXPECT_TRUE(form.edit->HasFocus());
}

TEST_F(ControlAdapterTest, AMnemonicMovesTheFocusBeforeItClicks) {
    QTest::keyClicks(form.Control(100), QStringLiteral("x"));
    // Alt+B comes from the '&' in "&Button". The mnemonic gives the same order as a mouse click:
    // focus first, then the click.
    QTest::keyClick(form.Control(100), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(form.log, (QStringList{"100:change", "100:killfocus>102", "102:setfocus<100", "102:click"}));
}

TEST_F(ControlAdapterTest, TabMovesTheFocusWithBothSidesNamed) {
    QTest::keyClick(form.Control(100), Qt::Key_Tab);
    EXPECT_EQ(form.log, (QStringList{"100:killfocus>101", "101:setfocus<100"}));
}

// Programs set controls while they load data; if that were reported, a listener would take it for
// user input and could answer its own changes.
TEST_F(ControlAdapterTest, ChangesTheProgramMakesAreSilent) {
    form.edit->SetText(QStringLiteral("set by the program"));
    // Nothing is selected, so the text is inserted at the caret, which stands at the end after
    // SetText.
    form.edit->ReplaceSel(QStringLiteral("!"));
    form.other->SetText(QStringLiteral("x"));
    form.check->SetCheck(1);
    form.check->SetCheck(0);
    form.button->SetText(QStringLiteral("&Renamed"));
    EXPECT_TRUE(form.log.isEmpty()) << form.log.join(' ').toStdString();
    EXPECT_EQ(form.edit->GetText(), QStringLiteral("set by the program!"));
    EXPECT_EQ(form.button->GetText(), QStringLiteral("&Renamed"));
    // Qt derives a shortcut from an '&' whenever a button's text is set. It is empty after
    // renaming, so Qt's own shortcut handling does not compete with the mnemonic handling tested
    // above.
    EXPECT_TRUE(form.Button(102)->shortcut().isEmpty());

    // The same control still reports what the user does.
    QTest::keyClicks(form.Control(100), QStringLiteral("u"));
    EXPECT_EQ(form.log, (QStringList{"100:change"}));
}

// Qt takes the focus away from a widget that is disabled. The adapter goes on reporting its
// control as focused and hides the move, so no listener sees a focus change that the user did not
// make.
TEST_F(ControlAdapterTest, DisablingTheFocusedControlKeepsItTheFocus) {
    QTest::keyClicks(form.Control(100), QStringLiteral("12"));
    form.log.clear();
    form.edit->Enable(false);
    EXPECT_TRUE(form.log.isEmpty()) << "no focus lost, no commit: " << form.log.join(' ').toStdString();
    EXPECT_TRUE(form.edit->HasFocus());
    EXPECT_FALSE(form.other->HasFocus());
    EXPECT_FALSE(form.button->HasFocus());
    // Without the adapter's handling, Qt would pass the focus on to the next control, and typing
    // would end up in field 101.
    EXPECT_NE(QApplication::focusWidget(), form.Control(101));

    // Typing goes nowhere meanwhile.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("z"));
    EXPECT_EQ(form.Edit(100)->text(), QStringLiteral("12"));

    // Enabled again, it simply has the focus back.
    form.edit->Enable(true);
    EXPECT_EQ(QApplication::focusWidget(), form.Control(100));
    EXPECT_TRUE(form.log.isEmpty()) << form.log.join(' ').toStdString();

    // Disabled again and the user moves on: only now does it lose the focus.
    form.edit->Enable(false);
    QTest::mouseClick(form.Control(101), Qt::LeftButton);
    // The loss is reported late but complete: field 100 is named as the previous owner although it
    // was disabled when the click came.
    EXPECT_EQ(form.log, (QStringList{"100:killfocus>101", "101:setfocus<100"}));
}

TEST_F(ControlAdapterTest, HidingTheFocusedControlKeepsItTheFocusToo) {
    form.edit->Show(false);
    EXPECT_TRUE(form.edit->HasFocus());
    form.edit->Show(true);
    EXPECT_EQ(QApplication::focusWidget(), form.Control(100));
    EXPECT_TRUE(form.log.isEmpty()) << form.log.join(' ').toStdString();
}

TEST_F(ControlAdapterTest, TypedCharactersPassTheListenersFilterFirst) {
    // The listener turns down these two characters. A refused one is logged but never reaches the
    // field, so "axb\"" yields two changes, not four.
    form.editListener.refused = QStringLiteral("x\"");
    QTest::keyClicks(form.Control(100), QStringLiteral("axb\""));
    EXPECT_EQ(form.Edit(100)->text(), QStringLiteral("ab"));
    EXPECT_EQ(form.log, (QStringList{"100:change", "100:refused x", "100:change", "100:refused \""}));
    form.log.clear();
    QTest::keyClick(form.Control(100), Qt::Key_Backspace);  // keys that are not characters always pass
    EXPECT_EQ(form.Edit(100)->text(), QStringLiteral("a"));
    QTest::keyClick(form.Control(100), Qt::Key_Delete);
    // The listener receives the Windows key code, not Qt's, so the key must have been translated
    // on the way.
    EXPECT_NE(std::find(form.editListener.keysUp.begin(), form.editListener.keysUp.end(), platform::VK_DELETE),
              form.editListener.keysUp.end());
}

TEST_F(ControlAdapterTest, APasteIsAnnouncedWithTheClipboardTextAndThenProceeds) {
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(form.Control(100), Qt::Key_V, Qt::ControlModifier);
    // The announcement comes before the text changes and carries the whole clipboard text. The six
    // pasted characters then count as one change.
    EXPECT_EQ(form.log, (QStringList{"100:paste pasted", "100:change"}));
    EXPECT_EQ(form.Edit(100)->text(), QStringLiteral("pasted"));
}

TEST_F(ControlAdapterTest, ACommandCommitsTheFocusedFieldButNotTheOneThatIssuedIt) {
    platform::CommitPendingEdits();
    EXPECT_EQ(form.log, (QStringList{"100:commit"}));
    form.log.clear();
    // The control that issued the command is passed in and skipped, since it is already handling
    // its own event.
    platform::CommitPendingEdits(form.Control(100));
    EXPECT_TRUE(form.log.isEmpty());

    form.button->Click();  // the program clicks: still commit first, then the click
    EXPECT_EQ(form.log, (QStringList{"100:commit", "102:click"}));
}

TEST_F(ControlAdapterTest, ADetachedAdapterDeliversNothingAndADeadWidgetIsHarmless) {
    form.edit->Detach();
    // Typing into the field and leaving it produce no entry for 100, yet 101 still learns where
    // the focus came from.
    QTest::keyClicks(form.Control(100), QStringLiteral("q"));
    QTest::keyClick(form.Control(100), Qt::Key_Tab);
    EXPECT_EQ(form.log, (QStringList{"101:setfocus<100"}));

    // The widget dies before its adapter. Calls must then do nothing and queries return empty or
    // false, as the adapter may outlive the control.
    delete form.Control(102);
    form.button->SetText(QStringLiteral("gone"));
    form.button->Enable(false);
    EXPECT_EQ(form.button->GetText(), QString());
    EXPECT_FALSE(form.button->HasFocus());
}

// Outside a dialog no default button takes Enter, so the focused button answers it. The click is
// reported without the press that would toggle a check box.
TEST(ButtonAdapterOutsideDialogTest, EnterOnAFocusedButtonIsItsClickWithoutPressingIt) {
    testgui::EnsureDialogFonts();
    QWidget view;  // a form view: no dialog handles Enter
    Form form(&view);
    ASSERT_TRUE(testgui::ShowActive(&view));
    form.Control(103)->setFocus();
    form.log.clear();
    QTest::keyClick(form.Control(103), Qt::Key_Return);
    EXPECT_EQ(form.log, (QStringList{"103:click"}));
    EXPECT_EQ(form.check->GetCheck(), 0) << "Enter does not toggle the box";
    QTest::keyClick(form.Control(103), Qt::Key_Space);
    // The log was not cleared, so the first entry is from Enter and the second from Space, which
    // does toggle the box.
    EXPECT_EQ(form.log, (QStringList{"103:click", "103:click"}));
    EXPECT_EQ(form.check->GetCheck(), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
