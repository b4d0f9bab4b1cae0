// A running analysis's window that the user keeps, with the workspace maximised: Ctrl+W on it
// asks whether to cancel the analysis, and Esc (No) leaves the window exactly as it was: in
// front and maximised (the main window's title names it), with the keyboard (Alt+U, its
// Resume, reaches it), and no longer taken for closing: another window brought forward and the
// run's chosen again, the run's window is in front; the run goes on to its end and the window
// stays open, telling the run's end. Window > Windows..., Close Window on the running window
// asks the same question, which takes the keyboard (Esc answers it), and the window is again
// in front. On the longer way
// (Standard Analysis... from the unit's status window, No: a start page for another port,
// closed by Ctrl+W) the keyboard goes back to the status window, and the Window menu's
// choice of the run's window brings that window to the front, its commands by their keys.
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kRunWindow = "Unit 1 - Analysis, port 1";

// The Cancel Analysis question in front with the keyboard: Esc answers it (No), and the run's
// window is in front again, maximised, as it was.
void AnswerNoByEsc(ProgramSession& desktop, const std::string& after)
{
    desktop.WaitForActiveWindow("^Cancel Analysis", "the question \"Cancel Analysis\" in front after " + after);
    desktop.Key("Escape");
    desktop.WaitForNoWindow("^Cancel Analysis", "the question answered by Esc after " + after);
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window in front, maximised, after Esc on " + after);
}

// Window > Windows..., the window by its name, Enter.
void ChooseInWindowsDialog(ProgramSession& desktop, const std::string& name)
{
    desktop.OpenMenu("alt+w", "the Window menu");
    desktop.Key("w");
    desktop.WaitForActiveWindow("^Windows$", "the windows dialog after Window > Windows...");
    desktop.Type(name);
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Windows$", "the windows dialog closed by Enter on " + name);
}

}  // namespace

class RunningWindowKeptByNo : public AcceptanceTest {};

TEST_F(RunningWindowKeptByNo, EscOnTheCancelQuestionLeavesTheRunsWindowInFrontToTheRunsEnd)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    // Another of the unit's windows open behind the run's.
    desktop.MenuCommand("alt+1", "d", "Unit 1 > Diagnostics");
    desktop.WaitForDocumentWindow("Unit 1 Diagnostics", "the unit's diagnostics window in front");
    MakeSampleOfTheWizardsMesoporousMethod(desktop, main, "Kept");
    StartAnalysisOnPort1(desktop, main, "Kept");
    desktop.WaitForUnitLog("Kept.SMP started on port 1.", "the run's start");
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window in front");

    desktop.Key("ctrl+w");
    AnswerNoByEsc(desktop, "Ctrl+W");
    desktop.Screenshot("after-esc");
    // The window kept by No is no longer closing: another of the unit's windows brought to
    // the front and the run's window chosen again bring the run's window back in front,
    // maximised (the main window's title names it), not the window that was before it.
    desktop.MenuCommand("alt+1", "d", "Unit 1 > Diagnostics after No");
    desktop.WaitForDocumentWindow("Unit 1 Diagnostics", "the diagnostics window in front after Unit 1 > Diagnostics");
    ChooseInWindowsDialog(desktop, kRunWindow);
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window in front after the diagnostics window, chosen again");
    // Suspended, the run stays under way while its window is asked about again; the keyboard
    // is the window's: its Suspend by its letter.
    AskByKeys(desktop, main, "alt+p", "the question of Suspend after Alt+P");
    desktop.WaitForActiveWindow("^Suspend Analysis", "the question \"Suspend Analysis\" in front");
    desktop.Key("Return");
    desktop.WaitForUnitLog("Suspend requested for", "the run suspended by Alt+P, Enter");
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window in front after the suspend");

    // Window > Windows..., the run's window is the one chosen (the active window starts
    // selected), Close Window: the question takes the keyboard.
    desktop.OpenMenu("alt+w", "the Window menu");
    desktop.Key("w");
    desktop.WaitForActiveWindow("^Windows$", "the windows dialog after Window > Windows...");
    desktop.Key("alt+c");
    AnswerNoByEsc(desktop, "Close Window in the windows dialog");

    // The keyboard is the window's again: its Resume by its letter.
    AskByKeys(desktop, main, "alt+u", "the question of Resume after Alt+U");
    desktop.WaitForActiveWindow("^Resume Analysis", "the question \"Resume Analysis\" in front");
    desktop.Key("Return");
    desktop.WaitForUnitLog("Resume requested for", "the run resumed by Alt+U, Enter");

    // The run's end leaves the window open: nobody answered Yes.
    desktop.WaitForUnitLog("on port 1 finished.", "the run's end");
    WaitForStartEnabled(desktop, main, "Next > after the run's end");
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window still open and in front after the run's end");
    desktop.Screenshot("the-runs-end");
    EXPECT_TRUE(desktop.ProgramAlive());
}

TEST_F(RunningWindowKeptByNo, TheWindowMenuBringsTheKeptRunsWindowForwardAfterAStartPageClosed)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "Kept");
    StartAnalysisOnPort1(desktop, main, "Kept");
    desktop.WaitForUnitLog("Kept.SMP started on port 1.", "the run's start");
    AskByKeys(desktop, main, "alt+p", "the question of Suspend after Alt+P");
    desktop.WaitForActiveWindow("^Suspend Analysis", "the question \"Suspend Analysis\" in front");
    desktop.Key("Return");
    desktop.WaitForUnitLog("Suspend requested for", "the run suspended by Alt+P, Enter");
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window in front after the suspend");
    desktop.Key("ctrl+w");
    AnswerNoByEsc(desktop, "Ctrl+W");

    // From the status window, a start page for another port, closed by Ctrl+W.
    MenuCommandAfterDialogs(desktop, "alt+1", "t", "Unit 1 > Status");
    desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window in front");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis... from the status window");
    desktop.WaitForBoxInFront(main, "the question whether the run's window is meant");
    desktop.Key("n");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "a start page for another port, after No");
    desktop.Key("ctrl+w");
    desktop.WaitForDocumentWindow("Unit 1 Status", "the status window in front again after Ctrl+W on the start page");
    desktop.Screenshot("after-the-start-page");

    // Window > Windows..., the run's window by its name, Enter: in front, its keys its own.
    ChooseInWindowsDialog(desktop, kRunWindow);
    desktop.WaitForDocumentWindow(kRunWindow, "the run's window in front after Window > Windows..., Enter");
    desktop.Screenshot("the-run-chosen");
    AskByKeys(desktop, main, "alt+u", "the question of Resume after Alt+U");
    desktop.WaitForActiveWindow("^Resume Analysis", "the question \"Resume Analysis\" in front");
    desktop.Key("Return");
    desktop.WaitForUnitLog("Resume requested for", "the run resumed by Alt+U, Enter");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
