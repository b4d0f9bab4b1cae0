// The Window menu's list of open windows and the menu states the frame sets itself, read
// back from the menu as a user sees it when the menu opens. The stand-in documents and
// windows are the document-window tests' (their definitions come with
// MainFrameContainerTest.cpp in this binary).
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MenuStates.h"
#include "app/mainframe/WindowListMenu.h"
#include "app/mainframe/WindowMenuDlg.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/MenuBuilder.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace winlist_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;

// What the Window popup shows from the list's first position on.
struct SEntry {
    std::string text;
    unsigned command;
    bool checked;
    bool operator==(const SEntry&) const = default;
};

void PrintTo(const SEntry& entry, std::ostream* out)
{
    *out << '{' << entry.text << ", " << entry.command << (entry.checked ? ", checked}" : "}");
}

class WindowListMenuTest : public ContainerTest {
protected:
    WindowListMenuTest()
    {
        frame->resize(900, 700);
        frame->show();
    }

    QMenu* WindowMenu() const { return frame->GetWindowMenu(); }

    // The menu opens as a user opens it.
    void OpenWindowMenu()
    {
        QMenu* popup = WindowMenu();
        ASSERT_NE(popup, nullptr);
        emit popup->aboutToShow();
    }

    std::vector<SEntry> Entries() const
    {
        std::vector<SEntry> entries;
        const QList<QAction*> actions = WindowMenu()->actions();
        for (qsizetype i = CWindowListMenu::kFirstListPosition; i < actions.size(); ++i) {
            QAction* action = actions[i];
            entries.push_back({action->isSeparator() ? std::string("-") : action->text().toStdString(),
                               platform::CommandIdOf(action), action->isChecked()});
        }
        return entries;
    }

    // A plain MDI window with a caption, as report and instrument windows are. A user opens
    // a menu to open the next window, so each is seen by the list as it comes.
    QMdiSubWindow* OpenPlain(const QString& caption, bool openMenu = true)
    {
        QMdiSubWindow* window = frame->GetMdiArea()->addSubWindow(new QLabel(caption));
        window->setWindowTitle(caption);
        window->show();
        frame->GetMdiArea()->setActiveSubWindow(window);
        if (openMenu)
            OpenWindowMenu();
        return window;
    }

    void Activate(QMdiSubWindow* window) { frame->GetMdiArea()->setActiveSubWindow(window); }
    QMdiSubWindow* Active() const { return frame->GetMdiArea()->currentSubWindow(); }

    void Choose(unsigned command)
    {
        QAction* action = platform::FindMenuAction(WindowMenu(), command);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    static std::string Title(QMdiSubWindow* window) { return WindowCaption(window).toStdString(); }

    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    FrameViewsBinding views{*frame};
};

TEST_F(WindowListMenuTest, NoWindowLeavesOnlyThePopupsOwnItems)
{
    OpenWindowMenu();
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(WindowMenu()->actions().size(), CWindowListMenu::kFirstListPosition);
    EXPECT_NE(platform::FindMenuAction(WindowMenu(), CWindowListMenu::kMoreWindowsCommand), nullptr);
}

TEST_F(WindowListMenuTest, TwoDocumentWindowsAreListedTheActiveOneCheckedAndChoosingActivates)
{
    WriteLabFile("a.lab", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.lab", CStr(u"B"), CStr(u"n"));
    CContainer* a = OpenWindow("a.lab");
    ASSERT_TRUE(a);
    OpenWindowMenu();
    CContainer* b = OpenWindow("b.lab");
    ASSERT_TRUE(b);
    Activate(b->GetSubWindow());

    OpenWindowMenu();
    const std::string titleA = Title(a->GetSubWindow());
    const std::string titleB = Title(b->GetSubWindow());
    ASSERT_FALSE(titleA.empty());
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"-", 0, false},
                                              {"&1 " + titleA, 65280, false},
                                              {"&2 " + titleB, 65281, true}}));

    Choose(65280);
    EXPECT_EQ(Active(), a->GetSubWindow());
    EXPECT_EQ(frame->GetActiveContainer(), a);

    // Opening again keeps the order and moves the check mark.
    OpenWindowMenu();
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"-", 0, false},
                                              {"&1 " + titleA, 65280, true},
                                              {"&2 " + titleB, 65281, false}}));
}

