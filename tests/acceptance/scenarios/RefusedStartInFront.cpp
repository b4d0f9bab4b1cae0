// A Start that the checks refuse says why in front of the window the user pressed it in: the
// list of errors opens over the main window (a window the window manager keeps above it, and
// the one with the keyboard), not as a window of its own that may open behind it, where Start
// looks as if it did nothing. A sample without a method has no pressure table, which refuses.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// The analysis window's Start (the window as it opens, not maximized), above the window's
// last-point band.
constexpr int kStartX = 145, kStartY = 623;

// File > New Sample (Ctrl+N), saved under the name (Ctrl+S) and closed (Ctrl+W); the file.
std::filesystem::path SaveANewSampleAndCloseIt(ProgramSession& desktop, const std::string& name)
{
    desktop.Key("ctrl+n");
    desktop.Key("ctrl+s");
    const WindowId save = desktop.WaitForActiveWindow("^Save Sample File", "the Save dialog after Ctrl+N, Ctrl+S");
    desktop.ClickInWindow(save, 300, 358);  // its File name field
    desktop.Key("End shift+Home");  // the whole proposed name selected
    desktop.Type(name);
    desktop.Key("Return");
    const std::filesystem::path file = desktop.ProgramFolder() / "data" / name;
    desktop.WaitForFile(file, "the sample saved as " + name);
    desktop.WaitForNoWindow("^Save Sample File", "the Save dialog gone");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the save");
    desktop.Key("ctrl+w");
    return file;
}

// Unit 1 > Standard Analysis..., then Choose... on its port: the file dialog. The analysis
// window opens inside the main window, where X does not see it: its Choose... is waited for.
WindowId ChooseOnTheAnalysisPage(ProgramSession& desktop, WindowId main)
{
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis...");
    // Port 6's Choose... in the analysis window at its first place.
    desktop.ClickWhenEnabled(main, 507, 265, "Choose... of port 6 in the analysis window");
    return desktop.WaitForActiveWindow("^Choose Sample Files", "the file dialog after Choose...");
}

}  // namespace

class RefusedStartInFront : public AcceptanceTest {};

TEST_F(RefusedStartInFront, TheListOfErrorsOpensInFrontOfTheMainWindow)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();

    // File > New Sample, saved as Refused.SMP, and closed.
    SaveANewSampleAndCloseIt(desktop, "Refused.SMP");

    // Unit 1 > Standard Analysis..., Choose... on its port (the last, port 6), the sample.
    const WindowId choose = ChooseOnTheAnalysisPage(desktop, main);
    desktop.ClickInWindow(choose, 300, 358);
    desktop.Key("End shift+Home");  // the whole proposed name selected
    desktop.Type("Refused.SMP");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Choose Sample Files", "the file dialog gone after the sample was chosen");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the choice");

    // Start: refused, and the list of errors is in front, above the main window.
    desktop.ClickWhenEnabled(main, kStartX, kStartY, "Start of the analysis window");
    const WindowId message = desktop.WaitForBoxInFront(main, "the list of errors in front after Start");
    EXPECT_TRUE(desktop.IsMapped(message));
    const std::string transient = desktop.WindowProperty(message, "WM_TRANSIENT_FOR").value_or("(the list of errors closed)");
    char mainId[32];
    std::snprintf(mainId, sizeof mainId, "0x%lx", static_cast<unsigned long>(main));
    EXPECT_NE(transient.find(mainId), std::string::npos) << "the list of errors is not kept above the main window: "
                                                          << transient;

    // OK: the user is back in the main window, which is where it was.
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(message); }, "the list of errors closing after Enter");
    EXPECT_EQ(desktop.WaitForActiveWindow(kMainWindowTitle, "the main window back in front"), main);
    // The keyboard left Start as the refusal closed: a second Enter does not bring it back.
    desktop.Key("Return");
    std::this_thread::sleep_for(std::chrono::seconds(3));  // time for a refusal to come, were it to
    EXPECT_EQ(desktop.FindWindows("^Vestra 4850").size(), 1u) << "Enter after the refusal pressed Start again";
    EXPECT_TRUE(desktop.ProgramAlive());
}

// A damaged sample (a file cut in half) refused at Start: the boxes about the file come over
// the list of errors, and as each closes with Enter the next one, and last the list of errors,
// has the keyboard; Enter never lands in the window behind, where it would press Start again.
// Once all are closed the user is back in the main window with no box left behind it.
TEST_F(RefusedStartInFront, TheListOfErrorsKeepsTheKeyboardAfterTheBoxesOfADamagedFile)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    const std::filesystem::path file = SaveANewSampleAndCloseIt(desktop, "Cut.SMP");
    desktop.WaitUntil([&] { return desktop.FindWindows("Cut.SMP").empty(); }, "the sample window closed");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    // Each box that comes is closed with Enter, as a user reads and answers them; the last
    // one leaves the main window with the keyboard and no box of the program open.
    const auto closeTheBoxes = [&](const std::string& step) {
        for (int closed = 0; closed < 6; ++closed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the keyboard settles
            const std::optional<WindowId> active = desktop.ActiveWindow();
            if (!active || *active == main)
                break;
            desktop.Key("Return");
            desktop.WaitUntil([&] { return !desktop.IsMapped(*active); }, step + ": a box closing after Enter");
        }
        EXPECT_EQ(desktop.WaitForActiveWindow(kMainWindowTitle, step + ": the main window in front"), main);
        EXPECT_EQ(desktop.FindWindows("^Vestra 4850").size(), 1u) << step << ": a box is left behind the main window";
    };
    const WindowId choose = ChooseOnTheAnalysisPage(desktop, main);
    desktop.ClickInWindow(choose, 300, 358);
    desktop.Key("End shift+Home");
    desktop.Type("Cut.SMP");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Choose Sample Files", "the file dialog gone after the sample was chosen");
    closeTheBoxes("after the choice");

    desktop.ClickWhenEnabled(main, kStartX, kStartY, "Start of the analysis window");
    desktop.WaitUntil([&] { return desktop.FindWindows("^Vestra 4850").size() > 1; }, "the refusal after Start");
    closeTheBoxes("after Start");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
