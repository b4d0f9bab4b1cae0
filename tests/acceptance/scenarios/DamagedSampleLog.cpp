// A sample whose log is damaged on disk, as a user meets it: a new sample gets a log of three
// comments (Add Log Entry... three times) and is saved. In two copies of the sample file the
// third comment's stored text length (the 4 bytes before its UTF-16 text) is overwritten with
// ff ff ff 7f, as a damaged disk or a careless tool leaves it.
//
// The first copy goes through a run: Unit 1 > Standard Analysis..., Choose... the copy for
// Port 1 (one message that the sample log could not be read whole), Start (no second
// message), to the run's end. The log block then holds the two readable comments, the entry
// that says where the log broke off and the run's two lines, and the stored log block as it
// was lies byte for byte in the kept block (707) beside it.
//
// The second copy is opened with File > Open (one message), the operator changes in the
// Basic Editor and Ctrl+S saves: the stored log block is still there, byte for byte as in
// the damaged copy and at its place, and no second log block has appeared. The program's own
// log (vestra.LOG, the program's log window) keeps the texts of the messages the user saw,
// and is where the test reads them.
#include <algorithm>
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

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kSaveAsX = 43, kSaveAsY = 687;              // a document window's "Save As..."
constexpr int kViewListX = 642, kViewListY = 687;         // a sample window's view list
constexpr int kOperatorX = 232, kOperatorY = 66;          // Basic Editor: "Operator:"
constexpr int kAddLogEntryX = 418, kAddLogEntryY = 66;    // Basic Editor: "Add Log Entry..."
constexpr int kReportsX = 979, kReportsY = 687;            // a sample window's "Reports"
// The report window's tab after the method's six, on the screen: the Sample Log's.
constexpr int kSampleLogTabX = 1077, kSampleLogTabY = 179;

// The sample log's block id, the kept block's (a stored log that could not be read whole,
// kept when the log is written), the directory's, and the sample information's (the operator).
constexpr std::uint16_t kLogBlock = 705;
constexpr std::uint16_t kKeptLogBlock = 707;
constexpr std::uint16_t kDirectoryBlock = 101;
constexpr std::uint16_t kSampleInfoBlock = 301;

// ---- The sample file's bytes, read as the file format lays them out --------------------
//
// A 32-byte file header whose u32 at 24 is the offset of the directory block; every block is
// an 18-byte header ("SUBSET", the id as digits padded with zeros to 6 bytes, u16 id, u32 body
// length) and its body. The directory's body: a version byte, u16 count, then count entries of
// {i16 id, u32 offset of the block header, u32 body length}.
constexpr std::size_t kFileHeaderSize = 32;
constexpr std::size_t kBlockHeaderSize = 18;
constexpr std::size_t kDirectoryEntrySize = 10;
constexpr std::size_t kMostDirectoryEntries = 1410;

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t U32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t U16At(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The 12 tag bytes of a live block's header: "SUBSET" and the id as digits, zero-padded.
std::string LiveTag(std::uint16_t id)
{
    std::string tag = "SUBSET" + std::to_string(id);
    tag.resize(12, '\0');
    return tag;
}

// The directory's entries, each {id, offset of the block header, length}; nothing when the
// file header or the directory block is not whole. The file header places the directory,
// which does not list itself.
struct DirectoryEntry {
    std::uint16_t id = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};

std::optional<std::vector<DirectoryEntry>> ReadDirectory(const std::string& file)
{
    if (file.size() < kFileHeaderSize)
        return std::nullopt;
    const std::size_t directory = U32At(file, 24);
    const std::size_t body = directory + kBlockHeaderSize;
    if (body + 3 > file.size() || file.compare(directory, 12, LiveTag(kDirectoryBlock)) != 0)
        return std::nullopt;
    const std::size_t count = U16At(file, body + 1);
    if (count > kMostDirectoryEntries || body + 3 + count * kDirectoryEntrySize > file.size())
        return std::nullopt;
    std::vector<DirectoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = body + 3 + i * kDirectoryEntrySize;
        entries.push_back({U16At(file, entry), U32At(file, entry + 2), U32At(file, entry + 6)});
    }
    return entries;
}

struct StoredBlock {
    std::size_t offset = 0;            // of its header
    std::string bytes;                 // header and body
    std::size_t directoryEntries = 0;  // entries of the directory naming its id
};

