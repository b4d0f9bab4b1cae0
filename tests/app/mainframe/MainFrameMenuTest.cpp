// The main frame's menu: built from resource 128, commands raised as kind-9 events on the
// main menu (newest binding first), the error-log and units commands, the private window
// messages raised as kind-10 events.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>

#include "app/application/ScheduledStartup.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/options/OptionFlags.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitsDialogRows.h"
#include "platform/gui/MenuBuilder.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/menus/zMenu.h"
#include "ui/units/InstallUnitsDialog.h"
#include "ui/units/UnitSelDlg.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// A command no part of the frame binds.
constexpr unsigned kFreeCommand = 1262;

class MainFrameMenuTest : public ::testing::Test, public FrameSurroundings {
protected:
    // Binds a handler on the main menu that writes its name down and answers result.
    void Bind(unsigned commandId, std::string name, int result)
    {
        SEventHandler entry;
        entry.kind = kEventMenuCommand;
        entry.idFirst = commandId;
        entry.idLast = commandId;
        entry.listener = this;
        entry.handler = [this, name = std::move(name), result](zEvent* event) {
            heard.push_back(name + ":" + std::to_string(event->id));
            return result;
        };
        frame->GetMainMenu().AddHandler(entry);
    }
    void Trigger(unsigned commandId)
    {
        QAction* action = platform::FindMenuAction(frame->menuBar(), commandId);
        ASSERT_NE(action, nullptr) << commandId;
        action->trigger();
    }

    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    std::vector<std::string> heard;
};

TEST_F(MainFrameMenuTest, MenuComesFromResource128WithItsPopupsAndCommands)
{
    QMenuBar* bar = frame->menuBar();
    ASSERT_EQ(frame->GetMainMenu().GetMenuItemCount(), 5);
    EXPECT_EQ(bar->actions().front()->text(), "&File");
    EXPECT_EQ(bar->actions().back()->text(), "&Help");
    for (unsigned id : {1035u, 1293u, 1002u, 1000u, 1294u, 1091u, 1100u, 57664u})
        EXPECT_NE(platform::FindMenuAction(bar, id), nullptr) << id;
}

TEST_F(MainFrameMenuTest, CommandReachesTheNewestBindingFirst)
{
    Bind(kFreeCommand, "older", 1);
    Bind(kFreeCommand, "newer", 0);
    Bind(kFreeCommand + 1, "other", 1);
    Trigger(kFreeCommand);
    // The newer one declines, so the older one is asked too.
    EXPECT_EQ(heard, (std::vector<std::string>{"newer:1262", "older:1262"}));

    heard.clear();
    Bind(kFreeCommand, "newest", 1);
    Trigger(kFreeCommand);
    EXPECT_EQ(heard, (std::vector<std::string>{"newest:1262"}));
}

TEST_F(MainFrameMenuTest, OnlyMenuAndAcceleratorCommandsWithAnIdRaiseEvents)
{
    Bind(0, "any", 1);  // first id 0: every command
    frame->OnCommand(0, 0);
    frame->OnCommand(kFreeCommand, 2);
    EXPECT_TRUE(heard.empty());
    frame->OnCommand(kFreeCommand, 1);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(MainFrameMenuTest, UnboundItemStaysEnabledAfterAMenuUpdate)
{
    frame->InitFrame();
    frame->OnInitMenu();
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), kFreeCommand)->isEnabled());
}

TEST_F(MainFrameMenuTest, CommandsOfLaterPartsAreGrayedUntilTheirHandlerIsBound)
{
    // List files, sample reports, open report files, heat of adsorption, audit trail.
    const unsigned later[] = {1011, 1018, 1030, 1178, 1295};
    frame->InitFrame();
    frame->OnInitMenu();
    for (unsigned id : later)
        EXPECT_FALSE(platform::FindMenuAction(frame->menuBar(), id)->isEnabled()) << id;

    Bind(1018, "sample reports", 1);
    frame->OnInitMenu();
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), 1018)->isEnabled());
    EXPECT_FALSE(platform::FindMenuAction(frame->menuBar(), 1030)->isEnabled());
    Trigger(1018);
    EXPECT_EQ(heard, (std::vector<std::string>{"sample reports:1018"}));
}

// The file commands show the platform's standard key after their text, as a menu shows an
// accelerator: Ctrl+N, Ctrl+O, Ctrl+S and the first close key.
TEST_F(MainFrameMenuTest, FileCommandsShowTheirStandardKeys)
{
    const std::pair<unsigned, QKeySequence::StandardKey> items[] = {
        {1293, QKeySequence::New}, {1035, QKeySequence::Open}, {1002, QKeySequence::Save}, {1003, QKeySequence::Close}};
    for (const auto& [id, key] : items) {
        const QString text = platform::FindMenuAction(frame->menuBar(), id)->text();
        const QString shown = QKeySequence::keyBindings(key).value(0).toString(QKeySequence::NativeText);
        ASSERT_FALSE(shown.isEmpty()) << id;
        EXPECT_TRUE(text.endsWith(QLatin1Char('\t') + shown)) << text.toStdString();
    }
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), 1002)->text().endsWith("\tCtrl+S"));
    EXPECT_EQ(platform::FindMenuAction(frame->menuBar(), 1000)->text(), "Save &As...");
}

