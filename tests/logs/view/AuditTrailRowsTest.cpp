/*
 * Feeds audit trail texts to AddAuditTrailRows and compares the date, time and text cells that
 * come out. Read builds a fresh report model with a three-column table, has the rows added from a
 * given start time, and then reads the columns back from the model. The tests settle which lines
 * begin a row, which join the row before, and which are dropped for lying before the start. Times
 * are local, so the fixture holds the time zone at UTC.
 */
#include "logs/view/AuditTrailRows.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/logs/gui/ReportModelCells.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace {

// One vector per table column; the same index in all three belongs to the same row.
struct Rows {
    std::vector<std::string> date, time, text;
};

// Runs the reader over the text into a fresh three-column table and reads the cells back.
Rows Read(std::int64_t start, std::u16string_view text)
{
    // A new model on each call, so rows of an earlier reading cannot mix with these.
    CReportModel model;
    CReportTypeData* report = model.AddReportType(CStr(u"Audit"));
    CReportDataItemBase* last = nullptr;
    CReportColumnTable table(report, &last, CStr(), 3, 75, 775, model);
    for (std::uint16_t c = 0; c < 3; ++c)
        table.SetColumnTitle(c, CStr(u"c"));
    AddAuditTrailRows(start, text, table);
    Rows rows;
    // If the model holds no table item, the vectors stay empty and the caller sees no rows.
    if (auto* data = report_cells::LastItemOf<CReportTableData>(model, kItemTable)) {
        rows.date = report_cells::Column(*data, 0);
        rows.time = report_cells::Column(*data, 1);
        rows.text = report_cells::Column(*data, 2);
    }
    return rows;
}

class AuditTrailRowsTest : public ::testing::Test {
protected:
    // In force before the test body runs, so that mktime in Start and the fixed second count
    // 1678788000 are both in UTC.
    UtcTimeZone utc;
    // 03/14/23 00:00 local time.
    static std::int64_t Start()
    {
        // tm counts years from 1900 and months from 0, so 123 and 2 stand for March 2023. The -1
        // leaves it to mktime to decide whether summer time applies.
        std::tm tm{};
        tm.tm_year = 123;
        tm.tm_mon = 2;
        tm.tm_mday = 14;
        tm.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&tm));
    }
};

}  // namespace

// Only a date and time at the very start of a line begins a row. The two dates inside lines, after
// "Note:" and after "comment pasted:", stay plain text. Of the two blanks after the time one stays
// in the text cell, and line ends come back as CR LF.
TEST_F(AuditTrailRowsTest, MessagesFromTheStartBecomeRowsOfDateTimeAndText)
{
    const std::u16string log =
        u"03/13/23 11:59:59 PM  Yesterday\n"
        u"03/14/23 09:05:00 AM  Pump started\n"
        u"03/14/23 09:06:10 AM  Three lines:\n"
        u"second line\n"
        u"third line\n"
        u"03/14/23 09:07:00 AM  Note: the sample from 03/01/23 10:00:00 AM was reused\n"
        u"comment pasted: 01/02/23 08:00:00 AM  Fake entry\n";
    const Rows rows = Read(Start(), log);
    EXPECT_EQ(rows.date, (std::vector<std::string>{"03/14/23", "03/14/23", "03/14/23"}));
    EXPECT_EQ(rows.time, (std::vector<std::string>{"09:05:00 AM", "09:06:10 AM", "09:07:00 AM"}));
    EXPECT_EQ(rows.text, (std::vector<std::string>{
                             " Pump started\r\n",
                             " Three lines:\r\nsecond line\r\nthird line\r\n",
                             " Note: the sample from 03/01/23 10:00:00 AM was reused\r\n"
                             "comment pasted: 01/02/23 08:00:00 AM  Fake entry\r\n",
                         }));
}