TEST_F(WindowListMenuTest, ThreeWindowsInOpeningOrderAndAClosedOneDropsOut)
{
    QMdiSubWindow* a = OpenPlain("A");
    QPointer<QMdiSubWindow> b = OpenPlain("B");
    QMdiSubWindow* c = OpenPlain("C");
    OpenWindowMenu();
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"-", 0, false},
                                              {"&1 A", 65280, false},
                                              {"&2 B", 65281, false},
                                              {"&3 C", 65282, true}}));

    // The first seen stays first even when it comes to the top.
    Activate(a);
    b->close();
    Settle();
    OpenWindowMenu();
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"-", 0, false}, {"&1 A", 65280, true}, {"&2 C", 65281, false}}));
    EXPECT_EQ(frame->GetWindowList().GetCount(), 2u);

    // The second entry is now C; choosing it also restores it from an icon.
    c->showMinimized();
    Choose(65281);
    EXPECT_EQ(Active(), c);
    EXPECT_FALSE(c->isMinimized());
}

TEST_F(WindowListMenuTest, WindowsOpenedTogetherAreListedInOpeningOrder)
{
    OpenPlain("A");
    QMdiSubWindow* b = OpenPlain("B", false);
    OpenPlain("C", false);
    Activate(b);
    OpenWindowMenu();
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"-", 0, false},
                                              {"&1 A", 65280, false},
                                              {"&2 B", 65281, true},
                                              {"&3 C", 65282, false}}));
}

TEST_F(WindowListMenuTest, HiddenWindowsAreNotListedAndTheMnemonicIsNotTakenFromTheCaption)
{
    QMdiSubWindow* shown = OpenPlain("R&D");
    QMdiSubWindow* hidden = OpenPlain("Hidden");
    hidden->hide();
    Activate(shown);
    OpenWindowMenu();
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[1], (SEntry{"&1 R&&D", 65280, true}));
}

TEST_F(WindowListMenuTest, NineWindowsNeedNoMoreWindowsEntry)
{
    for (int i = 0; i < 9; ++i)
        OpenPlain(QString("W%1").arg(i + 1));
    OpenWindowMenu();
    const std::vector<SEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.back(), (SEntry{"&9 W9", 65288, true}));
}

// An active window beyond the ninth takes the ninth entry, checked, for as long as it is
// active; the first eight keep their numbers however often the menu opens.
TEST_F(WindowListMenuTest, AnActiveWindowBeyondTheNinthTakesTheNinthEntryAndNothingMoves)
{
    std::vector<QMdiSubWindow*> windows;
    for (int i = 0; i < 11; ++i)
        windows.push_back(OpenPlain(QString("W%1").arg(i + 1), i < 9));
    std::vector<SEntry> expected{{"-", 0, false}};
    for (int i = 0; i < 8; ++i)
        expected.push_back({"&" + std::to_string(i + 1) + " W" + std::to_string(i + 1), 65280u + i, false});
    expected.push_back({"&9 W11", 65288, true});
    expected.push_back({"&More Windows...", 65289, false});
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        OpenWindowMenu();
        EXPECT_EQ(Entries(), expected);
    }
    EXPECT_EQ(frame->GetWindowList().GetWindow(0), windows[0]);
    EXPECT_EQ(frame->GetWindowList().GetWindow(10), windows[10]);

    // The ninth entry activates the window it showed.
    Activate(windows[9]);
    OpenWindowMenu();
    EXPECT_EQ(Entries()[9], (SEntry{"&9 W10", 65288, true}));
    Choose(65288);
    EXPECT_EQ(Active(), windows[9]);

    // Once a window among the first nine is active, the ninth entry is the ninth window.
    Choose(65280);
    EXPECT_EQ(Active(), windows[0]);
    OpenWindowMenu();
    const std::vector<SEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[1], (SEntry{"&1 W1", 65280, true}));
    EXPECT_EQ(entries[9], (SEntry{"&9 W9", 65288, false}));
    EXPECT_EQ(entries[10], (SEntry{"&More Windows...", 65289, false}));
}

