/*
 * Checks CLogger down to the bytes of its log file: the UTF-16 mark and dated lines, conversion of
 * eight-bit logs, repair of a cut last line, trimming at a size limit, and the queue that holds
 * messages until a display side is attached. The fixture drives a logger of its own with a fixed
 * clock in UTC, so whole files can be compared with expected strings. Attach() gives it a
 * FakeLogUI, which supplies the log path and limit and notes what it gets in a shared record.
 * Permission tests run the logger as an ordinary user, and two short tests cover the size limit
 * setting and the headless display side.
 */
#include "core/log/Logger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "core/log/HeadlessLogUI.h"
#include "core/log/LogSizeLimit.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "tests/core/log/AuditTrailReading.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// 2023-03-07 14:05:09 UTC.
constexpr std::int64_t kFixedTime = 1678197909;
// The two bytes that open a UTF-16 file with the low byte first. The offsets in the trim tests
// count them, which is why the first line starts at byte 2.
const std::string kMark = "\xFF\xFE";

// Puts a zero high byte after each character, so "a" becomes 61 00. The tests write characters
// beyond ASCII as explicit byte pairs instead.
std::string Utf16(std::string_view ascii) {
    std::string bytes;
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

// A missing file reads as an empty string, so a comparison with an expected content fails instead
// of throwing. Callers must not pass a folder.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is closed on return, so the bytes are in the file before a logger opens it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A UTF-16 log of 100-byte lines ("line 000000" padded with dots, then U+000A) of
// exactly size bytes (even), as the logger leaves it: line k starts at byte 2 + 100 k, and
// the last line, shortened to fit, ends with its line feed too.
std::string MakeLogOfLines(std::size_t size) {
    std::string bytes = kMark;
    // Writes whole lines until the size is reached or passed; the resize below cuts the surplus.
    // For 459600 bytes the last line, number 4595, starts at byte 459502 and keeps 98 of its 100
    // bytes.
    for (int k = 0; bytes.size() < size; ++k) {
        // Adding 1000000 and dropping the first digit pads with zeros: 500 gives "1000500" and
        // then "000500". Equal widths keep each line at 50 units.
        std::string text = "line " + std::to_string(1000000 + k).substr(1);
        text.resize(49, '.');
        bytes += Utf16(text + "\n");
    }
    bytes.resize(size);
    // Overwrites the last unit with a line feed. This needs an even size, or the two bytes would
    // straddle two units.
    bytes[size - 2] = '\n';
    bytes[size - 1] = '\0';
    return bytes;
}

// The files of a folder other than the audit trail's archive and seal beside the log.
long FilesBesideTheTrail(const fs::path& folder) {
    // The log itself is counted, so a result of 1 means that nothing but the log and its trail is
    // there. The extensions are compared with their case.
    long count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension != ".AUD" && extension != ".SEAL") ++count;
    }
    return count;
}

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The optional keeps an unset TZ apart from an empty one, so TearDown can either restore
        // the value or remove the variable.
        if (const char* tz = std::getenv("TZ")) m_savedTz = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ. Without it local times could still follow
        // the old zone and the expected "02:05:09 PM" would not hold.
        tzset();
        m_logger.SetTimeSource([] { return kFixedTime; });
    }
    void TearDown() override {
        if (m_savedTz) setenv("TZ", m_savedTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    bool Attach(const fs::path& log, std::uint32_t limit = kDefaultLogLimit) {
        // Each call builds a new FakeLogUI around the same record, so a test that attaches more
        // than once finds everything in one place and clears the record itself where it wants only
        // the newest entries.
        return m_logger.AttachUI(std::make_unique<FakeLogUI>(log, limit, m_record));
    }

    TempFolder m_folder;
    fs::path m_log = m_folder / "vestra.LOG";
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    CLogger m_logger;
    std::optional<std::string> m_savedTz;
};

TEST_F(LoggerTest, NewLogHoldsTheMarkThenDatedLines) {
    ASSERT_TRUE(Attach(m_log));
    EXPECT_EQ(ReadBytes(m_log), kMark);

    m_logger.WriteLine(CStr(L"abc"));
    m_logger.WriteLine(CStr(L"d\u00e9f"));

    // The explicit length 2 is needed because the second byte is zero; without it the string would
    // end after E9. The file holds U+00E9 as one unit, while the record below has it in UTF-8.
    EXPECT_EQ(ReadBytes(m_log), kMark + Utf16("03/07/23 02:05:09 PM  abc\n") +
                                    Utf16("03/07/23 02:05:09 PM  d") + std::string("\xE9\0", 2) +
                                    Utf16("f\n"));
    EXPECT_EQ(m_record->lines, (std::vector<std::string>{"03/07/23 02:05:09 PM  abc",
                                                         "03/07/23 02:05:09 PM  d\u00e9f"}));
}

TEST_F(LoggerTest, EmptyTextWritesNoLineAnywhere) {
    ASSERT_TRUE(Attach(m_log));
    m_logger.WriteLine(CStr());
    EXPECT_EQ(ReadBytes(m_log), kMark);
    EXPECT_TRUE(m_record->lines.empty());
}

TEST_F(LoggerTest, ExistingLogIsAppendedToAndReattachingKeepsIt) {
    ASSERT_TRUE(Attach(m_log));
    m_logger.WriteLine(CStr(L"one"));
    // The same logger attaches to the same file again. The expected bytes show one mark only, with
    // the second line right behind the first.
    ASSERT_TRUE(Attach(m_log));
    m_logger.WriteLine(CStr(L"two"));
    EXPECT_EQ(ReadBytes(m_log),
              kMark + Utf16("03/07/23 02:05:09 PM  one\n") + Utf16("03/07/23 02:05:09 PM  two\n"));
}

TEST_F(LoggerTest, LegacyEightBitLogIsConvertedBeforeTheFirstNewLine) {
    // Without the mark the file counts as eight-bit text. Every byte becomes a unit of the same
    // value, E9 turning into E9 00, so these 8 bytes make 16 behind the new mark.
    WriteBytes(m_log, std::string("old \xE9t\xFF\n", 8));
    ASSERT_TRUE(Attach(m_log));
    m_logger.WriteLine(CStr(L"new"));
    EXPECT_EQ(ReadBytes(m_log), kMark + Utf16("old ") + std::string("\xE9\0", 2) + Utf16("t") +
                                    std::string("\xFF\0", 2) + Utf16("\n") +
                                    Utf16("03/07/23 02:05:09 PM  new\n"));
    EXPECT_EQ(FilesBesideTheTrail(m_folder.Path()), 1) << "no copy file left";
}

TEST_F(LoggerTest, EmptyExistingFileGetsTheMark) {
    WriteBytes(m_log, "");
    ASSERT_TRUE(Attach(m_log));
    EXPECT_EQ(ReadBytes(m_log), kMark);
}

// A log whose last line a broken-off write left cut (a byte appended to it by hand does
// the same): it is ended at the start, its bytes kept where they are (an odd byte made
// a unit of its own by a zero byte), told once by a warning naming the file that the log
// keeps too, and every later line is written whole. The line is chained, so the trail
// still checks as the logger wrote it.
TEST_F(LoggerTest, ACutLastLineIsEndedAndToldOnceAndLaterLinesAreWhole) {
    // The rows follow two steps: an odd byte gets a zero byte, then a line feed is added unless
    // the text now ends with one. "tw" in UTF-16 plus the byte "o" becomes "two" and gets a feed.
    // "two" plus a lone 0A needs no second step, as the zero byte already completes the feed.
    const std::string one = Utf16("03/07/23 02:05:09 PM  one\n");
    const struct {
        const char* name;
        std::string before;  // after the sealed line "one"
        std::string ended;   // the same bytes ended, before the line telling of them
    } cases[] = {
        {"one byte after a whole line", "x", std::string("x\0", 2) + Utf16("\n")},
        {"a byte above U+007F", "\xE9", std::string("\xE9\0", 2) + Utf16("\n")},
        {"half a line feed", Utf16("two") + "\n", Utf16("two\n")},
        {"a line without its feed", Utf16("tw"), Utf16("tw\n")},
        {"a line and one byte more", Utf16("tw") + "o", Utf16("two\n")},
        {"a whole log", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the log and the seal of the one before, so the earlier logger
        // begins a new file with a single line.
        for (const fs::path& file : {m_log, NAuditTrail::SealPath(m_log)}) fs::remove(file);
        {
            // Lives only in this block, so it is gone before the test touches the file behind its
            // back.
            CLogger earlier;
            earlier.SetTimeSource([] { return kFixedTime; });
            ASSERT_TRUE(earlier.AttachUI(std::make_unique<FakeLogUI>(m_log, kDefaultLogLimit, m_record)));
            earlier.WriteLine(CStr(L"one"));
        }
        ASSERT_EQ(ReadBytes(m_log), kMark + one);
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next attach reads the file.
        std::ofstream(m_log, std::ios::binary | std::ios::app) << c.before;
        m_record->shown.clear();

        ASSERT_TRUE(Attach(m_log));
        const std::string toldText = "The last line of " + m_log.string() +
                                     " was cut off, as a crash or a power loss leaves it. Its bytes are kept as they "
                                     "were, and the file goes on from a new line.";
        // Empty for the whole log, where nothing is ended and so nothing may be told. In the other
        // cases the warning is the first line after the ended bytes.
        const std::string told = c.ended.empty() ? "" : Utf16("03/07/23 02:05:09 PM  " + toldText + "\n");
        EXPECT_EQ(ReadBytes(m_log), kMark + one + c.ended + told);
        if (c.ended.empty()) {
            EXPECT_TRUE(m_record->shown.empty());
        } else {
            ASSERT_EQ(m_record->shown.size(), 1u);
            EXPECT_EQ(m_record->shown[0].text, toldText);
            EXPECT_EQ(m_record->shown[0].kind, 3) << "a warning";
        }
        m_logger.WriteLine(CStr(L"abc"));
        const std::string abc = Utf16("03/07/23 02:05:09 PM  abc\n");
        EXPECT_EQ(ReadBytes(m_log), kMark + one + c.ended + told + abc);

        // Told once: the next start finds a whole log.
        m_record->shown.clear();
        // A second start on the repaired file. It must neither warn again nor add a byte, which
        // would make the log grow at every start.
        ASSERT_TRUE(Attach(m_log));
        EXPECT_TRUE(m_record->shown.empty());
        EXPECT_EQ(ReadBytes(m_log), kMark + one + c.ended + told + abc);
        // The ended bytes and the line telling of them must both be part of the chain by now, or
        // the check would not come out as verified.
        EXPECT_EQ(audit_trail_test::Check(m_log).state, NAuditTrail::EState::kVerified);
    }
}

TEST_F(LoggerTest, LogIsTrimmedOnOpeningOnlyFromLimitPlusSlack) {
    // One byte below the limit plus the slack (an odd limit, as a log of whole lines is
    // even).
    const std::string below = MakeLogOfLines(459600);
    WriteBytes(m_log, below);
    // The slack is 50000 bytes. With a limit of 409601 trimming begins at 459601, one more than
    // this log has.
    ASSERT_TRUE(Attach(m_log, kDefaultLogLimit + 1));
    EXPECT_EQ(ReadBytes(m_log), below);

    // S - L = 50000 is the last unit of line 499, its line feed: the kept text begins
    // with line 500 at byte 50002.
    const std::string at = MakeLogOfLines(459600);
    WriteBytes(m_log, at);
    ASSERT_TRUE(Attach(m_log));
    const std::string trimmed = ReadBytes(m_log);
    // The old mark goes with the cut text, so a new one has to be put in front of the kept lines.
    EXPECT_EQ(trimmed, kMark + at.substr(50002));
    EXPECT_EQ(trimmed.substr(2, 22), Utf16("line 000500"));
    // Here 459600 - 50002 + 2 gives 409600 bytes. The bound adds 2 because the mark comes on top
    // of the kept text.
    EXPECT_LE(trimmed.size(), kDefaultLogLimit + 2);
    EXPECT_EQ(FilesBesideTheTrail(m_folder.Path()), 1) << "no copy file left";
}

TEST_F(LoggerTest, TrimAtAnOddOffsetStillCutsAtALineStart) {
    // S - L = 50001 (an odd limit) falls inside a unit; the cut is read from 50002 (the
    // start of line 500), so the kept text begins with line 501.
    const std::string log = MakeLogOfLines(459602);
    WriteBytes(m_log, log);
    ASSERT_TRUE(Attach(m_log, kDefaultLogLimit + 1));
    EXPECT_EQ(ReadBytes(m_log), kMark + log.substr(50102));
}

// One line without its feed (cut off): ended at the start, it is the last line, so the
// cut takes it whole and the log keeps the mark and the line telling of it.
TEST_F(LoggerTest, TrimWithoutALineFeedAfterTheCutLeavesOnlyTheMark) {
    // 229799 units and the mark make exactly 459600 bytes, enough to be trimmed. The only line
    // feed is the one added at the very end, so no text remains behind it.
    WriteBytes(m_log, kMark + Utf16(std::string(229799, 'x')));
    ASSERT_TRUE(Attach(m_log));
    const std::string told = Utf16("03/07/23 02:05:09 PM  The last line of " + m_log.string() +
                                   " was cut off, as a crash or a power loss leaves it. Its bytes are kept as "
                                   "they were, and the file goes on from a new line.\n");
    EXPECT_EQ(ReadBytes(m_log), kMark + told);
    m_logger.WriteLine(CStr(L"abc"));
    EXPECT_EQ(ReadBytes(m_log), kMark + told + Utf16("03/07/23 02:05:09 PM  abc\n"));
}

TEST_F(LoggerTest, WritingPastTheLimitTrimsAndKeepsTheNewestLines) {
    constexpr std::uint32_t limit = 1000;
    ASSERT_TRUE(Attach(m_log, limit));
    // 35 units, so 70 bytes. A thousand such lines make 70000, well beyond the 51000 of limit and
    // slack, so the log is certain to be trimmed on the way.
    const std::size_t lineBytes = Utf16("03/07/23 02:05:09 PM  message 0000\n").size();
    for (int i = 0; i < 1000; ++i) {
        // Four digits with leading zeros give all lines the same length, which the bound here and
        // the remainder check below rely on.
        m_logger.WriteLine(CStr::FromUtf8("message " + std::to_string(10000 + i).substr(1)));
        // The file may pass the threshold by the line just written, but not by more: the trim
        // comes while writing and does not wait for the next start.
        ASSERT_LE(fs::file_size(m_log), limit + CLogger::kTrimSlack + lineBytes) << "line " << i;
    }
    const std::string log = ReadBytes(m_log);
    ASSERT_GE(log.size(), 2 + lineBytes);
    // The mark takes 2 bytes and the nine characters of the date with its space 18. Finding a date
    // there shows that the kept text starts at the beginning of a line.
    EXPECT_EQ(log.substr(0, 2 + 18), kMark + Utf16("03/07/23 "));
    EXPECT_EQ(log.substr(log.size() - lineBytes), Utf16("03/07/23 02:05:09 PM  message 0999\n"));
    EXPECT_EQ((log.size() - 2) % lineBytes, 0u) << "only whole lines";
    EXPECT_EQ(m_record->lines.size(), 1000u) << "every line reached the display side";
}

TEST_F(LoggerTest, TrimKeepsThePermissionsOfTheLog) {
    WriteBytes(m_log, MakeLogOfLines(459600));
    // Set apart from what a new file usually gets. Trimming puts a copy in the place of the log,
    // so the permissions survive only if they are carried over to it.
    fs::permissions(m_log, fs::perms(0640));
    ASSERT_TRUE(Attach(m_log));
    EXPECT_EQ(fs::status(m_log).permissions() & fs::perms::mask, fs::perms(0640));
}

// A log that cannot be opened: the attach fails and says so with a warning, and later
// messages still reach the display side. The attach runs as an ordinary user, whom a
// read-only file binds (root it would not).
struct UnopenableLog {
    const char* name;
    // The errno value that the warning must contain, as a number and in words. ENOENT also makes
    // the test aim at a path in a folder that does not exist.
    int error;
    // A plain function pointer, so the lambdas in the case list cannot capture anything and get
    // the log path as an argument.
    void (*prepare)(const fs::path& log);
};

class UnopenableLogTest : public LoggerTest, public ::testing::WithParamInterface<UnopenableLog> {};

TEST_P(UnopenableLogTest, AttachFailsWithAWarningAndLinesStillReachTheDisplay) {
    const UnopenableLog& param = GetParam();
    param.prepare(m_log);
    // Only a regular file has bytes to compare. With a folder at the path, or nothing, the string
    // stays empty and the last check of the test is skipped.
    const std::string before = fs::is_regular_file(m_log) ? ReadBytes(m_log) : std::string();
    // Queued, as there is no display side yet. It is there to show that a failed attach does not
    // replay or drop what is waiting.
    m_logger.Show(CStr(L"queued"), 2, nullptr, 1);

    const fs::path log = param.error == ENOENT ? m_folder / "missing" / "vestra.LOG" : m_log;
    // Lets other users pass through the folder. Otherwise the ordinary user could be stopped at
    // the folder itself, and each case would report that error in place of its own.
    fs::permissions(m_folder.Path(), fs::perms(0755));
    bool attached = true;
    {
        // The change of user is limited to this block, so the checks that follow run as the user
        // who started the test.
        const OrdinaryUserScope user;
        ASSERT_TRUE(user.Entered());
        attached = Attach(log);
    }
    EXPECT_FALSE(attached);
    EXPECT_FALSE(m_logger.IsLogFileOpen());
    // Exactly one message: the warning itself. The queued text would appear here as a second one
    // if it had been replayed.
    ASSERT_EQ(m_record->shown.size(), 1u);
    EXPECT_EQ(m_record->shown[0].kind, 3);
    EXPECT_EQ(m_record->shown[0].style, 1);
    EXPECT_NE(m_record->shown[0].text.find(std::to_string(param.error)), std::string::npos)
        << m_record->shown[0].text;
    // Beside the number, the system's words for it.
    EXPECT_NE(m_record->shown[0].text.find(std::strerror(param.error)), std::string::npos)
        << m_record->shown[0].text;
    EXPECT_EQ(m_record->lines.size(), 1u) << "the warning is a log line too";
    EXPECT_EQ(m_logger.GetPendingCount(), 1u) << "the queue stays";

    // The display side stays in use although the attach returned false, so the text is both listed
    // and shown without a log file.
    m_logger.Show(CStr(L"later"), 2, nullptr, 0);
    ASSERT_EQ(m_record->lines.size(), 2u);
    EXPECT_EQ(m_record->lines[1], "03/07/23 02:05:09 PM  later");
    EXPECT_EQ(m_record->shown.back().text, "later");
    if (fs::is_regular_file(m_log)) {
        EXPECT_EQ(ReadBytes(m_log), before) << "the file is left as it was";
    }
}

// The name of each case becomes part of the test name, so it may hold only letters and digits. The
// two read-only cases differ in the mark: one file is UTF-16 already, the other would first have
// to be converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnopenableLogTest,
    ::testing::Values(
        UnopenableLog{"MissingFolder", ENOENT, [](const fs::path&) {}},
        UnopenableLog{"FolderInItsPlace", EISDIR, [](const fs::path& log) { fs::create_directory(log); }},
        UnopenableLog{"ReadOnlyFile", EACCES,
                      [](const fs::path& log) {
                          WriteBytes(log, kMark + Utf16("kept\n"));
                          // Comes after the write, since the permission taken away here is the one
                          // the write needs.
                          fs::permissions(log, fs::perms(0444));
                      }},
        UnopenableLog{"ReadOnlyLegacyFile", EACCES,
                      [](const fs::path& log) {
                          WriteBytes(log, "legacy\n");
                          fs::permissions(log, fs::perms(0444));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// A read-only folder binds an ordinary user (root it would not): the log, theirs, stays
// writable, but no copy can be made beside it.
TEST_F(LoggerTest, ReadOnlyFolderLeavesAnOversizedLogUntrimmedButOpen) {
    const std::string log = MakeLogOfLines(459600);
    WriteBytes(m_log, log);
    // The file must belong to the ordinary user, or opening it for writing would fail and the test
    // would not reach the trim.
    OrdinaryUserScope::HandOver(m_log);
    // Without write permission on the folder no new file can be made in it, while files already
    // there can still be opened.
    fs::permissions(m_folder.Path(), fs::perms(0555));
    bool attached = false;
    {
        const OrdinaryUserScope user;
        ASSERT_TRUE(user.Entered());
        attached = Attach(m_log);
        m_logger.WriteLine(CStr(L"abc"));
    }
    // Given back before the checks, so that the temporary folder can be emptied again at the end.
    fs::permissions(m_folder.Path(), fs::perms(0755));
    EXPECT_TRUE(attached);
    // The log has just reached the size for trimming, yet a trim that cannot be done costs
    // nothing: all old lines stay and the new one is added.
    EXPECT_EQ(ReadBytes(m_log), log + Utf16("03/07/23 02:05:09 PM  abc\n"));
}

TEST_F(LoggerTest, LegacyLogThatCannotBeConvertedIsLeftAsItWas) {
    WriteBytes(m_log, "legacy\n");
    OrdinaryUserScope::HandOver(m_log);
    fs::permissions(m_folder.Path(), fs::perms(0555));
    bool attached = true;
    {
        const OrdinaryUserScope user;
        ASSERT_TRUE(user.Entered());
        attached = Attach(m_log);
        m_logger.WriteLine(CStr(L"abc"));
    }
    fs::permissions(m_folder.Path(), fs::perms(0755));
    // Stricter than for a log that cannot be trimmed. New UTF-16 lines behind eight-bit text would
    // leave a file with two encodings, so the attach fails and "abc" is not written.
    EXPECT_FALSE(attached);
    EXPECT_EQ(ReadBytes(m_log), "legacy\n");
    ASSERT_FALSE(m_record->shown.empty());
    EXPECT_NE(m_record->shown[0].text.find(std::to_string(EACCES)), std::string::npos) << m_record->shown[0].text;
}

TEST_F(LoggerTest, TrimOfALinkedLogReplacesItsTargetAndKeepsTheLink) {
    TempFolder elsewhere;
    const fs::path target = elsewhere / "real.LOG";
    const std::string log = MakeLogOfLines(459600);
    WriteBytes(target, log);
    fs::create_symlink(target, m_log);
    ASSERT_TRUE(Attach(m_log));
    EXPECT_TRUE(fs::is_symlink(m_log));
    // The copy has to take the place of the file the link points to. Put in the place of the link,
    // it would leave the target untrimmed and turn the link into a file.
    EXPECT_EQ(ReadBytes(target), kMark + log.substr(50002));
    // Counts every entry, unlike FilesBesideTheTrail, so a file of the audit trail next to the
    // target would be noticed as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1) << "no copy file left";
}

TEST_F(LoggerTest, MessagesBeforeTheDisplaySideAreQueuedAndReplayedWithoutQuestions) {
    struct Case {
        int kind;
        int defaultAnswer;
        int replayedKind;
    };
    // Kinds 4, 5 and 6 are the questions: they get 1, 2 and 2 at once and are replayed as kind 0,
    // so nobody is asked twice. Kind 7 is none of the known kinds; it answers 0 and is replayed as
    // plain kind 0.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 1, 0}, {5, 2, 0}, {6, 2, 0}, {7, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_logger.Show(CStr::FromUtf8("kind " + std::to_string(c.kind)), c.kind, nullptr, 0),
                  c.defaultAnswer)
            << c.kind;
    }
    EXPECT_EQ(m_logger.GetPendingCount(), std::size(cases));
    // Queueing alone creates no file, since the path is known only from the display side.
    EXPECT_FALSE(fs::exists(m_log));

    m_record->answer = 1;
    ASSERT_TRUE(Attach(m_log));
    EXPECT_EQ(m_logger.GetPendingCount(), 0u);
    ASSERT_EQ(m_record->shown.size(), std::size(cases));
    std::string expectedFile = kMark;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string text = "kind " + std::to_string(cases[i].kind);
        EXPECT_EQ(m_record->shown[i].text, text);
        EXPECT_EQ(m_record->shown[i].kind, cases[i].replayedKind) << text;
        // The messages were given with style 0, but a replay always uses 1.
        EXPECT_EQ(m_record->shown[i].style, 1) << text;
        // Replayed texts are written in the order they came in, each as a dated line of its own.
        expectedFile += Utf16("03/07/23 02:05:09 PM  " + text + "\n");
    }
    EXPECT_EQ(ReadBytes(m_log), expectedFile);
}

TEST_F(LoggerTest, ShowGoesOverTheGivenWindowElseTheMainWindowElseTheDesktop) {
    int given = 0, main = 0, desktop = 0;
    CWnd* givenWnd = reinterpret_cast<CWnd*>(&given);
    CWnd* mainWnd = reinterpret_cast<CWnd*>(&main);
    CWnd* desktopWnd = reinterpret_cast<CWnd*>(&desktop);
    CWnd* savedMain = platform::GetMainWnd();
    CWnd* savedDesktop = platform::GetDesktopWindow();
    platform::SetMainWnd(mainWnd);
    platform::SetDesktopWindow(desktopWnd);
    ASSERT_TRUE(Attach(m_log));
    m_record->answer = 2;

    // A given window wins even though a main window is set. The result 2 is the record's answer,
    // passed through Show unchanged.
    EXPECT_EQ(m_logger.Show(CStr(L"a"), 5, givenWnd, 7), 2);
    EXPECT_EQ(m_logger.Show(CStr(L"b"), 5, nullptr, 7), 2);
    platform::SetMainWnd(nullptr);
    EXPECT_EQ(m_logger.Show(CStr(L"c"), 5, nullptr, 7), 2);
    // LoggerTest, unlike LogMessageTest, does not restore the windows in TearDown. It is done
    // here, before an ASSERT below can end the test and leave pointers to dead local variables in
    // the platform layer.
    platform::SetMainWnd(savedMain);
    platform::SetDesktopWindow(savedDesktop);

    ASSERT_EQ(m_record->shown.size(), 3u);
    EXPECT_EQ(m_record->shown[0].window, givenWnd);
    EXPECT_EQ(m_record->shown[1].window, mainWnd);
    EXPECT_EQ(m_record->shown[2].window, desktopWnd);
    EXPECT_EQ(m_record->shown[0].style, 7);
    EXPECT_EQ(m_record->lines.size(), 3u);
}

TEST_F(LoggerTest, WithoutADisplaySideTheSpecIsEmptyAndTheLogWindowIsLeftAlone) {
    EXPECT_TRUE(m_logger.GetLogFileSpec().IsEmpty());
    EXPECT_EQ(m_logger.OpenLogFile(), 0);
    EXPECT_FALSE(m_logger.IsLogFileOpen());
    // Has no effect and is not remembered: after the attach the record holds only the later call
    // with false.
    m_logger.ShowLogWindow(true);
    ASSERT_TRUE(Attach(m_log));
    m_logger.ShowLogWindow(false);
    EXPECT_EQ(m_record->logWindow, std::vector<bool>{false});
    EXPECT_EQ(m_logger.GetLogFileSpec().GetFullPath().ToUtf8(), m_log.string());
}

TEST_F(LoggerTest, CloseAndReopenSetAndClearTheFailState) {
    ASSERT_TRUE(Attach(m_log));
    EXPECT_TRUE(m_logger.CloseLogFile());
    EXPECT_FALSE(m_logger.CloseLogFile()) << "closing a closed file fails";
    EXPECT_TRUE(m_logger.HasFailed());
    m_logger.WriteLine(CStr(L"lost"));  // the stream is closed: no effect on the file
    EXPECT_EQ(ReadBytes(m_log), kMark);

    // A failed reopening keeps the fail state; only the successful one below clears it.
    EXPECT_FALSE(m_logger.ReopenLogFile(m_folder / "missing" / "x.LOG", CLogger::OpenMode::AtEnd));
    EXPECT_TRUE(m_logger.HasFailed());
    EXPECT_TRUE(m_logger.ReopenLogFile(m_log, CLogger::OpenMode::AtEnd));
    EXPECT_FALSE(m_logger.HasFailed());
    m_logger.WriteLine(CStr(L"back"));
    // The line "lost" was not held back for later, so "back" follows directly after the mark.
    EXPECT_EQ(ReadBytes(m_log), kMark + Utf16("03/07/23 02:05:09 PM  back\n"));
}

TEST_F(LoggerTest, AttachWithoutAFactoryUsesTheHeadlessSideBesideTheProgram) {
    // The headless side writes next to the running test program, outside any temporary folder. An
    // old log there is removed first, or its lines would be in the bytes compared below.
    const fs::path log = platform::ModulePath().replace_extension("LOG");
    fs::remove(log);
    const bool attached = m_logger.AttachUI();
    m_logger.WriteLine(CStr(L"abc"));
    // Bytes and path are taken before the file is closed and removed, and checked only afterwards,
    // so a failed check leaves no log behind.
    const std::string bytes = ReadBytes(log);
    const std::string spec = m_logger.GetLogFileSpec().GetFullPath().ToUtf8();
    m_logger.CloseLogFile();
    fs::remove(log);

    EXPECT_TRUE(attached);
    EXPECT_EQ(spec, log.string());
    EXPECT_EQ(bytes, kMark + Utf16("03/07/23 02:05:09 PM  abc\n"));
    // The log file is closed and gone by now; the answer comes from the display side alone.
    EXPECT_EQ(m_logger.Show(CStr(L"ask"), 4, nullptr, 1), 0) << "the headless side answers 0";
}

TEST(LogSizeLimitTest, LogSizeBelow401KilobytesIsTakenAs400) {
    TempFolder folder;
    const fs::path ini = folder / "vestra.INI";
    struct Case {
        const char* contents;
        std::uint32_t limit;
    };
    // The setting counts in units of 1024 bytes, with 400 as the least: 401 gives 410624, while 1
    // and -5 give 409600. The section must be [public], but the case of the key does not matter.
    // The largest value, 2147483647 times 1024, does not fit 32 bits; its low 32 bits are the
    // 4294966272 expected here.
    const Case cases[] = {
        {"", 409600},
        {"[public]\nLogSize=0\n", 409600},
        {"[public]\nLogSize=1\n", 409600},
        {"[public]\nLogSize=-5\n", 409600},
        {"[public]\nLogSize=400\n", 409600},
        {"[public]\nLogSize=401\n", 410624},
        {"[private]\nLogSize=800\n", 409600},
        {"[public]\nlogsize=1000\n", 1024000},
        {"[public]\nLogSize=2147483647\n", 4294966272u},
    };
    for (const Case& c : cases) {
        WriteBytes(ini, c.contents);
        EXPECT_EQ(ReadLogSizeLimit(CFileSpec(CStr::FromUtf8(ini.string()))), c.limit) << c.contents;
    }
    // A missing settings file is no error and gives the same limit as an empty one.
    EXPECT_EQ(ReadLogSizeLimit(CFileSpec(CStr::FromUtf8((folder / "none.INI").string()))), 409600u);
}

TEST(HeadlessLogUITest, KeepsTheHundredNewestLinesAndAnswersZero) {
    TempFolder folder;
    WriteBytes(folder / "v.INI", "[public]\nLogSize=500\n");
    CHeadlessLogUI display(CFileSpec(CStr::FromUtf8((folder / "v.LOG").string())),
                           CFileSpec(CStr::FromUtf8((folder / "v.INI").string())));
    // 500 times 1024, which shows that the limit is read from the second path given to the
    // constructor.
    EXPECT_EQ(display.GetLogSizeLimit(), 512000u);
    for (int i = 0; i < 150; ++i) display.AddLine(CStr::FromUtf8(std::to_string(i)));
    ASSERT_EQ(display.GetLines().size(), 100u);
    EXPECT_EQ(display.GetLines().front().ToUtf8(), "50");
    EXPECT_EQ(display.GetLines().back().ToUtf8(), "149");
    // Kinds 4 to 6 are questions, so a program without a display gets yes for each of them, unlike
    // the declining answers given before any display side is attached.
    for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(display.ShowMessage(CStr(L"q"), kind, nullptr, 1), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
