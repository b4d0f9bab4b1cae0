// The library management dialog with real widgets: the folder list, adding, removing and
// choosing the default save folder, and what OK and Cancel leave in the library file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "platform/ShellLibrary.h"
#include "storage/gui/FolderPicker.h"
#include "storage/gui/LibraryManageDialog.h"
#include "storage/selection/Libraries.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// Reads the bytes untranslated so that two reads can be compared exactly. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream closes as the function returns, so the bytes can be
// read back straight after the call.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A library "Methods" over the folders a and b (b the default save folder) and the
// folder c that is not in it yet.
struct LibraryFiles {
    // Index 1 is the second folder added, so b becomes the default save folder. The bytes are kept
    // after the save as the reference for the tests that expect the file untouched.
    LibraryFiles() {
        for (const char* name : {"a", "b", "c"}) fs::create_directories(root / name);
        platform::ShellLibrary library;
        library.AddFolder(root / "a");
        library.AddFolder(root / "b");
        library.SetDefaultSaveFolderAt(1);
        library.Save(file);
        original = ReadFile(file);
    }
    // The picker is set globally and the tests' lambdas hold references to their own locals, so it
    // is cleared here before those references can be called again.
    ~LibraryFiles() { SetFolderPicker({}); }

    CFileSpec Spec() const { return CFileSpec(CStr::FromUtf8(file.string())); }
    // Builds the text expected in a list row: the plain path, or for the default save folder the
    // path put into the string resource 4311.
    std::string Shown(const char* name, bool isDefault = false) const {
        const CStr path = CStr::FromUtf8((root / name).string());
        return isDefault ? CStr(LoadFormat(4311) % path.ToWide()).ToUtf8() : path.ToUtf8();
    }
    // What the file holds: the folders' names, the default save folder marked with "*".
    std::vector<std::string> Stored() const {
        // Loads the file into a fresh library, so the result is what is on disk and not what an
        // open dialog holds. A failed load is reported but does not stop the test.
        platform::ShellLibrary library;
        EXPECT_EQ(library.Load(file), platform::ShellLibraryStatus::Ok);
        std::vector<std::string> names;
        for (const platform::ShellLibraryFolder& folder : library.GetFolders())
            names.push_back((folder.isDefaultSave ? "*" : "") + folder.path.filename().string());
        return names;
    }

    TempFolder root;
    // Depends on root, which must stay declared before it because members are initialised in the
    // order of their declaration.
    fs::path file = root / "Methods.library-ms";
    std::string original;
};

std::vector<std::string> ListTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text().toStdString());
    return texts;
}

// Searches nested children too, so buttons inside a button box are found. The text must match
// exactly, and null comes back when no button carries it.
QPushButton* Button(const QDialog& dialog, const char* text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QString::fromLatin1(text)) return button;
    return nullptr;
}

TEST(LibraryManageDialogTest, ShowsTheFoldersUnderItsTitle) {
    LibraryFiles files;
    CLibraryManageDialog dialog(nullptr, files.Spec());
    ASSERT_EQ(dialog.GetLoadStatus(), NLibraries::kOk);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tolvane Library"));
    ASSERT_NE(dialog.GetFolderList(), nullptr);
    EXPECT_EQ(ListTexts(dialog.GetFolderList()), (std::vector<std::string>{files.Shown("a"), files.Shown("b", true)}));
    EXPECT_TRUE(dialog.GetFolderList()->item(1)->font().bold());
    EXPECT_EQ(dialog.GetFolderList()->currentRow(), 0);
    EXPECT_TRUE(dialog.GetRemoveButton()->isEnabled());
    EXPECT_TRUE(dialog.GetDefaultButton()->isEnabled());
}

TEST(LibraryManageDialogTest, ChangesAreWrittenOnOk) {
    LibraryFiles files;
    CLibraryManageDialog dialog(nullptr, files.Spec());
    std::vector<std::string> starts;
    // Stands in for the folder dialog and answers c at each call. It also records where the dialog
    // would have started, which shows what the Add button passes on.
    SetFolderPicker([&](QWidget*, const CStr& title, const CStr&, const CStr& start) -> std::optional<CStr> {
        starts.push_back(start.ToUtf8());
        EXPECT_EQ(title.ToUtf8(), CStr(4312u).ToUtf8());
        return CStr::FromUtf8((files.root / "c").string());
    });
    dialog.show();

    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    // The first row is current when the dialog opens, and its folder a is where the picker is told
    // to start.
    EXPECT_EQ(starts, std::vector<std::string>{(files.root / "a").string()});
    // The added folder takes row 2 and becomes current, so the next click on the default button
    // acts on c and not on a.
    EXPECT_EQ(dialog.GetFolderList()->currentRow(), 2);
    QTest::mouseClick(dialog.GetDefaultButton(), Qt::LeftButton);
    // Row 0 is a. Removing it leaves b and c, with c as the default since the click before.
    dialog.GetFolderList()->setCurrentRow(0);
    QTest::mouseClick(dialog.GetRemoveButton(), Qt::LeftButton);
    EXPECT_EQ(ListTexts(dialog.GetFolderList()), (std::vector<std::string>{files.Shown("b"), files.Shown("c", true)}));
    // Adding a folder that is there already only selects it.
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    // The picker answered c a second time, and the list still has the two rows b and c.
    EXPECT_EQ(dialog.GetFolderList()->count(), 2);
    EXPECT_EQ(files.Stored(), (std::vector<std::string>{"a", "*b"})) << "nothing written before OK";

    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(files.Stored(), (std::vector<std::string>{"b", "*c"}));
}

