// A unit's stored diagnostics damaged on disk, met by a user who is away from the screen as
// the program starts: the program runs once so that the demo unit stores its file
// (Hardware/DEMO4850.sst), and quits. The diagnostics block's stored length (the 4 bytes 14
// bytes after "SUBSET1616" in its block header, 429) is overwritten with 300, as a damaged
// disk or a careless tool leaves it.
//
// At the next start one question names the damage; it stays open past the unit's start-up
// time (90 s) before Enter answers it with its default, No. The program keeps running: the
// unit's status window opens, no other box comes, the program's log (vestra.LOG) names the
// file once, in the question, and never as "error 1003"; the damaged block is still in the
// file as it was, since the user did not agree to replace it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text that hold the piece.
std::vector<std::string> LinesHolding(const std::string& text, const std::string& piece)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(piece) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

class DamagedUnitStore : public AcceptanceTest {};

TEST_F(DamagedUnitStore, AQuestionAnsweredLateLeavesTheProgramRunningWithOneQuestion)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path store = desktop.ProgramFolder() / "Hardware" / "DEMO4850.sst";
    const std::string tag("SUBSET1616", 10);
    desktop.StartProgram();
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the first start");
    desktop.WaitUntil([&] { return ReadBytes(store).find(tag) != std::string::npos; },
                      "the unit's file holding its diagnostics");
    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q"), 0);

    std::string bytes = ReadBytes(store);
    const std::size_t at = bytes.find(tag);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.substr(at + 14, 4), std::string("\xAD\x01\x00\x00", 4)) << "the stored length is not 429";
    bytes.replace(at + 14, 4, std::string("\x2C\x01\x00\x00", 4));
    {
        std::ofstream out(store, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string damagedHeader = bytes.substr(at, 18);

    desktop.StartProgram();
    const WindowId main = desktop.WaitForMainWindow("the main window after the second start");
    const WindowId question = desktop.WaitForBoxInFront(main, "the question about the damaged diagnostics");
    desktop.Screenshot("question");
    // The user is away from the screen: the unit's start-up time (90 s) passes with the
    // question open. Nothing on the screen changes meanwhile, so this wait is a time.
    std::this_thread::sleep_for(std::chrono::seconds(100));
    ASSERT_TRUE(desktop.ProgramAlive()) << "the program ended while the question was open";
    ASSERT_TRUE(desktop.IsMapped(question)) << "the question went without an answer";
    desktop.Activate(question);
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(question); }, "the question closing after Enter");

    // The unit runs: its status window opens with the main window in front, no box over it.
    desktop.MaximizeDocumentWindows();
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front with the unit running");
    desktop.Screenshot("running");
    EXPECT_TRUE(desktop.ProgramAlive());

    const std::string log = ReadProgramText(desktop.ProgramFolder() / "vestra.LOG");
    const std::vector<std::string> naming = LinesHolding(log, "DEMO4850.sst");
    EXPECT_EQ(naming.size(), 1u) << log;
    EXPECT_TRUE(LinesHolding(log, "1003").empty()) << log;
    EXPECT_TRUE(LinesHolding(log, "did not finish its initialisation").empty()) << log;
    // Kept until the user agrees: the damaged block is in the file as it was.
    EXPECT_NE(ReadBytes(store).find(damagedHeader), std::string::npos);

    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q"), 0);
}

}  // namespace VESTRA_TEST_FILE
