/*
 * Checks CFileIterator, which reads an event-log file, keeps the records that a filter selects and
 * steps through them in the chosen order. The tests of the static Matches need no file; the others
 * write records into a temporary folder and open an iterator on it. WriteRecords gives record i
 * the text i and the time kNow + i, so a text tells which record was kept. The damage tests cut
 * bytes off the end of the file and compare the reported offset with the start of the cut record.
 */
#include "logs/eventlog/FileIterator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/io/FileReadBuffer.h"
#include "logs/eventlog/InstLogConfig.h"
#include "logs/eventlog/LogRecords.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

namespace {

// Changes only the category list and the order; the time bounds and the rest stay as
// DefaultEventFilter sets them.
NInstLog::SEventFilter FilterOf(std::vector<int> categories, bool newestFirst = true)
{
    NInstLog::SEventFilter filter = NInstLog::DefaultEventFilter();
    filter.categories = std::move(categories);
    filter.newestFirst = newestFirst;
    return filter;
}

class FileIteratorTest : public ::testing::Test {
protected:
    // Writes records numbered from 0, one second apart, oldest first; the text is the number.
    void WriteRecords(int count, int category = 0)
    {
        // Collected in memory and written in one go; WriteAll truncates, so a second call replaces
        // the earlier records.
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += NInstLog::LogRecordBytes(category, StampAt(kNow + i), CStr::FromUtf8(std::to_string(i)));
        WriteAll(LogPath(), bytes);
    }
    // The name carries the default serial of FakeUnit.
    std::filesystem::path LogPath() const { return m_folder / "SN4850.log"; }
    CFileSpec LogSpec() const { return CFileSpec(CStr::FromUtf8(LogPath().string())); }

    // Returns the texts in the order the iterator gives them. A limit of 0 means no limit.
    std::vector<std::string> Texts(int limit, const NInstLog::SEventFilter& filter) const
    {
        CFileIterator it(m_config, LogSpec(), limit, filter);
        std::vector<std::string> texts;
        for (; !it.AtEnd(); it.Next())
            texts.push_back(it.Current().text.ToUtf8());
        return texts;
    }

    // Must stay before m_config, whose initialiser uses the folder's path.
    TempFolder m_folder;
    // Held for the whole test, because an iterator over a configuration that has gone lists
    // nothing.
    std::shared_ptr<CInstLogConfig> m_config =
        std::make_shared<CInstLogConfig>(std::make_shared<FakeUnit>(m_folder.Path()));
};

}  // namespace

