// The library manager: command 1101 greyed without a library to manage, the existing
// libraries listed in category order, "Manage..." dropping vanished folders from the
// library before its management window opens, and what the management window changed
// written at the manager's OK only.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest/QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/mainframe/LibraryManagerDlg.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MenuStates.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "platform/ShellLibrary.h"
#include "platform/gui/MenuBuilder.h"
#include "storage/gui/LibraryManageDialog.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace fs = std::filesystem;

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

constexpr int kOkButton = 1;
// "This is the library's only folder, ..." before its last folder is removed.
constexpr unsigned int kRemoveLastQuestion = 4317;

// The categories the program checks at start-up.
const std::vector<std::int32_t> kCheckedCategories = {0, 1, 2, 3, 4, 5, 8};

// One call of the management window: the library it was given and its folders then.
struct SManageCall {
    std::string library;
    std::vector<std::string> folders;
    QWidget* owner = nullptr;
};

class LibraryManagerDlgTest : public ::testing::Test, public FrameSurroundings {
protected:
    LibraryManagerDlgTest()
    {
        testgui::EnsureDialogFonts();
        NLibraries::ClearLibraries();
        fs::create_directories(folder / "Libraries");
    }
    ~LibraryManagerDlgTest() override
    {
        CLibraryManagerDlg::SetManageWindow({});
        menu_states::SetLibraryQuery({});
        NLibraries::ClearLibraries();
        SetFileSubsystem(nullptr);
    }

    fs::path LibraryFile(std::int32_t category) const
    {
        return folder / "Libraries" / (NLibraries::GetLibraryName(category).ToUtf8() + ".library-ms");
    }
    // A library of the category over folders below the program folder, made here.
    void WriteLibrary(std::int32_t category, const std::vector<std::string>& folders = {"data"})
    {
        platform::ShellLibrary library;
        for (const std::string& name : folders) {
            fs::create_directories(folder / name);
            ASSERT_TRUE(library.AddFolder(folder / name));
        }
        library.SetDefaultSaveFolderAt(0);
        ASSERT_EQ(library.Save(LibraryFile(category)), platform::ShellLibraryStatus::Ok);
    }
    std::vector<std::string> StoredFolders(std::int32_t category) const
    {
        platform::ShellLibrary library;
        EXPECT_EQ(library.Load(LibraryFile(category)), platform::ShellLibraryStatus::Ok);
        std::vector<std::string> names;
        for (const platform::ShellLibraryFolder& stored : library.GetFolders())
            names.push_back(stored.path.filename().string());
        return names;
    }

