// A krypton analysis on the demo analyser, the whole path a user takes from a fresh
// installation: krypton on inlet 3 (Unit 1 > Configure...), the Method Wizard's nonporous
// krypton method, a sample with it, the krypton analysis window (Unit 1 > Analysis with the
// 10-Torr Transducer...), Start; then the run's Suspend, Resume and Cancel, each answered in
// its question. The unit's log names each command for the port, the window's header offers
// what the run's state allows (Resume while suspended, nothing once cancelled), and the port
// the cancel freed takes the next run at once.
#include <functional>
#include <sstream>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kMaterialListX = 100, kMaterialListY = 76;    // the Method Wizard's first material
constexpr int kAdsorptiveX = 253, kAdsorptiveY = 127;      // the Method Wizard's "Adsorptive:"
constexpr int kFinishX = 401, kFinishY = 287;               // the Method Wizard's "Finish"
constexpr int kSaveAsX = 43, kSaveAsY = 687;                // a document window's "Save As..."
constexpr int kChoosePort1X = 462, kChoosePort1Y = 72;      // krypton window: "Choose..." of Port 1
// The running window's header: its command buttons.
constexpr int kHeaderY = 34;
constexpr int kSuspendX = 255, kResumeX = 301, kCancelX = 390;

const char* const kKryptonWindow = "Unit 1 - Krypton analysis";

// A command of the Unit 1 menu by its keys, and the window it opens. The menu's popup is made
// again at each opening and, after the first, X sees it as a normal window, not a menu, so it
// cannot be waited for; a key typed before the menu is up is lost: a user whose window did
// not come closes the menu and tries again.
void UnitMenuCommand(ProgramSession& desktop, const std::string& itemKeys,
                     const std::function<void(Seconds)>& waitForWindow)
{
    for (int attempt = 0;; ++attempt) {
        desktop.Key("alt+1");
        desktop.Key(itemKeys);
        try {
            waitForWindow(attempt < 2 ? Seconds(20) : kStepLimit);
            return;
        } catch (const StepFailed&) {
            if (attempt >= 2)
                throw;
        }
        desktop.Key("Escape");
    }
}

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

// A window's place on the screen, as xwininfo gives it.
Place PlaceOf(ProgramSession& desktop, WindowId window)
{
    std::istringstream lines(desktop.Tool({"xwininfo", "-id", std::to_string(window)}));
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

int CountLogEntries(ProgramSession& desktop, const std::string& text)
{
    int count = 0;
    for (const std::string& entry : desktop.UnitLog())
        count += entry.find(text) != std::string::npos ? 1 : 0;
    return count;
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
    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId main = desktop.WaitForDocumentWindow("Unit 1 Status", "the unit's status window, maximized");

    // Unit 1 > Configure... (its key "c").
    UnitMenuCommand(desktop, "c", [&](Seconds limit) {
        desktop.WaitForActiveWindow("^Configuration of Unit 1", "the unit's configuration after Configure...", limit);
    });
    desktop.Key("alt+3 ctrl+a");
    desktop.Type("Kr");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Configuration of Unit 1", "the configuration closed with Kr on inlet 3");

    // Options > Method Wizard...: Nonporous, Next >, Krypton, Finish; Save As... "Kr BET".
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the configuration");
    desktop.MenuCommand("alt+o", "m", "Options > Method Wizard...");
    desktop.WaitForDocumentWindow("Method Wizard", "the Method Wizard");
    WaitForTheWizardsMaterials(desktop, main);
    desktop.ClickInWindow(main, kMaterialListX, kMaterialListY);
    desktop.Key("Home alt+n");
    // Krypton, the first of the list
    desktop.ChooseInList(main, kAdsorptiveX, kAdsorptiveY, "Home Return", "the Method Wizard's adsorptives");
    desktop.ClickWhenEnabled(main, kFinishX, kFinishY, "the Method Wizard's Finish enabled");
    desktop.WaitForDocumentWindow("Untitled 1", "the new method's window after Finish");
    desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the document window");
    desktop.WaitForActiveWindow("^Save Method File$", "the save dialog of the method");
    EnterFileName(desktop, "Kr BET.MTH");
    desktop.WaitForFile(desktop.ProgramFolder() / "param" / "Kr BET.MTH", "the method saved");

    // File > New Sample; Basic Editor: name, mass, the method; saved twice, for two runs.
    FillANewSampleInTheBasicEditor(desktop, main, "Kr glass", "0.5000");
    for (const char* name : {"Kr glass.SMP", "Kr glass 2.SMP"}) {
        // The window's own button says "Save" once the sample has its file: File > Save As...
        if (std::string(name) == "Kr glass.SMP")
            desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the document window");
        else
            desktop.MenuCommand("alt+f", "a", "File > Save As...");
        desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
        EnterFileName(desktop, name);
        desktop.WaitForFile(desktop.ProgramFolder() / "data" / name, "the sample saved");
        desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the sample's save");
    }

    // Unit 1 > Analysis with the 10-Torr Transducer... (its key "1"): the sample on Port 1, Start.
    UnitMenuCommand(desktop, "1", [&](Seconds limit) {
        desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton analysis window", limit);
    });
    desktop.ClickWhenEnabled(main, kChoosePort1X, kChoosePort1Y, "Choose... of Port 1 shown");
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1");
    EnterFileName(desktop, "Kr glass.SMP");
    desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton window with the sample on Port 1");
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
    EXPECT_EQ(CountLogEntries(desktop, "Kr glass.SMP on port 1 finished."), 0) << "a cancelled run does not finish";
    WaitForHeader(desktop, main, false, false, false, "the ended run's window without commands");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the cancel");
    desktop.Screenshot("cancelled");

    // The program answers and port 1 is free: Next >, the second sample on it, Start.
    ClickStartWhenEnabled(desktop, main, "Next > after the cancelled run");
    desktop.ClickWhenEnabled(main, kChoosePort1X, kChoosePort1Y, "Choose... of Port 1 shown");
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1 after the cancelled run");
    EnterFileName(desktop, "Kr glass 2.SMP");
    desktop.WaitForDocumentWindow(kKryptonWindow, "the krypton window with the second sample on Port 1");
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
