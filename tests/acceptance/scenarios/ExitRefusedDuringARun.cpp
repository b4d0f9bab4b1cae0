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
#include <fstream>
#include <iterator>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places inside the main window of a first start (1024 x 720, the Unit 1 Status window
// open): the buttons of the Evacuate Port window, which opens at the same place each time.
// The title of the Unit 1 menu in the menu bar.
constexpr int kUnitMenuTitleX = 62;
constexpr int kStartX = 174;
constexpr int kStartY = 238;
constexpr int kSuspendX = 97;
constexpr int kSuspendY = 238;

class ExitRefusedDuringARun : public AcceptanceTest {
protected:
    // The unit's instrument log (UTF-16 text) holds the line.
    bool InstrumentLogHas(const std::string& line)
    {
        std::ifstream file(Session().ProgramFolder() / "Hardware" / "DEMO4850.log", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string wide;
        for (const char c : line) {
            wide += c;
            wide += '\0';
        }
        return bytes.find(wide) != std::string::npos;
    }

    // A crop of the main window, by its checksum: it changes when a window opens in it.
    std::string Look(WindowId main, int x, int y, int width, int height)
    {
        return Session().Tool({"import", "-window", std::to_string(main), "-crop",
                               std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" +
                                   std::to_string(y),
                               "-format", "%#", "info:-"});
    }

    // Opens a menu of the menu bar by its key and waits until its title in the bar shows it
    // open. A window that the program's start-up brings up closes a menu just opened: the
    // key is pressed again, as a user would, while the menu does not show.
    void OpenMenu(WindowId main, const std::string& key, int titleX, const std::string& step,
                  Seconds limit = kStepLimit)
    {
        const std::string closed = Look(main, titleX - 20, 0, 40, 16);
        int polls = 0;
        Session().WaitUntil(
            [&] {
                if (polls++ % 15 == 0)
                    Session().Key(key);
                return Look(main, titleX - 20, 0, 40, 16) != closed;
            },
            step, limit);
    }


    // A window of the program in front other than the main window (the program's questions
    // carry its name as their title too).
    WindowId WaitForQuestion(WindowId main, const std::string& step)
    {
        WindowId question = 0;
        Session().WaitUntil(
            [&] {
                const std::optional<WindowId> active = Session().ActiveWindow();
                if (!active || *active == main || !Session().IsMapped(*active))
                    return false;
                question = *active;
                return true;
            },
            step);
        return question;
    }

    void WaitForMainInFront(WindowId main, const std::string& step)
    {
        Session().WaitUntil([&] { return Session().ActiveWindow() == main && Session().IsMapped(main); }, step);
    }

    // A click on the question's No button, the right one of its two at the bottom.
    void ClickNo(WindowId question)
    {
        const std::string info = Session().Tool({"xwininfo", "-id", std::to_string(question)});
        const auto number = [&info](const std::string& key) {
            const std::size_t at = info.find(key);
            return at == std::string::npos ? 0 : std::stoi(info.substr(at + key.size()));
        };
        Session().ClickInWindow(question, number("Width:") - 50, number("Height:") - 22);
    }
};

TEST_F(ExitRefusedDuringARun, NoLeavesEveryWindowAndTheRunAndALaterYesEndsTheProgram)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    const WindowId main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the start");

    desktop.WaitUntil([&] { return InstrumentLogHas("the analyser is connected and initialised."); },
                      "the analyser of Unit 1 ready (the unit's log)");

    // Unit 1 > Evacuate Port..., Start, Suspend, Yes.
    // A window that the start-up brings up may close the menu before the entry is chosen:
    // the user then opens it again.
    const std::string before = Look(main, kStartX - 30, kStartY - 60, 400, 70);
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (Look(main, kStartX - 30, kStartY - 60, 400, 70) != before)
                return true;
            if (polls++ % 25 == 0) {
                desktop.Key("Escape");
                try {
                    OpenMenu(main, "alt+1", kUnitMenuTitleX, "the Unit 1 menu after Alt+1", Seconds(10));
                } catch (const StepFailed&) {
                    return false;
                }
                desktop.Key("e Return");
            }
            return false;
        },
        "the Evacuate Port window after Unit 1 > Evacuate Port...");
    desktop.ClickInWindow(main, kStartX, kStartY);
    desktop.WaitUntil([&] { return InstrumentLogHas("Evacuation of port 1 started."); },
                      "the evacuation started after Start (the unit's log)");
    desktop.ClickInWindow(main, kSuspendX, kSuspendY);
    WaitForQuestion(main, "the question \"Suspend the evacuation of port 1?\" after Suspend");
    desktop.Key("Return");
    WaitForMainInFront(main, "the main window in front after suspending");
    const std::string mainPlace = desktop.Tool({"xdotool", "getwindowgeometry", std::to_string(main)});

    // Ctrl+Q, Enter: No.
    desktop.Key("ctrl+q");
    WaitForQuestion(main, "the question whether to close during the evacuation, after Ctrl+Q");
    desktop.Screenshot("asked-first");
    desktop.Key("Return");
    WaitForMainInFront(main, "the main window mapped and in front after Enter (No)");
    EXPECT_TRUE(desktop.ProgramAlive());
    EXPECT_EQ(desktop.Tool({"xdotool", "getwindowgeometry", std::to_string(main)}), mainPlace);

    // Ctrl+Q, a click on No: the operation is still under way, so the question comes again.
    desktop.Key("ctrl+q");
    const WindowId question = WaitForQuestion(main, "the question again after the second Ctrl+Q (the run goes on)");
    ClickNo(question);
    WaitForMainInFront(main, "the main window mapped and in front after a click on No");
    EXPECT_TRUE(desktop.ProgramAlive());
    EXPECT_EQ(desktop.Tool({"xdotool", "getwindowgeometry", std::to_string(main)}), mainPlace);
    EXPECT_FALSE(InstrumentLogHas("the program ended")) << "the unit was shut down after No";

    // Ctrl+Q, Yes: the program ends.
    desktop.Key("ctrl+q");
    WaitForQuestion(main, "the question after the third Ctrl+Q");
    desktop.Key("y");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q, Yes"), 0);
    EXPECT_TRUE(desktop.FindWindows(kMainWindowTitle).empty()) << "a window of the program is still mapped";

    // The next start is not refused.
    desktop.StartProgram();
    const WindowId again = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the next start");
    EXPECT_TRUE(desktop.IsMapped(again));
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
