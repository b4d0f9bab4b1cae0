/*
 * Drives the service password form and the web login form through their real fields and buttons,
 * and checks what the prompting functions return. A prompt blocks while its form is open, so
 * RunWhileModal runs it together with a second function that types into fields 1013 and 1014 and
 * clicks button 1 or 2. The settings, the option flags 4 and 5 and the remembered start-up login
 * are shared by the whole process, so the fixture prepares them before each test and clears flags,
 * web login entries and remembered login afterwards.
 */
#include "instrument/gui/TestPasswordDlg.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/web/WebSecrets.h"
#include "platform/gui/ControlInfo.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {
// The hash of "tqv.wzp" as the shipped settings file carries it.
const char16_t* kShippedHash =
    u"$argon2id$v=19$m=65536,t=2,p=1$N2/TlIxXVuVbETBWES63nw$g1UZlfWYwhTkefiob58DZn2NBuhtwRULAFF6crbGsoA";

// Searches only children of type T, so a control that has the right id but another widget type
// also gives null.
template <class T>
T* Control(QWidget* dialog, int id) {
    for (T* child : dialog->findChildren<T*>())
        if (platform::ControlIdOf(child) == id) return child;
    return nullptr;
}

// A failed ASSERT leaves only this helper; the calling test function carries on.
void Type(QWidget* dialog, int id, const QString& text) {
    QLineEdit* edit = Control<QLineEdit>(dialog, id);
    ASSERT_NE(edit, nullptr);
    // As typed: the field takes a change the user made.
    edit->setFocus();
    // insert replaces the selection, so selecting everything first keeps text from an earlier
    // attempt out of the new entry.
    edit->selectAll();
    edit->insert(text);
}

void PressOk(QWidget* dialog) {
    QAbstractButton* ok = Control<QAbstractButton>(dialog, 1);
    ASSERT_NE(ok, nullptr);
    ok->click();
}

class TestPasswordDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        ForgetStartupLogin();
        GetProgramSettings().WriteString(u"private", u"ServicePassword", kShippedHash);
        // Proves that the stored hash fits the password before any form is involved, so a later
        // refusal points to the form.
        ASSERT_TRUE(instrument::web::IsServicePassword(u"tqv.wzp", GetProgramSettings()));
    }
    void TearDown() override {
        ClearOption(4);
        ClearOption(5);
        for (const char16_t* key : {u"WEBLogin", u"WEBPassword", u"QuenloURL"})
            GetProgramSettings().WriteString(CStr(u"private"), CStr(key), CStr());
        ForgetStartupLogin();
    }
};
}  // namespace

// First enters the password in capitals, which must leave the form open and the field emptied,
// then in its own case, which must close the form with true.
TEST_F(TestPasswordDlgTest, ServiceFormAcceptsThePasswordInItsOwnCaseOnly) {
    bool stayedOpen = false;
    // Both start values differ from the expected ones, so the checks cannot pass if the modal
    // function never ran.
    QString left = u"x"_qs;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    const bool accepted = testgui::RunWhileModal([] { return PromptServicePassword(nullptr, u"Service", u""); },
                                                 [&](QWidget* modal) {
                                                     // The field's state is copied out while the form is
                                                     // open, as its widgets may be gone once the prompt
                                                     // returns.
                                                     echo = Control<QLineEdit>(modal, 1014)->echoMode();
                                                     Type(modal, 1014, u"TQV.WZP"_qs);
                                                     PressOk(modal);
                                                     stayedOpen = modal->isVisible();
                                                     left = Control<QLineEdit>(modal, 1014)->text();
                                                     Type(modal, 1014, u"tqv.wzp"_qs);
                                                     PressOk(modal);
                                                 });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(echo, QLineEdit::NoEcho);
}

TEST_F(TestPasswordDlgTest, OptionFlagFourOrFiveSkipsTheServiceForm) {
    for (int flag : {4, 5}) {
        SetOption(flag);
        // Called without RunWhileModal: a form opened here would wait with nobody to answer it, so
        // the prompt has to return true by itself.
        EXPECT_TRUE(PromptServicePassword(nullptr, u"Service", u""));
        ClearOption(flag);
    }
}

TEST_F(TestPasswordDlgTest, WebFormStaysOpenOnARefusedLoginAndASecondStartupFailsAtOnce) {
    // A login set without its password shows the form; a service that cannot be reached
    // counts as a refusal (port 9 on the loopback: nothing listens).
    GetProgramSettings().WriteString(u"private", u"WEBLogin", u"anna");
    GetProgramSettings().WriteString(u"private", u"WEBPassword", u"");
    GetProgramSettings().WriteString(u"private", u"QuenloURL", u"http://127.0.0.1:9");
    bool stayedOpen = false;
    QString caption;
    const bool loggedIn = testgui::RunWhileModal([] { return LoginAtStartup(nullptr, u"SN1", u"token"); },
                                                 [&](QWidget* modal) {
                                                     caption = modal->windowTitle();
                                                     Type(modal, 1013, u"anna"_qs);
                                                     Type(modal, 1014, u"secret"_qs);
                                                     PressOk(modal);
                                                     stayedOpen = modal->isVisible();
                                                     // The refused login leaves the form open, so button
                                                     // 2 is needed to end it, and the call then returns
                                                     // false.
                                                     Control<QAbstractButton>(modal, 2)->click();
                                                 });
    EXPECT_FALSE(loggedIn);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(caption, u"Web service login"_qs);
    // No form may open this time. The refusal of the first call is remembered until
    // ForgetStartupLogin, so this call returns false directly.
    EXPECT_FALSE(LoginAtStartup(nullptr, u"SN1", u"token"));
}

}  // namespace VESTRA_TEST_FILE
