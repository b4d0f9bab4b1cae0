// A run under way when the program ends, and the unit's store (Hardware/DEMO4850.sst) damaged
// before the next start: the demo analysis of a new sample on port 1 has stored points when
// the program is killed, and the store is then overwritten with 1,024 bytes of no data file
// (a fixed pseudo-random series). At the next start the store's one question is answered
// with its default, No (Enter): the file keeps its bytes, and yet the run the analyser no
// longer runs is told, as after a sound store: the message names the sample and the points
// it keeps, and the sample is no longer in progress. No box names the store besides the
// question ("error 1003" nowhere in the program's log).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

const char* const kSample = "Lost run";

// The lines of the program's log that hold the piece.
std::vector<std::string> LogLinesHolding(ProgramSession& desktop, const std::string& piece)
{
    return LinesHolding(ReadProgramText(desktop.ProgramFolder() / "vestra.LOG"), piece);
}

// Closes the box in front of the main window with Enter. The run's reports may open behind
// the box meanwhile; on a loaded machine an Enter pressed as they opened was seen lost, the
// box staying in front: it is pressed again while the same box stays.
void AnswerTheBoxWithEnter(ProgramSession& desktop, WindowId main, const std::string& step)
{
    const WindowId box = desktop.WaitForBoxInFront(main, step);
    auto pressed = std::chrono::steady_clock::now() - std::chrono::hours(1);
    desktop.WaitUntil(
        [&] {
            if (!desktop.IsMapped(box))
                return true;
            if (std::chrono::steady_clock::now() - pressed > std::chrono::seconds(20)) {
                desktop.Activate(box);
                desktop.Key("Return");
                pressed = std::chrono::steady_clock::now();
            }
            return false;
        },
        step + ", answered");
}

class DamagedStoreEndsTheLostRun : public AcceptanceTest {};

TEST_F(DamagedStoreEndsTheLostRun, AnUnreadableStoreAnsweredNoStillEndsTheRunIncomplete)
{
    ProgramSession& desktop = Session();
    KillTheProgramDuringARunOnPort1(desktop, kSample);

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
    WindowId main = desktop.WaitForMainWindow("the main window after the second start");
    AnswerTheBoxWithEnter(desktop, main, "the question about the unit's unreadable file");
    desktop.WaitUntil([&] { return PointsKeptAsTold(desktop) >= 0; },
                      "the message that the run was interrupted and what the sample keeps");
    EXPECT_GE(PointsKeptAsTold(desktop), 0);  // told, with the points it keeps or none
    desktop.Screenshot("the-lost-run-told");
    AnswerTheBoxWithEnter(desktop, main, "the message about the interrupted run");
    main = desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the message");
    EXPECT_EQ(FileBytes(store), damaged);
    EXPECT_TRUE(LogLinesHolding(desktop, "1003").empty());
    EXPECT_EQ(LogLinesHolding(desktop, "DEMO4850.sst").size(), 1u);
}

}  // namespace VESTRA_TEST_FILE