// Two ways of leaving the file alone: a change that is cancelled, and an OK without a change. Each
// dialog lives in its own block, so it is destroyed before the file is examined.
TEST(LibraryManageDialogTest, CancelAndUnchangedOkLeaveTheFile) {
    LibraryFiles files;
    {
        CLibraryManageDialog dialog(nullptr, files.Spec());
        dialog.show();
        // Removes a, the row that is current on opening, so that there is a change for Cancel to
        // discard.
        QTest::mouseClick(dialog.GetRemoveButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.IsChanged());
        QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(ReadFile(files.file), files.original);
    // Equal bytes alone would not reveal that the same content was written again. The write time,
    // taken before the second dialog, does.
    const auto before = fs::last_write_time(files.file);
    {
        CLibraryManageDialog dialog(nullptr, files.Spec());
        dialog.show();
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ReadFile(files.file), files.original);
    EXPECT_EQ(fs::last_write_time(files.file), before);
}

TEST(LibraryManageDialogTest, FirstFolderOfAnEmptyLibraryBecomesTheDefault) {
    LibraryFiles files;
    // Replaces the library of the fixture with one that has no folders, before the dialog loads
    // it.
    platform::ShellLibrary().Save(files.file);
    CLibraryManageDialog dialog(nullptr, files.Spec());
    EXPECT_EQ(dialog.GetFolderList()->count(), 0);
    // Without a row there is nothing that Remove or the default button could act on.
    EXPECT_FALSE(dialog.GetRemoveButton()->isEnabled());
    EXPECT_FALSE(dialog.GetDefaultButton()->isEnabled());
    SetFolderPicker([&](QWidget*, const CStr&, const CStr&, const CStr&) -> std::optional<CStr> {
        return CStr::FromUtf8((files.root / "a").string());
    });
    dialog.show();
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    // The default button was not clicked between Add and OK, so the mark on a comes from the
    // adding itself.
    EXPECT_EQ(files.Stored(), std::vector<std::string>{"*a"});
}

TEST(LibraryManageDialogTest, FailedSaveKeepsTheDialogOpen) {
    LibraryFiles files;
    CLibraryManageDialog dialog(nullptr, files.Spec());
    dialog.show();
    // Makes a change first, because an OK on an unchanged library leaves the file alone and would
    // not run into the failing save.
    QTest::mouseClick(dialog.GetRemoveButton(), Qt::LeftButton);
    // A folder in the file's place cannot be replaced by the library.
    fs::remove(files.file);
    // Creates the library's own path as a folder with another folder in it, so the path is taken
    // and not empty.
    fs::create_directories(files.file / "inside");
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // The change is still pending after the failed save, so the user's edits are kept while the
    // dialog stays open.
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_TRUE(fs::is_directory(files.file / "inside"));
}

TEST(LibraryManageDialogTest, ShowManageLibraryRefusesWhatIsNoUsableLibrary) {
    LibraryFiles files;
    // No a.txt was created, so this path neither exists nor has the library extension. No step is
    // given to close a dialog, so the call has to return by itself.
    EXPECT_EQ(ShowManageLibrary(nullptr, CFileSpec(CStr::FromUtf8((files.root / "a.txt").string()))),
              NLibraries::kNotALibrary);
    // The text breaks off inside a start tag, so it is not well-formed XML. The bytes are compared
    // afterwards to show that the refusal did not rewrite the file.
    const std::string damaged = "<libraryDescription><searchConnector";
    WriteFile(files.file, damaged);
    EXPECT_EQ(ShowManageLibrary(nullptr, files.Spec()), NLibraries::kMalformed);
    EXPECT_EQ(ReadFile(files.file), damaged);
}

TEST(LibraryManageDialogTest, ShowManageLibraryRunsTheDialogModally) {
    LibraryFiles files;
    // ShowManageLibrary blocks until its dialog closes, so the second function does the user's
    // part while the first is still running. Its OK click is what lets the call return.
    EXPECT_EQ(testgui::RunWhileModal([&] { return ShowManageLibrary(nullptr, files.Spec()); },
                                     [](QWidget* window) {
                                         auto* dialog = dynamic_cast<CLibraryManageDialog*>(window);
                                         // A failed ASSERT returns from this lambda only, which
                                         // keeps the steps below from using a null dialog.
                                         ASSERT_NE(dialog, nullptr) << "no modal management dialog";
                                         dialog->GetFolderList()->setCurrentRow(0);
                                         dialog->GetDefaultButton()->click();
                                         Button(*dialog, "OK")->click();
                                     }),
              NLibraries::kOk);
    // The default moved from b to a, while the order of the folders stayed as it was.
    EXPECT_EQ(files.Stored(), (std::vector<std::string>{"*a", "b"}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
