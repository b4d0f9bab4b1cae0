// The instrument systems' shell over a real main frame: a unit's submenu from resource
// 1020 at its position in the menu bar, its handlers on the main menu, the item states
// the systems set, the removal, and the close with a message.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "app/mainframe/MainFrameBase.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/gui/InstrumentShellWindow.h"
#include "platform/WindowHandles.h"
#include "platform/gui/MenuBuilder.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Puts a real main frame behind the shell and checks the shell's effects on the frame itself: menu
// bar titles, menu actions and the forced-close flag. The constructor body can use the frame
// because the member initializer has already built it. It initializes the frame first and then
// registers its window as the main window.
class InstrumentShellWindowTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    InstrumentShellWindowTest()
    {
        frame->InitFrame();
        platform::SetMainWnd(&frame->GetWnd());
    }
    ~InstrumentShellWindowTest() override
    {
        // Runs before the members are destroyed, so the registered main window is cleared while
        // the frame still exists.
        platform::SetMainWnd(nullptr);
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (QAction* entry : frame->menuBar()->actions()) titles << entry->text();
        return titles;
    }

    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
};

TEST_F(InstrumentShellWindowTest, AUnitMenuStandsAtItsPositionWithItsCommands)
{
    IInstrumentShell* shell = &GetInstrumentShellWindow();
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->HasMainWindow());
    const QStringList before = Titles();
    shell->InsertMenu(1, 1020, u"Unit &1");
    QStringList expected = before;
    // Inserting at 1 moves later titles along: A, B becomes A, Unit &1, B.
    expected.insert(1, QStringLiteral("Unit &1"));
    EXPECT_EQ(Titles(), expected);
    QMenu* unit = frame->menuBar()->actions()[1]->menu();
    ASSERT_NE(unit, nullptr);
    for (unsigned id : {4000u, 4002u, 4003u, 4004u, 4015u, 4031u, 4033u, 4090u, 4091u})
        EXPECT_NE(platform::FindMenuAction(unit, id), nullptr) << id;

    int chosen = 0;
    int updates = 0;
    // Only the address matters: it is the key under which both handlers are added and later
    // removed together.
    const int listener = 0;
    shell->AddMenuCommandHandler(&listener, 4091, [&chosen] { return ++chosen; });
    // The range 4000 to 4000 covers one command, yet its handler also sets the state of 4090.
    shell->AddMenuUpdateHandler(&listener, 4000, 4000, [&updates, shell] {
        ++updates;
        shell->EnableMenuItem(4090, false);
        shell->CheckMenuItem(4000, true);
        return 0;
    });
    platform::FindMenuAction(unit, 4091)->trigger();
    EXPECT_EQ(chosen, 1);
    frame->OnInitMenu();
    EXPECT_GE(updates, 1);
    EXPECT_FALSE(platform::FindMenuAction(unit, 4090)->isEnabled());
    EXPECT_TRUE(platform::FindMenuAction(unit, 4000)->isChecked());

    // The handlers capture this test's locals by reference, so they must be gone before it
    // returns.
    shell->RemoveMenuHandlers(&listener);
    shell->RemoveMenu(1);
    EXPECT_EQ(Titles(), before);
    // With the submenu removed, the command goes straight to the frame; chosen staying at 1 shows
    // the handler is detached.
    frame->OnCommand(4091, 0);
    EXPECT_EQ(chosen, 1);
}

TEST_F(InstrumentShellWindowTest, CloseWithAMessageClosesTheFrame)
{
    GetInstrumentShellWindow().CloseWithMessage(1990);
    // Reads the flag after the close, so the frame object has to outlive it; the fixture's pointer
    // owns it.
    EXPECT_TRUE(frame->IsForcedClose());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
