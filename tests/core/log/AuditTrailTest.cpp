#include "core/log/AuditTrail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/log/LogLinePrefix.h"
#include "core/log/Logger.h"
#include "tests/core/log/AuditTrailReading.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace NAuditTrail;
using audit_trail_test::Check;
using audit_trail_test::TrailLines;

namespace {

// 2023-03-07 14:05:09 UTC.
constexpr std::int64_t kFixedTime = 1678197909;

std::u16string U16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

class AuditTrailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_logger = std::make_unique<CLogger>();
        m_logger->SetTimeSource([this] { return m_now; });
    }
    void TearDown() override { m_logger.reset(); }
    bool Attach(std::uint32_t limit = kDefaultLogLimit)
    {
        return m_logger->AttachUI(std::make_unique<FakeLogUI>(m_log, limit, m_record));
    }
    // Writes numbered lines from first on, one day apart every dayEvery lines, each
    // padded to width characters.
    void WriteNumbered(int first, int count, int dayEvery = 0, std::size_t width = 0)
    {
        for (int i = first; i < first + count; ++i) {
            if (dayEvery > 0 && i > 0 && i % dayEvery == 0)
                m_now += 86400;
            m_logger->WriteLine(CStr::FromUtf8(Numbered(i, width)));
        }
    }
    static std::string Numbered(int i, std::size_t width)
    {
        std::string text = "line " + std::to_string(1000000 + i).substr(1);
        if (text.size() < width)
            text.resize(width, '.');
        return text;
    }

    UtcTimeZone m_utc;
    TempFolder m_folder;
    fs::path m_log = m_folder / "vestra.LOG";
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::unique_ptr<CLogger> m_logger;
    std::int64_t m_now = kFixedTime;
};

}  // namespace

