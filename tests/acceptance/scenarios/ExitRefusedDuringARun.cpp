// A user asks to quit while an instrument operation is under way and answers the question
// "An instrument operation is still in progress. Close the program anyway?" with No, once by
// Enter (No is the default) and once by a click on No: the main window stays mapped and in
// front where it was, the process lives and the operation is still under way (the next
// Ctrl+Q asks again). A later Ctrl+Q answered Yes ends the process, and the next start is not
// refused as "Another copy of the program is already running."
//
// The operation is a suspended port evacuation (Unit 1 > Evacuate Port..., Start, Suspend):
// it stays under way however long the test takes, where a running evacuation of the
// simulated analyser ends by itself within seconds.
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class ExitRefusedDuringARun : public AcceptanceTest {
protected:
    // A click on the question's No button, the right one of its two at the bottom.
    void ClickNo(WindowId question)
    {
        const std::string info = Session().WindowInfo(question).value_or("");
        const auto number = [&info](const std::string& key) {
            const std::size_t at = info.find(key);
            return at == std::string::npos ? 0 : std::stoi(info.substr(at + key.size()));
        };
        Session().ClickWhenEnabled(question, number("Width:") - 50, number("Height:") - 22, "No of the question");
    }
};

TEST_F(ExitRefusedDuringARun, NoLeavesEveryWindowAndTheRunAndALaterYesEndsTheProgram)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartToTheMainWindowInFront();

    // Unit 1 > Evacuate Port..., Start, Suspend, Yes.
    desktop.MaximizeDocumentWindows();
    StartAndSuspendAnEvacuationOfPort1(desktop, main);
    WaitForMainInFront(desktop, main, "the main window in front after suspending");
    const std::string mainPlace = desktop.Tool({"xdotool", "getwindowgeometry", std::to_string(main)});

    // Ctrl+Q, Enter: No.
    desktop.Key("ctrl+q");
    WaitForQuestionInFront(desktop, main, "the question whether to close during the evacuation, after Ctrl+Q");
    desktop.Screenshot("asked-first");
    desktop.Key("Return");
    WaitForMainInFront(desktop, main, "the main window mapped and in front after Enter (No)");
    EXPECT_TRUE(desktop.ProgramAlive());
    EXPECT_EQ(desktop.Tool({"xdotool", "getwindowgeometry", std::to_string(main)}), mainPlace);

    // Ctrl+Q, a click on No: the operation is still under way, so the question comes again.
    desktop.Key("ctrl+q");
    const WindowId question =
        WaitForQuestionInFront(desktop, main, "the question again after the second Ctrl+Q (the run goes on)");
    ClickNo(question);
    WaitForMainInFront(desktop, main, "the main window mapped and in front after a click on No");
    EXPECT_TRUE(desktop.ProgramAlive());
    EXPECT_EQ(desktop.Tool({"xdotool", "getwindowgeometry", std::to_string(main)}), mainPlace);
    EXPECT_EQ(desktop.UnitLogEntriesWith("the program ended"), 0) << "the unit was shut down after No";

    // Ctrl+Q, Yes: the program ends.
    desktop.Key("ctrl+q");
    WaitForQuestionInFront(desktop, main, "the question after the third Ctrl+Q");
    desktop.Key("y");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q, Yes"), 0);
    EXPECT_TRUE(desktop.FindWindows(kMainWindowTitle).empty()) << "a window of the program is still mapped";

    // The next start is not refused.
    const WindowId again = desktop.StartToTheMainWindowInFront("the main window in front after the next start");
    EXPECT_TRUE(desktop.IsMapped(again));
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
