// The cancel of a port evacuation as a user meets it: while the evacuation runs, the window's
// button says what it does ("Cancel Evacuation...") and its question "Cancel the evacuation
// of port 1?" keeps the evacuation on Enter (No is the default); only Yes cancels it.
//
// The evacuation is suspended first (Unit 1 > Evacuate Port..., Start, Suspend): it stays under
// way however long the test takes, where a running evacuation of the simulated analyser ends
// by itself within seconds.
#include <optional>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window (1024 x 720 at a first start) with its document window
// maximized: the Evacuate Port window's Suspend once the evacuation runs (its Start is
// DemoSampleSteps's ClickStartWhenEnabled).
constexpr int kSuspendX = 43;
constexpr int kSuspendY = 687;

class EvacuationCancelAsksFirst : public AcceptanceTest {
protected:
    int LogLinesWith(const std::string& text)
    {
        int count = 0;
        for (const std::string& entry : Session().UnitLog())
            if (entry.find(text) != std::string::npos)
                ++count;
        return count;
    }

    // A window of the program in front other than the main window (the program's questions
    // carry its name as their title too).
    void WaitForQuestion(WindowId main, const std::string& step)
    {
        Session().WaitUntil(
            [&] {
                const std::optional<WindowId> active = Session().ActiveWindow();
                return active && *active != main && Session().IsMapped(*active);
            },
            step);
    }

    void WaitForMainInFront(WindowId main, const std::string& step)
    {
        Session().WaitUntil([&] { return Session().ActiveWindow() == main && Session().IsMapped(main); }, step);
    }
};

TEST_F(EvacuationCancelAsksFirst, EnterKeepsTheEvacuationAndYesCancelsIt)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    desktop.MaximizeDocumentWindows();
    desktop.MenuCommand("alt+1", "e", "Unit 1 > Evacuate Port...");
    desktop.WaitForDocumentWindow("Evacuate port - Unit 1.*", "the Evacuate Port window");
    ClickStartWhenEnabled(desktop, main, "Start of the Evacuate Port window");
    desktop.WaitForUnitLog("Evacuation of port 1 started.", "the evacuation started after Start");
    desktop.ClickWhenEnabled(main, kSuspendX, kSuspendY, "Suspend of the running evacuation");
    WaitForQuestion(main, "the question \"Suspend the evacuation of port 1?\" after Suspend");
    desktop.Key("Return");
    desktop.WaitForUnitLog("Port evacuation suspended.", "the evacuation suspended by Enter (Yes)");
    WaitForMainInFront(main, "the main window in front after suspending");

    // Cancel Evacuation... by its letter, Enter: No, the evacuation goes on.
    desktop.Key("alt+e");
    WaitForQuestion(main, "the question \"Cancel the evacuation of port 1?\" after Cancel Evacuation...");
    desktop.Screenshot("cancel-asked");
    desktop.Key("Return");
    WaitForMainInFront(main, "the main window in front after Enter on the cancel question");
    EXPECT_EQ(LogLinesWith("Port evacuation cancelled."), 0) << "Enter cancelled the evacuation";

    // Asked again (the evacuation is still under way), Yes cancels it.
    desktop.Key("alt+e");
    WaitForQuestion(main, "the cancel question again: the evacuation is still under way");
    desktop.Key("alt+y");
    desktop.WaitForUnitLog("Port evacuation cancelled.", "the evacuation cancelled by Yes");
    EXPECT_EQ(LogLinesWith("Port evacuation cancelled."), 1);
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
