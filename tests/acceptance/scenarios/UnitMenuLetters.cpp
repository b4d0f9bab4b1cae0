// A user works the unit's menu by its letters: Alt+1, then one letter chooses its command at
// once, with no second press and no Enter ("c": Configure..., where "c" once only moved between
// two items); a command in a submenu is two letters ("b", then "s": Calibration > Save
// Calibration..., which a greyed item sharing its letter once kept out of reach).
#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class UnitMenuLetters : public AcceptanceTest {};

TEST_F(UnitMenuLetters, OneLetterChoosesItsCommand)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();

    desktop.MenuCommand("alt+1", "c", "Unit 1 > Configure... by its letter alone");
    const WindowId configuration =
        desktop.WaitForActiveWindow("^Configuration of Unit 1", "the unit's configuration after Alt+1, c");
    desktop.Key("Escape");
    desktop.WaitUntil([&] { return !desktop.IsMapped(configuration); }, "the configuration closed with Esc");
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, "the main window back in front");

    // Save Calibration... answers with a box of its own (the demo analyser has no calibration
    // to save) or its file chooser: either is a window in front of the main window.
    desktop.MenuCommand("alt+1", "b s", "Unit 1 > Calibration > Save Calibration...");
    desktop.WaitUntil(
        [&] {
            const std::optional<WindowId> front = desktop.ActiveWindow();
            return front && *front != main && !desktop.MenuOpen();
        },
                      "a window of Save Calibration... in front after Alt+1, b, s");
    const std::optional<WindowId> answer = desktop.ActiveWindow();
    ASSERT_TRUE(answer.has_value());
    desktop.Screenshot("save-calibration");
    desktop.Key("Escape");
    desktop.WaitUntil([&] { return !desktop.IsMapped(*answer); }, "Save Calibration's window closed with Esc");
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, "the main window back in front at the end");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
