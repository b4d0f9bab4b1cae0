// The audit trail's report window over a trail of 3,000 messages (a table of about 69,000
// pixels): File > Audit Trail Report..., Enter (the screen); the scroll bar's thumb dragged
// half way down, then Ctrl+F5 (the report window restored) and Ctrl+F10 (maximized): the
// table shows its rows, and again after the thumb is dragged back up a little; no blank
// table with one row at its top.
#include <ctime>
#include <fstream>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window (1024 x 720 at a first start) with the report window maximized:
// its page's vertical scroll bar (the thumb at the top, and further down) and the table's
// rows under the header.
constexpr int kThumbX = 869, kThumbTopY = 272, kThumbDownY = 600, kThumbBackY = 520;
constexpr int kRowsX = 61, kRowsY = 450, kRowsWidth = 490, kRowsHeight = 200;

// A message log of `rows` messages of today, UTF-16LE with its mark, as the logger writes it.
void WriteTrail(const std::filesystem::path& log, int rows)
{
    char today[16] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%m/%d/%y", std::localtime(&now));
    std::string text;
    for (int i = 0; i < rows; ++i) {
        char line[160];
        std::snprintf(line, sizeof line, "%s 01:%02d:%02d AM  Unit 1: message %d of the trail, analysis on port 2\n",
                      today, (i / 60) % 60, i % 60, i);
        text += line;
    }
    std::ofstream out(log, std::ios::binary | std::ios::trunc);
    out << "\xFF\xFE";
    for (const char c : text)
        out << c << '\0';
}

class AuditTrailTableAfterAResize : public AcceptanceTest {};

TEST_F(AuditTrailTableAfterAResize, AScrolledTableShowsItsRowsAfterRestoreAndMaximize)
{
    ProgramSession& desktop = Session();
    desktop.MakeProgramFolder();
    WriteTrail(desktop.ProgramFolder() / "vestra.LOG", 3000);
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    desktop.MenuCommand("alt+f", "u", "File > Audit Trail Report...");
    desktop.WaitForActiveWindow("^Audit Trail Report$", "the audit trail's start-date dialog");
    desktop.Key("Return");
    desktop.WaitForDocumentWindow("Audit Trail Report", "the report window in front, maximized");
    const auto rowsShown = [&] { return desktop.ShowsDarkText(main, kRowsX, kRowsY, kRowsWidth, kRowsHeight); };
    desktop.WaitUntil(rowsShown, "the report's rows on the screen");

    desktop.DragInWindow(main, kThumbX, kThumbTopY, kThumbX, kThumbDownY);
    desktop.WaitUntil(rowsShown, "the rows half way down the table");
    desktop.Screenshot("1-scrolled");
    desktop.Key("ctrl+F5");
    desktop.WaitForActiveWindow(std::string(kMainWindowTitle) + "[^[]*$", "the report window restored (no name in the main title)");
    desktop.Screenshot("2-restored");
    desktop.Key("ctrl+F10");
    desktop.WaitForDocumentWindow("Audit Trail Report", "the report window maximized again");
    desktop.WaitUntil(rowsShown, "the rows after Ctrl+F5 and Ctrl+F10");
    desktop.Screenshot("3-maximized");
    desktop.DragInWindow(main, kThumbX, kThumbDownY, kThumbX, kThumbBackY);
    desktop.WaitUntil(rowsShown, "the rows after the thumb is dragged back up");
    desktop.Screenshot("4-scrolled-back");
}

}  // namespace VESTRA_TEST_FILE
