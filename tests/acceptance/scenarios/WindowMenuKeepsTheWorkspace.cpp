// The Window menu as a user meets it with the workspace maximised: choosing a window, by its
// number or in the windows dialog, brings that window to the front and leaves it maximised
// like the others (the main window's title names the maximised window in front: "Vestra
// 4850 ... - [window]").
#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class WindowMenuKeepsTheWorkspace : public AcceptanceTest {};

TEST_F(WindowMenuKeepsTheWorkspace, AWindowChosenInTheWindowMenuComesToTheFrontMaximised)
{
    ProgramSession& desktop = Session();
    StartWithANewSampleMaximized(desktop);

    // The unit's two windows were opened first: numbers 1 and 2, in that order each time.
    desktop.OpenMenu("alt+w", "the Window menu");
    desktop.Key("1");
    desktop.WaitForDocumentWindow("Unit 1 Instrument", "window 1 in front, maximised, after Window > 1");
    desktop.OpenMenu("alt+w", "the Window menu again");
    desktop.Key("2");
    desktop.WaitForDocumentWindow("Unit 1 Status", "window 2 in front, maximised, after Window > 2");

    // Window > Windows...: the sample chosen and activated by Enter on its row.
    desktop.OpenMenu("alt+w", "the Window menu for Windows...");
    desktop.Key("w");
    desktop.WaitForActiveWindow("^Windows$", "the windows dialog after Window > Windows...");
    desktop.Key("End Return");
    desktop.WaitForDocumentWindow("Untitled 1", "the sample in front, maximised, after Enter in Windows...");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
