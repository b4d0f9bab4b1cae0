// A unit's stored diagnostics damaged on disk, met by a user who is away from the screen as
// the program starts: the program runs once so that the demo unit stores its file
// (Hardware/DEMO4850.sst), and quits. The diagnostics block's stored length (the 4 bytes 14
// bytes after "SUBSET1616" in its block header, 429) is overwritten with 300, as a damaged
// disk or a careless tool leaves it; in the second scenario a stored reading, with 1e30 mmHg.
//
// At the next start one question names the damage; it stays open past the unit's start-up
// time (90 s) before Enter answers it with its default, No. The program keeps running: the
// unit's status window opens, no other box comes, the program's log (vestra.LOG) names the
// file once, in the question, and never as "error 1003"; the damaged block is still in the
// file as it was, since the user did not agree to replace it.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// The demo unit's stored file in the program's folder.
std::filesystem::path UnitStore(ProgramSession& desktop)
{
    return desktop.ProgramFolder() / "Hardware" / "DEMO4850.sst";
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void QuitWithCtrlQ(ProgramSession& desktop)
{
    desktop.Key("ctrl+q");
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after Ctrl+Q"), 0);
}

// The first start, once the unit's file holds the block `tag` heads (`holding` says which),
// ends with Ctrl+Q; the file's bytes, then, to damage.
std::string StoredByTheFirstStart(ProgramSession& desktop, const std::string& tag, const char* holding)
{
    const std::filesystem::path store = UnitStore(desktop);
    desktop.StartToTheMainWindowInFront("the main window in front after the first start");
    desktop.WaitUntil([&] { return FileBytes(store).find(tag) != std::string::npos; }, holding);
    QuitWithCtrlQ(desktop);
    return FileBytes(store);
}

// Waits until the program's log holds a line with `piece`: the start's question is written
// there as it opens.
void WaitForLogLine(ProgramSession& desktop, const std::string& piece)
{
    const std::filesystem::path log = desktop.ProgramFolder() / "vestra.LOG";
    desktop.WaitUntil([&] { return !LinesHolding(ReadProgramText(log), piece).empty(); },
                      "the question's line in the program's log");
}

// The unit runs: the main window in front of its document windows.
void WaitUntilRunning(ProgramSession& desktop)
{
    desktop.MaximizeDocumentWindows();
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front with the unit running");
}

// Enter answers the question with its default, No (`closing` names the wait); the unit then
// runs with the main window in front.
void AnswerWithEnter(ProgramSession& desktop, WindowId question, const char* closing)
{
    desktop.Activate(question);
    desktop.Key("Return");
    desktop.WaitUntil([&] { return !desktop.IsMapped(question); }, closing);
    WaitUntilRunning(desktop);
}

// The third start asks the question again; Alt+Y answers it Yes.
void AnswerYesAtTheThirdStart(ProgramSession& desktop)
{
    desktop.StartProgram();
    const WindowId main = desktop.WaitForMainWindow("the main window after the third start");
    const WindowId question = desktop.WaitForBoxInFront(main, "the question asked again");
    desktop.Activate(question);
    desktop.Key("alt+y");
    desktop.WaitUntil([&] { return !desktop.IsMapped(question); }, "the question closing after Yes");
}

// The second start, over the damaged store: its question (`asking` names the wait) and the
// log's line naming the damage (`piece`); Enter answers No, and the unit runs.
void AnswerNoAtTheSecondStart(ProgramSession& desktop, const char* asking, const std::string& piece)
{
    desktop.StartProgram();
    const WindowId main = desktop.WaitForMainWindow("the main window after the second start");
    const WindowId question = desktop.WaitForBoxInFront(main, asking);
    desktop.Screenshot("question");
    WaitForLogLine(desktop, piece);
    AnswerWithEnter(desktop, question, "the question closing after Enter (No)");
    desktop.Screenshot("running");
}

// After No, while the program runs: its log names the unit's file once (in the question) and
// never as "error 1003".
void ExpectTheLogToNameTheStoreOnceWithout1003(const std::filesystem::path& log)
{
    const std::string text = ReadProgramText(log);
    EXPECT_EQ(LinesHolding(text, "DEMO4850.sst").size(), 1u) << text;
    EXPECT_TRUE(LinesHolding(text, "1003").empty()) << text;
}

// After No: the unit's file keeps the damaged bytes while the program runs, and after Ctrl+Q
// has ended it.
void ExpectTheStoreKeptToTheEnd(ProgramSession& desktop, const std::string& bytes)
{
    EXPECT_EQ(FileBytes(UnitStore(desktop)), bytes);
    QuitWithCtrlQ(desktop);
    EXPECT_EQ(FileBytes(UnitStore(desktop)), bytes);
}

class DamagedUnitStore : public AcceptanceTest {};

TEST_F(DamagedUnitStore, AQuestionAnsweredLateLeavesTheProgramRunningWithOneQuestion)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path store = UnitStore(desktop);
    const std::string tag("SUBSET1616", 10);
    std::string bytes = StoredByTheFirstStart(desktop, tag, "the unit's file holding its diagnostics");
    const std::size_t at = bytes.find(tag);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.substr(at + 14, 4), std::string("\xAD\x01\x00\x00", 4)) << "the stored length is not 429";
    bytes.replace(at + 14, 4, std::string("\x2C\x01\x00\x00", 4));
    WriteBytes(store, bytes);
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
    // The unit runs: its status window opens with the main window in front, no box over it.
    AnswerWithEnter(desktop, question, "the question closing after Enter");
    desktop.Screenshot("running");
    EXPECT_TRUE(desktop.ProgramAlive());

    const std::string log = ReadProgramText(desktop.ProgramFolder() / "vestra.LOG");
    const std::vector<std::string> naming = LinesHolding(log, "DEMO4850.sst");
    EXPECT_EQ(naming.size(), 1u) << log;
    EXPECT_TRUE(LinesHolding(log, "1003").empty()) << log;
    EXPECT_TRUE(LinesHolding(log, "did not finish its initialisation").empty()) << log;
    // Kept until the user agrees: the damaged block is in the file as it was.
    EXPECT_NE(FileBytes(store).find(damagedHeader), std::string::npos);

    QuitWithCtrlQ(desktop);
}

