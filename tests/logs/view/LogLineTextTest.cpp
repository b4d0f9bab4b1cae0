/*
 * Checks how a log event becomes a line of text: the category's name, the padded columns and the
 * optional category number.
 */
#include "logs/view/LogLineText.h"

#include <gtest/gtest.h>

#include "core/time/TimeStamp.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"

namespace VESTRA_TEST_FILE {

using eventlog_test::StampAt;

namespace {

CStr DateTime(std::int64_t seconds)
{
    CTimeStamp stamp = StampAt(seconds);
    return stamp.GetDateTimeText();
}

}  // namespace

// Categories 0 to 6 map to string 2239 plus the category, so 5 gives 2244. The higher ones tested
// share 2241, the name of category 2.
TEST(LogLineTextTest, CategoryNamesAreStrings2239OnAndMessagesAboveSix)
{
    const struct {
        int category;
        unsigned int id;
    } cases[] = {{0, 2239}, {2, 2241}, {5, 2244}, {6, 2245}, {7, 2241}, {12, 2241}, {119, 2241}};
    for (const auto& c : cases)
        EXPECT_EQ(NInstLog::CategoryName(c.category), CStr(c.id)) << c.category;
    EXPECT_EQ(NInstLog::CategoryName(0), CStr(u"Analysis"));
}

// The date is padded to 24 characters and the name to 14, with a tab after each. With numbers on,
// an 8-character field follows the name directly: blank for category 5, "12" and six blanks for
// category 12.
TEST(LogLineTextTest, LinesAreDateNameAndTextInTheirColumns)
{
    const CStr date = DateTime(eventlog_test::kNow);
    const CStr plain = NInstLog::FormatLogLine(1, CStr(u"zero done"), StampAt(eventlog_test::kNow), false);
    EXPECT_EQ(plain, NInstLog::PadRight(date, 24) + CStr(u"\tCalibration   \tzero done"));

    const CStr low = NInstLog::FormatLogLine(5, CStr(u"x"), StampAt(eventlog_test::kNow), true);
    EXPECT_EQ(low, NInstLog::PadRight(date, 24) + CStr(u"\tOther         ") + CStr(u"        ") + CStr(u"\tx"));
    const CStr high = NInstLog::FormatLogLine(12, CStr(u"y"), StampAt(eventlog_test::kNow), true);
    EXPECT_EQ(high, NInstLog::PadRight(date, 24) + CStr(u"\tMessage       12      \ty"));
}

TEST(LogLineTextTest, PaddingKeepsLongerTextsWhole)
{
    // The width is a minimum: shorter texts are filled with blanks and longer ones are never cut.
    EXPECT_EQ(NInstLog::PadRight(CStr(u"abc"), 5), CStr(u"abc  "));
    EXPECT_EQ(NInstLog::PadRight(CStr(u"abcdef"), 5), CStr(u"abcdef"));
}

}  // namespace VESTRA_TEST_FILE
