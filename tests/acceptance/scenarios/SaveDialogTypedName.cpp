// A user makes a method with the Method Wizard (mesoporous material), presses Save As... and
// types a name at once, then Enter, as in any desktop save dialog: the method is saved under
// the typed name (not the proposed one), and no key of the name reached the method window
// below (the program then quits without asking to save changes).
#include <filesystem>
#include <functional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places inside the main window of a first start (1024 x 720): the Method Wizard's list
// entry "Mesoporous material" and its Next > / Finish button, and the method window's
// Save As... button, each window opening at the same place each time.
constexpr int kMesoporousX = 122;
constexpr int kMesoporousY = 112;
// Beside the list: the morphology choice on the first page, a text on the second.
constexpr int kPageTextX = 360;
constexpr int kPageTextY = 90;
constexpr int kNextX = 405;
constexpr int kNextY = 311;
constexpr int kSaveAsX = 248;
constexpr int kSaveAsY = 643;

class SaveDialogTypedName : public AcceptanceTest {
protected:
    // A crop of the main window, by its checksum: it changes when a window opens there.
    std::string Look(WindowId main, int x, int y, int width, int height)
    {
        return Session().Tool({"import", "-window", std::to_string(main), "-crop",
                               std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" +
                                   std::to_string(y),
                               "-format", "%#", "info:-"});
    }

    // Runs the action and waits until the crop around (x, y) shows something else.
    void ActAndWaitForChange(WindowId main, int x, int y, const std::function<void()>& action, const std::string& step)
    {
        const std::string before = Look(main, x - 60, y - 40, 120, 60);
        action();
        Session().WaitUntil([&] { return Look(main, x - 60, y - 40, 120, 60) != before; }, step);
    }
};

TEST_F(SaveDialogTypedName, ANameTypedAtOnceAndEnterSaveTheMethodUnderThatName)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    const std::filesystem::path param = desktop.ProgramFolder() / "param";

    // The screen settles once the simulated analyser is ready.
    desktop.WaitForUnitLog("the analyser is connected and initialised.",
                           "the analyser of Unit 1 ready (the unit's log)");

    // Options > Method Wizard..., Mesoporous material, Next >, Finish.
    desktop.OpenMenu("alt+o", "the Options menu after Alt+O");
    ActAndWaitForChange(main, kNextX, kNextY, [&] { desktop.Key("m"); },
                        "the Method Wizard after Options > Method Wizard...");
    ActAndWaitForChange(main, kMesoporousX, kMesoporousY,
                        [&] { desktop.ClickInWindow(main, kMesoporousX, kMesoporousY); },
                        "the entry \"Mesoporous material\" chosen");
    ActAndWaitForChange(main, kPageTextX, kPageTextY, [&] { desktop.ClickInWindow(main, kNextX, kNextY); },
                        "the wizard's second page after Next >");
    ActAndWaitForChange(main, kSaveAsX, kSaveAsY, [&] { desktop.ClickInWindow(main, kNextX, kNextY); },
                        "the method window after Finish");

    // Save As..., the name typed at once, Enter.
    desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the method window");
    const WindowId dialog = desktop.WaitForActiveWindow("^Save Method File", "the Save Method File dialog after Save As...");
    desktop.Type("Meso N2.MTH");
    desktop.Key("Return");
    desktop.WaitForFile(param / "Meso N2.MTH", "the method saved under the typed name \"Meso N2.MTH\"");
    desktop.WaitUntil([&] { return !desktop.IsMapped(dialog); }, "the Save Method File dialog closing after Enter");
    EXPECT_FALSE(std::filesystem::exists(param / "000-000.MTH")) << "the method was saved under the proposed name too";

    // Nothing was changed in the method window: the program quits without a question.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the save");
    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending by itself after Ctrl+Q (no question about changes)"), 0);
}

}  // namespace VESTRA_TEST_FILE
