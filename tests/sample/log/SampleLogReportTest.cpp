// The log as a report table on the page: title by the restricted-account option, the
// three columns and their widths, at most the newest 2,000 entries.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "sample/log/SampleLog.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/sample/log/SampleLogBytes.h"
#include "tests/sample/log/SampleLogTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace sample_log_test;
using namespace table_read_back;

namespace {

// The title of the table depends on this option, which SetOption and ClearOption switch outside
// the fixture's own members, so it outlives a single test.
constexpr int kRestrictedAccountOption = 8;

class SampleLogReportTest : public ::testing::Test {
protected:
    // Cleared before and after each test: an option left set would turn the title from text 3313
    // into 3711 in whatever test runs next.
    SampleLogReportTest() { ClearOption(kRestrictedAccountOption); }
    ~SampleLogReportTest() override { ClearOption(kRestrictedAccountOption); }

    // Numbers the entries from 1, so a text tells the entry's place in the log. The seconds wrap
    // at 60 to stay valid: entry 59 gets second 59 and entry 60 gets second 0. The times therefore
    // don't rise with the entries, and the order the tests expect is the order of adding.
    void Fill(int count)
    {
        for (int i = 1; i <= count; ++i)
            log.AddEntry(Stamp(i % 60), CStr::FromUtf8("Entry " + std::to_string(i)));
    }
    // The table the log writes on the page.
    CReportTableData& Table()
    {
        // Each call writes another table on the page, while the checks below expect exactly one,
        // so a test calls this once and keeps the reference.
        CReportDataItemBase* made = log.AddReportTable(report.Place());
        EXPECT_EQ(report.last, made);
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        // EXPECT lets the function run on, and at(0) then throws if there is no table, which fails
        // the test instead of reading past the end.
        EXPECT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables.at(0)->GetColumnCount(), 3u);
        return *tables.at(0);
    }

    CSampleLog log{static_cast<Hub*>(nullptr)};
    SReportPage report;
};

}  // namespace

// A stored log whose third entry's text length is damaged (ff ff ff 7f) prints its two
// readable entries and, after them, the entry saying that the rest could not be read,
// with the time of the entry before it.
TEST_F(SampleLogReportTest, ALogThatBrokeOffPrintsItsReadableEntriesAndSaysTheRestCouldNotBeRead)
{
    CLogBytes bytes;
    bytes.U8(3).U16(0).U32(3);
    bytes.Stamp(1, 26, 9, 14, 2, 126, 6, 72, 0).Text(u"Comment: weighed");
    bytes.Stamp(2, 26, 9, 14, 2, 126, 6, 72, 0).Text(u"Comment: degassed");
    // The text claims 0x7FFFFFFF characters, but a single one, x, follows before the stream ends.
    bytes.Stamp(3, 26, 9, 14, 2, 126, 6, 72, 0).U8(0xE0).U16(1).U32(0x7FFFFFFF).U16(u'x');
    std::istringstream in(bytes.Str(), std::ios::binary);
    // A log that breaks off still counts as read: the result is non-zero and the entries before
    // the damage stay.
    ASSERT_NE(log.Read(in), 0);
    CReportTableData& table = Table();
    const std::vector<std::string> texts = Cells(*table.GetColumn(2));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Comment: weighed");
    EXPECT_EQ(texts[1], "Comment: degassed");
    EXPECT_EQ(texts[2], "The entries stored after this point could not be read; the Sample Log as it was stored is "
                        "kept in the file.");
    const std::vector<std::string> times = Cells(*table.GetColumn(1));
    // The damaged entry was stored with second 3, but the closing row must show second 2, taken
    // from the last entry that could be read.
    CTimeStamp second = Stamp(2);
    EXPECT_EQ(times[2], second.GetTimeText().ToUtf8());
}

TEST_F(SampleLogReportTest, ListsOnlyTheNewest2000EntriesOldestFirst)
{
    Fill(2500);
    // 2500 entries less the 2000 listed leaves out the first 500, so the table starts at Entry
    // 501.
    const std::vector<std::string> texts = Cells(*Table().GetColumn(2));
    ASSERT_EQ(texts.size(), 2000u);
    EXPECT_EQ(texts.front(), "Entry 501");
    EXPECT_EQ(texts.back(), "Entry 2500");
    EXPECT_EQ(log.GetCount(), 2500u);  // the log itself keeps every entry
}

TEST_F(SampleLogReportTest, ListsEveryEntryUpTo2000)
{
    // Exactly at the limit nothing may be dropped; a cut made one entry too early would lose Entry
    // 1.
    Fill(2000);
    const std::vector<std::string> texts = Cells(*Table().GetColumn(2));
    ASSERT_EQ(texts.size(), 2000u);
    EXPECT_EQ(texts.front(), "Entry 1");
}

TEST_F(SampleLogReportTest, RowHoldsDateTimeAndText)
{
    CTimeStamp time = Stamp();
    log.AddEntry(time, CStr(u"Weighed"));
    const std::vector<std::vector<std::string>> columns = Columns(Table());
    EXPECT_EQ(columns, (std::vector<std::vector<std::string>>{
                           {time.GetDateText().ToUtf8()}, {time.GetTimeText().ToUtf8()}, {"Weighed"}}));
    // Without this, a date that came out empty on both sides would pass the comparison above.
    EXPECT_FALSE(columns[0][0].empty());
}

TEST_F(SampleLogReportTest, EmptyLogGivesOneRowOfEmptyCells)
{
    EXPECT_EQ(Columns(Table()), (std::vector<std::vector<std::string>>{{""}, {""}, {""}}));
}

TEST_F(SampleLogReportTest, TitlesAndColumnLayout)
{
    const CReportTableData& table = Table();
    EXPECT_EQ(table.GetTitle(), CStr(3313u));
    // Guards the comparison above, which would also hold if text 3313 were missing and both sides
    // were empty.
    EXPECT_FALSE(table.GetTitle().IsEmpty());
    EXPECT_EQ(ColumnTitles(table),
              (std::vector<std::string>{CStr(2036u).ToUtf8(), CStr(2037u).ToUtf8(), CStr(2038u).ToUtf8()}));
    EXPECT_EQ(table.GetColumn(0)->columnWidth, 100);
    EXPECT_EQ(table.GetColumn(1)->columnWidth, 100);
    EXPECT_EQ(table.GetColumn(2)->columnWidth, 500);
    // The table spans its columns exactly: 775 - 75 = 700 = 100 + 100 + 500.
    EXPECT_EQ(table.GetRect().left, 75);
    EXPECT_EQ(table.GetRect().right, 775);
}

TEST_F(SampleLogReportTest, TitleFollowsTheRestrictedAccountOption)
{
    SetOption(kRestrictedAccountOption);
    EXPECT_EQ(Table().GetTitle(), CStr(3711u));
    // The two titles must differ, or the check above would pass even with the option ignored.
    EXPECT_NE(CStr(3711u), CStr(3313u));
}

TEST_F(SampleLogReportTest, TextVariantBuildsTheSameTableAndGivesItsTitle)
{
    log.AddEntry(Stamp(), CStr(u"Weighed"));
    EXPECT_EQ(log.AddReportTableText(report.Place()), CStr(3313u));
    // This variant returns the title and not the item it made, so the table has to be fetched from
    // the page.
    const std::vector<CReportTableData*> tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(report.last, tables[0]);
    EXPECT_EQ(Cells(*tables[0]->GetColumn(2)), (std::vector<std::string>{"Weighed"}));
}

}  // namespace VESTRA_TEST_FILE
