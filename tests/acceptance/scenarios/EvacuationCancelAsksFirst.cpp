// The cancel of a port evacuation as a user meets it: while the evacuation runs, the window's
// button says what it does ("Cancel Evacuation...") and its question "Cancel the evacuation
// of port 1?" keeps the evacuation on Enter (No is the default); only Yes cancels it.
//
// The evacuation is suspended first (Unit 1 > Evacuate Port..., Start, Suspend): it stays under
// way however long the test takes, where a running evacuation of the simulated analyser ends
// by itself within seconds.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class EvacuationCancelAsksFirst : public AcceptanceTest {};

TEST_F(EvacuationCancelAsksFirst, EnterKeepsTheEvacuationAndYesCancelsIt)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();
    desktop.MaximizeDocumentWindows();
    StartAndSuspendAnEvacuationOfPort1(desktop, main);
    desktop.WaitForUnitLog("Port evacuation suspended.", "the evacuation suspended by Enter (Yes)");
    WaitForMainInFront(desktop, main, "the main window in front after suspending");

    // Cancel Evacuation... by its letter, Enter: No, the evacuation goes on.
    desktop.Key("alt+e");
    WaitForQuestionInFront(desktop, main,
                           "the question \"Cancel the evacuation of port 1?\" after Cancel Evacuation...");
    desktop.Screenshot("cancel-asked");
    desktop.Key("Return");
    WaitForMainInFront(desktop, main, "the main window in front after Enter on the cancel question");
    EXPECT_EQ(desktop.UnitLogEntriesWith("Port evacuation cancelled."), 0) << "Enter cancelled the evacuation";

    // Asked again (the evacuation is still under way), Yes cancels it.
    desktop.Key("alt+e");
    WaitForQuestionInFront(desktop, main, "the cancel question again: the evacuation is still under way");
    desktop.Key("alt+y");
    desktop.WaitForUnitLog("Port evacuation cancelled.", "the evacuation cancelled by Yes");
    EXPECT_EQ(desktop.UnitLogEntriesWith("Port evacuation cancelled."), 1);
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