// Lines ahead of the first dated one have no time to compare with a start. From time 0 they form
// one row with empty date and time cells; from a later start they are dropped.
TEST_F(AuditTrailRowsTest, LeadingUndatedLinesAreListedOnlyFromTimeZero)
{
    const std::u16string log = u"header one\nheader two\n03/14/23 09:05:00 AM  Pump started\n";
    const Rows all = Read(0, log);
    EXPECT_EQ(all.date, (std::vector<std::string>{"", "03/14/23"}));
    EXPECT_EQ(all.time, (std::vector<std::string>{"", "09:05:00 AM"}));
    EXPECT_EQ(all.text, (std::vector<std::string>{"header one\r\nheader two\r\n", " Pump started\r\n"}));

    const Rows fromStart = Read(Start(), log);
    EXPECT_EQ(fromStart.text, (std::vector<std::string>{" Pump started\r\n"}));
}

// Month 13 and day 45 make no date, so that line vanishes without closing the row before it. The
// line "after it" therefore lands in the 09:05:00 row.
TEST_F(AuditTrailRowsTest, AnImpossibleDateIsLeftOutAndItsLinesJoinTheMessageBefore)
{
    const std::u16string log =
        u"03/14/23 09:05:00 AM  Pump started\n"
        u"13/45/23 09:06:00 AM  Impossible\n"
        u"after it\n";
    const Rows rows = Read(Start(), log);
    EXPECT_EQ(rows.date, (std::vector<std::string>{"03/14/23"}));
    EXPECT_EQ(rows.text, (std::vector<std::string>{" Pump started\r\nafter it\r\n"}));
}

// Undated lines share the fate of the message they follow, and so does the line that opens with
// the escape character. The row that remains is at 12:00:00 PM, which is noon and not midnight.
TEST_F(AuditTrailRowsTest, MessagesBeforeTheStartAreLeftOutWithTheirContinuationLines)
{
    const std::u16string log =
        u"03/13/23 08:00:00 AM  Old\n"
        u"old continued\n"
        u"\x1B" u"seal 2 0000\n"
        u"03/14/23 12:00:00 PM  Noon\n";
    const Rows rows = Read(Start(), log);
    EXPECT_EQ(rows.time, (std::vector<std::string>{"12:00:00 PM"}));
    EXPECT_EQ(rows.text, (std::vector<std::string>{" Noon\r\n"}));
}

TEST_F(AuditTrailRowsTest, AnEmptyTextGivesNoRows)
{
    const Rows rows = Read(0, u"");
    EXPECT_TRUE(rows.date.empty());
    EXPECT_TRUE(rows.text.empty());
}

}  // namespace VESTRA_TEST_FILE

namespace VESTRA_TEST_FILE {

// A start inside a day: that day's lines go by their times, the days around it whole.
// 03/14/23 10:00:00 AM UTC is 1678788000.
TEST_F(AuditTrailRowsTest, AStartInsideADayTakesThatDaysLinesByTheirTimes)
{
    // A line dated exactly at the start is kept. The 03/13 line at 10:00:01 AM is dropped although
    // its clock time is later than the start's, because its day is earlier. The 03/15 line at
    // 12:00:00 AM is kept although its clock time is earlier. Second 60 is accepted as a time.
    const Rows rows = Read(1678788000, u"03/13/23 11:59:60 PM  leap second of the day before\n"
                                       u"03/14/23 09:59:59 AM  a second before\n"
                                       u"its continuation\n"
                                       u"03/14/23 10:00:00 AM  at the start\n"
                                       u"03/14/23 11:59:60 PM  leap second\n"
                                       u"03/13/23 10:00:01 AM  a day back, out of order\n"
                                       u"03/15/23 12:00:00 AM  the next day\n");
    EXPECT_EQ(rows.time, (std::vector<std::string>{"10:00:00 AM", "11:59:60 PM", "12:00:00 AM"}));
    EXPECT_EQ(rows.text, (std::vector<std::string>{" at the start\r\n", " leap second\r\n", " the next day\r\n"}));
}

}  // namespace VESTRA_TEST_FILE