TEST(FileIteratorMatchesTest, SelectsByCategoryList)
{
    const CTimeStamp t = StampAt(kNow);
    struct Case {
        std::vector<int> list;
        int category;
        bool expected;
    };
    // A 7 in the list selects the categories other than 0, 1, 3 and 4, including numbers without a
    // descriptor such as 40. Those four match only when listed themselves, as 1 does in {1, 7}. An
    // empty list selects nothing.
    const Case cases[] = {
        {{}, 0, false},          {{0}, 0, true},     {{0, 3}, 3, true},  {{1}, 0, false},
        {{7}, 2, true},          {{7}, 5, true},     {{7}, 6, true},     {{7}, 40, true},
        {{7}, 0, false},         {{7}, 1, false},    {{7}, 3, false},    {{7}, 4, false},
        {{7}, 7, true},          {{1, 7}, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileIterator::Matches(c.category, t, FilterOf(c.list)), c.expected)
            << "category " << c.category << ", list size " << c.list.size();
}

TEST(FileIteratorMatchesTest, TimeBoundsAreInclusive)
{
    // The range is kNow - 10 to kNow + 10; one second outside it on either side fails.
    NInstLog::SEventFilter filter = FilterOf({0});
    filter.startTime = StampAt(kNow - 10);
    filter.endTime = StampAt(kNow + 10);
    EXPECT_FALSE(CFileIterator::Matches(0, StampAt(kNow - 11), filter));
    EXPECT_TRUE(CFileIterator::Matches(0, StampAt(kNow - 10), filter));
    EXPECT_TRUE(CFileIterator::Matches(0, StampAt(kNow + 10), filter));
    EXPECT_FALSE(CFileIterator::Matches(0, StampAt(kNow + 11), filter));
    // The stamp of time 0 leaves a bound unset.
    filter.startTime = NInstLog::TimeZeroStamp();
    // Only the start is unset here; the end is still kNow + 10, which time 1000 is well below.
    EXPECT_TRUE(CFileIterator::Matches(0, StampAt(1000), filter));
}

TEST(FileIteratorMatchesTest, RegularExpressionModeSearchesTheCategoryNumber)
{
    NInstLog::SEventFilter filter = FilterOf({0});
    filter.regexMode = true;
    // The expression is searched for, not matched as a whole, so "2" is also found in "12".
    filter.expression = std::regex("2");
    EXPECT_TRUE(CFileIterator::Matches(12, StampAt(kNow), filter));
    EXPECT_TRUE(CFileIterator::Matches(2, StampAt(kNow), filter));
    EXPECT_FALSE(CFileIterator::Matches(0, StampAt(kNow), filter));  // the list is not asked
    filter.categories.clear();
    EXPECT_FALSE(CFileIterator::Matches(2, StampAt(kNow), filter));  // an empty list still selects nothing
}

TEST_F(FileIteratorTest, ACountLimitKeepsTheNewestInEitherOrder)
{
    // The texts run from 0 to 4999. A limit of 1000 has to keep 4000 to 4999 in both orders;
    // stopping after the first 1000 read would give 0 to 999 for the oldest-first list.
    WriteRecords(5000);
    const auto newest = Texts(1000, FilterOf({0}, true));
    ASSERT_EQ(newest.size(), 1000u);
    EXPECT_EQ(newest.front(), "4999");
    EXPECT_EQ(newest.back(), "4000");
    const auto oldest = Texts(1000, FilterOf({0}, false));
    ASSERT_EQ(oldest.size(), 1000u);
    EXPECT_EQ(oldest.front(), "4000");
    EXPECT_EQ(oldest.back(), "4999");
    EXPECT_EQ(Texts(0, FilterOf({0})).size(), 5000u);
}

// The file is read through a small buffer and only the records shown are kept: a log of
// 200,000 records (about 12 MB) is listed newest first within a few megabytes.
TEST_F(FileIteratorTest, ALongLogCostsTheMemoryOfTheEventsShown)
{
    constexpr int kRecords = 200000;
    {
        // Written record by record, unlike in WriteRecords, so that the 12 MB never sit in this
        // process and raise its peak before the measurement. The block closes the stream before
        // the file is read.
        std::ofstream out(LogPath(), std::ios::binary);
        // Even numbers get category 0 and odd ones category 3, so the filter below selects 100,000
        // of the records.
        for (int i = 0; i < kRecords; ++i)
            NInstLog::WriteLogRecord(out, i % 2 == 0 ? 0 : 3, StampAt(kNow + i),
                                     CStr::FromUtf8("event " + std::to_string(i)));
    }
    // Begun after the writing, so that the growth covers the iterator alone.
    peak_resident::CPeakGrowth growth;
    if (!growth.Measurable())
        GTEST_SKIP() << growth.WhyNotMeasurable();
    CFileIterator it(m_config, LogSpec(), 1000, FilterOf({3}));
    // Taken right after the constructor, which has by then read the file and picked its events.
    const std::int64_t grown = growth.Bytes();
    ASSERT_EQ(it.GetCount(), 1000u);
    // 100,000 selected less 1000 kept leaves 99,000.
    EXPECT_EQ(it.GetLeftOutCount(), static_cast<std::size_t>(kRecords / 2 - 1000));
    EXPECT_FALSE(it.IsDamaged());
    EXPECT_EQ(it.Current().text.ToUtf8(), "event 199999");
    EXPECT_EQ(it.Current().time.GetTime64(), kNow + kRecords - 1);
    EXPECT_LT(grown, 4 * 1024 * 1024) << "the log's records must not be held";
    std::string last;
    for (; !it.AtEnd(); it.Next())
        last = it.Current().text.ToUtf8();
    // The kept texts are odd numbers going down from 199999, so the thousandth is 199999 - 2 * 999
    // = 198001.
    EXPECT_EQ(last, "event " + std::to_string(kRecords - 2 * 1000 + 1));
}

TEST_F(FileIteratorTest, AtTheEndCurrentIsTheEmptyEvent)
{
    WriteRecords(1);
    CFileIterator it(m_config, LogSpec(), 0, FilterOf({0}));
    ASSERT_FALSE(it.AtEnd());
    it.Next();
    ASSERT_TRUE(it.AtEnd());
    it.Next();  // stays at the end
    // Compares addresses: at the end, Current refers to the one shared empty event, so it may
    // still be called there.
    EXPECT_EQ(&it.Current(), &NInstLog::EmptyEvent());
    EXPECT_TRUE(it.Current().text.IsEmpty());
    EXPECT_EQ(it.Current().time.GetTime64(), 0);
}

TEST_F(FileIteratorTest, AMissingFileOrAGoneConfigurationListsNothing)
{
    // No file has been written yet. A missing log counts as empty, not as damaged or unreadable.
    CFileIterator missing(m_config, LogSpec(), 0, FilterOf({0}));
    EXPECT_TRUE(missing.AtEnd());
    EXPECT_FALSE(missing.IsDamaged());
    EXPECT_FALSE(missing.IsUnreadable());

    // With the file now in place, an empty list can only come from the missing configuration.
    WriteRecords(3);
    // Only a weak pointer is kept, so the configuration dies at the end of this statement.
    std::weak_ptr<NInstLog::CConfig> gone = std::make_shared<CInstLogConfig>(std::make_shared<FakeUnit>(m_folder.Path()));
    CFileIterator noConfig(gone, LogSpec(), 0, FilterOf({0}));
    EXPECT_TRUE(noConfig.AtEnd());
}

TEST_F(FileIteratorTest, ADamagedFileIsReadUpToItsLastWholeRecord)
{
    WriteRecords(3);
    const std::string whole = ReadAll(LogPath());
    // The length of the last record, built with the same one-character text. The time differs from
    // the one written, but a stamp takes the same number of bytes whatever its value.
    const std::size_t third = NInstLog::LogRecordBytes(0, StampAt(kNow), CStr(L"2")).size();
    // Cutting 5 bytes leaves the third record incomplete, so the damage is reported at its start,
    // which is where the second one ends.
    WriteAll(LogPath(), whole.substr(0, whole.size() - 5));
    CFileIterator it(m_config, LogSpec(), 0, FilterOf({0}, false));
    EXPECT_EQ(it.GetCount(), 2u);
    EXPECT_TRUE(it.IsDamaged());
    EXPECT_EQ(it.GetDamageOffset(), whole.size() - third);
}

TEST_F(FileIteratorTest, DamagePastTheFirstPieceReadIsFoundWhereItStarts)
{
    WriteRecords(10000);  // about 300 KB: several pieces of the reading buffer
    const std::string whole = ReadAll(LogPath());
    // Makes sure the damage lies several refills past the first piece, so an offset counted within
    // the buffer and not from the start of the file would be noticed.
    ASSERT_GT(whole.size(), 4 * CFileReadBuffer::kPieceBytes);
    const std::size_t last = NInstLog::LogRecordBytes(0, StampAt(kNow), CStr(L"9999")).size();
    WriteAll(LogPath(), whole.substr(0, whole.size() - 3));
    CFileIterator cut(m_config, LogSpec(), 1000, FilterOf({0}));
    EXPECT_TRUE(cut.IsDamaged());
    EXPECT_EQ(cut.GetDamageOffset(), whole.size() - last);
    // Newest first, and 9999 is the record that was cut.
    EXPECT_EQ(cut.Current().text.ToUtf8(), "9998");
}

TEST_F(FileIteratorTest, EventsCarryTheDescriptorOfTheirStoredCategory)
{
    // Category 3 is listed itself; category 9 comes in through the 7.
    std::string bytes = NInstLog::LogRecordBytes(3, StampAt(kNow), CStr(L"service"));
    bytes += NInstLog::LogRecordBytes(9, StampAt(kNow + 1), CStr(L"later kind"));
    WriteAll(LogPath(), bytes);
    CFileIterator it(m_config, LogSpec(), 0, FilterOf({3, 7}, false));
    ASSERT_EQ(it.GetCount(), 2u);
    EXPECT_EQ(it.Current().desc->captionId, 2823);
    it.Next();
    // Category 9 has no descriptor of its own, so the event is still listed but carries the empty
    // one.
    EXPECT_EQ(it.Current().desc, NInstLog::EmptyEventDesc());
}

}  // namespace VESTRA_TEST_FILE
