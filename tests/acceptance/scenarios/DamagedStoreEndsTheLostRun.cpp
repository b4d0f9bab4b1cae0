// A run under way when the program ends, and the unit's store (Hardware/DEMO4850.sst) damaged
// before the next start: the demo analysis of a new sample on port 1 has stored points when
// the program is killed, and the store is then overwritten with 1,024 bytes of no data file
// (a fixed pseudo-random series). At the next start the store's one question is answered
// with its default, No (Enter): the file keeps its bytes, and yet the run the analyser no
// longer runs is told, as after a sound store: the message names the sample and the points
// it keeps, and the sample is no longer in progress. No box names the store besides the
// question ("error 1003" nowhere in the program's log).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

const char* const kSample = "Lost run";

std::string StoreBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The points the program's message says the interrupted sample keeps; -1 until it said so.
// On slow cores the sample file's first writes may all come before the first point (the
// free space, the phases): the message then says the run ended before any point, 0.
int PointsKeptAsTold(ProgramSession& desktop)
{
    static const std::regex told("interrupted while the program was not running.*keeps the ([0-9]+) points");
    static const std::regex none("interrupted while the program was not running, before any point was measured");
    std::smatch match;
    const std::string log = ReadProgramText(desktop.ProgramFolder() / "vestra.LOG");
    if (std::regex_search(log, match, told)) return std::stoi(match[1]);
    return std::regex_search(log, none) ? 0 : -1;
}

// The lines of the program's log that hold the piece.
std::vector<std::string> LogLinesHolding(ProgramSession& desktop, const std::string& piece)
{
    const std::string log = ReadProgramText(desktop.ProgramFolder() / "vestra.LOG");
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        if (log.substr(start, end - start).find(piece) != std::string::npos) lines.push_back(log.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Closes the box in front of the main window with Enter.
void AnswerTheBoxWithEnter(ProgramSession& desktop, WindowId main, const std::string& step)
{
    const WindowId box = desktop.WaitForBoxInFront(main, step);
    desktop.Activate(box);
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(box); }, step + ", answered");
}

class DamagedStoreEndsTheLostRun : public AcceptanceTest {};

TEST_F(DamagedStoreEndsTheLostRun, AnUnreadableStoreAnsweredNoStillEndsTheRunIncomplete)
{
    ProgramSession& desktop = Session();
    WindowId main = desktop.StartWithTheStatusWindowMaximized();
    MakeSampleOfTheWizardsMesoporousMethod(desktop, main, kSample);
    const auto sample = desktop.ProgramFolder() / "data" / (std::string(kSample) + ".SMP");
    StartAnalysisOnPort1(desktop, main, kSample);
    WaitForFileWrites(desktop, sample, 4, "the sample file written with the run's points");
    desktop.StopProgram();

    const std::filesystem::path store = desktop.ProgramFolder() / "Hardware" / "DEMO4850.sst";
    std::string damaged;
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 1024; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        damaged.push_back(static_cast<char>(x & 0xFF));
    }
    {
        std::ofstream out(store, std::ios::binary | std::ios::trunc);
        out.write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
    }

    desktop.StartProgram();
    main = desktop.WaitForMainWindow("the main window after the second start");
    AnswerTheBoxWithEnter(desktop, main, "the question about the unit's unreadable file");
    desktop.WaitUntil([&] { return PointsKeptAsTold(desktop) >= 0; },
                      "the message that the run was interrupted and what the sample keeps");
    EXPECT_GE(PointsKeptAsTold(desktop), 0);  // told, with the points it keeps or none
    desktop.Screenshot("the-lost-run-told");
    AnswerTheBoxWithEnter(desktop, main, "the message about the interrupted run");
    main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the message");
    EXPECT_EQ(StoreBytes(store), damaged);
    EXPECT_TRUE(LogLinesHolding(desktop, "1003").empty());
    EXPECT_EQ(LogLinesHolding(desktop, "DEMO4850.sst").size(), 1u);
}

}  // namespace VESTRA_TEST_FILE
