// The bytes a cut of the message log leaves in its archive, streamed through pieces of
// 64 KiB: lines longer than a piece, a surrogate pair across two pieces and a last line
// without a feed are archived and chained whole. A cut whose append fails leaves archive,
// log and seal as they were; and opening a large log holds none of it.
#include "core/log/ArchiveAppend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/log/AuditCut.h"
#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "tests/core/log/AuditTrailReading.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace NAuditTrail;

namespace {

// The fixtures below place their lines on the pieces' boundaries: the cut is read from
// the log's byte 2 (after the mark), so piece k holds the text's units 32,768 k to
// 32,768 (k + 1) - 1.
static_assert(kArchiveChunkBytes == 65536);

const std::string kMark = "\xFF\xFE";
const std::string kZeros(64, '0');

// UTF-16LE bytes of the text, byte by byte.
std::string Le(std::u16string_view text)
{
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::u16string Repeated(char16_t unit, std::size_t count) { return std::u16string(count, unit); }

std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// A seal that chains the lines from the first on, none archived: as the logger leaves a
// log it wrote itself.
std::string ChainedSeal(const std::vector<std::u16string>& lines)
{
    SSeal seal;
    for (const std::u16string& line : lines)
        seal.digest = ExtendChain(seal.digest, line);
    seal.lines = lines.size();
    return SealText(seal);
}

// Line A1 (40,000 units and the feed) is longer than a piece and crosses the first
// boundary; line A2 starts at unit 40,001 with 25,534 units of 'y', so its U+1F600 has
// the high surrogate at unit 65,535 and the low one at 65,536, on both sides of the
// second boundary.
const std::u16string kA1 = Repeated(u'x', 40000);
const std::u16string kA2 = Repeated(u'y', 25534) + u"\U0001F600z";
const std::u16string kA3 = u"short line";
const std::u16string kA4 = Repeated(u'k', 100);
// Line B2 has no feed, and the log ends with one odd byte: a write broken off.
const std::u16string kB1 = u"first line";
const std::u16string kB2 = Repeated(u'w', 40000);
// An older log with no seal file: its lines are from before the chain.
const std::u16string kC1 = Repeated(u'c', 30000);
const std::u16string kC3 = Repeated(u'd', 30000);

struct SCutCase {
    const char* name;
    std::string archiveBefore;  // empty: no archive
    std::string sealBefore;     // empty: no seal file
    std::string log;
    std::uint32_t limit;        // puts the cut where the case wants it
    std::string archiveAfter;
    std::string logAfter;   // before the line telling of a cut line, when told
    std::string sealAfter;  // not compared when told (the told line's date is today's)
    bool told = false;      // a cut line was ended and told
};

std::vector<SCutCase> CutCases()
{
    const std::string oldArchive = kMark + Le(u"old one\n\x1B" u"seal 1 ") + Le(Ascii(kZeros)) + Le(u"\n");
    // SHA-256 chains from 32 zero bytes, worked out with an independent SHA-256 over
    // each line's UTF-16LE bytes and feed.
    const std::string chainA3 = "5a9d55146bde9a568847ec95e38b0d4c38138e7709b2c031ddd94d942afc5523";
    const std::string chainA4 = "1b8b3c3df007185a72523d5bfe176764db195245f6e6de96bf5e235dc7829fab";
    const std::string chainB2q = "4d31a43218e526fdb86a539ac859a59b9cbaa31addf58921061bfe95f8d0f606";
    return {
        // The cut falls on A3's feed (the log's last 204 bytes are that feed and A4).
        {"lines across pieces", "", ChainedSeal({kA1, kA2, kA3, kA4}),
         kMark + Le(kA1 + u"\n" + kA2 + u"\n" + kA3 + u"\n" + kA4 + u"\n"), 204,
         kMark + Le(kA1 + u"\n" + kA2 + u"\n" + kA3 + u"\n") + Le(u"\x1B" u"seal 3 " + Ascii(chainA3) + u"\n"),
         kMark + Le(kA4 + u"\n"),
         "vestra audit seal 1\n0 4 " + chainA4 + " 3 " + chainA3 + "\n"},
        // The broken-off write (not sealed) is ended at the start, its odd byte kept as
        // U+0071 and chained, before the cut: then no feed follows the cut, and
        // everything goes.
        {"a last line without its feed", "", ChainedSeal({kB1}), kMark + Le(kB1 + u"\n" + kB2) + "q", 1000,
         kMark + Le(kB1 + u"\n" + kB2 + u"q\n") + Le(u"\x1B" u"seal 2 " + Ascii(chainB2q) + u"\n"), kMark, "",
         true},
        // One archived line and four in the log make the chain's base 5: the three cut
        // lines (one of them empty) extend nothing, and the archive keeps its mark.
        {"an older log appended to its archive", oldArchive, "",
         kMark + Le(kC1 + u"\n\n" + kC3 + u"\nkept\n"), 12,
         oldArchive + Le(kC1 + u"\n\n" + kC3 + u"\n") + Le(u"\x1B" u"seal 4 " + Ascii(kZeros) + u"\n"),
         kMark + Le(u"kept\n"),
         "vestra audit seal 1\n5 5 " + kZeros + " 4 " + kZeros + "\n"},
        // An archive ending in an odd byte: ended at the start (the byte kept as U+007A on
        // a line of its own, counted among the lines from before the chain), so the cut's
        // lines follow it whole.
        {"an archive with a cut last line", oldArchive + "z", "", kMark + Le(kC1 + u"\n\n" + kC3 + u"\nkept\n"), 12,
         oldArchive + "z" + std::string("\0", 1) + Le(u"\n") + Le(kC1 + u"\n\n" + kC3 + u"\n") +
             Le(u"\x1B" u"seal 5 " + Ascii(kZeros) + u"\n"),
         kMark + Le(u"kept\n"), "", true},
    };
}

class LogCutArchiveTest : public ::testing::Test {
protected:
    void Prepare(const SCutCase& c)
    {
        for (const fs::path& file : {ArchivePath(m_log), SealPath(m_log)}) {
            std::error_code ec;
            fs::remove(file, ec);
        }
        WriteFileBytes(m_log, c.log);
        if (!c.archiveBefore.empty())
            WriteFileBytes(ArchivePath(m_log), c.archiveBefore);
        if (!c.sealBefore.empty())
            WriteFileBytes(SealPath(m_log), c.sealBefore);
    }
    bool Start(std::uint32_t limit)
    {
        CLogger logger;
        return logger.AttachUI(std::make_unique<FakeLogUI>(m_log, limit, m_record));
    }

    TempFolder m_folder;
    fs::path m_log = m_folder / "vestra.LOG";
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
};

}  // namespace

TEST_F(LogCutArchiveTest, TheCutLeavesTheseBytesInArchiveLogAndSeal)
{
    for (const SCutCase& c : CutCases()) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        ASSERT_GE(static_cast<std::int64_t>(c.log.size()), c.limit + CLogger::kTrimSlack) << "the fixture must need a cut";
        ASSERT_TRUE(Start(c.limit));
        const std::string archive = ReadFileBytes(ArchivePath(m_log));
        ASSERT_EQ(archive.size(), c.archiveAfter.size());
        EXPECT_TRUE(archive == c.archiveAfter) << "the first difference at byte "
            << std::distance(archive.begin(), std::mismatch(archive.begin(), archive.end(), c.archiveAfter.begin()).first);
        const std::string log = ReadFileBytes(m_log);
        if (!c.told) {
            EXPECT_TRUE(log == c.logAfter);
            EXPECT_EQ(ReadFileBytes(SealPath(m_log)), c.sealAfter);
        } else {
            // One line more, telling of the cut line of the file ended.
            const std::u16string ended = Ascii((c.archiveBefore.empty() ? m_log : ArchivePath(m_log)).string());
            const std::string told = Le(u"The last line of " + ended +
                                        Ascii(" was cut off, as a crash or a power loss leaves it. Its bytes are "
                                              "kept as they were, and the file goes on from a new line.\n"));
            ASSERT_GT(log.size(), c.logAfter.size() + told.size());
            EXPECT_TRUE(log.starts_with(c.logAfter));
            EXPECT_TRUE(log.ends_with(told));
            EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(c.logAfter.size()), log.end(), '\n'), 1)
                << "that line alone";
        }
        EXPECT_EQ(fs::status(ArchivePath(m_log)).permissions() & fs::perms::all, fs::perms(0444));
        EXPECT_FALSE(fs::exists(CutMarkerPath(m_log)));
        if (!c.sealBefore.empty()) {
            EXPECT_EQ(audit_trail_test::Check(m_log).state, EState::kVerified);
        }
    }
}