// The block the directory names for id, checked against its own header; nothing when the
// file is not (yet) whole there.
std::optional<StoredBlock> FindBlock(const std::string& file, std::uint16_t id)
{
    const std::optional<std::vector<DirectoryEntry>> directory = ReadDirectory(file);
    if (!directory)
        return std::nullopt;
    std::optional<StoredBlock> found;
    std::size_t named = 0;
    for (const DirectoryEntry& entry : *directory) {
        if (entry.id != id)
            continue;
        ++named;
        if (found || entry.offset + kBlockHeaderSize + entry.length > file.size() ||
            file.compare(entry.offset, 12, LiveTag(id)) != 0 || U16At(file, entry.offset + 12) != id ||
            U32At(file, entry.offset + 14) != entry.length)
            continue;
        found = StoredBlock{entry.offset, file.substr(entry.offset, kBlockHeaderSize + entry.length), 0};
    }
    if (found)
        found->directoryEntries = named;
    return found;
}

// Whether every block the directory names carries its own id in its header: a file caught
// in the middle of a save may not.
bool FileWhole(const std::string& file)
{
    const std::optional<std::vector<DirectoryEntry>> directory = ReadDirectory(file);
    if (!directory)
        return false;
    for (const DirectoryEntry& entry : *directory)
        if (entry.offset + kBlockHeaderSize > file.size() || file.compare(entry.offset, 12, LiveTag(entry.id)) != 0)
            return false;
    return true;
}

std::size_t Occurrences(const std::string& bytes, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1))
        ++count;
    return count;
}

// The number of entries the sample log's body announces: version byte, u16, u32 count.
std::optional<std::uint32_t> LogEntryCount(const StoredBlock& log)
{
    if (log.bytes.size() < kBlockHeaderSize + 7)
        return std::nullopt;
    return U32At(log.bytes, kBlockHeaderSize + 3);
}