// The windows are numbered in the order they were opened, whichever is in front and whether
// or not the menu opened between them; a window hidden and shown again keeps its number.
TEST_F(WindowListMenuTest, WindowsKeepTheOrderTheyWereOpenedIn)
{
    QMdiSubWindow* a = OpenPlain("A", false);
    QMdiSubWindow* b = OpenPlain("B", false);
    QMdiSubWindow* c = OpenPlain("C", false);
    const std::vector<SEntry> expected{{"-", 0, false}, {"&1 A", 65280, false}, {"&2 B", 65281, false},
                                       {"&3 C", 65282, true}};
    OpenWindowMenu();
    EXPECT_EQ(Entries(), expected);

    a->hide();
    Activate(c);
    OpenWindowMenu();
    EXPECT_EQ(Entries(), (std::vector<SEntry>{{"-", 0, false}, {"&1 B", 65280, false}, {"&2 C", 65281, true}}));
    a->show();
    Activate(c);
    OpenWindowMenu();
    EXPECT_EQ(Entries(), expected);

    Activate(b);
    Activate(a);
    Activate(c);
    OpenWindowMenu();
    EXPECT_EQ(Entries(), expected);
}

// Choosing a window in the Window menu brings it to the front in the state the others are
// in, as Ctrl+Tab does: maximised while the window in front is (the windows dialog and the
// unit's windows in the real program: acceptance scenario WindowMenuKeepsTheWorkspace).
TEST_F(WindowListMenuTest, ChoosingAWindowKeepsTheWorkspaceMaximised)
{
    QMdiSubWindow* a = OpenPlain("A");
    OpenPlain("B");
    QMdiSubWindow* c = OpenPlain("C");
    c->showMaximized();
    Settle();

    Choose(65280);
    Settle();
    EXPECT_EQ(Active(), a);
    EXPECT_TRUE(a->isMaximized());
}

// The window that the workspace takes for the active one, drawn under another (as a window
// that gave the keyboard back to its opener left it), comes to the front when it is chosen,
// maximised as the workspace is.
TEST_F(WindowListMenuTest, ChoosingTheActiveWindowDrawnUnderAnotherBringsItToTheFront)
{
    QMdiSubWindow* a = OpenPlain("A");
    QMdiSubWindow* b = OpenPlain("B");
    b->showMaximized();
    Activate(a);
    Settle();
    b->raise();
    Settle();
    ASSERT_EQ(Active(), a);
    ASSERT_EQ(frame->GetMdiArea()->subWindowList(QMdiArea::StackingOrder).back(), b);

    Choose(65280);
    Settle();
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(frame->GetMdiArea()->subWindowList(QMdiArea::StackingOrder).back(), a);
    EXPECT_TRUE(a->isMaximized());
}

