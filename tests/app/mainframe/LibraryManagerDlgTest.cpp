// The library manager: command 1101 greyed without a library to manage, the existing
// libraries listed in category order, and "Manage..." dropping vanished folders from the
// library before its management window opens.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest/QTest>
#include <fstream>
#include <string>
#include <vector>

#include "app/mainframe/LibraryManagerDlg.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MenuStates.h"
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
        CLibraryManagerDlg::SetManageWindow([this](QWidget* owner, const CFileSpec& library) {
            SManageCall call{library.GetFullPath().ToUtf8(), {}, owner};
            for (std::int32_t category = 0; category < NLibraries::kCategoryCount; ++category)
                if (LibraryFile(category).string() == call.library && fs::exists(LibraryFile(category)))
                    call.folders = StoredFolders(category);
            calls.push_back(call);
            return NLibraries::kOk;
        });
    }

    // Runs the dialog modally; the body sees it shown and then it is cancelled.
    void RunDialog(const std::function<void(CLibraryManagerDlg&)>& body)
    {
        CLibraryManagerDlg dialog(nullptr);
        EXPECT_FALSE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) {
            body(dialog);
            if (QApplication::activeModalWidget() == window)
                window->close();
        }));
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

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