// The file-size limit lets the seal and the cut's marker through but stops the archive
// within its second piece: what the append wrote is taken back and nothing was cut.
TEST_F(LogCutArchiveTest, AnAppendThatFailsLeavesArchiveLogAndSealAsTheyWere)
{
    const std::vector<std::u16string> lines = {kA1, kA2, kA3, kA4};
    const std::string log = kMark + Le(kA1 + u"\n" + kA2 + u"\n" + kA3 + u"\n" + kA4 + u"\n");
    const std::string oldArchive = kMark + Le(u"old one\n");
    SSeal earlier;
    earlier.base = earlier.lines = earlier.archivedLines = 1;
    SSeal chained = earlier;
    for (const std::u16string& line : lines)
        chained.digest = ExtendChain(chained.digest, line);
    chained.lines += lines.size();
    for (const std::string& archive : {std::string(), oldArchive}) {
        SCOPED_TRACE(archive.empty() ? "a new archive" : "an archive with a line");
        Prepare({"", archive, archive.empty() ? ChainedSeal(lines) : SealText(chained), log, 204, {}, {}, {}});
        const std::string sealBefore = ReadFileBytes(SealPath(m_log));
        const std::string result = RunInChildProcess(
            [&]() -> std::string {
                if (!Start(204))
                    return "the log did not open";
                if (ReadFileBytes(m_log) != log)
                    return "the log was cut";
                if (archive.empty() ? fs::exists(ArchivePath(m_log)) : ReadFileBytes(ArchivePath(m_log)) != archive)
                    return "the archive kept part of the cut";
                if (ReadFileBytes(SealPath(m_log)) != sealBefore)
                    return "the seal moved";
                if (fs::exists(CutMarkerPath(m_log)))
                    return "the marker stayed";
                if (std::distance(fs::directory_iterator(m_folder.Path()), {}) != (archive.empty() ? 2 : 3))
                    return "a file was left beside the log";
                return "";
            },
            false, 100000);
        EXPECT_EQ(result, "");
    }
}

