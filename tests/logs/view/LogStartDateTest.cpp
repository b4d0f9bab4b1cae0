/*
 * Checks how a typed start date turns into local midnight or an error, which message belongs to
 * which error, and how the start is kept in the unit's settings. Date texts are read as month, day
 * and year. A failed conversion is reported through the error field, so the time counts only when
 * the error is kNone.
 */
#include "logs/view/LogStartDate.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using NInstLog::EStartDateError;
using eventlog_test::LocalMidnight;

// 02/30/2024 is accepted and becomes 03/01/2024, while day 32, day 0, month 13 and text without
// digits are out of range. The year 1900 passes the range check but still has no usable time,
// unlike 1899, which fails the check itself.
TEST(LogStartDateTest, DateTextsGiveLocalMidnightOrTheirError)
{
    const struct {
        const char16_t* text;
        EStartDateError error;
        std::int64_t time;
    } cases[] = {
        {u"06/15/2026", EStartDateError::kNone, LocalMidnight(2026, 6, 15)},
        {u"02/30/2024", EStartDateError::kNone, LocalMidnight(2024, 3, 1)},
        {u"12/31/1899", EStartDateError::kOutOfRange, 0},
        {u"01/01/1900", EStartDateError::kNotConvertible, 0},
        {u"13/01/2024", EStartDateError::kOutOfRange, 0},
        {u"00/10/2024", EStartDateError::kOutOfRange, 0},
        {u"01/32/2024", EStartDateError::kOutOfRange, 0},
        {u"01/00/2024", EStartDateError::kOutOfRange, 0},
        {u"", EStartDateError::kOutOfRange, 0},
        {u"ab/cd/efgh", EStartDateError::kOutOfRange, 0},
    };
    for (const auto& c : cases) {
        const NInstLog::SStartDate date = NInstLog::StartDateFromText(CStr(c.text));
        EXPECT_EQ(date.error, c.error) << CStr(c.text).ToUtf8();
        // The zeros in the failing rows are only fillers, so the time is not compared for them.
        if (c.error == EStartDateError::kNone) {
            EXPECT_EQ(date.time, c.time) << CStr(c.text).ToUtf8();
        }
    }
}

TEST(LogStartDateTest, MarchFirstAfterTheThirtiethOfFebruary)
{
    const NInstLog::SStartDate date = NInstLog::StartDateFromParts(2, 30, 2024);
    ASSERT_EQ(date.error, EStartDateError::kNone);
    const std::time_t time = static_cast<std::time_t>(date.time);
    std::tm local{};
    localtime_r(&time, &local);
    // tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(local.tm_min, 0);
}

// 0 means there is nothing to show. The two real ids must also have a text in the string table, or
// the user would get an empty message.
TEST(LogStartDateTest, EachErrorHasItsMessage)
{
    EXPECT_EQ(NInstLog::StartDateErrorMessage(EStartDateError::kNone), 0u);
    EXPECT_EQ(NInstLog::StartDateErrorMessage(EStartDateError::kOutOfRange), 34101u);
    EXPECT_EQ(NInstLog::StartDateErrorMessage(EStartDateError::kNotConvertible), 34102u);
    EXPECT_FALSE(CStr(34101u).IsEmpty());
    EXPECT_FALSE(CStr(34102u).IsEmpty());
}

TEST(LogStartDateTest, TheSettingIsDecimalSecondsAndDefaultsToAMonthBack)
{
    TempFolder folder;
    eventlog_test::FakeUnit unit(folder.Path());
    // The current time is passed in, which makes the default predictable: 2678400 seconds are 31
    // days of 86400. Once a value is stored, it is returned unchanged and the current time no
    // longer matters.
    EXPECT_EQ(NInstLog::ReadLogStartDate(unit, 1781524800), 1781524800 - 2678400);
    NInstLog::WriteLogStartDate(unit, 1700000000);
    EXPECT_EQ(unit.settings["LogStartDate"], "1700000000");
    EXPECT_EQ(NInstLog::ReadLogStartDate(unit, 1781524800), 1700000000);
}

}  // namespace VESTRA_TEST_FILE
