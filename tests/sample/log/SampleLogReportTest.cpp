// The log as a report table: title by the restricted-account option, the three
// columns, at most the newest 2,000 entries, and the writers of the report side.
#include <gtest/gtest.h>

#include <string>

#include "core/options/OptionFlags.h"
#include "sample/log/SampleLog.h"
#include "tests/sample/log/SampleLogTestSupport.h"

using namespace sample_log_test;

namespace {

constexpr int kRestrictedAccountOption = 8;

class SampleLogReportTest : public ::testing::Test {
protected:
    SampleLogReportTest() { ClearOption(kRestrictedAccountOption); }
    ~SampleLogReportTest() override
    {
        ClearOption(kRestrictedAccountOption);
        SampleLogReportHook() = {};
    }

    void Fill(int count)
    {
        for (int i = 1; i <= count; ++i)
            log.AddEntry(Stamp(i % 60), CStr::FromUtf8("Entry " + std::to_string(i)));
    }

    CSampleLog log{static_cast<Hub*>(nullptr)};
};

}  // namespace

TEST_F(SampleLogReportTest, ListsOnlyTheNewest2000EntriesOldestFirst)
{
    Fill(2500);
    const SSampleLogTable table = log.MakeReportTable();
    ASSERT_EQ(table.rows.size(), 2000u);
    EXPECT_EQ(table.rows.front()[2], CStr(u"Entry 501"));
    EXPECT_EQ(table.rows.back()[2], CStr(u"Entry 2500"));
    EXPECT_EQ(log.GetCount(), 2500u);  // the log itself keeps every entry
}

TEST_F(SampleLogReportTest, ListsEveryEntryUpTo2000)
{
    Fill(2000);
    const SSampleLogTable table = log.MakeReportTable();
    ASSERT_EQ(table.rows.size(), 2000u);
    EXPECT_EQ(table.rows.front()[2], CStr(u"Entry 1"));
}

TEST_F(SampleLogReportTest, RowHoldsDateTimeAndText)
{
    CTimeStamp time = Stamp();
    log.AddEntry(time, CStr(u"Weighed"));
    const SSampleLogTable table = log.MakeReportTable();
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0][0], time.GetDateText());
    EXPECT_EQ(table.rows[0][1], time.GetTimeText());
    EXPECT_EQ(table.rows[0][2], CStr(u"Weighed"));
    EXPECT_FALSE(table.rows[0][0].IsEmpty());
}

TEST_F(SampleLogReportTest, EmptyLogGivesOneRowOfEmptyCells)
{
    const SSampleLogTable table = log.MakeReportTable();
    ASSERT_EQ(table.rows.size(), 1u);
    for (const CStr& cell : table.rows[0])
        EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(SampleLogReportTest, TitleFollowsTheRestrictedAccountOption)
{
    SSampleLogTable table = log.MakeReportTable();
    EXPECT_EQ(table.title, CStr(3313u));
    EXPECT_FALSE(table.title.IsEmpty());
    EXPECT_EQ(table.columnTitles[0], CStr(2036u));
    EXPECT_EQ(table.columnTitles[1], CStr(2037u));
    EXPECT_EQ(table.columnTitles[2], CStr(2038u));
    EXPECT_EQ(table.columnWidths, (std::array<std::int32_t, 3>{100, 100, 500}));

    SetOption(kRestrictedAccountOption);
    table = log.MakeReportTable();
    EXPECT_EQ(table.title, CStr(3711u));
    EXPECT_NE(table.title, CStr(3313u));
}

TEST_F(SampleLogReportTest, TableGoesThroughTheReportSidesWriters)
{
    log.AddEntry(Stamp(), CStr(u"Weighed"));
    const SSampleLogReportPlace place{};
    EXPECT_EQ(log.AddReportTable(place), nullptr);  // nothing installed
    EXPECT_TRUE(log.GetReportTableText().IsEmpty());

    auto* const madeItem = reinterpret_cast<CReportDataItemBase*>(0x20);
    std::size_t rowsSeen = 0;
    SampleLogReportHook().addTable = [&](const SSampleLogReportPlace&, const SSampleLogTable& table) {
        rowsSeen = table.rows.size();
        return madeItem;
    };
    SampleLogReportHook().tableText = [](const SSampleLogTable& table) { return table.rows[0][2]; };
    EXPECT_EQ(log.AddReportTable(place), madeItem);
    EXPECT_EQ(rowsSeen, 1u);
    EXPECT_EQ(log.GetReportTableText(), CStr(u"Weighed"));
}
