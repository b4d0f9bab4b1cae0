// Unit 1 > Log, Report..., the start date kept, Screen: with more events since that date than
// the report's limit of 10,000, the report's first lines, above its table, say how many it
// leaves out (a line below the table that the screen never showed said it before).
//
// The first start lets the demo unit write its log (Hardware/DEMO4850.log) and ends; 12,000
// messages, one a minute up to an hour ago, are put before its records, as a unit's weeks
// of work leave them; the second start shows the report.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the main window's content, a document window maximized.
constexpr int kReportButtonX = 971, kReportButtonY = 665;  // the log view's Report...
// Left of the report's table, from just below the page header to the table's column titles:
// the first line of the note stands there, nothing else does.
constexpr int kNoteX = 70, kNoteY = 228, kNoteWidth = 30, kNoteHeight = 28;

constexpr int kGeneratedEvents = 12000;
constexpr int kMessageCategory = 2;

template <class T>
void Append(std::string& bytes, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
}

// One record of the unit's log: tag 2, the text as a stored string (0xE0, form 1, its byte
// count and UTF-16 with a closing zero), the category, the local time's nine fields.
std::string LogRecord(const std::string& text, std::time_t time)
{
    std::string bytes;
    Append<std::uint16_t>(bytes, 2);
    Append<std::uint8_t>(bytes, 0xE0);
    Append<std::uint16_t>(bytes, 1);
    Append<std::uint32_t>(bytes, static_cast<std::uint32_t>(2 * text.size() + 2));
    for (const char c : text)
        Append<std::uint16_t>(bytes, static_cast<std::uint16_t>(static_cast<unsigned char>(c)));
    Append<std::uint16_t>(bytes, 0);
    Append<std::uint16_t>(bytes, kMessageCategory);
    std::tm local{};
    localtime_r(&time, &local);
    for (const int field : {local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon, local.tm_year,
                            local.tm_wday, local.tm_yday, local.tm_isdst})
        Append<std::int16_t>(bytes, static_cast<std::int16_t>(field));
    return bytes;
}

class UnitLogReportSaysWhatItLeavesOut : public AcceptanceTest {};

TEST_F(UnitLogReportSaysWhatItLeavesOut, TheNoteStandsAboveTheTable)
{
    ProgramSession& desktop = Session();
    desktop.StartToTheMainWindowInFront("the main window in front after the first start");
    desktop.WaitUntil([&] { return !desktop.UnitLog().empty(); }, "the unit's first log entry");
    desktop.Key("ctrl+q");
    ASSERT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q"), 0);

    const std::filesystem::path log = desktop.ProgramFolder() / "Hardware" / "DEMO4850.log";
    std::string bytes;
    const std::time_t now = std::time(nullptr);
    for (int i = 0; i < kGeneratedEvents; ++i)
        bytes += LogRecord("Generated event " + std::to_string(i), now - 3600 - 60 * (kGeneratedEvents - i));
    {
        std::ifstream in(log, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    {
        std::ofstream out(log, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    desktop.MenuCommand("alt+1", "l", "Unit 1 > Log");
    desktop.WaitForDocumentWindow("Unit 1 Log", "the unit's log");
    desktop.ClickWhenEnabled(main, kReportButtonX, kReportButtonY, "Report... of the unit's log");
    desktop.WaitForActiveWindow("^Instrument Log Report$", "the log report's start date and destination");
    desktop.Key("Return");  // the start date kept, Screen
    desktop.WaitForDocumentWindow("Instrument Log", "the log report on the screen");
    desktop.WaitUntil([&] { return desktop.ShowsDarkText(main, kNoteX, kNoteY, kNoteWidth, kNoteHeight); },
                      "the note on the events left out, above the report's table");
    desktop.Screenshot("log-report-note");
}

}  // namespace VESTRA_TEST_FILE
