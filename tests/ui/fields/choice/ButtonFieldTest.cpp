// Push-button fields with real widgets: every way of clicking raises one click event,
// after the field with the focus has committed its pending edit.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRect>

#include "platform/gui/IconPushButton.h"
#include "tests/ui/fields/choice/ChoiceForm.h"
#include "ui/fields/choice/VXButtonField.h"

namespace VESTRA_TEST_FILE {

namespace {

using choicetest::Recorder;
using testui::NumberField;
using testui::TestView;

// Clicks push-button fields as a user would and checks the events they raise, then looks at the
// widgets a field makes or replaces itself. A number field stands beside the button because a
// click has to flush that field's pending edit first; the recorder notes the bound number at the
// moment of the event, so the order can be read from the log. Fields given a view in their
// constructor have their widget at once and need no attach call here.
constexpr int kNumberId = 100;
constexpr int kButtonId = 200;

struct ButtonForm {
    ButtonForm() {
        edit = view.AddEdit(kNumberId, 10);
        button = view.AddButton(kButtonId, 60, "&Apply");
        recorder.watched = &value;
        field.AddClickHandler(&recorder, &Recorder::OnEvent, kButtonId);
        // A constructor cannot use the fatal ASSERT macros, so the outcome is kept in two flags
        // for the tests to assert.
        attached = choicetest::AttachAndLoad(number, view) && choicetest::AttachAndLoad(field, view);
        active = choicetest::ShowAndActivate(view);
    }
    // Selecting everything first makes the typed text replace the loaded "5"; otherwise the digits
    // would be added to it. Real key events are sent, so the field sees a user's edit, which a
    // plain setText would not give.
    void Type(const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    // Stands before the fields so that it outlives them: members are destroyed in reverse order,
    // and an attached field refers to the view as its owner.
    TestView view;
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;
    int value = 5;
    NumberField number{kNumberId, &value};
    CVXButtonField field{kButtonId};
    Recorder recorder;
    bool attached = false;
    bool active = false;
};

TEST(ButtonFieldTest, MouseSpaceAndEnterEachRaiseOneClickAfterThePendingEditIsCommitted) {
    struct Case {
        const char* how;
        void (*press)(QPushButton*);
    };
    const Case cases[] = {
        {"mouse", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"space", [](QPushButton* b) {
             // keyClick sends the key to this widget whatever has the focus. The focus is moved by
             // hand, as Tab would do it, which also takes it away from the edit with the pending
             // text.
             b->setFocus();
             QTest::keyClick(b, Qt::Key_Space);
         }},
        {"enter", [](QPushButton* b) {
             b->setFocus();
             QTest::keyClick(b, Qt::Key_Return);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ButtonForm form;
        ASSERT_TRUE(form.attached);
        ASSERT_TRUE(form.active);
        form.Type("42");
        // Typing alone writes nothing, so the 42 expected below can only come from the commit that
        // the click brings about.
        ASSERT_EQ(form.value, 5);

        c.press(form.button);

        // One entry proves one click. If the event were raised before the commit, the line would
        // end in "value 5".
        EXPECT_EQ(form.recorder.log, std::vector<std::string>{"200 0 value 42"});
        EXPECT_FALSE(form.button->isDown()) << "Enter clicks without leaving the button pressed";
    }
}

TEST(ButtonFieldTest, ClickSenderIsTheFieldAndDisabledButtonRaisesNothing) {
    ButtonForm form;
    ASSERT_TRUE(form.active);
    void* sender = nullptr;
    struct SenderProbe {
        void** out;
        int OnClick(zEvent* e) {
            *out = e->sender;
            return 0;
        }
    } probe{&sender};
    // This handler joins the recorder on the same id and does not replace it: the recorder still
    // logs the first click, which is the one entry counted at the end.
    form.field.AddClickHandler(&probe, &SenderProbe::OnClick, kButtonId);

    QTest::mouseClick(form.button, Qt::LeftButton);
    // The sender is an untyped pointer, so the address must be that of the CVXField part. The cast
    // makes the comparison right even if that base does not lie at the start of the derived
    // object.
    EXPECT_EQ(sender, static_cast<CVXField*>(&form.field));

    form.field.Disable();
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(form.recorder.log.size(), 1u);
}

TEST(ButtonFieldTest, ButtonMadeAtRunTimeCarriesItsIdFontAndTooltip) {
    TestView view;
    CVXButtonField plain(&view, QRect(5, 5, 80, 24), 0, CStr(L"&Go"), 301);
    // The first "&" marks the mnemonic letter, while "&&" is how a caption writes a literal
    // ampersand. The tooltip drops the mark and leaves the pair as it is.
    CVXButtonField withIcon(&view, QRect(5, 40, 80, 24), 0, CStr(L"&Browse && find"), 302, 4711);
    Recorder recorder;
    plain.AddClickHandler(&recorder, &Recorder::OnEvent, 301);
    ASSERT_TRUE(choicetest::ShowAndActivate(view));

    auto* go = qobject_cast<QPushButton*>(plain.GetWindow());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(platform::ControlIdOf(go), 301);
    EXPECT_EQ(platform::StyleOf(go), 0x50010000u);
    EXPECT_EQ(go->geometry(), QRect(5, 5, 80, 24));
    EXPECT_TRUE(go->isVisible());
    EXPECT_TRUE(go->toolTip().isEmpty());
    EXPECT_TRUE(go->shortcut().isEmpty()) << "the view handles the mnemonic, not a frame-wide Qt shortcut";
    // 4711 names no icon: the caption shows, its letter with it.
    EXPECT_EQ(withIcon.GetWindow()->toolTip().toStdString(), "Browse && find") << "only the first '&' goes";

    QTest::mouseClick(go, Qt::LeftButton);
    // This recorder watches no variable, so its line has no value part.
    EXPECT_EQ(recorder.log, std::vector<std::string>{"301 0"});
}

TEST(ButtonFieldTest, IconButtonReplacesTheDialogButtonKeepingTextPlaceAndId) {
    TestView view;
    QPushButton* old = view.AddButton(kButtonId, 60, "&Open");
    CVXButtonField field(&view, kButtonId, 4711, 0);
    ASSERT_TRUE(choicetest::ShowAndActivate(view));

    // Asks the dialog and not the field, to show that a lookup by the old id now leads to the
    // replacement.
    QWidget* now = view.GetDlgItem(kButtonId);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now, field.GetWindow());
    EXPECT_EQ(qobject_cast<QPushButton*>(now)->text(), "&Open");
    EXPECT_EQ(now->geometry(), QRect(10, 60, 80, 24));
    EXPECT_EQ(now->toolTip().toStdString(), "Open");
}

// Icon 2051 is one of the program's header-button pictures; 4711 names no icon.
TEST(ButtonFieldTest, IconButtonsShowTheirPictureAndKeepTheCaptionAsTooltip) {
    TestView view;
    CVXButtonField made(&view, QRect(5, 5, 35, 35), 0, CStr(L"&Suspend"), 301, 2051);
    view.AddButton(kButtonId, 60, "&Open");
    CVXButtonField replaced(&view, kButtonId, 2051, 0);
    CVXButtonField missing(&view, QRect(45, 5, 35, 35), 0, CStr(L"&Stop"), 302, 4711);
    ASSERT_TRUE(choicetest::ShowAndActivate(view));

    // An icon button made from nothing and one put in place of a dialog button must both end as
    // the same kind of widget with its picture.
    for (CVXButtonField* field : {&made, &replaced}) {
        auto* button = dynamic_cast<platform::IconPushButton*>(field->GetWindow());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->ShowsPicture());
        EXPECT_FALSE(button->icon().isNull());
    }
    // The picture shows no letter: the tooltip names it.
    EXPECT_EQ(made.GetWindow()->toolTip().toStdString(), "Suspend (Alt+S)");
    EXPECT_EQ(qobject_cast<QPushButton*>(made.GetWindow())->text(), "&Suspend") << "the caption stays the window text";
    EXPECT_EQ(replaced.GetWindow()->toolTip().toStdString(), "Open (Alt+O)");

    auto* fallback = dynamic_cast<platform::IconPushButton*>(missing.GetWindow());
    ASSERT_NE(fallback, nullptr);
    EXPECT_FALSE(fallback->ShowsPicture()) << "without a picture the caption shows";
    // The caption is visible here and shows its own letter, so the tooltip goes without the
    // "(Alt+S)" that the picture button needs.
    EXPECT_EQ(fallback->toolTip().toStdString(), "Stop");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
