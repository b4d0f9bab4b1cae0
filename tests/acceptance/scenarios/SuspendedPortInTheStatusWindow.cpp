// The unit's status window tells a suspended run as suspended: Unit 1 > Evacuate Port...,
// Start, the evacuation's bar filling in the status window (Ctrl+Tab), Suspend; the status
// window shows the port's bar in its own colours, not all red as an error. The simulated
// analyser raises its error flag while it holds a run: only the program with its analyser
// shows this. (A cancelled run's port reading idle is the krypton demo run's test, offscreen.)
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/StatusWindowBar.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

// Places in the main window (1024 x 720 at a first start) with its document window
// maximized: the Evacuate Port window's Start, then its Suspend.
constexpr int kSuspendX = 43, kSuspendY = 687;
constexpr Rgb kErrorRed{192, 0, 0};
constexpr Rgb kFirstPhaseGreen{0, 128, 0};

// Answers the program's question in front (titled with the program's name as the main
// window is) with the key.
void AnswerQuestion(ProgramSession& desktop, WindowId main, const std::string& key, const std::string& step)
{
    WaitForQuestionInFront(desktop, main, step);
    desktop.Key(key);
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main; }, step + ", answered");
}

// Ctrl+Tab until the document window whose title begins with the name is in front.
void BringToFront(ProgramSession& desktop, WindowId main, const std::string& name, const std::string& step)
{
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.WindowTitle(main).find("[" + name) != std::string::npos)
                return true;
            if (polls++ % 10 == 0)
                desktop.Key("ctrl+Tab");
            return false;
        },
        step);
}

}  // namespace

class SuspendedPortInTheStatusWindow : public AcceptanceTest {};

TEST_F(SuspendedPortInTheStatusWindow, ASuspendedEvacuationReadsSuspendedNotError)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    // Unit 1 > Evacuate Port..., Start, Suspend, Yes.
    desktop.MenuCommand("alt+1", "e", "Unit 1 > Evacuate Port...");
    desktop.WaitForDocumentWindow("Evacuate port - Unit 1.*", "the Evacuate Port window");
    ClickStartWhenEnabled(desktop, main, "Start of the Evacuate Port window");
    desktop.WaitForUnitLog("Evacuation of port 1 started.", "the evacuation started after Start");
    // The evacuation's bar fills as the pressure falls: suspended once it has come some way,
    // from its window in front again.
    BringToFront(desktop, main, "Unit 1 Status", "the status window in front during the evacuation");
    desktop.WaitUntil([&] { return ShareOfPort1Bar(desktop, main, kFirstPhaseGreen, 0.0, 1.0) > 0.0; },
                      "the evacuating port's bar in its green");
    BringToFront(desktop, main, "Evacuate port - Unit 1", "the Evacuate Port window in front again");
    desktop.ClickWhenEnabled(main, kSuspendX, kSuspendY, "Suspend of the running evacuation");
    AnswerQuestion(desktop, main, "Return", "the question after Suspend");
    desktop.WaitForUnitLog("Port evacuation suspended.", "the evacuation suspended");

    // The status window: the suspended port's bar in its phase's colours, nothing red.
    BringToFront(desktop, main, "Unit 1 Status", "the status window in front by Ctrl+Tab");
    desktop.WaitUntil([&] { return ShareOfPort1Bar(desktop, main, kFirstPhaseGreen, 0.0, 1.0) > 0.0; },
                      "the suspended port's bar in its phase's green");
    EXPECT_EQ(ShareOfPort1Bar(desktop, main, kErrorRed, 0.0, 1.0), 0.0)
        << "a suspended port reads as an error";

    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