// The diagnostics' nitrogen p° readings as stored: the statistic's record begins 16 bytes into
// the block's body (after the counts, the service item and the rate), its next place 5 bytes
// after that, the last reading 9 and the 100 readings 13.
constexpr std::size_t kStatisticAt = 18 + 16;

std::int32_t StoredInt(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

std::string FloatBytes(float value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// A stored reading no transducer reads (1e30 mmHg, beside 755 and 756) is named in the start's
// question in the user's words; No keeps it in the file; at a later start Yes stores the
// readings without it.
TEST_F(DamagedUnitStore, AReadingNoAnalyserMeasuresIsNamedAndDroppedOnlyOnceAgreed)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path store = UnitStore(desktop);
    const std::string tag("SUBSET1616", 10);
    std::string bytes = StoredByTheFirstStart(desktop, tag, "the unit's file holding its diagnostics");
    const std::size_t statistic = bytes.find(tag) + kStatisticAt;
    ASSERT_EQ(bytes[statistic], '\x01') << "the statistic's record is not where it was";
    ASSERT_EQ(StoredInt(bytes, statistic + 5), 0) << "the demo unit recorded readings of its own";
    bytes.replace(statistic + 5, 4, std::string("\x03\x00\x00\x00", 4));
    bytes.replace(statistic + 9, 4, FloatBytes(756.0f));
    bytes.replace(statistic + 13, 12, FloatBytes(755.0f) + FloatBytes(1e30f) + FloatBytes(756.0f));
    WriteBytes(store, bytes);

    AnswerNoAtTheSecondStart(desktop, "the question naming the reading",
                             "- the nitrogen p\u00B0 readings: 1 of the 3 stored readings is not a pressure an "
                             "analyser measures (above 0, up to 1000 mmHg) and is not counted: 1e+30 mmHg");
    ExpectTheStoreKeptToTheEnd(desktop, bytes);

    // Asked again; Yes: the two pressures from place 0, the next place 2.
    AnswerYesAtTheThirdStart(desktop);
    const std::string kept = FloatBytes(755.0f) + FloatBytes(756.0f) + FloatBytes(0.0f);
    desktop.WaitUntil(
        [&] {
            const std::string now = FileBytes(store);
            const std::size_t at = now.find(tag);
            return at != std::string::npos && StoredInt(now, at + kStatisticAt + 5) == 2 &&
                   now.substr(at + kStatisticAt + 13, 12) == kept;
        },
        "the readings stored without 1e30 mmHg");
    WaitUntilRunning(desktop);
    QuitWithCtrlQ(desktop);
}

// The unit file's directory names the first log monitor's block (id 1056, little-endian
// 20 04) at its place with a length of 28 where the block holds 27 (1B 00 00 00), the rest of
// the file sound. The start asks one question naming the progress of a run on script channel
// 4, and no box says "error 1003"; No keeps the file byte for byte while the program runs and
// after it ends. Asked again at the next start, Yes stores the log monitor's record anew and
// the directory matches every block again.
TEST_F(DamagedUnitStore, AWrongEntryOfALogMonitorIsSaidOnceByTheStartsQuestion)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path store = UnitStore(desktop);
    const std::string tag("SUBSET1056\0\0", 12);
    std::string bytes = StoredByTheFirstStart(desktop, tag, "the unit's file holding the first log monitor's record");
    const std::size_t place = bytes.find(tag);
    ASSERT_NE(place, std::string::npos);
    ASSERT_EQ(bytes.substr(place + 12, 6), std::string("\x20\x04\x1B\x00\x00\x00", 6));
    std::string offset(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) offset[i] = static_cast<char>((place >> (8 * i)) & 0xFF);
    const std::string entry = std::string("\x20\x04", 2) + offset + std::string("\x1B\x00\x00\x00", 4);
    const std::size_t at = bytes.find(entry);
    ASSERT_NE(at, std::string::npos) << "no directory entry names the block";
    bytes.replace(at + 6, 4, std::string("\x1C\x00\x00\x00", 4));
    WriteBytes(store, bytes);

    AnswerNoAtTheSecondStart(desktop, "the question naming the log monitor's record",
                             "- the progress of a run under way on script channel 4");
    const std::filesystem::path log = desktop.ProgramFolder() / "vestra.LOG";
    ExpectTheLogToNameTheStoreOnceWithout1003(log);
    ExpectTheStoreKeptToTheEnd(desktop, bytes);

    // Asked again; Yes: the record is stored anew, 27 bytes, and its entry names it.
    AnswerYesAtTheThirdStart(desktop);
    desktop.WaitUntil(
        [&] {
            const std::string now = FileBytes(store);
            return now != bytes && now.find(std::string("\x20\x04", 2) + offset + std::string("\x1C\x00\x00\x00", 4)) ==
                                       std::string::npos;
        },
        "the wrong entry gone from the file");
    WaitUntilRunning(desktop);
    const std::string after = ReadProgramText(log);
    EXPECT_TRUE(LinesHolding(after, "1003").empty()) << after;
    QuitWithCtrlQ(desktop);
    // One block of the record that an entry names with its 27 bytes (the old one, no longer
    // named, stays where it was).
    const std::string now = FileBytes(store);
    int named = 0;
    for (std::size_t block = now.find(tag); block != std::string::npos; block = now.find(tag, block + 1)) {
        std::string where(4, '\0');
        for (std::size_t i = 0; i < 4; ++i) where[i] = static_cast<char>((block >> (8 * i)) & 0xFF);
        if (now.substr(block + 12, 6) == std::string("\x20\x04\x1B\x00\x00\x00", 6) &&
            now.find(std::string("\x20\x04", 2) + where + std::string("\x1B\x00\x00\x00", 4)) != std::string::npos)
            ++named;
    }
    EXPECT_EQ(named, 1);
}

