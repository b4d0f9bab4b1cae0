// A krypton analysis on the demo analyser, the whole path a user takes from a fresh
// installation: krypton on inlet 3 (Unit 1 > Configure...), the Method Wizard's nonporous
// krypton method, a sample with it, the krypton analysis window (Unit 1 > Analysis with the
// 10-Torr Transducer...), Start; then the run's Suspend, Resume and Cancel, each answered in
// its question. The unit's log names each command for the port, the window's header offers
// what the run's state allows (Resume while suspended, nothing once cancelled), and the port
// the cancel freed takes the next run at once.
#include <sstream>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/KryptonSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// The running window's header, in the main window with its document window maximized: its
// command buttons.
constexpr int kHeaderY = 34;
constexpr int kSuspendX = 255, kResumeX = 301, kCancelX = 390;

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

// A window's place on the screen, as xwininfo gives it.
Place PlaceOf(ProgramSession& desktop, WindowId window)
{
    // A window gone meanwhile has no place: its zeros fail the caller's check.
    std::istringstream lines(desktop.WindowInfo(window).value_or(""));
    Place place;
    const auto take = [](const std::string& line, const std::string& label, int& value) {
        const std::size_t at = line.find(label);
        if (at != std::string::npos)
            value = std::stoi(line.substr(at + label.size()));
    };
    for (std::string line; std::getline(lines, line);) {
        take(line, "Absolute upper-left X:", place.x);
        take(line, "Absolute upper-left Y:", place.y);
        take(line, "Width:", place.width);
        take(line, "Height:", place.height);
    }
    return place;
}

// Waits until the header offers exactly the commands a user expects in the run's state.
void WaitForHeader(ProgramSession& desktop, WindowId main, bool suspend, bool resume, bool cancel,
                   const std::string& step)
{
    desktop.WaitUntil(
        [&] {
            return desktop.ShowsColouredIcon(main, kSuspendX, kHeaderY) == suspend &&
                   desktop.ShowsColouredIcon(main, kResumeX, kHeaderY) == resume &&
                   desktop.ShowsColouredIcon(main, kCancelX, kHeaderY) == cancel;
        },
        step);
}

// Waits for an entry of the unit's log that holds both texts.
void WaitForLogEntry(ProgramSession& desktop, const std::string& first, const std::string& second,
                     const std::string& step)
{
    desktop.WaitUntil(
        [&] {
            for (const std::string& entry : desktop.UnitLog())
                if (entry.find(first) != std::string::npos && entry.find(second) != std::string::npos)
                    return true;
            return false;
        },
        step + " (\"" + first + "\" ... \"" + second + "\" in the unit's log)");
}

// A header button pressed and its question answered with OK (Enter).
void Command(ProgramSession& desktop, WindowId main, int x, const std::string& question)
{
    desktop.ClickInWindow(main, x, kHeaderY);
    desktop.WaitForActiveWindow("^" + question, "the question \"" + question + "\"");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^" + question, "the question \"" + question + "\" answered");
}

}  // namespace

class KryptonSuspendResumeCancel : public AcceptanceTest {};

TEST_F(KryptonSuspendResumeCancel, AKryptonRunIsSuspendedResumedAndCancelledFromItsWindow)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    PutKryptonOnInlet3(desktop);
    SaveTheWizardsKryptonMethod(desktop, main);
    // A sample saved twice, for two runs.
    SaveAKryptonSampleAs(desktop, main, {"Kr glass.SMP", "Kr glass 2.SMP"});

    // The krypton analysis window: the sample on Port 1, Start.
    OpenTheKryptonAnalysisWindow(desktop);
    ChooseOnKryptonPort1(desktop, main, "Kr glass.SMP", "the sample");
    // Start lies where it lies in every analysis window: the window fits the workspace.
    ClickStartWhenEnabled(desktop, main, "Start with the sample on Port 1");
    desktop.WaitForUnitLog("Kr glass.SMP started on port 1.", "the run's start");
    WaitForHeader(desktop, main, true, false, true, "the running window offering Suspend and Cancel");
    desktop.Screenshot("running");

    // Suspend, OK: the log says so and the window offers Resume instead.
    Command(desktop, main, kSuspendX, "Suspend Analysis");
    WaitForLogEntry(desktop, "Suspend requested for", "Kr glass.SMP on port 1.", "the suspend in the unit's log");
    WaitForHeader(desktop, main, false, true, true, "the suspended run's window offering Resume");
    desktop.Screenshot("suspended");

    // Resume, OK: the run goes on.
    Command(desktop, main, kResumeX, "Resume Analysis");
    WaitForLogEntry(desktop, "Resume requested for", "Kr glass.SMP on port 1.", "the resume in the unit's log");
    WaitForHeader(desktop, main, true, false, true, "the resumed run's window offering Suspend again");

    // Cancel: its question keeps the run on Enter, so the user clicks its Yes.
    desktop.ClickInWindow(main, kCancelX, kHeaderY);
    const WindowId question =
        desktop.WaitForActiveWindow("^Cancel Analysis", "the question of Cancel");
    desktop.Screenshot("cancel-question");
    const Place asked = PlaceOf(desktop, question);
    desktop.ClickWhenEnabled(question, asked.width * 111 / 200, asked.height * 104 / 118, "Yes of the question of Cancel");
    desktop.WaitForNoWindow("^Cancel Analysis", "the question of Cancel answered");
    WaitForLogEntry(desktop, "Cancel requested for", "Kr glass.SMP on port 1.", "the cancel in the unit's log");
    WaitForLogEntry(desktop, "Kr glass.SMP on port 1 was cancelled by the operator", "holds the points",
                    "the run's end by the cancel");
    EXPECT_EQ(desktop.UnitLogEntriesWith("Kr glass.SMP on port 1 finished."), 0) << "a cancelled run does not finish";
    WaitForHeader(desktop, main, false, false, false, "the ended run's window without commands");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the cancel");
    desktop.Screenshot("cancelled");

    // The program answers and port 1 is free: Next >, the second sample on it, Start.
    ClickStartWhenEnabled(desktop, main, "Next > after the cancelled run");
    ChooseOnKryptonPort1(desktop, main, "Kr glass 2.SMP", "the second sample after the cancelled run");
    ClickStartWhenEnabled(desktop, main, "Start with the second sample on Port 1");
    desktop.WaitForUnitLog("Kr glass 2.SMP started on port 1.", "the next run's start on the freed port");
    WaitForHeader(desktop, main, true, false, true, "the next run's window offering Suspend and Cancel");
    EXPECT_TRUE(desktop.ProgramAlive());

    // The run goes by krypton's own readings: the bath its reports reckon from the p° it
    // measured is the bath it ran in (a nitrogen-like p° of 750 mmHg read as 119.7 K).
    desktop.WaitForUnitLog("Kr glass 2.SMP on port 1 finished.", "the second run's end", Seconds(180));
    const std::string reports = SaveSampleReportsAsText(desktop, main, "Kr glass 2");
    const std::string bath = PrintedValue(reports, "Analysis bath temperature");
    ASSERT_FALSE(bath.empty()) << reports;
    EXPECT_NEAR(std::stod(bath), 77.3, 0.5) << reports;
}

}  // namespace VESTRA_TEST_FILE
