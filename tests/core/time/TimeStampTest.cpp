/*
 * Checks a time stamp that holds nine calendar fields of local time and converts them to texts, to
 * a time value and to 18 stored bytes. The fields are kept exactly as set or read, and conversions
 * must not correct them. Results depend on the process's time zone, so the fixture sets UTC before
 * each test and restores the old zone afterwards. A cleared stamp has all fields zero and is also
 * what a time that cannot be converted gives.
 */
#include "core/time/TimeStamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace VESTRA_TEST_FILE {

namespace {

// Runs a test in a known time zone and puts the process's zone back afterwards.
class TimeStampTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied because setenv may invalidate the pointer from getenv. The optional
        // keeps an unset TZ apart from an empty one, so TearDown can restore either.
        if (const char* tz = std::getenv("TZ"))
            m_savedTz = tz;
        UseZone("UTC");
    }
    void TearDown() override
    {
        if (m_savedTz)
            setenv("TZ", m_savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ for certain only after tzset.
        tzset();
    }

    // Takes the full year and months from 1, and turns them into the years since 1900 and months
    // from 0 that std::tm uses.
    static CTimeStamp Stamp(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // A negative flag lets mktime find out whether daylight saving applies at that time.
        tm.tm_isdst = -1;
        std::mktime(&tm);  // fills weekday, yearday and the daylight flag
        CTimeStamp stamp;
        stamp.SetFromTm(tm);
        return stamp;
    }

    static std::string Bytes(const CTimeStamp& stamp)
    {
        std::ostringstream out(std::ios::binary);
        EXPECT_TRUE(stamp.Write(out));
        return out.str();
    }

private:
    std::optional<std::string> m_savedTz;
};

TEST_F(TimeStampTest, FixedTextsUseTheLogFormats)
{
    struct Case {
        int hour, minute, second;
        const char* expected;
    };
    // On the 12-hour clock, midnight and noon are both written as 12, and only AM or PM tells them
    // apart.
    const Case cases[] = {
        {14, 7, 9, "03/05/14 02:07:09 PM"},
        {0, 0, 0, "03/05/14 12:00:00 AM"},
        {12, 30, 59, "03/05/14 12:30:59 PM"},
        {23, 59, 59, "03/05/14 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        CTimeStamp stamp = Stamp(2014, 3, 5, c.hour, c.minute, c.second);
        EXPECT_EQ(stamp.GetDateTimeTextFixed().ToUtf8(), c.expected);
    }
}

TEST_F(TimeStampTest, ClearedStampKeepsItsLastFixedText)
{
    CTimeStamp stamp;
    stamp.Clear();
    EXPECT_TRUE(stamp.GetDateTimeTextFixed().IsEmpty());

    stamp = Stamp(2014, 3, 5, 14, 7, 9);
    // The result is dropped on purpose: the call makes the text that must still be there after
    // Clear.
    stamp.GetDateTimeTextFixed();
    stamp.Clear();
    EXPECT_EQ(stamp.GetDateTimeTextFixed().ToUtf8(), "03/05/14 02:07:09 PM");
}

TEST_F(TimeStampTest, LocaleTextsFollowTheProcessLocale)
{
    // The tests run in the C locale, whose short date is %m/%d/%y and time %H:%M:%S.
    CTimeStamp stamp = Stamp(2014, 3, 5, 14, 7, 9);
    EXPECT_EQ(stamp.GetDateText().ToUtf8(), "03/05/14");
    EXPECT_EQ(stamp.GetTimeText().ToUtf8(), "14:07:09");
    EXPECT_EQ(stamp.GetDateTimeText().ToUtf8(), "03/05/14 14:07:09");

    // A cleared stamp shows the time value 0.
    stamp.Clear();
    EXPECT_EQ(stamp.GetDateTimeText().ToUtf8(), "01/01/70 00:00:00");
}

TEST_F(TimeStampTest, ClearedStampIsEighteenZeroBytes)
{
    CTimeStamp stamp = Stamp(2014, 3, 5, 14, 7, 9);
    stamp.Clear();
    EXPECT_TRUE(stamp.IsClear());
    EXPECT_EQ(stamp.GetTime64(), 0);
    const std::string bytes = Bytes(stamp);
    EXPECT_EQ(bytes, std::string(18, '\0'));

    // Reading into a stamp with other fields shows that the zeros really replace them.
    CTimeStamp read = Stamp(2020, 1, 1, 0, 0, 0);
    std::istringstream in(bytes, std::ios::binary);
    EXPECT_TRUE(read.Read(in));
    EXPECT_TRUE(read.IsClear());
    EXPECT_EQ(read, stamp);
}

TEST_F(TimeStampTest, StoredFormIsTheNineFieldsSecondFirst)
{
    // 2014-03-05 14:07:09, a Wednesday, day 63 of the year, no daylight saving.
    const CTimeStamp stamp = Stamp(2014, 3, 5, 14, 7, 9);
    // Each field is 16 bits, low byte first. Month 2 is March, counted from 0; 0x72 is 114, the
    // years since 1900; 0x3F is 63, the days before March 5 (31 + 28 + 4). The explicit length
    // keeps the zero bytes in the string.
    const std::string expected("\x09\0\x07\0\x0E\0\x05\0\x02\0\x72\0\x03\0\x3F\0\0\0", 18);
    EXPECT_EQ(Bytes(stamp), expected);
}

TEST_F(TimeStampTest, ReadTakesTheFieldsAsStored)
{
    // Weekday 6 and yearday 300 do not belong to 2014-03-05; they are kept.
    const std::string stored("\x09\0\x07\0\x0E\0\x05\0\x02\0\x72\0\x06\0\x2C\x01\0\0", 18);
    CTimeStamp stamp;
    std::istringstream in(stored, std::ios::binary);
    ASSERT_TRUE(stamp.Read(in));
    EXPECT_EQ(stamp.GetWeekday(), 6);
    EXPECT_EQ(stamp.GetYearday(), 300);
    EXPECT_EQ(Bytes(stamp), stored);

    // Converting to a time value normalises a copy, never the fields.
    EXPECT_EQ(stamp.GetTime64(), 1394028429);
    stamp.GetDateTimeTextFixed();
    EXPECT_EQ(stamp.GetWeekday(), 6);
    EXPECT_EQ(stamp.GetYearday(), 300);
    // Both stamps mean the same moment, but equality compares the stored fields.
    EXPECT_NE(stamp, Stamp(2014, 3, 5, 14, 7, 9));
}

TEST_F(TimeStampTest, ShortReadLeavesTheStampUnchanged)
{
    const CTimeStamp original = Stamp(2014, 3, 5, 14, 7, 9);
    // Every length below the full 18 bytes must fail, also when several whole fields could be
    // read. The fields may therefore change only after all nine have arrived; the 0x01 bytes would
    // show up in a partly filled stamp.
    for (std::size_t length = 0; length < 18; ++length) {
        CTimeStamp stamp = original;
        std::istringstream in(std::string(length, '\x01'), std::ios::binary);
        EXPECT_FALSE(stamp.Read(in)) << length;
        EXPECT_EQ(stamp, original) << length;
    }
}

TEST_F(TimeStampTest, StampsDifferingOnlyInWeekdayAreNotEqual)
{
    const CTimeStamp a = Stamp(2014, 3, 5, 14, 7, 9);
    std::tm tm = a.ToTm();
    // The remainder keeps the weekday in 0 to 6 when Saturday moves on to Sunday.
    tm.tm_wday = (tm.tm_wday + 1) % 7;
    CTimeStamp b;
    b.SetFromTm(tm);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.GetTime64(), b.GetTime64());
}

