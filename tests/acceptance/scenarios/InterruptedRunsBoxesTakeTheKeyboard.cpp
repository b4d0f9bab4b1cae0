// The boxes a start shows take the keyboard: two runs of the Method Wizard's mesoporous method
// (a sample and a copy of it), on ports 1 and 2, each suspended from its window's header soon after its Start; Ctrl+Q, Yes
// ends the program with both under way (the simulated analyser goes with it). Started again,
// the program tells of each run that it was interrupted while the program was not running, in
// a box of its own: each box in turn is in front with the keyboard, and Enter closes it, until
// none is left and the main window is in front again.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// The analysis window: "Choose..." of Port 2, a row below Port 1's; Port 2's "Sample file".
constexpr int kChoosePort2X = 480, kChoosePort2Y = 119;
constexpr int kSampleFile2X = 80, kSampleFile2Width = 180, kSampleFile2Y = 119;

const char* const kInterrupted = "interrupted while the program was not running";

// The program's boxes on the screen: its dialogs that carry its name as their title.
std::vector<WindowId> Boxes(ProgramSession& desktop)
{
    std::vector<WindowId> boxes;
    for (WindowId window : desktop.FindWindows(kMainWindowTitle))
        if (desktop.IsDialog(window))
            boxes.push_back(window);
    return boxes;
}

}  // namespace

class InterruptedRunsBoxesTakeTheKeyboard : public AcceptanceTest {};

TEST_F(InterruptedRunsBoxesTakeTheKeyboard, EachBoxAtTheNextStartTakesTheKeyboardInTurn)
{
    ProgramSession& desktop = Session();
    WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "Held one");
    // The second run's sample: a copy of the first, made before either run writes to it.
    const std::filesystem::path data = desktop.ProgramFolder() / "data";
    std::filesystem::copy_file(data / "Held one.SMP", data / "Held two.SMP");

    StartAnalysisOnPort1(desktop, main, "Held one");
    desktop.WaitForUnitLog("Held one.SMP started on port 1.", "port 1's run started");
    SuspendFromTheHeader(desktop, main, 1);

    // Unit 1 > Standard Analysis... for a second run: the question whether port 1's window is
    // meant, where one comes, answered No.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before the second run");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis... for port 2");
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().ends_with("[Unit 1 - Analysis]"))
                return true;
            const std::optional<WindowId> active = desktop.ActiveWindow();
            if (active && *active != main && desktop.IsDialog(*active))
                desktop.Key("n");
            return false;
        },
        "the analysis window for another port");
    desktop.WaitForEnabledButton(main, kChoosePort2X, kChoosePort2Y, "Choose... of Port 2 shown");
    desktop.ClickInWindow(main, kChoosePort2X, kChoosePort2Y);
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 2");
    EnterFileName(desktop, "Held two.SMP");
    desktop.WaitForFieldText(main, kSampleFile2X, kSampleFile2Y, kSampleFile2Width, "the chosen sample on Port 2");
    ClickStartWhenEnabled(desktop, main, "Start of the analysis window with the sample on Port 2");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 2", "port 2's live window after Start");
    desktop.WaitForUnitLog("Held two.SMP started on port 2.", "port 2's run started");
    SuspendFromTheHeader(desktop, main, 2);
    desktop.Screenshot("both-suspended");

    // Ctrl+Q, Yes: the program ends with both runs under way.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before Ctrl+Q");
    desktop.Key("ctrl+q");
    desktop.WaitForBoxInFront(main, "the question whether to close with the runs under way");
    desktop.Key("y");
    ASSERT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q, Yes"), 0);

    // Started again: a box for each run, each in front with the keyboard in turn.
    desktop.StartProgram();
    desktop.WaitUntil([&] { return Boxes(desktop).size() == 2; }, "a box for each interrupted run",
                      Seconds(180));
    desktop.Screenshot("the-boxes-after-the-start");
    for (std::size_t left = 2; left > 0; --left) {
        const std::string step = std::to_string(left) + " box(es) left";
        desktop.WaitUntil(
            [&] {
                const std::optional<WindowId> active = desktop.ActiveWindow();
                return active && desktop.IsDialog(*active);
            },
            "a box about an interrupted run in front with the keyboard, " + step);
        desktop.Key("Return");
        desktop.WaitUntil([&] { return Boxes(desktop).size() == left - 1; }, "Enter closed the box, " + step);
    }
    main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the boxes");
    EXPECT_FALSE(desktop.IsDialog(main));
    EXPECT_TRUE(desktop.ProgramAlive());
    // The boxes told of the two runs (the program's log holds the messages the user saw).
    const std::string log = ReadProgramText(desktop.ProgramFolder() / "vestra.LOG");
    std::size_t told = 0;
    for (std::size_t at = log.find(kInterrupted); at != std::string::npos; at = log.find(kInterrupted, at + 1))
        ++told;
    EXPECT_EQ(told, 2u) << log;
}

}  // namespace VESTRA_TEST_FILE
