/*
 * Checks the event log's record format in both directions. Exact bytes pin what the writer
 * produces, and hand-built streams show that the reader also accepts older tags. Whole-log parsing
 * is then run over cut, corrupt and empty input, where it must keep the records before the first
 * bad byte and report where they end. One sample record, category 3 with text "AB", serves as the
 * good data throughout.
 */
#include "logs/eventlog/LogRecords.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

namespace {

std::string RecordAB()
{
    // The count 6 is in bytes and includes the terminator: three UTF-16 units of two bytes each.
    // The category follows the text as a little-endian 16-bit number, then the time stamp.
    return Bytes({2, 0, 0xE0, 1, 0, 6, 0, 0, 0, 'A', 0, 'B', 0, 0, 0, 3, 0}) + kFixedStampBytes;
}

}  // namespace

TEST(LogRecordsTest, WritesTheRecordLayoutByteForByte)
{
    EXPECT_EQ(NInstLog::LogRecordBytes(3, FixedStamp(), CStr(L"AB")), RecordAB());
    // An empty text is stored with a byte count of 0 and no characters.
    EXPECT_EQ(NInstLog::LogRecordBytes(0x0102, FixedStamp(), CStr()),
              Bytes({2, 0, 0xE0, 1, 0, 0, 0, 0, 0, 2, 1}) + kFixedStampBytes);
}

TEST(LogRecordsTest, ReadsEveryStoredTag)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The length means something different in each form: the stored text counts 6 bytes with its
    // terminator, the legacy text counts 2 characters but still has a zero after them, and tag 1
    // has a 16-bit count and no terminator.
    const Case cases[] = {
        {"tag 2", RecordAB()},
        {"tag 0, stored text", Bytes({0, 0, 0xE0, 1, 0, 6, 0, 0, 0, 'A', 0, 'B', 0, 0, 0, 3, 0}) + kFixedStampBytes},
        {"tag 0, legacy text", Bytes({0, 0, 0x68, 0x57, 0x76, 0x05, 2, 0, 0, 0, 'A', 'B', 0, 3, 0}) + kFixedStampBytes},
        {"tag 1, ANSI text", Bytes({1, 0, 2, 0, 'A', 'B', 3, 0}) + kFixedStampBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        int category = -1;
        CTimeStamp time;
        CStr text;
        ASSERT_TRUE(NInstLog::ReadLogRecord(in, category, time, text));
        EXPECT_EQ(text.ToUtf8(), "AB");
        EXPECT_EQ(category, 3);
        EXPECT_TRUE(time == FixedStamp());
        EXPECT_FALSE(NInstLog::ReadLogRecord(in, category, time, text));  // clean end
    }
}

// The cuts start at 1 because a cut of 0 would leave just the first record, which is undamaged.
TEST(LogRecordsTest, ReadsUpToTheLastWholeRecord)
{
    const std::string one = RecordAB();
    const std::string two = NInstLog::LogRecordBytes(1, FixedStamp(), CStr(L"second"));
    // Every cut inside the second record leaves the first readable and marks the rest.
    for (std::size_t cut = 1; cut < two.size(); ++cut) {
        SCOPED_TRACE(cut);
        const NInstLog::SLogContents contents = NInstLog::ParseLog(one + two.substr(0, cut));
        ASSERT_EQ(contents.records.size(), 1u);
        EXPECT_EQ(contents.validLength, one.size());
        EXPECT_TRUE(contents.IsDamaged());
    }
    const NInstLog::SLogContents whole = NInstLog::ParseLog(one + two);
    ASSERT_EQ(whole.records.size(), 2u);
    EXPECT_FALSE(whole.IsDamaged());
    EXPECT_EQ(whole.records[1].text.ToUtf8(), "second");
    EXPECT_EQ(whole.records[1].category, 1);
}

TEST(LogRecordsTest, StopsAtAnUnknownTagOrAMalformedText)
{
    struct Case {
        const char* name;
        std::string bad;
    };
    // A good record follows each bad piece, so the lone byte 2 pairs with that record's first byte
    // and reads as tag 0x0202.
    const Case cases[] = {
        {"tag 3", Bytes({3, 0}) + RecordAB().substr(2)},
        {"tag 2 without the text marker", Bytes({2, 0, 0x41, 0, 0, 0, 0, 0, 0, 0}) + kFixedStampBytes},
        {"byte count beyond the file", Bytes({2, 0, 0xE0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'A', 0})},
        {"tag 1 longer than the file", Bytes({1, 0, 0xFF, 0xFF, 'A'})},
        {"a single byte", Bytes({2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NInstLog::SLogContents contents = NInstLog::ParseLog(RecordAB() + c.bad + RecordAB());
        // The good record after the bad bytes is not picked up: parsing does not resynchronize.
        EXPECT_EQ(contents.records.size(), 1u);
        EXPECT_EQ(contents.validLength, RecordAB().size());
        EXPECT_TRUE(contents.IsDamaged());
    }
}

TEST(LogRecordsTest, AnEmptyFileHasNoRecordsAndNoDamage)
{
    const NInstLog::SLogContents contents = NInstLog::ParseLog("");
    EXPECT_TRUE(contents.records.empty());
    EXPECT_FALSE(contents.IsDamaged());
}

}  // namespace VESTRA_TEST_FILE