TEST(LogLinePrefixTest, ThePrefixCountsOnlyAtTheStartOfALine)
{
    struct Case {
        std::u16string line;
        bool match;
        std::u16string date, time, rest;
    };
    const Case cases[] = {
        {u"03/14/23 09:05:00 AM  Pump started", true, u"03/14/23", u"09:05:00 AM", u" Pump started"},
        {u"3/1/23 9:05:00 PM x", true, u"3/1/23", u"9:05:00 PM", u"x"},
        {u"03/14/23 09:05:00 AM ", true, u"03/14/23", u"09:05:00 AM", u""},
        {u"03/14/23 09:05:00 AM", false, {}, {}, {}},
        {u"comment pasted: 01/02/23 08:00:00 AM  Fake entry", false, {}, {}, {}},
        {u" 03/14/23 09:05:00 AM  x", false, {}, {}, {}},
        {u"03/14/23 09:05:00 XM  x", false, {}, {}, {}},
        {u"03-14-23 09:05:00 AM  x", false, {}, {}, {}},
        {u"", false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto prefix = MatchLogLinePrefix(c.line);
        ASSERT_EQ(prefix.has_value(), c.match) << CStr(c.line).ToUtf8();
        if (!prefix)
            continue;
        EXPECT_EQ(prefix->date, c.date);
        EXPECT_EQ(prefix->time, c.time);
        EXPECT_EQ(prefix->rest, c.rest);
    }
}

TEST(LogLinePrefixTest, ImpossibleDatesAndTimesDoNotParse)
{
    struct Case {
        std::u16string date, time;
        bool valid;
        int year, month, day, hour;
    };
    const Case cases[] = {
        {u"03/14/23", u"09:05:00 AM", true, 123, 2, 14, 9},
        {u"03/14/23", u"12:05:00 AM", true, 123, 2, 14, 0},
        {u"03/14/23", u"12:05:00 PM", true, 123, 2, 14, 12},
        {u"03/14/23", u"01:05:00 PM", true, 123, 2, 14, 13},
        {u"12/31/99", u"11:59:59 PM", true, 99, 11, 31, 23},
        {u"02/29/24", u"01:00:00 AM", true, 124, 1, 29, 1},
        {u"02/29/23", u"01:00:00 AM", false, 0, 0, 0, 0},
        {u"13/45/23", u"09:05:00 AM", false, 0, 0, 0, 0},
        {u"00/10/23", u"09:05:00 AM", false, 0, 0, 0, 0},
        {u"03/14/2023", u"09:05:00 AM", false, 0, 0, 0, 0},
        {u"03/14/23", u"13:05:00 AM", false, 0, 0, 0, 0},
        {u"03/14/23", u"00:05:00 AM", false, 0, 0, 0, 0},
        {u"03/14/23", u"09:65:00 AM", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto tm = ParseLogLineTime(c.date, c.time);
        ASSERT_EQ(tm.has_value(), c.valid) << CStr(c.date).ToUtf8() << ' ' << CStr(c.time).ToUtf8();
        if (!tm)
            continue;
        EXPECT_EQ(tm->tm_year, c.year);
        EXPECT_EQ(tm->tm_mon, c.month);
        EXPECT_EQ(tm->tm_mday, c.day);
        EXPECT_EQ(tm->tm_hour, c.hour);
    }
}

TEST(AuditChainTest, EachLineExtendsTheDigestOverItsUtf16BytesAndLineFeed)
{
    // Worked out with an independent SHA-256 from 32 zero bytes.
    const Digest d1 = ExtendChain(Digest{}, u"03/07/23 02:05:09 PM  abc");
    EXPECT_EQ(HexText(d1), "82f7de57d0d3f89e886721919e12256ee516d228243a85b1d9e46ad473545e86");
    const Digest d2 = ExtendChain(d1, u"03/07/23 02:05:09 PM  d\u00e9f");
    EXPECT_EQ(HexText(d2), "a1cdf5130b4a092c921a798baaeab2ab609ddcb85fb47d681af69056ff67a960");
}

TEST(AuditChainTest, SealFileTextIsReadBackAndAnythingElseIsRefused)
{
    SSeal seal;
    seal.base = 2;
    seal.lines = 7;
    seal.digest[0] = 0xAB;
    seal.archivedLines = 3;
    seal.archivedDigest[31] = 0x01;
    const std::string text = SealText(seal);
    EXPECT_EQ(text, "vestra audit seal 1\n2 7 ab" + std::string(62, '0') + " 3 " + std::string(62, '0') + "01\n");
    const auto back = ParseSeal(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->base, 2u);
    EXPECT_EQ(back->lines, 7u);
    EXPECT_EQ(back->digest, seal.digest);
    EXPECT_EQ(back->archivedLines, 3u);
    EXPECT_EQ(back->archivedDigest, seal.archivedDigest);
    for (const std::string& bad : {std::string(), text.substr(0, text.size() - 1), text.substr(0, 30),
                                   "vestra audit seal 1\n8 7 " + text.substr(24), "vestra audit seal 2\n" + text.substr(20)})
        EXPECT_FALSE(ParseSeal(bad)) << bad;
}

TEST(AuditChainTest, Utf16TextFollowsItsByteOrderMark)
{
    EXPECT_EQ(DecodeUtf16(std::string("\xFF\xFE" "a\0b\0", 6)), u"ab");
    EXPECT_EQ(DecodeUtf16(std::string("\xFE\xFF\0a\0b", 6)), u"ab");
    EXPECT_EQ(DecodeUtf16(std::string("\0a\0b\0", 5)), u"ab");
    EXPECT_EQ(DecodeUtf16(std::string()), u"");
}

TEST_F(AuditTrailTest, CutLinesGoToTheArchiveThroughThreeCutsAndNoneIsLost)
{
    ASSERT_TRUE(Attach());
    // 446 bytes a line (222 characters and the feed): the log is cut before lines
    // 1,031, 1,144 and 1,257 (at 459,600 bytes, down to at most 409,600).
    constexpr int kLines = 1300;
    constexpr std::size_t kWidth = 200;
    WriteNumbered(0, kLines, 0, kWidth);
    const std::string archive = ReadFileBytes(ArchivePath(m_log));
    ASSERT_GE(archive.size(), 2u);
    EXPECT_EQ(archive.substr(0, 2), "\xFF\xFE");
    int seals = 0;
    const std::u16string archiveText = ReadUtf16File(ArchivePath(m_log));
    for (auto line : SplitLines(archiveText))
        seals += IsSealLine(line) ? 1 : 0;
    EXPECT_EQ(seals, 3) << "one seal line a cut";
    EXPECT_LT(fs::file_size(m_log), kDefaultLogLimit + CLogger::kTrimSlack);

    const auto lines = TrailLines(m_log);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    for (int i = 0; i < kLines; ++i)
        ASSERT_EQ(lines[i], U16("03/07/23 02:05:09 PM  " + Numbered(i, kWidth))) << i;
    EXPECT_EQ(fs::status(ArchivePath(m_log)).permissions() & fs::perms::all, fs::perms(0444))
        << "read-only between appends";
    EXPECT_EQ(Check(m_log).state, EState::kVerified);
}

TEST_F(AuditTrailTest, WhenTheArchiveCannotBeWrittenTheLogIsNotCut)
{
    fs::create_directory(ArchivePath(m_log));
    ASSERT_TRUE(Attach());
    constexpr int kLines = 1200;
    WriteNumbered(0, kLines, 0, 200);
    EXPECT_GT(fs::file_size(m_log), kDefaultLogLimit + CLogger::kTrimSlack);
    const std::u16string logText = ReadUtf16File(m_log);
    const auto lines = SplitLines(logText);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(lines.front(), U16("03/07/23 02:05:09 PM  " + Numbered(0, 200)));
    EXPECT_EQ(lines.back(), U16("03/07/23 02:05:09 PM  " + Numbered(1199, 200)));
}

TEST_F(AuditTrailTest, AnUntouchedTrailIsVerifiedWithTheDateOfItsLastLine)
{
    ASSERT_TRUE(Attach(1000));
    WriteNumbered(0, 300, 100, 200);
    const SCheck check = Check(m_log);
    EXPECT_EQ(check.state, EState::kVerified);
    EXPECT_EQ(check.date, u"03/09/23 02:05:09 PM");
    EXPECT_TRUE(check.uncheckedBefore.empty());
}

TEST_F(AuditTrailTest, OneCharacterChangedInAnArchivedLineNamesThatBlock)
{
    // Small limit: a cut about every 115 lines; the day changes every 100 lines.
    ASSERT_TRUE(Attach(1000));
    WriteNumbered(0, 300, 100, 200);
    // Change "line 000150" (archived in the second block, on the second day) to "line 000151".
    const fs::path archive = ArchivePath(m_log);
    std::u16string text = ReadUtf16File(archive);
    const std::size_t at = text.find(u"line 000150");
    ASSERT_NE(at, std::u16string::npos);
    text[at + 10] = u'1';
    // The first line of the block that holds it.
    const std::size_t sealBefore = text.rfind(u"\x1B" u"seal", at);
    const std::size_t blockStart = text.find(u'\n', sealBefore) + 1;
    const std::u16string blockDate = text.substr(blockStart, 20);
    const std::string bytes = "\xFF\xFE" + ToUtf16LE(text);
    fs::permissions(archive, fs::perms(0644));
    WriteFileBytes(archive, bytes);

    const SCheck check = Check(m_log);
    EXPECT_EQ(check.state, EState::kChanged);
    EXPECT_EQ(check.date, blockDate);
    EXPECT_EQ(blockDate, u"03/08/23 02:05:09 PM");
}

TEST_F(AuditTrailTest, ALineDeletedFromTheLogNamesTheLogsFirstLine)
{
    ASSERT_TRUE(Attach());
    m_logger->WriteLine(CStr(u"first"));
    m_now += 3600;
    m_logger->WriteLine(CStr(u"second"));
    m_logger->WriteLine(CStr(u"third"));
    const std::u16string text = ReadUtf16File(m_log);
    const std::size_t second = text.find(u"03/07/23 03:05:09 PM  second\n");
    ASSERT_NE(second, std::u16string::npos);
    std::u16string changed = text.substr(0, second) + text.substr(second + 29);
    const std::string bytes = "\xFF\xFE" + ToUtf16LE(changed);
    WriteFileBytes(m_log, bytes);
    const SCheck check = Check(m_log);
    EXPECT_EQ(check.state, EState::kChanged);
    EXPECT_EQ(check.date, u"03/07/23 02:05:09 PM");
}

TEST_F(AuditTrailTest, ARestartedLoggerContinuesTheChainFromTheSealFile)
{
    ASSERT_TRUE(Attach(1000));
    WriteNumbered(0, 100, 0, 200);
    m_logger = std::make_unique<CLogger>();
    m_logger->SetTimeSource([this] { return m_now; });
    ASSERT_TRUE(Attach(1000));
    WriteNumbered(100, 100, 0, 200);
    EXPECT_EQ(TrailLines(m_log).size(), 200u);
    EXPECT_EQ(Check(m_log).state, EState::kVerified);
    const auto seal = ReadSeal(m_log);
    ASSERT_TRUE(seal);
    EXPECT_EQ(seal->base, 0u);
    EXPECT_EQ(seal->lines, 200u);
    EXPECT_GT(seal->archivedLines, 0u) << "the restart happened across a cut";
}

TEST_F(AuditTrailTest, LinesFromBeforeTheChainAreNotVerified)
{
    std::string old = "\xFF\xFE";
    for (char c : std::string("03/01/23 08:00:00 AM  old one\n03/02/23 08:00:00 AM  old two\n")) {
        old.push_back(c);
        old.push_back('\0');
    }
    WriteFileBytes(m_log, old);
    ASSERT_TRUE(Attach());
    const SCheck before = Check(m_log);
    EXPECT_EQ(before.state, EState::kNoSeal) << "nothing chained yet";
    m_logger->WriteLine(CStr(u"new"));
    const SCheck check = Check(m_log);
    EXPECT_EQ(check.state, EState::kVerified);
    EXPECT_EQ(check.uncheckedBefore, u"03/07/23 02:05:09 PM");
    // The old lines are outside the chain: changing them changes nothing.
    std::string edited = ReadFileBytes(m_log);
    edited[2 + 2 * 22] = 'O';
    WriteFileBytes(m_log, edited);
    EXPECT_EQ(Check(m_log).state, EState::kVerified);
}

TEST_F(AuditTrailTest, WithoutASealFileNothingIsVerified)
{
    EXPECT_EQ(CheckTrail(u"", u"03/01/23 08:00:00 AM  x\n", std::nullopt).state, EState::kNoSeal);
    // Seal lines in the archive but no seal file: the seal file went.
    const std::u16string archive = u"03/01/23 08:00:00 AM  x\n" + SealLine(1, ExtendChain({}, u"03/01/23 08:00:00 AM  x")) + u"\n";
    const SCheck check = CheckTrail(archive, u"03/02/23 08:00:00 AM  y\n", std::nullopt);
    EXPECT_EQ(check.state, EState::kChanged);
    EXPECT_EQ(check.date, u"03/02/23 08:00:00 AM");
}

}  // namespace VESTRA_TEST_FILE
