/*
 * Checks which events of an instrument log go into a report and in what order. WriteRecords puts a
 * log file into a temporary folder, and Gather asks for the events between two times, with a limit
 * and a list of categories. The result is a set of parallel lists, newest event first, along with
 * the number of events left out by the limit.
 */
#include "logs/view/LogReportEvents.h"

#include <gtest/gtest.h>

#include "logs/eventlog/CreateInstLog.h"
#include "logs/eventlog/LogRecords.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

namespace {

// The log object is created with the fixture, before a test writes any records, so the tests rely
// on the file being read when events are gathered. The folder is declared ahead of the log because
// its path is needed to create it.
class LogReportEventsTest : public ::testing::Test {
protected:
    // count records one second apart from kNow, texts their numbers, categories cycling
    // through the list.
    void WriteRecords(int count, std::vector<int> categories = {0})
    {
        std::string bytes;
        // Text and time both follow from i, so a text found in a list tells which second its
        // record carries.
        for (int i = 0; i < count; ++i)
            bytes += NInstLog::LogRecordBytes(categories[static_cast<std::size_t>(i) % categories.size()],
                                              StampAt(kNow + i), CStr::FromUtf8(std::to_string(i)));
        WriteAll(m_folder / "SN4850.log", bytes);
    }
    NInstLog::SLogReportLists Gather(std::int64_t from, std::int64_t to, int limit, bool numbers = false,
                                     std::vector<int> categories = {0, 1, 2, 3, 4})
    {
        // Only the categories of the default filter are replaced. A record whose category is not
        // in the list passed in is not asked for.
        NInstLog::SEventFilter filter = NInstLog::DefaultEventFilter();
        filter.categories = std::move(categories);
        return NInstLog::GatherLogReportEvents(*m_log, filter, StampAt(from), StampAt(to), limit, numbers);
    }

    TempFolder m_folder;
    NInstLog::InstLogPtr m_log = NInstLog::CreateInstLog(std::make_shared<FakeUnit>(m_folder.Path()));
};

}  // namespace

TEST_F(LogReportEventsTest, StartAndEndBoundTheEventsInclusively)
{
    WriteRecords(10);
    // Both bounds belong to the range: seconds 3 to 6 are four events, listed from 6 down to 3.
    const NInstLog::SLogReportLists lists = Gather(kNow + 3, kNow + 6, NInstLog::kReportMaxEvents);
    ASSERT_EQ(lists.GetCount(), 4u);
    EXPECT_EQ(lists.texts.front(), CStr(u"6"));
    EXPECT_EQ(lists.texts.back(), CStr(u"3"));
    EXPECT_EQ(lists.leftOut, 0u);
    EXPECT_TRUE(lists.numbers.empty());
    CTimeStamp six = StampAt(kNow + 6);
    EXPECT_EQ(lists.dates.front(), six.GetDateText());
    EXPECT_EQ(lists.times.front(), six.GetTimeText());
    EXPECT_EQ(lists.names.front(), CStr(2239u));
}

// No record file is written here, so this covers a log that has nothing on disk.
TEST_F(LogReportEventsTest, ALogWithoutEventsGivesEmptyLists)
{
    const NInstLog::SLogReportLists lists = Gather(kNow, kNow + 100, NInstLog::kReportMaxEvents);
    EXPECT_EQ(lists.GetCount(), 0u);
    EXPECT_EQ(lists.leftOut, 0u);
}

// All 12000 records lie within the requested 20000 seconds, so the limit alone decides. At 10000
// the records 0 to 1999 are left out and the oldest listed is record 2000; at 8000 it is record
// 4000. The reported start remains the requested one.
TEST_F(LogReportEventsTest, TheLimitKeepsTheNewestAndCountsTheRest)
{
    WriteRecords(12000);
    const struct {
        int limit;
        std::size_t rows;
        std::size_t leftOut;
    } cases[] = {{NInstLog::kReportMaxEvents, 10000, 2000}, {NInstLog::kReportMaxEventsToFile, 8000, 4000}};
    for (const auto& c : cases) {
        const NInstLog::SLogReportLists lists = Gather(kNow, kNow + 20000, c.limit);
        EXPECT_EQ(lists.GetCount(), c.rows);
        EXPECT_EQ(lists.leftOut, c.leftOut);
        EXPECT_EQ(lists.texts.front(), CStr(u"11999"));
        // Record i is dated kNow + i: the oldest listed is the first after those left out.
        EXPECT_EQ(lists.oldestListed.GetTime64(), kNow + static_cast<std::int64_t>(c.leftOut));
        EXPECT_EQ(lists.start.GetTime64(), kNow);
    }
}

// When numbers are asked for, the list has one entry per event to stay in step with the other
// lists. Low categories get a single blank there instead of an empty string.
TEST_F(LogReportEventsTest, NumbersAreABlankBelowEight)
{
    WriteRecords(3, {1, 2, 3});
    const NInstLog::SLogReportLists lists = Gather(kNow, kNow + 10, NInstLog::kReportMaxEvents, true);
    ASSERT_EQ(lists.numbers.size(), 3u);
    for (const CStr& number : lists.numbers)
        EXPECT_EQ(number, CStr(u" "));
}

}  // namespace VESTRA_TEST_FILE