    // The program's start: the file subsystem (with its "RestrictUser" setting) and the
    // start-up check of the libraries.
    void StartUp(int restrictUser = 0)
    {
        // A settings file of its own each time: settings files are read once per path.
        const fs::path settings = folder / ("vestra" + std::to_string(++starts) + ".INI");
        std::ofstream(settings) << "[private]\nRestrictUser=" << restrictUser << "\n";
        const CFileSpec spec(CStr::FromUtf8(settings.string()));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), spec, spec);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        NLibraries::CheckLibraries(kCheckedCategories, true);
    }

    // Records each call of the management window instead of showing one.
    void RecordManageCalls()
    {
        CLibraryManagerDlg::SetManageWindow([this](QWidget* owner, const CFileSpec& library, platform::ShellLibrary&) {
            SManageCall call{library.GetFullPath().ToUtf8(), {}, owner};
            for (std::int32_t category = 0; category < NLibraries::kCategoryCount; ++category)
                if (LibraryFile(category).string() == call.library && fs::exists(LibraryFile(category)))
                    call.folders = StoredFolders(category);
            calls.push_back(call);
            return NLibraries::kOk;
        });
    }

    // Runs the dialog modally; the body sees it shown and then it is cancelled (or, with
    // ok, closed by its OK button).
    void RunDialog(const std::function<void(CLibraryManagerDlg&)>& body, bool ok = false)
    {
        CLibraryManagerDlg dialog(nullptr);
        EXPECT_EQ(testgui::RunWhileModal([&] { return dialog.RunModal(); },
                                         [&](QWidget* window) {
                                             body(dialog);
                                             if (QApplication::activeModalWidget() != window)
                                                 return;
                                             if (ok)
                                                 qobject_cast<QPushButton*>(dialog.GetDlgItem(kOkButton))->click();
                                             else
                                                 window->close();
                                         }),
                  ok);
    }

    // "Manage..." with the management window shown; steps act in it and close it.
    static void Manage(CLibraryManagerDlg& dialog, const std::function<void(CLibraryManageDialog&)>& steps)
    {
        testgui::RunWhileModal([&] { QTest::mouseClick(ManageButton(dialog), Qt::LeftButton); }, [&](QWidget* window) {
            auto* manage = dynamic_cast<CLibraryManageDialog*>(window);
            ASSERT_NE(manage, nullptr);
            steps(*manage);
        });
    }
    static QPushButton* ManageDialogButton(const CLibraryManageDialog& manage, const char* text)
    {
        for (QPushButton* button : manage.findChildren<QPushButton*>())
            if (button->text() == QString::fromLatin1(text))
                return button;
        return nullptr;
    }
    static std::vector<std::string> Listed(const CLibraryManageDialog& manage)
    {
        std::vector<std::string> names;
        for (int i = 0; i < manage.GetFolderList()->count(); ++i)
            names.push_back(manage.GetFolderList()->item(i)->text().toStdString());
        return names;
    }
    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static QComboBox* Combo(const CLibraryManagerDlg& dialog)
    {
        return qobject_cast<QComboBox*>(dialog.GetDlgItem(CLibraryManagerDlg::kLibraryControl));
    }
    static QPushButton* ManageButton(const CLibraryManagerDlg& dialog)
    {
        return qobject_cast<QPushButton*>(dialog.GetDlgItem(CLibraryManagerDlg::kManageControl));
    }
    static std::vector<std::string> Items(const QComboBox& combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.count(); ++i)
            items.push_back(combo.itemText(i).toStdString());
        return items;
    }

    std::unique_ptr<CFileSubsystem> subsystem;
    int starts = 0;
    std::vector<SManageCall> calls;
};

// ---- Command and menu state -------------------------------------------------------------------

TEST_F(LibraryManagerDlgTest, CommandNeedsAnExistingLibraryAndNoRestriction)
{
    struct SCase {
        const char* name;
        std::vector<std::int32_t> libraries;
        int restrictUser;
        bool removeAfterStart;
        bool enabled;
    };
    const std::vector<SCase> cases = {
        {"no library file", {}, 0, false, false},
        // Category 6 is not checked at start-up: its file does not count.
        {"only an unchecked library", {6}, 0, false, false},
        {"library file gone since the start", {2}, 0, true, false},
        {"restricted user", {2}, 1, false, false},
        {"one library", {2}, 0, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        NLibraries::ClearLibraries();
        fs::remove_all(folder / "Libraries");
        fs::create_directories(folder / "Libraries");
        for (std::int32_t category : c.libraries)
            WriteLibrary(category);
        StartUp(c.restrictUser);
        if (c.removeAfterStart)
            fs::remove(LibraryFile(c.libraries.front()));

        std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
        BindLibraryManagerCommand(*frame);
        frame->OnInitMenu();
        QAction* action = platform::FindMenuAction(frame->menuBar(), CLibraryManagerDlg::kCommandId);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), c.enabled);

        // The command opens the dialog only when the menu offers it, however it arrives.
        QString opened;
        {
            const testgui::ModalSteps answer(
                [&](QWidget* window) {
                    opened = window->windowTitle();
                    window->close();
                },
                testgui::ModalSteps::IfNoneCame::Pass);
            frame->OnCommand(CLibraryManagerDlg::kCommandId, 0u);
        }
        EXPECT_EQ(opened.toStdString(), c.enabled ? "Library Manager" : "");
        SetFileSubsystem(nullptr);
    }
}

// ---- The list --------------------------------------------------------------------------------

