// Start answers its underlined letter in a maximized workspace: with a sample chosen on the
// analysis window, Alt+S alone runs the start checks, as a click on Start does. A sample of
// the default method has no pressure table, which the checks refuse with their list of
// errors: that box in front is the answer a user sees.
#include <optional>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class StartByItsLetter : public AcceptanceTest {};

TEST_F(StartByItsLetter, AltSRunsTheStartChecks)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // File > New Sample, saved as ByKeys.SMP, and closed.
    desktop.Key("ctrl+n");
    desktop.WaitForDocumentWindow("Untitled 1", "the new sample's window after Ctrl+N");
    desktop.Key("ctrl+s");
    desktop.WaitForActiveWindow("^Save Sample File", "the Save dialog after Ctrl+N, Ctrl+S");
    EnterFileName(desktop, "ByKeys.SMP");
    desktop.WaitForFile(desktop.ProgramFolder() / "data" / "ByKeys.SMP", "the sample saved as ByKeys.SMP");
    desktop.WaitForNoWindow("^Save Sample File", "the Save dialog gone");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the save");
    desktop.Key("ctrl+w");

    ChooseOnPort1(desktop, main, "ByKeys");
    WaitForStartEnabled(desktop, main, "Start enabled with the sample on Port 1");
    desktop.Key("alt+s");
    desktop.WaitUntil(
        [&] {
            const std::optional<WindowId> active = desktop.ActiveWindow();
            return active && *active != main && desktop.WindowTitle(*active).rfind("Vestra 4850", 0) == 0;
        },
        "the start checks' list of errors in front after Alt+S");
    desktop.Key("Return");
    EXPECT_EQ(desktop.WaitForActiveWindow(kMainWindowTitle, "the main window back in front"), main);
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
