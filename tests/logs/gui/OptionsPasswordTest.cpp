/*
 * Runs the options password dialog as a user would and checks its result, its warnings and what
 * ends up in the program settings. Run() opens the dialog in a mode, types and confirms or cancels
 * from inside the modal loop, while Store() and Stored() go to the setting directly. Mode 0 sets a
 * password; mode 1 checks an entry against the stored value. The last test reaches the same dialog
 * through the installed prompt.
 */
#include "logs/gui/OptionsPassword.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "storage/subsystem/FileSubsystemServices.h"
#include "tests/logs/gui/InstLogViewFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

using namespace logview_test;

namespace {

const CStr kKey(u"OptionPresentationPassword");

// Builds on the log view fixture for its own program folder and for the warnings it catches in
// shown.
class OptionsPasswordTest : public InstLogViewTest {
protected:
    // The limits are static and so shared by every dialog. The minimum keeps the many hashes in
    // these tests quick, and the destructor sets the interactive limits for whatever runs next.
    OptionsPasswordTest() { COptionsPassword::SetHashLimits(platform::MinimumPasswordLimits()); }
    ~OptionsPasswordTest() override { COptionsPassword::SetHashLimits(platform::InteractivePasswordLimits()); }

    CStr Stored()
    {
        CIniFile settings(GetProgramSettingsFile());
        CStr value;
        settings.GetString(CIniFile::Private, kKey, value, 200, CStr(u"<none>"));
        return value;
    }
    // Writes the value as it is, without hashing, which lets a test plant an empty or plain value.
    void Store(const CStr& value)
    {
        CIniFile settings(GetProgramSettingsFile());
        settings.WriteString(CIniFile::Private, kKey, value);
    }

    // What one dialog run gave. The warnings are those of this run only, and typed is what the
    // field accepted, which may be shorter than the entry.
    struct SRun {
        bool result = false;
        bool leftOpen = false;  // the dialog was still open after OK
        std::size_t warnings = 0;
        QString typed;
    };
    // Opens the dialog of the mode, types the entry and presses OK (or Cancel).
    SRun Run(int mode, const QString& entry, bool cancel = false)
    {
        SRun run;
        const std::size_t before = shown->size();
        COptionsPassword dialog(nullptr, mode);
        // RunModal() blocks until the dialog closes, so the typing is done by the second callable
        // while the dialog is up.
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
            auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(COptionsPassword::kPasswordControlId));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, entry);
            // Read before the key press below, which may close the dialog.
            run.typed = edit->text();
            QTest::keyClick(QApplication::activeModalWidget(), cancel ? Qt::Key_Escape : Qt::Key_Return);
            // A dialog still active after OK has refused the entry. It is closed with Escape, or
            // RunModal() would not return.
            if (QWidget* still = QApplication::activeModalWidget()) {
                run.leftOpen = true;
                QTest::keyClick(still, Qt::Key_Escape);
            }
        });
        run.result = dialog.GetResult();
        run.warnings = shown->size() - before;
        return run;
    }
};

}  // namespace

TEST_F(OptionsPasswordTest, ChecksAndSetsThroughTheSettingAsAHash)
{
    // Nothing stored: only the empty entry passes.
    SRun run = Run(1, QString());
    EXPECT_TRUE(run.result);
    EXPECT_FALSE(run.leftOpen);
    Store(CStr(u""));
    run = Run(1, QStringLiteral("x"));
    EXPECT_FALSE(run.result);
    EXPECT_TRUE(run.leftOpen) << "a wrong entry keeps the dialog open";
    // A refused entry warns once.
    EXPECT_EQ(run.warnings, 1u);
    ASSERT_FALSE(shown->empty());
    EXPECT_EQ(shown->back(), CStr(COptionsPassword::kWrongPasswordText).ToUtf8());

    // Setting "abc" stores its hash, never the text.
    run = Run(0, QStringLiteral("abc"));
    EXPECT_TRUE(run.result);
    const std::string stored = Stored().ToUtf8();
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    EXPECT_EQ(stored.find("abc"), std::string::npos);
    EXPECT_LE(stored.size(), 97u);

    struct Case {
        QString entry;
        bool accepted;
    };
    // The comparison is exact: other case, a longer text and the empty entry, which passed before
    // a password was set, are all refused.
    for (const Case& c : {Case{QStringLiteral("abc"), true}, Case{QStringLiteral("ABC"), false},
                          Case{QString(), false}, Case{QStringLiteral("abcd"), false}}) {
        run = Run(1, c.entry);
        EXPECT_EQ(run.result, c.accepted) << c.entry.toStdString();
        EXPECT_EQ(run.leftOpen, !c.accepted) << c.entry.toStdString();
    }
}

