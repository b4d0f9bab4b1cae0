// A whole run by keys, each pressed where the program leaves the keyboard: Alt+S starts the
// run; once the analyser has reported it the header offers Suspend with the keyboard on it,
// so Space asks its question; suspended, the keyboard is on Resume, so Space asks that one;
// running again, Alt+A (Cancel Analysis...) and Enter end the run, and Space then presses
// Next >, the keyboard's place after the end, which brings the choice of samples for the next
// run. Each key waits for the state it acts on: the command offered, the question in front,
// the unit's log naming what was done.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// The running window's header in the maximized window: Suspend and Resume.
constexpr int kHeaderY = 34;
constexpr int kSuspendX = 255, kResumeX = 301;
// The window's "Next >" after the run, where Start was.
constexpr int kNextX = 120, kNextY = 653;  // above the window's last-point band

// Waits until the header's button at x shows its coloured icon, as an offered command does
// (a command the run's state does not allow is greyed).
void WaitForOffered(ProgramSession& desktop, WindowId main, int x, const std::string& step)
{
    desktop.WaitUntil([&] { return desktop.ShowsColouredIcon(main, x, kHeaderY); }, step);
}

// Waits for the question of the given title in front, answers it with Enter and waits for it
// to go.
void AnswerWithEnter(ProgramSession& desktop, const std::string& question)
{
    desktop.WaitForActiveWindow("^" + question, "the question \"" + question + "\" in front");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^" + question, "the question \"" + question + "\" answered");
}

}  // namespace

class RunByTheKeyboardsPlace : public AcceptanceTest {};

TEST_F(RunByTheKeyboardsPlace, StartSuspendResumeCancelAndNextEachWhereTheKeyboardIs)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "ByPlace");
    ChooseOnPort1(desktop, main, "ByPlace");
    WaitForStartEnabled(desktop, main, "Start enabled with the sample on Port 1");
    desktop.Key("alt+s");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Alt+S");

    WaitForOffered(desktop, main, kSuspendX, "Suspend offered once the analyser reports the run");
    desktop.Screenshot("1-suspend-offered");
    desktop.Key("space");
    AnswerWithEnter(desktop, "Suspend Analysis");
    desktop.WaitForUnitLog("Suspend requested for", "the run suspended by Space on Suspend, Enter");

    WaitForOffered(desktop, main, kResumeX, "Resume offered once the analyser reports the hold");
    desktop.Screenshot("2-resume-offered");
    desktop.Key("space");
    AnswerWithEnter(desktop, "Resume Analysis");
    desktop.WaitForUnitLog("Resume requested for", "the run resumed by Space on Resume, Enter");

    WaitForOffered(desktop, main, kSuspendX, "Suspend offered again once the run goes on");
    desktop.Screenshot("3-running-again");
    // Cancel Analysis... by its letter; its question keeps the run on Enter, Yes has its letter.
    desktop.Key("alt+a");
    desktop.WaitForActiveWindow("^Cancel Analysis", "the question of Cancel Analysis... after Alt+A");
    desktop.Screenshot("4-cancel-question");
    desktop.Key("alt+y");
    desktop.WaitForNoWindow("^Cancel Analysis", "the question of Cancel answered Yes by Alt+Y");
    desktop.WaitForUnitLog("ByPlace.SMP on port 1 was cancelled by the operator", "the run's end after its cancel",
                           Seconds(120));
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, "the main window in front after the cancel");
    desktop.WaitForEnabledButton(main, kNextX, kNextY, "Next > offered after the run's end");
    desktop.Screenshot("5-ended");
    desktop.Key("space");
    desktop.WaitUntil([&] { return desktop.ActiveWindowTitle().ends_with("[Unit 1 - Analysis]"); },
                      "the choice of samples for the next run after Space on Next >");
    desktop.Screenshot("6-next-run");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
