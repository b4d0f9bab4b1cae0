// The unit's own windows as a user without a mouse meets them, with the workspace maximised:
// Unit 1 > Log, All Readings, Diagnostics and Status each come to the front maximised like the
// others (All Readings too, which once opened as a bare title bar at the workspace's edge and
// took every window out of its maximised state) and close with Ctrl+W or Ctrl+F4, as File >
// Close says. The Log, closed maximised, opens normal into a restored workspace (Ctrl+F5), and
// Ctrl+F10 maximises it. All Readings restored by its button at its first opening is whole;
// in front at the quit, it is in front after the restart, and opens whole again.
#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class UnitWindowsCloseByKeys : public AcceptanceTest {};

namespace {

// The window by its letter in the unit's menu, in front and maximised; then closed by the key.
void OpenAndCloseByKey(ProgramSession& desktop, WindowId main, const std::string& letter, const std::string& title,
                       const std::string& key)
{
    desktop.MenuCommand("alt+1", letter, "Unit 1 > " + title + " by its letter");
    desktop.WaitForDocumentWindow(title, title + " in front and maximised, as the workspace is");
    desktop.Key(key);
    desktop.WaitUntil(
        [&] {
            const std::string now = desktop.WindowTitle(main);
            return now.find("[" + title + "]") == std::string::npos && now.find(" - [") != std::string::npos;
        },
        title + " closed by " + key + ", the workspace still maximised");
}

// All Readings' stored text, "open flags show minX minY maxX maxY left top right bottom", as
// numbers; empty while the settings hold none.
std::vector<long> StoredAllReadings(ProgramSession& desktop)
{
    const std::string settings = ReadProgramText(desktop.ProgramFolder() / "vestra.INI");
    std::smatch stored;
    if (!std::regex_search(settings, stored, std::regex("AllReadingsWindow=((-?\\d+ ){10}-?\\d+)"))) return {};
    std::istringstream numbers(stored[1].str());
    std::vector<long> values;
    for (long value = 0; numbers >> value;) values.push_back(value);
    return values;
}

}  // namespace

TEST_F(UnitWindowsCloseByKeys, EachUnitWindowOpensMaximisedAndClosesWithCtrlWOrCtrlF4)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    OpenAndCloseByKey(desktop, main, "l", "Unit 1 Log", "ctrl+w");
    // Closed maximised, the Log opens into a workspace restored by Ctrl+F5 as the workspace is,
    // normal, leaving the other windows as they are; Ctrl+F10 maximises it again.
    desktop.Key("ctrl+F5");
    desktop.WaitUntil([&] { return desktop.WindowTitle(main).find(" - [") == std::string::npos; },
                      "the workspace restored by Ctrl+F5");
    desktop.MenuCommand("alt+1", "l", "Unit 1 > Log into the restored workspace");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(desktop.WindowTitle(main).find(" - ["), std::string::npos) << "the Log opened maximised";
    desktop.Key("ctrl+F10");
    desktop.WaitForDocumentWindow("Unit 1 Log", "the Log in front, maximised by Ctrl+F10");
    desktop.Key("ctrl+w");
    desktop.WaitUntil([&] { return desktop.WindowTitle(main).find("[Unit 1 Log]") == std::string::npos; },
                      "the Log closed by Ctrl+W");
    // All Readings at its first opening, restored by the restore button at the menu bar's right
    // end: it comes back whole (once a bare title bar, the size it had when the workspace showed
    // it maximised before it was placed), and is stored so at once.
    desktop.MenuCommand("alt+1", "a", "Unit 1 > All Readings by its letter");
    desktop.WaitForDocumentWindow("Unit 1 All Readings", "All Readings in front and maximised, as the workspace is");
    const std::string info = desktop.Tool({"xwininfo", "-id", std::to_string(main)});
    const std::size_t widthAt = info.find("Width:");
    ASSERT_NE(widthAt, std::string::npos) << info;
    desktop.ClickInWindow(main, std::stoi(info.substr(widthAt + 6)) - 32, 10);
    std::vector<long> place;
    desktop.WaitUntil(
        [&] {
            if (desktop.WindowTitle(main).find(" - [") != std::string::npos) return false;
            place = StoredAllReadings(desktop);
            return place.size() == 11 && place[2] == 1;
        },
        "All Readings restored by the restore button and stored normal");
    desktop.Screenshot("all-readings-restored");
    EXPECT_GE(place[9] - place[7], 200) << "All Readings restored as a strip";
    EXPECT_GE(place[10] - place[8], 100) << "All Readings restored as a bare title bar";
    desktop.Key("ctrl+F4");
    desktop.WaitUntil([&] { return desktop.WindowTitle(main).find("[Unit 1 All Readings]") == std::string::npos; },
                      "All Readings closed by Ctrl+F4");
    desktop.MaximizeDocumentWindows();
    OpenAndCloseByKey(desktop, main, "d", "Unit 1 Diagnostics", "ctrl+w");
    OpenAndCloseByKey(desktop, main, "t", "Unit 1 Status", "ctrl+F4");

    // All Readings left open at the exit is stored whole (not minimised, a window's width) and
    // comes back whole and maximised after a restart. Status is opened again, as it was.
    desktop.MenuCommand("alt+1", "t", "Unit 1 > Status again");
    desktop.WaitForDocumentWindow("Unit 1 Status", "Status in front again");
    desktop.MenuCommand("alt+1", "a", "Unit 1 > All Readings before the exit");
    desktop.WaitForDocumentWindow("Unit 1 All Readings", "All Readings in front before the exit");
    desktop.Screenshot("all-readings-maximised");
    desktop.Key("ctrl+q");
    ASSERT_EQ(desktop.WaitForProgramExit("the program ended by Ctrl+Q"), 0);
    // "AllReadingsWindow=open flags show minX minY maxX maxY left top right bottom".
    const std::string settings = ReadProgramText(desktop.ProgramFolder() / "vestra.INI");
    std::smatch stored;
    ASSERT_TRUE(std::regex_search(settings, stored, std::regex("AllReadingsWindow=(-?\\d+) (-?\\d+) (-?\\d+)(( -?\\d+){4}) (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)")))
        << settings;
    EXPECT_NE(std::stol(stored[3]), 2) << "All Readings stored minimised: " << stored[0];
    EXPECT_GE(std::stol(stored[8]) - std::stol(stored[6]), 200) << "All Readings stored as a strip: " << stored[0];
    EXPECT_GE(std::stol(stored[9]) - std::stol(stored[7]), 100) << "All Readings stored as a strip: " << stored[0];

    desktop.StartProgram();
    desktop.MaximizeDocumentWindows();
    const WindowId restarted = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window after the restart");
    // The unit's window in front at the quit is in front again.
    desktop.WaitForDocumentWindow("Unit 1 All Readings", "All Readings, in front at the quit, in front after the restart");
    desktop.MenuCommand("alt+1", "a", "Unit 1 > All Readings after the restart");
    desktop.WaitForDocumentWindow("Unit 1 All Readings", "All Readings in front and maximised after the restart");
    desktop.Screenshot("all-readings-after-restart");
    desktop.Key("ctrl+w");
    desktop.WaitUntil(
        [&] { return desktop.WindowTitle(restarted).find("[Unit 1 All Readings]") == std::string::npos; },
        "All Readings closed by Ctrl+W after the restart");
    EXPECT_TRUE(desktop.ProgramAlive());
}

}  // namespace VESTRA_TEST_FILE