TEST_F(LibraryManagerDlgTest, ExistingLibrariesAreListedInCategoryOrderWithTheFirstChosen)
{
    for (std::int32_t category : {5, 8, 1, 7})
        WriteLibrary(category);
    StartUp();
    // A library file gone before the dialog opens is not offered.
    fs::remove(LibraryFile(8));

    RunDialog([&](CLibraryManagerDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText().ToUtf8(), CStr(CLibraryManagerDlg::kTitleId).ToUtf8());
        QComboBox* combo = Combo(dialog);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(Items(*combo), (std::vector<std::string>{"Analysis Conditions", "Sample Information"}));
        EXPECT_EQ(combo->currentIndex(), 0);
        CVXComboBoxField* field = dialog.GetLibraryField();
        EXPECT_EQ(field->GetSelectedIndex(), 0);
        EXPECT_EQ(field->GetItemData(0), 1u);
        EXPECT_EQ(field->GetItemData(1), 5u);
    });
}

// ---- Manage ----------------------------------------------------------------------------------

TEST_F(LibraryManagerDlgTest, ManageDropsVanishedFoldersBeforeTheWindowOpens)
{
    WriteLibrary(0, {"gases"});
    WriteLibrary(3, {"methods", "old methods", "shared"});
    StartUp();
    // Gone after the start-up check, which would have dropped it itself.
    fs::remove_all(folder / "old methods");
    RecordManageCalls();

    RunDialog([&](CLibraryManagerDlg& dialog) {
        QComboBox* combo = Combo(dialog);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(Items(*combo), (std::vector<std::string>{"Adsorptive Properties", "Methods"}));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), 1);
        QTest::mouseClick(ManageButton(dialog), Qt::LeftButton);

        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].library, LibraryFile(3).string());
        EXPECT_EQ(calls[0].folders, (std::vector<std::string>{"methods", "shared"}));
        EXPECT_EQ(calls[0].owner, dialog.GetWnd());
    });
    // The other library was left alone.
    EXPECT_EQ(StoredFolders(0), std::vector<std::string>{"gases"});
}

TEST_F(LibraryManagerDlgTest, ManageWithoutAUsableLibraryOpensNothing)
{
    struct SCase {
        const char* name;
        bool library;
        bool removeLibrary;
    };
    for (const SCase& c : {SCase{"empty list", false, false}, SCase{"library file gone", true, true}}) {
        SCOPED_TRACE(c.name);
        NLibraries::ClearLibraries();
        if (c.library)
            WriteLibrary(4);
        StartUp();
        RecordManageCalls();
        calls.clear();
        shown->texts.clear();
        RunDialog([&](CLibraryManagerDlg& dialog) {
            if (c.removeLibrary)
                fs::remove(LibraryFile(4));
            QTest::mouseClick(ManageButton(dialog), Qt::LeftButton);
        });
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(shown->texts.empty()) << testing::PrintToString(shown->texts);
        SetFileSubsystem(nullptr);
    }
}

TEST_F(LibraryManagerDlgTest, ManageOpensTheLibraryManagementDialogOverTheManager)
{
    WriteLibrary(2, {"degas", "gone"});
    StartUp();
    fs::remove_all(folder / "gone");

    RunDialog([&](CLibraryManagerDlg& dialog) {
        std::vector<std::string> listed;
        QWidget* parent = nullptr;
        // The management dialog shows modally over the manager.
        testgui::RunWhileModal([&] { QTest::mouseClick(ManageButton(dialog), Qt::LeftButton); }, [&](QWidget* window) {
            auto* manage = dynamic_cast<CLibraryManageDialog*>(window);
            ASSERT_NE(manage, nullptr);
            parent = manage->parentWidget();
            for (int i = 0; i < manage->GetFolderList()->count(); ++i)
                listed.push_back(manage->GetFolderList()->item(i)->text().toStdString());
            manage->reject();
        });
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_NE(listed[0].find((folder / "degas").string()), std::string::npos) << listed[0];
        EXPECT_EQ(parent, dialog.GetWnd());
    });
    EXPECT_EQ(StoredFolders(2), std::vector<std::string>{"degas"});
}

// ---- What the management window changed ---------------------------------------------------------