TEST_F(TimeStampTest, SetTimeRoundTripsThroughLocalTime)
{
    for (const char* zone : {"UTC", "America/New_York", "Europe/Berlin"}) {
        UseZone(zone);
        // The value 1 is still December 31, 1969 in New York, yet it must come back as 1: what
        // counts as before the epoch is decided on the time value, not on the local date.
        for (const std::int64_t t : {std::int64_t{1394028429}, std::int64_t{1404216000}, std::int64_t{1}}) {
            CTimeStamp stamp;
            stamp.SetTime(t);
            EXPECT_FALSE(stamp.IsClear()) << zone << " " << t;
            EXPECT_EQ(stamp.GetTime64(), t) << zone << " " << t;
        }
    }
    UseZone("America/New_York");
    CTimeStamp summer;
    summer.SetTime(1404216000);  // 2014-07-01 12:00 UTC: 08:00 EDT
    EXPECT_EQ(summer.GetHour(), 8);
    EXPECT_GT(summer.GetDaylight(), 0);
}

TEST_F(TimeStampTest, SetTimeThatCannotConvertClears)
{
    CTimeStamp stamp;
    stamp.SetTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(stamp.IsClear());
    stamp = Stamp(2014, 3, 5, 14, 7, 9);
    // 2 to the power of 50 seconds is about 35 million years. That year still fits the int in
    // std::tm but not a 16-bit field, so it must clear the stamp and not be cut to a wrong year.
    // The stamp set before it makes the clearing visible.
    stamp.SetTime(std::int64_t{1} << 50);  // a year far beyond 16 bits
    EXPECT_TRUE(stamp.IsClear());
}

TEST_F(TimeStampTest, TimeBeforeTheEpochGivesZero)
{
    // One second before the epoch would be -1 and is given as 0. A result of 0 therefore may also
    // mean the epoch itself or a cleared stamp.
    EXPECT_EQ(Stamp(1969, 12, 31, 23, 59, 59).GetTime64(), 0);
    EXPECT_EQ(Stamp(1970, 1, 1, 0, 0, 0).GetTime64(), 0);
    EXPECT_EQ(Stamp(1970, 1, 1, 0, 0, 1).GetTime64(), 1);
}

TEST_F(TimeStampTest, DefaultIsNow)
{
    // Reading the clock on both sides keeps the test right when a second passes in between.
    const std::int64_t before = std::time(nullptr);
    const CTimeStamp now;
    const std::int64_t after = std::time(nullptr);
    EXPECT_GE(now.GetTime64(), before);
    EXPECT_LE(now.GetTime64(), after);
}

}  // namespace

namespace {

// The local zone's rules are loaded once; a zone the user or a test set stays.
TEST(LocalTimeZoneTest, LoadsTheSystemZoneOnceAndKeepsAZoneAlreadySet)
{
    const char* before = std::getenv("TZ");
    // Copied at once, since the setenv below may invalidate the pointer. This test does not use
    // the fixture above, so it saves and restores the zone itself.
    const std::string saved = before != nullptr ? before : "";
    const bool wasSet = before != nullptr;

    setenv("TZ", "EST5EDT", 1);
    LoadLocalTimeZoneOnce();
    EXPECT_STREQ(std::getenv("TZ"), "EST5EDT");

    unsetenv("TZ");
    // The earlier call found a zone set and left it alone; that must not keep this call from
    // loading the system zone.
    LoadLocalTimeZoneOnce();
    EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");

    if (wasSet)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
