// A user starts the program and quits it with nothing running: the main window comes up
// mapped and in front, Ctrl+Q ends the process by itself, and the next start is not refused
// as "Another copy of the program is already running." A dialog opened and escaped hands the
// keyboard back to the main window.
#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class StartAndQuit : public AcceptanceTest {};

TEST_F(StartAndQuit, CtrlQWithNothingRunningEndsTheProgramAndTheNextStartIsNotRefused)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    EXPECT_TRUE(desktop.IsMapped(main));

    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending by itself after Ctrl+Q"), 0);
    EXPECT_TRUE(desktop.FindWindows(kMainWindowTitle).empty()) << "a main window is still mapped";

    // A refused copy shows its message and ends without a main window.
    const WindowId again = desktop.StartToTheMainWindowInFront("the main window in front after the next start");
    EXPECT_TRUE(desktop.IsMapped(again));
    EXPECT_TRUE(desktop.ProgramAlive());

    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the next copy ending by itself after Ctrl+Q"), 0);
}

TEST_F(StartAndQuit, TheOpenDialogEscapedGivesTheMainWindowBackTheKeyboard)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();

    desktop.Key("ctrl+o");
    const WindowId dialog = desktop.WaitForActiveWindow("^Open", "the File > Open dialog in front after Ctrl+O");
    EXPECT_NE(dialog, main);

    desktop.Key("Escape");
    desktop.WaitUntil([&] { return !desktop.IsMapped(dialog); }, "the Open dialog closing after Esc");
    EXPECT_EQ(desktop.WaitForActiveWindow(kMainWindowTitle, "the main window back in front after Esc"), main);
    EXPECT_TRUE(desktop.IsMapped(main));
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