// A 20 MB log of an older version (no seal file) far over its limit: its lines are
// counted for the chain's base and all but the newest 400 KB archived, through small
// buffers only.
TEST_F(LogCutArchiveTest, OpeningA20MegabyteLogTakesAFewMegabytes)
{
    constexpr int kLines = 100000;  // 99 characters and the feed: 200 bytes each
    {
        std::ofstream out(m_log, std::ios::binary);
        out << kMark;
        std::u16string line;
        for (int i = 0; i < kLines; ++i) {
            line = Repeated(u'.', 99);
            const std::string number = std::to_string(i);
            std::copy(number.begin(), number.end(), line.begin());
            out << Le(line + u"\n");
        }
    }
    peak_resident::CPeakGrowth growth;
    if (!growth.Measurable())
        GTEST_SKIP() << growth.WhyNotMeasurable();
    ASSERT_TRUE(Start(kDefaultLogLimit));
    const std::int64_t grown = growth.Bytes();

    // The cut at byte 20,000,002 - 409,600 is the start of line 97,952: the log keeps the
    // lines after it, 2,047 of them.
    EXPECT_EQ(fs::file_size(m_log), 2u + 2047u * 200u);
    const auto seal = ReadSeal(m_log);
    ASSERT_TRUE(seal);
    EXPECT_EQ(seal->base, static_cast<std::uint64_t>(kLines));
    EXPECT_EQ(seal->lines, static_cast<std::uint64_t>(kLines));
    EXPECT_EQ(seal->archivedLines, 97953u);
    // The mark, the lines and "\x1Bseal 97953 " with 64 zeros and the feed.
    EXPECT_EQ(fs::file_size(ArchivePath(m_log)), 2u + 97953u * 200u + 2u * (12 + 64 + 1));
    EXPECT_LT(grown, 4 * 1024 * 1024) << "neither the log nor the archive may be held";
}

}  // namespace VESTRA_TEST_FILE
