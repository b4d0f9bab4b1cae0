/*
 * Builds a menu from an in-memory resource and checks the wrapper around it: loading, item state,
 * ownership of the menu bar, and handlers registered per command id or range. Every test loads the
 * same two-popup table, then looks at the resulting Qt actions or fires updates and commands by
 * hand. The last test joins the wrapper to a command router through a small frame adapter, so a
 * command travels from router to adapter to menu to handler.
 */
#include "ui/menus/zMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"
#include "tests/ui/support/TestFields.h"

namespace VESTRA_TEST_FILE {

namespace {

// The first two ids double as the ends of the range that handlers register for below; 1100 lies
// outside it, so the two sets of handlers never overlap.
constexpr unsigned kOpen = 57601;
constexpr unsigned kExit = 57665;
constexpr unsigned kUnits = 1100;

// &File { &Open, separator, E&xit (grayed) }  &Units { &Units... }
const res::MenuItem kItems[] = {
    {res::MenuItemKind::Popup, 0, res::kNoParent, 4, 0, u"&File", 0},
    {res::MenuItemKind::Command, 1, 0, 2, kOpen, u"&Open...\tCtrl+O", 0},
    {res::MenuItemKind::Separator, 1, 0, 3, 0, u"", 0},
    {res::MenuItemKind::Command, 1, 0, 4, kExit, u"E&xit", res::kMenuGrayed},
    {res::MenuItemKind::Popup, 0, res::kNoParent, 6, 0, u"&Units", 0},
    {res::MenuItemKind::Command, 1, 4, 6, kUnits, u"&Units...", 0},
};
// In each row the fourth value is the index just past that item and its children: 4 for &File,
// whose children are rows 1 to 3, and 6 for &Units. Inserting a row means renumbering these and
// the parent indexes after it.
const res::MenuResource kMenu{128, kItems};

TEST(zMenuTest, MenuIsBuiltFromItsResourceOnce) {
    zMenu menu;
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_EQ(menu.GetMenuItemCount(), 0);
    // A failed load leaves the wrapper empty, so the load that follows still succeeds.
    EXPECT_FALSE(menu.LoadMenu(0xFFFEu)) << "no such resource";
    EXPECT_FALSE(menu.EnableMenuItem(kOpen, false));

    ASSERT_TRUE(menu.LoadMenu(kMenu));
    EXPECT_FALSE(menu.LoadMenu(kMenu)) << "the wrapper holds a menu already";
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0)->title(), "&File");
    EXPECT_EQ(menu.GetSubMenu(2), nullptr);

    QAction* exit = platform::FindMenuAction(menu.GetMenuBar(), kExit);
    ASSERT_NE(exit, nullptr);
    // Disabled from the start by the grayed flag in the table, with no handler having run.
    EXPECT_FALSE(exit->isEnabled());
    EXPECT_TRUE(menu.EnableMenuItem(kExit, true));
    EXPECT_TRUE(exit->isEnabled());
    EXPECT_TRUE(menu.CheckMenuItem(kUnits, true));
    EXPECT_TRUE(platform::FindMenuAction(menu.GetMenuBar(), kUnits)->isChecked());
    EXPECT_FALSE(menu.CheckMenuItem(4242, true));
}

// A grayed item says why in its tooltip, which its menu then shows, and in its status tip;
// an empty reason takes both away; an unknown id is refused.
TEST(zMenuTest, AGrayedItemCarriesItsReason) {
    zMenu menu;
    EXPECT_FALSE(menu.SetMenuItemReason(kExit, QStringLiteral("why"))) << "no menu yet";
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    EXPECT_FALSE(menu.SetMenuItemReason(0xFFFEu, QStringLiteral("why")));
    QAction* exit = platform::FindMenuAction(menu.GetMenuBar(), kExit);
    ASSERT_NE(exit, nullptr);
    // Qt menus hide action tooltips by default, so setting a reason must also switch them on for
    // the popup holding the item.
    EXPECT_FALSE(menu.GetSubMenu(0)->toolTipsVisible());
    ASSERT_TRUE(menu.SetMenuItemReason(kExit, QStringLiteral("A run holds the analyser.")));
    EXPECT_EQ(exit->toolTip(), "A run holds the analyser.");
    EXPECT_EQ(exit->statusTip(), "A run holds the analyser.");
    EXPECT_TRUE(menu.GetSubMenu(0)->toolTipsVisible());
    ASSERT_TRUE(menu.SetMenuItemReason(kExit, QString()));
    EXPECT_TRUE(exit->statusTip().isEmpty());
    EXPECT_EQ(exit->toolTip(), "Exit") << "Qt's own tooltip, the text, which the menu does not show";
}

TEST(zMenuTest, WindowThatTookTheMenuOwnsIt) {
    auto window = std::make_unique<QMainWindow>();
    // A guarded pointer, so it can be tested after the wrapper has gone out of scope.
    QPointer<QMenuBar> bar;
    {
        zMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kMenu));
        bar = menu.GetMenuBar();
        window->setMenuBar(bar);
    }
    EXPECT_FALSE(bar.isNull()) << "the window's menu outlives the wrapper";

    zMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    window->setMenuBar(menu.GetMenuBar());  // the old bar goes with the window's replacement
    window.reset();
    EXPECT_EQ(menu.GetMenuBar(), nullptr) << "destroyed with its window";
    // Once its bar has been destroyed the wrapper counts as empty and can load again, unlike the
    // second load in the first test.
    EXPECT_TRUE(menu.LoadMenu(kMenu));
}