std::string Utf16(const std::string& ascii)
{
    std::string wide;
    for (const char c : ascii) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

struct Utf16Run {
    std::size_t offset = 0;
    std::string text;
};

// The UTF-16LE strings of at least 4 printable characters, where each starts, as
// `strings -el -t d` lists them: a log entry's text may start at an odd byte, so both
// alignments are read, in the order the strings lie.
std::vector<Utf16Run> Utf16Runs(const std::string& bytes)
{
    std::vector<Utf16Run> runs;
    for (std::size_t alignment = 0; alignment < 2; ++alignment) {
        Utf16Run current{alignment, {}};
        const auto finish = [&](std::size_t next) {
            if (current.text.size() >= 4)
                runs.push_back(current);
            current = Utf16Run{next, {}};
        };
        for (std::size_t i = alignment; i + 1 < bytes.size(); i += 2) {
            const unsigned char low = static_cast<unsigned char>(bytes[i]);
            if (bytes[i + 1] == '\0' && ((low >= 0x20 && low < 0x7F) || low == '\t'))
                current.text += static_cast<char>(low);
            else
                finish(i + 2);
        }
        finish(bytes.size());
    }
    std::sort(runs.begin(), runs.end(), [](const Utf16Run& a, const Utf16Run& b) { return a.offset < b.offset; });
    return runs;
}

// The lines of the program's log (vestra.LOG) that name the file.
std::vector<std::string> ProgramLogLinesNaming(const std::filesystem::path& log, const std::string& fileName)
{
    return LinesHolding(ReadProgramText(log), fileName);
}

class DamagedSampleLog : public AcceptanceTest {};

// Clicks Add Log Entry... in the Basic Editor and types the comment.
void AddComment(ProgramSession& desktop, WindowId main, const std::string& text)
{
    desktop.ClickWhenEnabled(main, kAddLogEntryX, kAddLogEntryY, "Add Log Entry... of the Basic Editor");
    desktop.WaitForActiveWindow("^Add Comment$", "the comment dialog after Add Log Entry...");
    desktop.Type(text);
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Add Comment$", "the comment dialog gone after Enter");
}

// The log block's bytes with the third entry's stored text length overwritten by ff ff ff 7f.
std::string DamageThirdLine(const std::string& file, const StoredBlock& log)
{
    const std::vector<Utf16Run> lines = Utf16Runs(log.bytes.substr(kBlockHeaderSize));
    EXPECT_EQ(lines.size(), 3u) << "the texts of the sample log's three lines";
    if (lines.size() != 3u)
        return file;
    const std::size_t lengthAt = log.offset + kBlockHeaderSize + lines[2].offset - 4;
    // The stored length counts the text's bytes and its terminator.
    EXPECT_EQ(U32At(file, lengthAt), 2 * (lines[2].text.size() + 1)) << "the length before the third line";
    std::string damaged = file;
    damaged.replace(lengthAt, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    return damaged;
}

// File > Open (Ctrl+O, the name typed) once the main window is in front after the step
// named; returns once the message about the file is in front, kept on the screenshot named.
void OpenToItsMessage(ProgramSession& desktop, const std::string& fileName, const std::string& after,
                      const std::string& screenshot)
{
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after " + after);
    desktop.Key("ctrl+o");
    desktop.WaitForActiveWindow("^Open Sample File$", "the open dialog after Ctrl+O");
    EnterFileName(desktop, fileName);
    // The message box has the program's caption alone.
    desktop.WaitForActiveWindow("^Vestra 4850 [0-9.]+$", "the message about " + fileName + ", in front");
    desktop.Screenshot(screenshot);
}

// The sample "Log silica.SMP" as a user makes it: the Method Wizard's mesoporous method, a
// new sample of it in the Basic Editor with three comments in its log, saved; its bytes once
// the save is whole.
std::string SampleOfThreeComments(ProgramSession& desktop, WindowId main)
{
    // Options > Method Wizard...: Mesoporous material, Next >, Finish; Save As... "Meso N2".
    SaveTheWizardsMesoporousMethod(desktop, main);
    // File > New Sample; Basic Editor: name, mass, the method, three comments for the sample
    // log; Save As... under its name.
    FillANewSampleInTheBasicEditor(desktop, main, "Log silica");
    AddComment(desktop, main, "Dried overnight");
    AddComment(desktop, main, "Weighed twice");
    AddComment(desktop, main, "Sealed in the tube");
    desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the sample's window");
    desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
    EnterFileName(desktop, "Log silica.SMP");
    const std::filesystem::path data = desktop.ProgramFolder() / "data";
    const std::filesystem::path sample = data / "Log silica.SMP";
    // The file as the save left it: whole, the same at two looks in a row.
    std::string bytes;
    desktop.WaitUntil(
        [&] {
            std::string now = FileBytes(sample);
            const std::optional<StoredBlock> log = FindBlock(now, kLogBlock);
            const bool settled = now == bytes && FileWhole(now) && log && LogEntryCount(*log) == 3u;
            bytes = std::move(now);
            return settled;
        },
        "the sample's log of three comments in its file");

    return bytes;
}

TEST_F(DamagedSampleLog, ALogThatCannotBeReadWholeKeepsItsLinesThroughARunAndItsStoredBytesThroughSaves)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();

    std::string bytes = SampleOfThreeComments(desktop, main);
    const std::filesystem::path data = desktop.ProgramFolder() / "data";
    const std::filesystem::path sample = data / "Log silica.SMP";

    // The user copies the sample twice and damages both copies: the third comment's length.
    const std::optional<StoredBlock> log = FindBlock(bytes, kLogBlock);
    ASSERT_TRUE(log) << "the log block of " << sample.string();
    const std::string damagedBytes = DamageThirdLine(bytes, *log);
    ASSERT_NE(damagedBytes, bytes);
    const std::filesystem::path runCopy = data / "Damaged run.SMP";
    const std::filesystem::path copy = data / "Damaged silica.SMP";
    WriteBytes(runCopy, damagedBytes);
    WriteBytes(copy, damagedBytes);
    const std::optional<StoredBlock> damaged = FindBlock(damagedBytes, kLogBlock);
    ASSERT_TRUE(damaged);
    ASSERT_EQ(Occurrences(damagedBytes, LiveTag(kLogBlock)), 1u) << "one log block in the damaged copy";
    const std::filesystem::path programLog = desktop.ProgramFolder() / "vestra.LOG";

    // Unit 1 > Standard Analysis...: Choose... the first copy on Port 1: one message, in front.
    TypeTheChoiceOfPort1(desktop, main, "Damaged run.SMP");
    // The message box has the program's caption alone; the main window's title names its
    // maximized document as well.
    desktop.WaitForActiveWindow("^Vestra 4850 [0-9.]+$", "the message about the damaged log at Choose..., in front");
    // (Other lines may name the file: the program logs what the run writes into the sample's
    // log too; the message is the one that says what could not be read.)
    const auto toldAbout = [&](const std::string& name) {
        std::vector<std::string> lines = ProgramLogLinesNaming(programLog, name);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& line) {
                                       return line.find("Sample Log") == std::string::npos ||
                                              line.find("could not be read") == std::string::npos;
                                   }),
                    lines.end());
        return lines;
    };
    std::vector<std::string> told = toldAbout("Damaged run.SMP");
    ASSERT_EQ(told.size(), 1u) << "the messages about the copy chosen for the run";
    EXPECT_NE(told[0].find("could not be read"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Sample Log"), std::string::npos) << told[0];
    desktop.Key("Return");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window with the copy on Port 1");
    // Start: the run begins without telling the same again.
    ClickStartWhenEnabled(desktop, main, "Start with the copy on Port 1");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Start");
    desktop.WaitForUnitLog("Damaged run.SMP on port 1 finished.", "the end of the run", Seconds(600));
    EXPECT_EQ(toldAbout("Damaged run.SMP").size(), 1u) << "the messages about the copy after Start and the run";
    EXPECT_TRUE(desktop.FindWindows("^Vestra 4850 [0-9.]+$").empty()) << "a message after Start";

    // The copy as the run left it: the log block reads whole, five entries (the two readable
    // comments, the entry where the log broke off, the run's two lines); beside it the kept
    // block holds the damaged log block's body byte for byte (version 1, one record, its length).
    std::string ran;
    desktop.WaitUntil(
        [&] {
            std::string now = FileBytes(runCopy);
            const std::optional<StoredBlock> log = FindBlock(now, kLogBlock);
            const bool settled = now == ran && FileWhole(now) && log && LogEntryCount(*log) == 5u &&
                                 FindBlock(now, kKeptLogBlock);
            ran = std::move(now);
            return settled;
        },
        "the run's copy with its log written whole and the stored log kept");
    const std::optional<StoredBlock> runLog = FindBlock(ran, kLogBlock);
    ASSERT_TRUE(runLog);
    const std::vector<Utf16Run> lines = Utf16Runs(runLog->bytes.substr(kBlockHeaderSize));
    ASSERT_EQ(lines.size(), 5u) << "the texts of the run's copy's log";
    EXPECT_NE(lines[0].text.find("Dried overnight"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("Weighed twice"), std::string::npos) << lines[1].text;
    EXPECT_NE(lines[2].text.find("could not be read"), std::string::npos) << lines[2].text;
    EXPECT_NE(lines[3].text.find("started on port 1."), std::string::npos) << lines[3].text;
    EXPECT_NE(lines[4].text.find("on port 1 finished."), std::string::npos) << lines[4].text;
    const std::optional<StoredBlock> keptLog = FindBlock(ran, kKeptLogBlock);
    ASSERT_TRUE(keptLog);
    const std::string storedBody = damaged->bytes.substr(kBlockHeaderSize);
    std::string keptBody("\x01\x01\x00", 3);
    for (int shift = 0; shift < 32; shift += 8)
        keptBody += static_cast<char>((storedBody.size() >> shift) & 0xFF);
    EXPECT_TRUE(keptLog->bytes.substr(kBlockHeaderSize) == keptBody + storedBody)
        << "the kept block's body: the damaged log block's body after its header";
    EXPECT_EQ(Occurrences(ran, LiveTag(kLogBlock)), 1u) << "log blocks in the run's copy";

    // File > Open the second copy: one message, in front, that the sample log could not be read.
    OpenToItsMessage(desktop, "Damaged silica.SMP", "the run", "damaged-log-message");
    told = ProgramLogLinesNaming(programLog, "Damaged silica.SMP");
    ASSERT_EQ(told.size(), 1u) << "the messages about the damaged copy";
    EXPECT_NE(told[0].find("could not be read"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Sample Log"), std::string::npos) << told[0];
    desktop.Key("Return");
    desktop.WaitForDocumentWindow(".*/Damaged silica\\.SMP", "the damaged copy's window after the message");
    EXPECT_TRUE(desktop.FindWindows("^Vestra 4850 [0-9.]+$").empty()) << "a second message after the first";

    // The operator changes in the Basic Editor; Ctrl+S.
    desktop.ChooseInList(main, kViewListX, kViewListY, "Home Return", "the view list of the damaged copy's window");
    desktop.WaitForEnabledButton(main, kAddLogEntryX, kAddLogEntryY, "the Basic Editor's Add Log Entry... shown");
    desktop.ClickInWindow(main, kOperatorX, kOperatorY);
    desktop.Key("ctrl+a");
    desktop.Type("A. N. Other");
    desktop.Key("ctrl+s");
    desktop.WaitUntil(
        [&] {
            const std::optional<StoredBlock> info = FindBlock(FileBytes(copy), kSampleInfoBlock);
            return info && info->bytes.find(Utf16("A. N. Other")) != std::string::npos;
        },
        "the new operator saved in the damaged copy");
    const std::optional<StoredBlock> info = FindBlock(FileBytes(copy), kSampleInfoBlock);
    ASSERT_TRUE(info);
    EXPECT_NE(info->bytes.find(Utf16("Log silica")), std::string::npos) << "the sample's name beside its operator";
    // Everything written and the file let go: the program ends.
    QuitByCtrlQ(desktop);

    const std::string saved = FileBytes(copy);
    const std::optional<StoredBlock> kept = FindBlock(saved, kLogBlock);
    ASSERT_TRUE(kept) << "the log block after the save";
    EXPECT_EQ(kept->offset, damaged->offset) << "the log block's place";
    EXPECT_TRUE(kept->bytes == damaged->bytes) << "the log block's bytes after the save";
    EXPECT_EQ(kept->directoryEntries, 1u) << "the directory's entries for the log";
    EXPECT_EQ(Occurrences(saved, LiveTag(kLogBlock)), 1u) << "log blocks in the saved file";
    EXPECT_EQ(ProgramLogLinesNaming(programLog, "Damaged silica.SMP").size(), 1u)
        << "the messages about the damaged copy, after the save";
}

// A copy of the sample whose log block's stored length (the 4 bytes at 14 of its block
// header) says ff ff ff 7f: the block no longer matches the file's directory and nothing of
// the log can be read, though its three comments are still in the file. File > Open gives
// one message, which says that the Sample Log could not be read; the window shows the log as
// the one entry that says so; the window's Reports open the file once more and say nothing
// again.
TEST_F(DamagedSampleLog, ALogThatCannotBeReadAtAllIsToldOnceAndShowsTheEntryThatSaysSo)
{
    ProgramSession& desktop = Session();
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    const std::string bytes = SampleOfThreeComments(desktop, main);
    const std::optional<StoredBlock> log = FindBlock(bytes, kLogBlock);
    ASSERT_TRUE(log) << "the log block of the saved sample";
    std::string unreadable = bytes;
    unreadable.replace(log->offset + 14, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    const std::filesystem::path copy = desktop.ProgramFolder() / "data" / "Unread silica.SMP";
    WriteBytes(copy, unreadable);
    const std::filesystem::path programLog = desktop.ProgramFolder() / "vestra.LOG";
    const auto toldAbout = [&] {
        std::vector<std::string> lines = ProgramLogLinesNaming(programLog, "Unread silica.SMP");
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& line) { return line.find("could not be read") == std::string::npos; }),
                    lines.end());
        return lines;
    };

    OpenToItsMessage(desktop, "Unread silica.SMP", "the sample's save", "unreadable-log-message");
    std::vector<std::string> told = toldAbout();
    ASSERT_EQ(told.size(), 1u) << "the messages about the copy";
    EXPECT_NE(told[0].find("The Sample Log of"), std::string::npos) << told[0];
    EXPECT_EQ(told[0].find("error"), std::string::npos) << told[0];
    desktop.Key("Return");
    desktop.WaitForDocumentWindow(".*/Unread silica\\.SMP", "the copy's window after the message");
    desktop.ChooseInList(main, kViewListX, kViewListY, "Home Return", "the view list of the copy's window");
    desktop.WaitForEnabledButton(main, kAddLogEntryX, kAddLogEntryY, "the Basic Editor's Add Log Entry... shown");
    desktop.Screenshot("unreadable-log-in-the-basic-editor");

    // The window's Reports: the file is opened once more, for the reports, without a word.
    desktop.ClickWhenEnabled(main, kReportsX, kReportsY, "Reports of the sample's window");
    desktop.WaitForActiveWindow("^Select Reports$", "the report choice after the sample's Reports");
    desktop.Key("End Up space");  // the Sample Log, next to last, ticked besides the method's
    desktop.Screenshot("unreadable-log-select-reports");
    desktop.Key("Return");
    desktop.WaitForDocumentWindow("Report of .*/Unread silica\\.SMP", "the sample's report window");
    desktop.Click(kSampleLogTabX, kSampleLogTabY);
    desktop.Screenshot("unreadable-log-reports");
    EXPECT_TRUE(desktop.FindWindows("^Vestra 4850 [0-9.]+$").empty()) << "a message at Reports";
    EXPECT_EQ(toldAbout().size(), 1u) << "the messages about the copy after its Reports";
    QuitByCtrlQ(desktop);
}

}  // namespace VESTRA_TEST_FILE
