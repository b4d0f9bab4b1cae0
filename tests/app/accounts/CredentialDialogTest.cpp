/*
 * Checks the credential window directly, without running it as a modal dialog. One test types into
 * it and takes the credentials out; the other builds it with two earlier errors and reads the
 * reason shown.
 */
#include "app/accounts/CredentialDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

TEST(CredentialDialogTest, ShowsTheFixedNameAndHandsOverThePasswordOnce)
{
    CCredentialDialogWindow dialog(nullptr, u"vestra", u"Type the password.", u"LAB\\ann", kPromptNoError);
    dialog.show();
    ASSERT_NE(dialog.NameField(), nullptr);
    ASSERT_NE(dialog.PasswordField(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QString("vestra"));
    EXPECT_EQ(dialog.NameField()->text(), QString("LAB\\ann"));
    EXPECT_TRUE(dialog.NameField()->isReadOnly());
    EXPECT_EQ(dialog.PasswordField()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.ReasonLabel()->text().isEmpty());

    // Sent as key presses, so the text goes through the field's own input handling, space
    // included.
    QTest::keyClicks(dialog.PasswordField(), "p4ss word");
    CAccountNameBuffer name;
    CSecretBuffer<kPasswordSize> password;
    // Taking the credentials also empties the field, so the password does not stay in the widget
    // and a second call would not get it again.
    dialog.TakeCredentials(name, password);
    EXPECT_STREQ(name.Get(), "LAB\\ann");
    EXPECT_STREQ(password.Get(), "p4ss word");
    EXPECT_TRUE(dialog.PasswordField()->text().isEmpty());
}

TEST(CredentialDialogTest, TellsWhyThePreviousAttemptFailed)
{
    CCredentialDialogWindow wrong(nullptr, u"vestra", u"m", u"ann", kPromptWrongPassword);
    EXPECT_EQ(wrong.ReasonLabel()->text(), QString("The password was not correct. Try again."));
    CCredentialDialogWindow locked(nullptr, u"vestra", u"m", u"ann", kPromptAccountLocked);
    EXPECT_EQ(locked.ReasonLabel()->text(), QString("The account is locked."));
}

}  // namespace VESTRA_TEST_FILE