// A part that owns menu items: grays them on the update, carries out its commands.
struct MenuUser {
    std::vector<std::string> log;
    bool canOpen = false;
    // Both the ranged and the single-id registration use this handler, and either way it sets the
    // state of the Open item, whatever id it was registered for.
    int OnUpdate(zEvent* e) {
        auto* menu = dynamic_cast<zMenu*>(e->server);
        log.push_back("update " + std::to_string(e->id) + ".." + std::to_string(e->param));
        if (menu) menu->EnableMenuItem(kOpen, canOpen);
        return 0;
    }
    bool OnCommand(zEvent* e) {
        log.push_back("command " + std::to_string(e->id));
        return true;
    }
};

TEST(zMenuTest, MenuUsersRegisterUpdateAndCommandHandlersAndRemoveThem) {
    zMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    MenuUser files, units;
    menu.AddMenuUpdateHandler(&files, &MenuUser::OnUpdate, kOpen, kExit);
    menu.AddMenuCommandHandler(&files, &MenuUser::OnCommand, kOpen, kExit);
    menu.AddMenuUpdateHandler(&units, &MenuUser::OnUpdate, kUnits);
    menu.AddMenuCommandHandler(&units, &MenuUser::OnCommand, kUnits);

    // Handlers of both parts run here, as the logs below show; each returns 0, and so does the
    // call.
    EXPECT_EQ(menu.FireMenuUpdate(nullptr), 0);
    EXPECT_FALSE(platform::FindMenuAction(menu.GetMenuBar(), kOpen)->isEnabled());
    EXPECT_EQ(menu.FireMenuCommand(nullptr, kUnits), 1);
    EXPECT_EQ(menu.FireMenuCommand(nullptr, 4242), 0);
    EXPECT_EQ(files.log, std::vector<std::string>{"update 57601..57665"});
    // A handler registered without an upper id sees 0 as its range end.
    EXPECT_EQ(units.log, (std::vector<std::string>{"update 1100..0", "command 1100"}));

    // Before it deletes its submenu, a part removes its handlers of both kinds.
    menu.RemoveHandlers(&files, kEventMenuUpdate, 0);
    // Id 0 removes the handlers although they were registered from 57601. Of four registrations
    // the two for the other part remain.
    menu.RemoveHandlers(&files, kEventMenuCommand, 0);
    EXPECT_EQ(menu.GetHandlerCount(), 2u);
    EXPECT_EQ(menu.FireMenuCommand(nullptr, kOpen), 0);
}

// The main frame's side, as far as the menu goes: commands after the ordinary routing,
// the update before a popup is shown.
class FrameCommands : public platform::ICommandHandler {
public:
    // Keeps only a reference, so the menu must outlive this object.
    explicit FrameCommands(zMenu& menu) : m_menu(menu) {}
    bool OnCommand(unsigned commandId, platform::CommandSource) override {
        // A nonzero result from the handlers tells the router that the command was carried out.
        return m_menu.FireMenuCommand(this, commandId) != 0;
    }
    void OnMenuAboutToShow(QMenu*) override { m_menu.FireMenuUpdate(this); }

private:
    zMenu& m_menu;
};

struct ValueWatcher {
    const int* value = nullptr;
    // Stays -1 if the handler never runs, which differs from both the old value 5 and the new 64.
    int seen = -1;
    int OnCommand(zEvent*) {
        seen = *value;
        return 1;
    }
};

TEST(zMenuTest, FieldCommitsBeforeAMenuCommandRuns) {
    testui::TestView view;
    view.AddEdit(100, 10);
    int value = 5;
    testui::NumberField field(100, &value);
    ASSERT_TRUE(field.Attach(&view));
    field.Load();
    view.dialog.show();
    view.dialog.activateWindow();
    // The edit can only take the keyboard focus in an active window, and the commit under test
    // depends on a focused field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view.dialog));

    zMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    FrameCommands frame(menu);
    platform::CommandRouter router(&frame);
    router.AttachMenu(menu.GetMenuBar());
    ValueWatcher watcher{&value};
    menu.AddMenuCommandHandler(&watcher, &ValueWatcher::OnCommand, kUnits);
    MenuUser updater;
    menu.AddMenuUpdateHandler(&updater, &MenuUser::OnUpdate, kOpen, kExit);

    QWidget* edit = field.GetWindow();
    edit->setFocus();
    // Selecting the loaded 5 makes the typed digits replace it rather than join it.
    static_cast<QLineEdit*>(edit)->selectAll();
    QTest::keyClicks(edit, "64");
    router.Execute(kUnits, platform::CommandSource::Menu);  // what choosing the item does

    // The handler reads the variable while the command runs: 64 means the field had already stored
    // its text, 5 would mean the command came first.
    EXPECT_EQ(watcher.seen, 64);
    EXPECT_TRUE(field.HasFocus());

    // Raises the signal without opening the popup; the router passes it to the frame, which fires
    // the update. The single log entry also shows that executing the command fired none.
    emit menu.GetSubMenu(0)->aboutToShow();
    EXPECT_EQ(updater.log, std::vector<std::string>{"update 57601..57665"});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