// Remove the only folder of "Adsorptive Properties" (Yes to the question), OK in the
// management window; the manager's Cancel leaves the library file byte for byte, its OK
// writes the library without the folder.
TEST_F(LibraryManagerDlgTest, TheManagersCancelKeepsNothingItsOkWritesTheChange)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        NLibraries::ClearLibraries();
        WriteLibrary(0, {"gases"});
        WriteLibrary(3, {"methods"});
        const std::string gases = Bytes(LibraryFile(0));
        const std::string methods = Bytes(LibraryFile(3));
        StartUp();
        shown->texts.clear();
        shown->questionStyles.clear();
        shown->answer = CLogMessage::Yes;

        RunDialog(
            [&](CLibraryManagerDlg& dialog) {
                ASSERT_EQ(Combo(dialog)->currentText().toStdString(), "Adsorptive Properties");
                Manage(dialog, [&](CLibraryManageDialog& manage) {
                    manage.GetFolderList()->setCurrentRow(0);
                    QTest::mouseClick(manage.GetRemoveButton(), Qt::LeftButton);
                    EXPECT_TRUE(Listed(manage).empty());
                    QTest::mouseClick(ManageDialogButton(manage, "OK"), Qt::LeftButton);
                });
                EXPECT_EQ(Bytes(LibraryFile(0)), gases) << "nothing written before the manager's OK";
                // Opened again, the library shows what the user left.
                Manage(dialog, [&](CLibraryManageDialog& manage) {
                    EXPECT_TRUE(Listed(manage).empty());
                    QTest::mouseClick(ManageDialogButton(manage, "Cancel"), Qt::LeftButton);
                });
            },
            ok);

        // One question, the last folder's, with No its default button.
        EXPECT_EQ(shown->texts, std::vector<std::string>{CStr(kRemoveLastQuestion).ToUtf8()});
        EXPECT_EQ(shown->questionStyles, std::vector<int>{CLogUIInterface::kNoDefault});
        if (ok)
            EXPECT_TRUE(StoredFolders(0).empty());
        else
            EXPECT_EQ(Bytes(LibraryFile(0)), gases);
        // The library not managed is never written.
        EXPECT_EQ(Bytes(LibraryFile(3)), methods);
        SetFileSubsystem(nullptr);
    }
}

// No (the default) to removing the last folder keeps it; removing one of two folders asks
// nothing, and a management window's Cancel drops what it changed.
TEST_F(LibraryManagerDlgTest, RemovingTheLastFolderAsksFirst)
{
    WriteLibrary(0, {"gases"});
    WriteLibrary(3, {"methods", "shared"});
    const std::string gases = Bytes(LibraryFile(0));
    const std::string methods = Bytes(LibraryFile(3));
    StartUp();
    shown->texts.clear();
    shown->questionStyles.clear();
    shown->answer = CLogMessage::No;

    RunDialog(
        [&](CLibraryManagerDlg& dialog) {
            Manage(dialog, [&](CLibraryManageDialog& manage) {
                const std::vector<std::string> before = Listed(manage);
                manage.GetFolderList()->setCurrentRow(0);
                QTest::mouseClick(manage.GetRemoveButton(), Qt::LeftButton);
                EXPECT_EQ(Listed(manage), before);
                EXPECT_FALSE(manage.IsChanged());
                QTest::mouseClick(ManageDialogButton(manage, "OK"), Qt::LeftButton);
            });
            Combo(dialog)->setFocus();
            QTest::keyClick(Combo(dialog), Qt::Key_Down);
            ASSERT_EQ(Combo(dialog)->currentText().toStdString(), "Methods");
            Manage(dialog, [&](CLibraryManageDialog& manage) {
                manage.GetFolderList()->setCurrentRow(0);
                QTest::mouseClick(manage.GetRemoveButton(), Qt::LeftButton);
                EXPECT_EQ(manage.GetFolderList()->count(), 1);
                QTest::mouseClick(ManageDialogButton(manage, "Cancel"), Qt::LeftButton);
            });
        },
        true);

    EXPECT_EQ(shown->texts, std::vector<std::string>{CStr(kRemoveLastQuestion).ToUtf8()});
    EXPECT_EQ(shown->questionStyles, std::vector<int>{CLogUIInterface::kNoDefault});
    EXPECT_EQ(Bytes(LibraryFile(0)), gases);
    EXPECT_EQ(Bytes(LibraryFile(3)), methods);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