TEST_F(WindowListMenuTest, WindowsDialogListsTheWindowsActivatesAndCloses)
{
    QMdiSubWindow* a = OpenPlain("A");
    QPointer<QMdiSubWindow> b = OpenPlain("B");
    OpenWindowMenu();

    CWindowMenuDlg dialog(frame.get(), frame->GetMdiArea(), frame->GetWindowList());
    QListWidget* list = dialog.GetList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), "A");
    EXPECT_EQ(list->currentRow(), 1);  // the active window

    list->setCurrentRow(1);
    dialog.GetCloseButton()->click();
    Settle();
    EXPECT_TRUE(!b || b->isHidden());
    ASSERT_EQ(list->count(), 1);

    list->setCurrentRow(0);
    dialog.GetActivateButton()->click();
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A window that stays open when Close Window asks it to close (a running analysis asks
// first whether to cancel it, once the event in hand is done) comes to the front and the
// dialog makes way, so that its question takes the keyboard; the other windows chosen close.
TEST_F(WindowListMenuTest, AWindowThatStaysOpenComesToTheFrontAndTheWindowsDialogMakesWay)
{
    class Refusing : public QLabel {
    public:
        using QLabel::QLabel;
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    QMdiSubWindow* kept = frame->GetMdiArea()->addSubWindow(new Refusing("Kept"));
    kept->setWindowTitle("Kept");
    kept->show();
    QPointer<QMdiSubWindow> b = OpenPlain("B");
    OpenPlain("C");
    Settle();
    ASSERT_NE(Active(), kept);

    CWindowMenuDlg dialog(frame.get(), frame->GetMdiArea(), frame->GetWindowList());
    dialog.show();
    QListWidget* list = dialog.GetList();
    ASSERT_EQ(list->count(), 3);
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(list->item(row)->text() == "Kept" || list->item(row)->text() == "B");
    dialog.GetCloseButton()->click();
    Settle();
    EXPECT_TRUE(!b || b->isHidden()) << "B, chosen with it, closed";
    EXPECT_FALSE(kept->isHidden());
    EXPECT_EQ(Active(), kept);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// Enter on the chosen row is Activate: the window comes to the front and the dialog closes.
TEST_F(WindowListMenuTest, EnterInTheWindowsDialogActivatesTheChosenWindow)
{
    QMdiSubWindow* a = OpenPlain("A");
    OpenPlain("B");
    OpenWindowMenu();
    CWindowMenuDlg dialog(frame.get(), frame->GetMdiArea(), frame->GetWindowList());
    dialog.show();
    QListWidget* list = dialog.GetList();
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// Ctrl+F10 maximises the window in front and restores it again, Ctrl+F5 restores it, and
// Alt+minus opens its window menu, whose letters work.
TEST_F(WindowListMenuTest, KeysMaximiseAndRestoreTheWindowInFrontAndOpenItsWindowMenu)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    OpenPlain("A");
    QMdiSubWindow* b = OpenPlain("B");
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(frame.get(), static_cast<Qt::Key>(key), modifiers);
        Settle();
    };
    press(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(b->isMaximized());
    press(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(b->isMaximized());
    b->showMaximized();
    Settle();
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(b->isMaximized());
    EXPECT_EQ(Active(), b);

    press(Qt::Key_Minus, Qt::AltModifier);
    QMenu* menu = b->systemMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible()) << "Alt+minus opened no window menu";
    QTest::keyClick(menu, Qt::Key_X);  // Ma&ximize
    Settle();
    EXPECT_TRUE(b->isMaximized()) << "the window menu's letter did not maximise";
}

TEST_F(WindowListMenuTest, WindowsDialogShowsLongCaptionsWhole)
{
    const QString caption("Report of /home/lab/vestra/bin/data/Silica-alumina reference 1012 (second run).SMP");
    OpenPlain(caption);
    OpenPlain("B");
    OpenWindowMenu();
    CWindowMenuDlg dialog(frame.get(), frame->GetMdiArea(), frame->GetWindowList());
    dialog.show();
    Settle();
    QListWidget* list = dialog.GetList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), caption);
    const int textWidth = QFontMetrics(list->font()).horizontalAdvance(caption);
    EXPECT_GT(list->viewport()->width(), textWidth);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(WindowListMenuTest, WindowsCommandRunsTheDialogModally)
{
    OpenPlain("A");
    OpenWindowMenu();
    int listed = -1;
    testgui::RunWhileModal([&] { return frame->OnCommand(CWindowListMenu::kMoreWindowsCommand, 0u); },
                           [&](QWidget* window) {
                               auto* dialog = dynamic_cast<CWindowMenuDlg*>(window);
                               ASSERT_NE(dialog, nullptr);
                               listed = dialog->GetList()->count();
                               dialog->reject();
                           });
    EXPECT_EQ(listed, 1);
}

// ---- Menu states ----------------------------------------------------------------------------

class MenuStatesTest : public WindowListMenuTest {
protected:
    ~MenuStatesTest() override
    {
        frame.reset();
        SetFileSubsystem(nullptr);
        menu_states::SetLibraryQuery({});
        menu_states::SetVideoPageQuery({});
    }

    // A file subsystem that loaded the setting "RestrictUser".
    void UseFileSubsystem(int restrictUser)
    {
        SetFileSubsystem(nullptr);
        subsystem.reset();
        const std::string path = (folder.Path() / ("files" + std::to_string(restrictUser) + ".INI")).string();
        std::ofstream(path) << "[private]\nRestrictUser=" << restrictUser << "\n";
        const CFileSpec settings(CStr::FromUtf8(path));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        // The settings are loaded with the directory table, as at start-up.
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
    }

    bool Enabled(unsigned command) const
    {
        QAction* action = platform::FindMenuAction(frame->menuBar(), command);
        return action && action->isEnabled();
    }

    std::unique_ptr<CFileSubsystem> subsystem;
};

TEST_F(MenuStatesTest, RestrictionGraysTheCommandsAndLibraryManagerNeedsALibrary)
{
    const std::vector<unsigned> restrictedCommands{1017, 1031, 1097, 1100, 1304};
    struct SCase {
        int restrictUser;
        bool library;
        bool commandsEnabled;
        bool libraryManagerEnabled;
    };
    for (const SCase& c : {SCase{1, true, false, false}, SCase{0, true, true, true}, SCase{0, false, true, false},
                           SCase{7, false, false, false}}) {
        SCOPED_TRACE(c.restrictUser * 10 + c.library);
        UseFileSubsystem(c.restrictUser);
        menu_states::SetLibraryQuery([library = c.library] { return library; });
        menu_states::SetVideoPageQuery([] { return true; });
        emit frame->GetWindowMenu()->aboutToShow();
        for (unsigned command : restrictedCommands)
            EXPECT_EQ(Enabled(command), c.commandsEnabled) << command;
        EXPECT_EQ(Enabled(1101), c.libraryManagerEnabled);
        // Commands outside the set keep their state.
        EXPECT_TRUE(Enabled(1032));
    }
}

TEST_F(MenuStatesTest, VideosIsGreyedWhileTheProgramFolderHasNoVideoPage)
{
    const std::filesystem::path saved = platform::ProgramFolder();
    TempFolder program;
    platform::SetProgramFolder(program.Path(), "vestra");
    UseFileSubsystem(0);
    for (bool present : {false, true, false}) {
        SCOPED_TRACE(present);
        std::filesystem::remove_all(program.Path() / "video");
        if (present) {
            std::filesystem::create_directories(program.Path() / "video");
            std::ofstream(program.Path() / "video" / "videos.html") << "<html></html>";
        }
        emit frame->GetWindowMenu()->aboutToShow();
        EXPECT_EQ(Enabled(1304), present);
        EXPECT_TRUE(Enabled(1303));  // the manual and the help file stay
        EXPECT_TRUE(Enabled(57670));
    }
    platform::SetProgramFolder(saved, "vestra");
}

TEST_F(MenuStatesTest, WithoutFileSubsystemNothingIsRestricted)
{
    SetFileSubsystem(nullptr);
    frame->UpdateMenuStates();
    EXPECT_TRUE(Enabled(1100));
    EXPECT_FALSE(Enabled(1101));  // no library to manage
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace winlist_test
