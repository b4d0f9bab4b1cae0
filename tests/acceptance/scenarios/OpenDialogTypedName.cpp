// A user types the name of a sample that does not exist yet in File > Open at once, Enter,
// and answers the question whether to create it with OK: the keyboard is the program's
// again, where it used to be left with the window manager (every key lost until a click). Then he opens an existing sample by typing
// its name, Enter, as in any desktop open dialog: no sample of the proposed name is made.
// The document windows stay as they open (not maximized): that is where the keyboard got
// lost.
#include <filesystem>
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class OpenDialogTypedName : public AcceptanceTest {
protected:
    std::size_t FileCount(const std::filesystem::path& folder)
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
            ++count;
        return count;
    }

    // Ctrl+O until the open dialog is in front.
    WindowId OpenDialog(const std::string& step) { return OpenTheFileDialogByCtrlO(Session(), "Open", step); }
};

TEST_F(OpenDialogTypedName, ATypedNameOpensThatSampleAndANewOneLeavesTheKeyboardWithTheProgram)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    desktop.WaitForUnitLog("the analyser is connected and initialised.", "the analyser of Unit 1 ready");
    const std::filesystem::path data = desktop.ProgramFolder() / "data";

    // A name that does not exist: the question, OK. The window manager's hand-over after
    // the question and the dialog close is a race: a few rounds show a lost keyboard.
    for (int round = 1; round <= 4; ++round) {
        const std::string name = "Typed new " + std::to_string(round) + ".SMP";
        SCOPED_TRACE(name);
        const WindowId dialog = OpenDialog("the open dialog after Ctrl+O");
        desktop.Type(name);
        desktop.Key("Return");
        WindowId question = 0;
        desktop.WaitUntil(
            [&] {
                const std::optional<WindowId> active = desktop.ActiveWindow();
                if (!active || *active == main || *active == dialog || !desktop.IsMapped(*active))
                    return false;
                question = *active;
                return true;
            },
            "the question whether to create \"" + name + "\" after Enter");
        desktop.Key("Return");
        desktop.WaitUntil([&] { return !desktop.IsMapped(question) && !desktop.IsMapped(dialog); },
                          "the question and the open dialog closed after OK");
        // The keyboard is with the program's window again, not with the window manager.
        desktop.WaitUntil(
            [&] { return desktop.Tool({"xdotool", "getwindowfocus"}).find(std::to_string(main)) == 0; },
            "the keyboard with the main window after the question and the dialog closed", Seconds(20));
    }

    // The realistic demo sample, written as the README tells a user to, opened by its name
    // typed at once.
    WriteTheDemoSample(desktop);
    const std::size_t files = FileCount(data);
    const WindowId dialog = OpenDialog("the open dialog after Ctrl+O");
    desktop.Type("Silica demo.SMP");
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(dialog); }, "the open dialog closing after Enter");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front with the sample");
    EXPECT_EQ(FileCount(data), files) << "a sample of the proposed name was made instead";

    // And a key reaches the program: F10 opens the File menu (Alt+F is the sample page's own
    // "Surface area" while that page has the keyboard).
    desktop.OpenMenu("F10", "the File menu after F10", Seconds(20));
    desktop.Key("Escape");
}

}  // namespace VESTRA_TEST_FILE