// Random damage inside the unit's file: 1,024 bytes from 7 bytes into the body of the last
// evacuation window's record (block 1373, 43 bytes) on, over the analysis windows' records
// behind it, so that the record's header still matches the directory but its inlet name's
// stored length (its marker 0xE0 kept, 22 bytes into the body) runs past the block. One
// question names the windows' records; after No no box says "error 1003" and the file keeps
// its bytes; at the next start Yes stores them anew without a box, and the start after that
// asks nothing.
TEST_F(DamagedUnitStore, RandomBytesInsideARecordAreSaidOnceByTheStartsQuestion)
{
    ProgramSession& desktop = Session();
    const std::filesystem::path store = UnitStore(desktop);
    const std::string tag("SUBSET1373\0\0", 12);
    std::string bytes = StoredByTheFirstStart(desktop, tag, "the unit's file holding the evacuation windows' records");
    const std::size_t body = bytes.find(tag) + 18;
    ASSERT_EQ(bytes.substr(body - 6, 6), std::string("\x5D\x05\x2B\x00\x00\x00", 6));
    ASSERT_GE(bytes.size(), body + 7 + 1024);
    std::uint32_t state = 174;
    for (std::size_t i = 0; i < 1024; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[body + 7 + i] = static_cast<char>(state >> 16);
    }
    bytes[body + 29] = '\xE0';
    bytes.replace(body + 32, 4, std::string("\xFF\xFF\x00\x00", 4));
    WriteBytes(store, bytes);

    AnswerNoAtTheSecondStart(desktop, "the question naming the damaged records",
                             "- a record of the unit's analysis, evacuation or service windows");
    const std::filesystem::path log = desktop.ProgramFolder() / "vestra.LOG";
    ExpectTheLogToNameTheStoreOnceWithout1003(log);
    ExpectTheStoreKeptToTheEnd(desktop, bytes);

    AnswerYesAtTheThirdStart(desktop);
    WaitUntilRunning(desktop);
    desktop.WaitUntil([&] { return FileBytes(store) != bytes; }, "the damaged records stored anew");
    QuitWithCtrlQ(desktop);
    const std::string after = ReadProgramText(log);
    EXPECT_TRUE(LinesHolding(after, "1003").empty()) << after;
    EXPECT_EQ(LinesHolding(after, "DEMO4850.sst").size(), 2u) << after;

    // Asked nothing: the unit runs with the main window in front, and the log names the file
    // no more.
    desktop.StartProgram();
    desktop.WaitForMainWindow("the main window after the fourth start");
    WaitUntilRunning(desktop);
    const std::string last = ReadProgramText(log);
    EXPECT_EQ(LinesHolding(last, "DEMO4850.sst").size(), 2u) << last;
    EXPECT_TRUE(LinesHolding(last, "1003").empty()) << last;
    QuitWithCtrlQ(desktop);
}

}  // namespace VESTRA_TEST_FILE
