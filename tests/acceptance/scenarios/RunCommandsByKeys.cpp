// A running analysis is worked by keys alone: in the run's window, Alt+P (Suspend) and Alt+U
// (Resume) ask their questions and, answered with Enter, suspend and resume the run, as the
// unit's log says; then, from the unit's status window, Unit 1 > Standard Analysis... during
// the run asks whether the run's window is meant, and Enter (its default, Yes) leaves that
// window in front with no second analysis window. Only the program with its analyser runs a
// run for these keys to reach.
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Answers the question in front with Enter and waits for the main window in front again.
void AnswerWithEnter(ProgramSession& desktop, WindowId main, const std::string& step)
{
    desktop.WaitUntil([&] { return QuestionInFront(desktop, main); }, step);
    desktop.Key("Return");
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, step + ", answered");
}

}  // namespace

class RunCommandsByKeys : public AcceptanceTest {};

TEST_F(RunCommandsByKeys, SuspendAndResumeByTheirLettersAndTheStandardCommandBringsTheRunForward)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "ByKeys");
    StartAnalysisOnPort1(desktop, main, "ByKeys");

    AskByKeys(desktop, main, "alt+p", "the question of Suspend after Alt+P");
    AnswerWithEnter(desktop, main, "the question of Suspend after Alt+P");
    desktop.WaitForUnitLog("Suspend requested for", "the run suspended by Alt+P, Enter");
    AskByKeys(desktop, main, "alt+u", "the question of Resume after Alt+U");
    AnswerWithEnter(desktop, main, "the question of Resume after Alt+U");
    desktop.WaitForUnitLog("Resume requested for", "the run resumed by Alt+U, Enter");

    // From the unit's status window (with the run's own window in front the command asks
    // nothing and opens the window for another port), the question whether the run's window
    // is meant; Enter brings it forward.
    MenuCommandAfterDialogs(desktop, "alt+1", "t", "Unit 1 > Status");
    desktop.WaitUntil([&] { return desktop.WindowTitle(main).find("[Unit 1 Status]") != std::string::npos; },
                      "the unit's status window in front");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis... during the run");
    AnswerWithEnter(desktop, main, "the question whether the run's window is meant");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's window in front after Yes");
    EXPECT_EQ(desktop.WindowTitle(main).find("[Unit 1 - Analysis]"), std::string::npos)
        << "no second, empty analysis window";
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
