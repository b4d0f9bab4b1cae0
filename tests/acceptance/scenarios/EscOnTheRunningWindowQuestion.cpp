// Unit 1 > Standard Analysis... while a run goes on: the Method Wizard's mesoporous method run
// on port 1 and suspended from its window's header (so that it stays under way). With the run's
// window in front the command asks nothing about it and opens the analysis window for another
// port; with another window in front (the unit's status window) it asks whether the run's
// window is meant, and Esc on that question closes it and does nothing else: no other window
// comes forward and no analysis window opens.
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class EscOnTheRunningWindowQuestion : public AcceptanceTest {};

TEST_F(EscOnTheRunningWindowQuestion, EscClosesTheQuestionAndTheRunsWindowInFrontIsNotAskedAbout)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "Asked");
    StartAnalysisOnPort1(desktop, main, "Asked");
    desktop.WaitForUnitLog("Asked.SMP started on port 1.", "the run's start");
    SuspendFromTheHeader(desktop, main, 1);

    // The run's window in front: no question, the analysis window for another port.
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's window in front");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis... with the run's window in front");
    desktop.WaitUntil(
        [&] {
            const std::optional<WindowId> active = desktop.ActiveWindow();
            if (active && *active != main && desktop.IsDialog(*active))
                throw StepFailed("a question about the run's window, which is in front: " +
                                 desktop.WindowTitle(*active));
            return desktop.ActiveWindowTitle().ends_with("[Unit 1 - Analysis]");
        },
        "the analysis window for another port, without a question");
    desktop.Key("Escape");  // the new window's Cancel: it closes
    desktop.WaitUntil([&] { return !desktop.ActiveWindowTitle().ends_with("[Unit 1 - Analysis]"); },
                      "the window for another port closed by Esc");

    // The unit's status window in front: the question; Esc closes it and nothing else happens.
    MenuCommandAfterDialogs(desktop, "alt+1", "t", "Unit 1 > Status");
    desktop.WaitUntil([&] { return desktop.WindowTitle(main).find("[Unit 1 Status]") != std::string::npos; },
                      "the unit's status window in front");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis... with the status window in front");
    const WindowId question = desktop.WaitForBoxInFront(main, "the question whether the run's window is meant");
    desktop.Screenshot("the-question");
    desktop.Key("Escape");
    desktop.WaitUntil([&] { return !desktop.IsMapped(question) && desktop.ActiveWindow() == main; },
                      "the question closed by Esc, the main window in front");
    desktop.Screenshot("after-esc");
    EXPECT_NE(desktop.ActiveWindowTitle().find("[Unit 1 Status]"), std::string::npos)
        << "Esc brought another window forward: " << desktop.ActiveWindowTitle();
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
