// Where the keyboard lands when a window or page closes, in the maximised workspace: back on
// the control that opened it, so that Space or Enter does that control's work again, never
// that of a button of the window that saves, closes, cancels or starts something. And the
// analysis window's start page closes with Esc once a sample is chosen.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class KeyboardBackToTheOpener : public AcceptanceTest {};

// Places in the main window's content (1024 x 720, the document window maximised).
constexpr int kFreeSpaceX = 91, kFreeSpaceY = 270;       // Analysis Conditions: "Free Space..."
constexpr int kNewPort1X = 428, kNewPort1Y = 90;         // analysis window: "New" of Port 1

TEST_F(KeyboardBackToTheOpener, SpaceAfterAConditionsPageClosedOpensThePageAgain)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithANewSampleMaximized(desktop);
    OpenAnAnalysisConditionsPage(desktop, main, kFreeSpaceX, kFreeSpaceY, "Free Space");
    // Esc closes the page; Space then presses the button that opened it (before, the keyboard
    // was on Save As..., whose Space asked for a file name, or on Close).
    for (int round = 1; round <= 2; ++round) {
        const std::string which = " (round " + std::to_string(round) + ")";
        desktop.Key("Escape");
        desktop.WaitForDocumentWindow("Untitled 1", "the sample in front after Esc on the page" + which);
        desktop.Key("space");
        desktop.WaitForDocumentWindow("Free Space.*", "the Free Space page again after Space" + which);
    }
    desktop.Key("Escape");
    desktop.WaitForDocumentWindow("Untitled 1", "the sample in front at the end");
    EXPECT_TRUE(desktop.ProgramAlive());
}

TEST_F(KeyboardBackToTheOpener, AfterANewSampleOfAPortClosesTheKeyboardIsOnItsNewAndEscClosesTheStartPage)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis...");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window");
    desktop.WaitForEnabledButton(main, kNewPort1X, kNewPort1Y, "New of Port 1 shown");
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().find("[Untitled") != std::string::npos)
                return true;
            if (polls++ % 20 == 0)
                desktop.ClickInWindow(main, kNewPort1X, kNewPort1Y);
            return false;
        },
        "a new sample after New of Port 1");
    // Saved under the name it proposes, and closed.
    desktop.Key("ctrl+s");
    desktop.WaitForActiveWindow("^Save Sample File", "the Save dialog after Ctrl+S");
    desktop.Key("Return");
    desktop.WaitForDocumentWindow(".*\\.SMP", "the saved sample in front");
    desktop.Key("ctrl+w");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window in front after the sample closed");
    // The keyboard is on the port's New: Space makes another new sample (on Start it would
    // have refused the run, on Cancel closed the window with the choice).
    desktop.Key("space");
    desktop.WaitForDocumentWindow("Untitled.*", "another new sample after Space on New");
    desktop.Key("ctrl+w");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window in front after the second sample closed");
    // Esc is the start page's Cancel, with a sample on a port too.
    desktop.Key("Escape");
    desktop.WaitUntil([&] { return desktop.ActiveWindowTitle().find("Unit 1 - Analysis") == std::string::npos; },
                      "the analysis window closed by Esc");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