TEST_F(OptionsPasswordTest, AStoredPlainValueIsComparedOnceAndReplacedByItsHash)
{
    Store(CStr(u"old"));
    // A plain value is compared with case, and only an accepted entry turns it into a hash.
    EXPECT_FALSE(Run(1, QStringLiteral("Old")).result);
    EXPECT_EQ(Stored(), CStr(u"old")) << "a refused entry changes nothing";
    EXPECT_TRUE(Run(1, QStringLiteral("old")).result);
    const std::string stored = Stored().ToUtf8();
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    EXPECT_TRUE(Run(1, QStringLiteral("old")).result) << "the hash matches the same password";
    // The trailing space counts; the entry is not trimmed.
    EXPECT_FALSE(Run(1, QStringLiteral("old ")).result);
}

TEST_F(OptionsPasswordTest, AnEmptyPasswordCanBeSetAndIsThenTheOnlyOneAccepted)
{
    EXPECT_TRUE(Run(0, QString()).result);
    // Setting an empty password stores a hash of it and does not clear the key.
    EXPECT_TRUE(Stored().ToUtf8().starts_with("$argon2id$"));
    EXPECT_TRUE(Run(1, QString()).result);
    EXPECT_FALSE(Run(1, QStringLiteral("a")).result);
}

TEST_F(OptionsPasswordTest, CancelGivesFalseAndStoresNothing)
{
    SRun run = Run(0, QStringLiteral("abc"), true);
    EXPECT_FALSE(run.result);
    EXPECT_EQ(Stored(), CStr(u"<none>"));
    // With nothing stored, OK on an empty entry would give true, so the false result comes from
    // the cancel alone.
    run = Run(1, QString(), true);
    EXPECT_FALSE(run.result);
}

TEST_F(OptionsPasswordTest, TheThirtyThirdCharacterCannotBeTyped)
{
    const SRun run = Run(0, QString(33, QLatin1Char('p')));
    // 33 characters are typed and the field stops at 32; those 32 are then accepted as the
    // password.
    EXPECT_EQ(run.typed, QString(32, QLatin1Char('p')));
    EXPECT_TRUE(run.result);
}

TEST_F(OptionsPasswordTest, TemplatesDifferByMode)
{
    for (int mode : {0, 1, 5}) {
        COptionsPassword dialog(nullptr, mode);
        QString caption;
        testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* modal) {
            // Taken while the dialog is up. Modes 1 and 5 share a caption; only 0 has its own.
            caption = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_EQ(caption, mode == 0 ? QStringLiteral("Set Options Password") : QStringLiteral("Options Password"))
            << mode;
    }
}

TEST_F(OptionsPasswordTest, ThePromptIsTheDialog)
{
    // An empty prompt is confirmed as false without opening a dialog, so this call needs no modal
    // helper.
    SetOptionsPasswordPrompt({});
    EXPECT_FALSE(PromptOptionsPassword(kConfirmOptionsPassword)) << "no prompt: never confirmed";
    InstallOptionsPasswordPrompt();
    bool result = false;
    testgui::RunWhileModal([&] { return result = PromptOptionsPassword(kConfirmOptionsPassword); },
                           [&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_TRUE(result) << "nothing stored: the empty entry passes";
    // The prompt outlives the test, so it is emptied again for the tests that follow.
    SetOptionsPasswordPrompt({});
}

}  // namespace VESTRA_TEST_FILE
