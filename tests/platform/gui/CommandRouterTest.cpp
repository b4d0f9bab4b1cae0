/*
 * Drives a window with a menu bar and one edit field, and checks how menu choices and accelerator
 * keys reach a single handler as command ids. The router announces a popup where needed, lets the
 * focused field commit its text, and then calls the handler. The handler and the field's listener
 * write to the same log, so one list comparison verifies the order across both.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/EditAdapter.h"
#include "platform/gui/MenuBuilder.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using platform::CommandSource;
using res::MenuItemKind;

// File: Open (101), separator, Exit (102, grayed), Wrap (103, checked); Edit: Options > Units (301).
const res::MenuItem kItems[] = {
    {MenuItemKind::Popup, 0, res::kNoParent, 5, 0, u"&File", 0},
    {MenuItemKind::Command, 1, 0, 2, 101, u"&Open...\tCtrl+O", 0},
    {MenuItemKind::Separator, 1, 0, 3, 0, u"", 0},
    {MenuItemKind::Command, 1, 0, 4, 102, u"E&xit", res::kMenuGrayed},
    {MenuItemKind::Command, 1, 0, 5, 103, u"&Wrap", res::kMenuChecked},
    {MenuItemKind::Popup, 0, res::kNoParent, 8, 0, u"&Edit", 0},
    {MenuItemKind::Popup, 1, 5, 8, 0, u"&Options", 0},
    {MenuItemKind::Command, 2, 6, 8, 301, u"&Units...", 0},
};
// The items lie flat, each popup followed by its content. The numbers after the kind are the
// depth, the parent's index, the index just past the item's own subtree and the command id. File
// at index 0 ends at 5, where Edit begins; Units has depth 2 and its parent at index 6.
const res::MenuResource kMenu{128, kItems};

// Writes each call to the shared log. Commands started by a key get the suffix " (key)", so the
// two sources can be told apart.
class Handler : public platform::ICommandHandler {
public:
    explicit Handler(QStringList& log) : m_log(log) {}
    bool OnCommand(unsigned commandId, CommandSource source) override {
        m_log << QStringLiteral("command %1%2").arg(commandId).arg(source == CommandSource::Accelerator ? " (key)" : "");
        return true;
    }
    void OnMenuAboutToShow(QMenu* popup) override {
        m_log << "show " + popup->title();
        if (onShow) onShow(popup);
    }
    // Stays empty unless a test sets it. It lets a test change menu items at the moment the popup
    // is announced, as a program would.
    std::function<void(QMenu*)> onShow;

private:
    QStringList& m_log;
};

// The member order matters: the log must exist before the listener and the handler that keep
// references to it, and the handler before the router that is given its address.
class CommandRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        platform::BuildMenuBar(kMenu, window.menuBar());
        t.Add("Edit", 100, u"", {7, 7, 80, 14}, res::style::WS_BORDER | res::style::WS_TABSTOP);
        instance = platform::BuildDialogTemplate(t.dialog, &form);
        window.setCentralWidget(&form);
        edit = std::make_unique<platform::EditAdapter>(instance->GetDlgItem(100), &editListener);
        router.AttachMenu(window.menuBar());
        ASSERT_TRUE(testgui::ShowActive(&window));
        instance->GetDlgItem(100)->setFocus();
        // Showing the window and setting the focus can write log entries of their own; the tests
        // start from an empty log with field 100 focused.
        log.clear();
    }
    // Setting the form as central widget made the window its parent. It is taken out again because
    // the form is a member and the fixture destroys it, not the window.
    void TearDown() override { form.setParent(nullptr); }
    QMenu* Popup(int index) { return window.menuBar()->actions().at(index)->menu(); }

    QStringList log;
    QMainWindow window;
    QWidget form;
    testgui::TestTemplate t{100, 30};
    std::unique_ptr<platform::DialogTemplateInstance> instance;
    testgui::RecordingListener editListener{QStringLiteral("100"), log};
    std::unique_ptr<platform::EditAdapter> edit;
    Handler handler{log};
    platform::CommandRouter router{&handler};
};

TEST_F(CommandRouterTest, TheMenuBarIsBuiltFromTheResource) {
    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Edit"));
    const QList<QAction*> file = Popup(0)->actions();
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0]->text(), QStringLiteral("&Open...\tCtrl+O"));
    EXPECT_EQ(platform::CommandIdOf(file[0]), 101u);
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_FALSE(file[2]->isEnabled());
    EXPECT_TRUE(file[3]->isChecked());
    QMenu* options = Popup(1)->actions().at(0)->menu();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->title(), QStringLiteral("&Options"));
    EXPECT_EQ(platform::CommandIdOf(options->actions().at(0)), 301u);

    EXPECT_EQ(platform::FindMenuAction(window.menuBar(), 301), options->actions().at(0));
    // The result is the innermost popup that holds the command, Options, and not the Edit menu
    // above it.
    EXPECT_EQ(platform::FindMenuOf(window.menuBar(), 301), options);
    EXPECT_TRUE(platform::EnableMenuItem(window.menuBar(), 102, true));
    EXPECT_TRUE(file[2]->isEnabled());
    // Open was not built as a checked item. A QAction reports a check mark only when it is
    // checkable, so the call has to make it so as well.
    EXPECT_TRUE(platform::CheckMenuItem(window.menuBar(), 101, true));
    EXPECT_TRUE(file[0]->isChecked());
    EXPECT_FALSE(platform::CheckMenuItem(window.menuBar(), 999, true));
}

// The action is triggered without opening its menu, so no "show" entry appears. The commit must
// precede the command, or the handler would work with the field's old value.
TEST_F(CommandRouterTest, AMenuCommandArrivesByIdAfterTheFocusedFieldCommitted) {
    QTest::keyClicks(instance->GetDlgItem(100), QStringLiteral("5"));
    platform::FindMenuAction(window.menuBar(), 301)->trigger();
    EXPECT_EQ(log, (QStringList{"100:change", "100:commit", "command 301"}));
}

TEST_F(CommandRouterTest, ACommandFromAnOpenMenuIsAnnouncedAndRunOnce) {
    QMenu* file = Popup(0);
    // exec() blocks in its own event loop, so the keys have to be queued beforehand; the timer
    // fires once that loop runs.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(file, Qt::Key_Down);  // to "Open..."
        QTest::keyClick(file, Qt::Key_Return);
    });
    file->exec(QPoint(0, 0));
    // The field kept the focus while the menu was open: it commits, it does not lose the focus.
    // (Closing a popup on the offscreen platform then deactivates the main window, which the
    // field hears as a focus loss; that part is the test platform's, not the program's.)
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log.mid(0, 3), (QStringList{"show &File", "100:commit", "command 101"}));
}

TEST_F(CommandRouterTest, TheProgramDecidesACheckMark) {
    QAction* wrap = platform::FindMenuAction(window.menuBar(), 103);
    // Qt flips a checkable action before it reports the trigger. Wrap starts checked from the
    // resource, so it would end unchecked if the router did not put the mark back.
    wrap->trigger();
    EXPECT_TRUE(wrap->isChecked()) << "Qt's own toggling is undone";
    EXPECT_EQ(log.back(), "command 103");
}

// A key first announces the popup that holds its command, and only then is the item's gray state
// read. A grayed item stops there, without even a commit.
TEST_F(CommandRouterTest, AnAcceleratorRunsItsCommandUnlessTheMenuGraysIt) {
    router.AddAccelerator(&window, QKeySequence(Qt::CTRL | Qt::Key_O), 101);
    router.AddAccelerator(&window, QKeySequence(Qt::CTRL | Qt::Key_Q), 102);
    QTest::keyClick(instance->GetDlgItem(100), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(log, (QStringList{"show &File", "100:commit", "command 101 (key)"}));

    log.clear();
    QTest::keyClick(instance->GetDlgItem(100), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(log, (QStringList{"show &File"})) << "Exit is grayed: nothing runs";

    log.clear();
    // The hook enables Exit while the popup is being announced. The same key that did nothing
    // above now runs the command, which proves that the state is read after the announcement.
    handler.onShow = [](QMenu* popup) { platform::EnableMenuItem(popup, 102, true); };
    QTest::keyClick(instance->GetDlgItem(100), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(log, (QStringList{"show &File", "100:commit", "command 102 (key)"}));
}

TEST_F(CommandRouterTest, ActionsAddedLaterAreRoutedToo) {
    // This popup does not exist when the fixture attaches the router, so its action has to be
    // picked up when the menu is added later.
    auto* extra = new QMenu(QStringLiteral("&Unit 1"), Popup(1));
    QAction* start = extra->addAction(QStringLiteral("&Start"));
    platform::SetCommandId(start, 5001);
    Popup(1)->addMenu(extra);
    start->trigger();
    EXPECT_EQ(log, (QStringList{"100:commit", "command 5001"}));
    EXPECT_FALSE(router.Execute(0)) << "an action without command id runs nothing";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