TEST_F(MainFrameMenuTest, StandardKeysRunTheirCommands)
{
    Bind(CMainFrameBase::kSaveCommand, "save", 1);
    Bind(1293, "new", 1);
    ASSERT_TRUE(testgui::ShowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(heard, (std::vector<std::string>{"save:1002", "new:1293"}));
}

// A window whose own control takes Alt+F still lets the user reach the menus from the
// keyboard: Alt alone marks the first menu, F10 opens it.
TEST_F(MainFrameMenuTest, AltAloneAndF10ReachTheMenusFromADocumentWindow)
{
    ASSERT_TRUE(testgui::ShowActive(frame.get()));
    auto* area = frame->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    auto* page = new QWidget;
    auto* field = new QLineEdit(page);
    new QPushButton(QStringLiteral("&Factor"), page);  // the page's own Alt+F
    QMdiSubWindow* window = area->addSubWindow(page);
    window->show();
    area->setActiveSubWindow(window);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    QMenuBar* bar = frame->menuBar();
    QAction* file = bar->actions().value(0);
    ASSERT_NE(file, nullptr);

    QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(field, Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(bar->activeAction(), file);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QApplication::processEvents();

    field->setFocus();
    QTest::keyClick(field, Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_EQ(bar->activeAction(), file);
    ASSERT_NE(file->menu(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->menu()->isVisible(); }, 2000));
    file->menu()->close();
}

TEST_F(MainFrameMenuTest, ErrorLogCommandShowsTheLogWindowAndLeavesTheCommandOpen)
{
    Bind(CMainFrameBase::kErrorLogCommand, "older", 1);
    frame->InitFrame();
    Trigger(CMainFrameBase::kErrorLogCommand);
    EXPECT_EQ(shown->logWindowShown, 1);
    // The error-log handler does not claim the command: the older binding is asked too.
    EXPECT_EQ(heard, (std::vector<std::string>{"older:1091"}));
}

TEST_F(MainFrameMenuTest, UnitsCommandOpensTheUnitsDialog)
{
    InstallUnitsDialog();
    frame->show();
    frame->InitFrame();
    const auto rows = GetStandardUnitsDialogRows();
    GetBaseUnits().Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());

    bool sawUnitsDialog = false;
    testgui::RunWhileModal([&] { return Trigger(CBaseUnits::kUnitsMenuCommand); }, [&](QWidget* dialog) {
        sawUnitsDialog = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(sawUnitsDialog);
}

TEST_F(MainFrameMenuTest, CommandsWhileClosingReachNoHandler)
{
    Bind(kFreeCommand, "late", 1);
    frame->show();
    ASSERT_TRUE(frame->close());
    EXPECT_TRUE(frame->IsClosing());
    frame->OnCommand(kFreeCommand, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MainFrameMenuTest, PrivateMessagesBecomeFrameEventsButLinkDeliveriesDoNot)
{
    std::vector<std::pair<unsigned, int>> events;
    SEventHandler entry;
    entry.kind = kEventFrameMessage;
    entry.listener = this;
    entry.handler = [&](zEvent* event) {
        events.emplace_back(event->id, event->param);
        return 1;
    };
    frame->AddHandler(entry);
    unsigned delivered = 0;
    SMainFrameCloseHooks hooks;
    hooks.deliverPosted = [&](UINT message, LPARAM) { delivered = message; };
    frame->SetCloseHooks(hooks);

    frame->OnWindowMessage(1600, 7, 0);
    frame->OnWindowMessage(1530, 3, 0);   // no pending delivery: nothing at all
    frame->OnWindowMessage(1531, 3, 99);  // handed to the delivery
    frame->OnWindowMessage(0x0300, 1, 0); // not a private message
    frame->OnWindowMessage(0xC010, 2, 0);
    EXPECT_EQ(events, (std::vector<std::pair<unsigned, int>>{{1600, 7}, {0xC010, 2}}));
    EXPECT_EQ(delivered, 1531u);
}

TEST_F(MainFrameMenuTest, FileSubsystemSettingsCommandsAreBoundAndChecked)
{
    const CFileSpec settings(CStr::FromUtf8((folder / "files.INI").string()));
    auto subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
    SetFileSubsystem(subsystem.get());
    {
        auto own = std::make_unique<CMainFrameBase>();
        own->InitFrame();
        QAction* splash = platform::FindMenuAction(own->menuBar(), CFileSubsystem::kToggleShowSplashCommand);
        ASSERT_NE(splash, nullptr);
        own->OnInitMenu();
        const bool before = splash->isChecked();
        splash->trigger();
        own->OnInitMenu();
        EXPECT_NE(splash->isChecked(), before);
    }
    SetFileSubsystem(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

TEST_F(MainFrameMenuTest, TheSessionEndsOnlyWhenTheInstrumentSideAgrees)
{
    EXPECT_TRUE(frame->OnQueryEndSession());
    bool running = true;
    SMainFrameCloseHooks hooks;
    hooks.mayCloseInstruments = [&running] { return !running; };
    frame->SetCloseHooks(hooks);
    EXPECT_FALSE(frame->OnQueryEndSession());
    running = false;
    EXPECT_TRUE(frame->OnQueryEndSession());
}

TEST_F(MainFrameMenuTest, ScheduledStartupMessagesRunTheirUnitsStartup)
{
    frame->RegisterCommandHandlers();
    EXPECT_NE(frame->OnWindowMessage(kScheduledStartupMessage + 2, 0, 0), 0);
    EXPECT_NE(frame->OnWindowMessage(kLastScheduledStartupMessage, 0, 0), 0);
    EXPECT_EQ(frame->OnWindowMessage(kLastScheduledStartupMessage + 1, 0, 0), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
