// The create-folder dialog: a folder made under the chosen parent, bad names refused.
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/mainframe/CreateDirectoryDlg.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// The temporary program folder and the record of shown messages, used below as folder and shown,
// come from FrameSurroundings.
class CreateDirectoryDlgTest : public ::testing::Test, public FrameSurroundings {
protected:
    CreateDirectoryDlgTest() { testgui::EnsureDialogFonts(); }

    // Runs the dialog, types the name into its name field and presses Enter; then, when the
    // dialog is still open, presses Esc. Returns whether it ended with OK.
    bool Run(const QString& name, QString* typed = nullptr)
    {
        CreateDirectoryDlg dialog(nullptr);
        return testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
            auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(CreateDirectoryDlg::kNameControl));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            // The name goes in as single key presses, so the field's own limits act on it as they
            // do for a user.
            QTest::keyClicks(edit, name);
            // Read before Enter, because an accepted name closes the dialog.
            if (typed)
                *typed = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
            // A refused name leaves the dialog open. Without Esc its modal loop would go on and
            // RunModal would not return; after an accepted name there is no modal widget left and
            // the key is skipped.
            if (QApplication::activeModalWidget())
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
    }
};

TEST_F(CreateDirectoryDlgTest, StartsAtTheProgramFolder)
{
    CreateDirectoryDlg dialog(nullptr);
    EXPECT_EQ(dialog.GetDirectory().ToUtf8(), folder.Path().string());
    EXPECT_TRUE(dialog.GetNewName().IsEmpty());
}

TEST_F(CreateDirectoryDlgTest, MakesTheFolderAndSaysSo)
{
    QString typed;
    EXPECT_TRUE(Run("Batch 7", &typed)) << typed.toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Batch 7"));
    EXPECT_TRUE(shown->Showed("Batch 7/ is ready")) << testing::PrintToString(shown->texts);
}

TEST_F(CreateDirectoryDlgTest, ExistingFolderIsReportedReadyAsANewOne)
{
    // The folder exists before the dialog runs, so success here cannot depend on having created
    // it.
    std::filesystem::create_directory(folder / "old");
    EXPECT_TRUE(Run("old"));
    EXPECT_TRUE(shown->Showed("old/ is ready"));
}

TEST_F(CreateDirectoryDlgTest, NameKeepsTwentyCharacters)
{
    QString typed;
    // 21 letters are typed; the last one, u, is dropped by the field, and the folder is made under
    // the 20 that remain.
    EXPECT_TRUE(Run("abcdefghijklmnopqrstu", &typed));
    EXPECT_EQ(typed, "abcdefghijklmnopqrst");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "abcdefghijklmnopqrst"));
}

TEST_F(CreateDirectoryDlgTest, BadNamesAreRefusedAndNothingIsMade)
{
    for (const QString name : {"", "..", ".hidden", "a/b", "a\\b"}) {
        // Cleared for each name, so that the count of one below means exactly one message for this
        // name.
        shown->texts.clear();
        EXPECT_FALSE(Run(name)) << name.toStdString();
        ASSERT_EQ(shown->texts.size(), 1u) << name.toStdString();
        EXPECT_EQ(shown->texts[0], CStr(3696u).ToUtf8());
    }
    // Making "a/b" with its parents would have left a folder "a" behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "a"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".hidden"));
}

TEST_F(CreateDirectoryDlgTest, ValidNames)
{
    // Only the name check is called, so no folder is made. A dot is accepted inside a name though
    // refused at its start, and spaces, hyphens and accented letters pass.
    for (const char* name : {"x", "Run 2026-12-12", "a.b", "émail"})
        EXPECT_TRUE(CreateDirectoryDlg::IsValidFolderName(CStr::FromUtf8(name))) << name;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
