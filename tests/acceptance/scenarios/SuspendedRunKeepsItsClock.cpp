// A suspended run's clock goes on: the Method Wizard's mesoporous method run on the demo
// analyser, suspended from its window's header soon after the start (OK), resumed (OK) once
// more than a minute has passed since the start, and run to its end. The sample's text report
// gives the points measured before the suspension, if any, no elapsed time (the run's first
// minute) and every point measured after the resume at least a minute.
#include <chrono>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

namespace {

const char* const kSample = "Suspended silica";

// The running window's header: its command buttons (as in the krypton run's window).
constexpr int kHeaderY = 34;
constexpr int kSuspendX = 255, kResumeX = 301;

// A header button pressed and its question answered with OK (Enter). The header offers its
// commands a moment after the run's window comes: a user whose click brought no question
// clicks again.
void Command(ProgramSession& desktop, WindowId main, int x, const std::string& question)
{
    desktop.WaitUntil([&] { return desktop.ShowsColouredIcon(main, x, kHeaderY); },
                      "the run window's button for \"" + question + "\" offered (its icon in colour)");
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (!desktop.FindWindows("^" + question).empty())
                return true;
            if (polls++ % 10 == 0)
                desktop.ClickInWindow(main, x, kHeaderY);
            return false;
        },
        "the question \"" + question + "\" after its button");
    desktop.WaitForActiveWindow("^" + question, "the question \"" + question + "\"");
    desktop.Key("Return");
    desktop.WaitForNoWindow("^" + question, "the question \"" + question + "\" answered");
}

// Waits for an entry of the unit's log that holds the text.
void WaitForLogEntry(ProgramSession& desktop, const std::string& text, const std::string& step)
{
    desktop.WaitUntil(
        [&] {
            for (const std::string& entry : desktop.UnitLog())
                if (entry.find(text) != std::string::npos)
                    return true;
            return false;
        },
        step + " (\"" + text + "\" in the unit's log)");
}

// The elapsed minutes of the points of the report's isotherm table, in the order measured: a
// point's row begins with its relative pressure; its elapsed time "hh:mm" is blank in the
// run's first minute.
std::vector<int> PointMinutes(const std::string& tabular)
{
    std::vector<int> minutes;
    std::istringstream lines(tabular);
    const std::regex point("^\\s*0\\.\\d+\\s");
    const std::regex elapsed(" (\\d\\d):(\\d\\d) ");
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_search(line, point))
            continue;
        std::smatch m;
        minutes.push_back(std::regex_search(line, m, elapsed) ? std::stoi(m[1]) * 60 + std::stoi(m[2]) : 0);
    }
    return minutes;
}

}  // namespace

class SuspendedRunKeepsItsClock : public AcceptanceTest {};

TEST_F(SuspendedRunKeepsItsClock, PointsAfterAResumeCarryTheMinutesSinceTheStart)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, kSample);

    const auto clicked = std::chrono::steady_clock::now();
    StartAnalysisOnPort1(desktop, main, kSample);
    WaitForLogEntry(desktop, std::string(kSample) + ".SMP started on port 1.", "the run's start");

    Command(desktop, main, kSuspendX, "Suspend Analysis");
    WaitForLogEntry(desktop, "Suspend requested for", "the suspend");
    desktop.Screenshot("suspended");
    // More than a minute since Start, then Resume.
    desktop.WaitUntil([&] { return std::chrono::steady_clock::now() - clicked >= Seconds(65); },
                      "65 s since Start");
    Command(desktop, main, kResumeX, "Resume Analysis");
    WaitForLogEntry(desktop, "Resume requested for", "the resume");
    desktop.WaitForUnitLog(std::string(kSample) + ".SMP on port 1 finished.", "the run's end", Seconds(600));

    const std::string reports = SaveSampleReportsAsText(desktop, main, kSample);
    const std::size_t table = reports.find("Isotherm Tabular Report");
    ASSERT_NE(table, std::string::npos) << reports;
    const std::string tabular = reports.substr(table, reports.find("S/N:", table) - table);
    const std::vector<int> minutes = PointMinutes(tabular);
    ASSERT_EQ(minutes.size(), 46u) << tabular;
    // In the order measured: the points before the suspension in the first minute (none when the
    // suspension came before the first point, as on a slow machine it may), then the ones after
    // the resume a minute or more after the start.
    std::size_t before = 0;
    while (before < minutes.size() && minutes[before] == 0)
        ++before;
    EXPECT_LT(before, minutes.size()) << "no point carries the time of the suspension\n" << tabular;
    for (std::size_t i = before; i < minutes.size(); ++i)
        EXPECT_GE(minutes[i], 1) << "point " << i << " after the resume\n" << tabular;
}

}  // namespace VESTRA_TEST_FILE
