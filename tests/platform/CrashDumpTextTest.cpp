/*
 * Checks the building blocks from which a crash dump's text is made: a fixed-size text buffer,
 * dump types, file names, calendar and local time, month names and signal names. The tests call
 * these pieces directly, without any crash. Time and locale tests compare against the C library or
 * known dates, and use ScopedEnvironment to change TZ or LC_ALL and put it back afterwards.
 */
#include "platform/CrashDumpText.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <locale.h>

namespace platform::crash {
namespace VESTRA_TEST_FILE {

namespace {

TEST(CrashDumpTextTest, FixedTextFormatsNumbers) {
    TextBuffer<64> text;
    // The second argument is a least width filled with zeros, so 7 becomes 07. INT64_MIN has no
    // positive counterpart in 64 bits, so a formatter that simply negates its value would overflow
    // here.
    text.AddDecimal(7, 2).Add(" ").AddDecimal(-42).Add(" ").AddDecimal(INT64_MIN).Add(" ");
    text.AddHex(0xAB, 4).Add(" ").AddHex(0).Add(" ").AddHex(UINT64_MAX);
    EXPECT_EQ(std::string(text.c_str()), "07 -42 -9223372036854775808 00AB 0 FFFFFFFFFFFFFFFF");
    EXPECT_FALSE(text.WasCut());
}

TEST(CrashDumpTextTest, FixedTextCutsWhatDoesNotFit) {
    // Eight bytes hold seven characters and the closing zero, so the ten characters added below
    // are cut after g.
    TextBuffer<8> text;
    text.Add("abcd").Add("efghij");
    EXPECT_EQ(std::string(text.c_str()), "abcdefg");
    EXPECT_TRUE(text.WasCut());
    text.Clear();
    EXPECT_EQ(text.Length(), 0u);
    EXPECT_FALSE(text.WasCut());
}

TEST(CrashDumpTextTest, DumpTypeIsTheWholeNameElseFullMemory) {
    struct Case {
        const char* text;
        int type;
    };
    // Only an exact, whole name counts. Another case, a trailing space, two joined names, an empty
    // text and a null pointer all fall back to 2.
    const Case cases[] = {
        {"MiniDumpNormal", 0},
        {"MiniDumpWithDataSegs", 1},
        {"MiniDumpWithThreadInfo", 4096},
        {"MiniDumpValidTypeFlags", 2097151},
        {"minidumpnormal", 2},
        {"MiniDumpNormal|MiniDumpWithDataSegs", 2},
        {"MiniDumpNormal ", 2},
        {"", 2},
        {nullptr, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseMiniDumpType(c.text), c.type) << (c.text ? c.text : "(unset)");
    }
    EXPECT_STREQ(MiniDumpTypeName(0), "MiniDumpNormal");
    EXPECT_STREQ(MiniDumpTypeName(2), "MiniDumpWithFullMemory");
    // 3 combines the flags 1 and 2 and has no name of its own.
    EXPECT_EQ(MiniDumpTypeName(3), nullptr);
}

TEST(CrashDumpTextTest, DumpTypeChoosesTheOptionalSections) {
    EXPECT_FALSE(DumpTypeWantsMemoryMap(kMiniDumpNormal));
    EXPECT_FALSE(DumpTypeWantsStackMemory(kMiniDumpNormal));
    EXPECT_TRUE(DumpTypeWantsMemoryMap(kMiniDumpWithFullMemory));
    EXPECT_TRUE(DumpTypeWantsStackMemory(kMiniDumpWithFullMemory));
    EXPECT_TRUE(DumpTypeWantsMemoryMap(4096));   // with thread information
    EXPECT_FALSE(DumpTypeWantsStackMemory(4096));
    EXPECT_FALSE(DumpTypeWantsStackMemory(2 | 1024));  // without optional data
}

TEST(CrashDumpTextTest, DumpFileNameHasTimeMonthNameAndDate) {
    TextBuffer<64> name;
    LocalTime time;
    time.year = 2023;
    time.month = 3;
    time.day = 7;
    time.hour = 14;
    time.minute = 5;
    // The month's word comes from the caller, not from time.month. Day, hour and minute are padded
    // to two digits, so minute 5 becomes 05.
    FormatDumpFileName(name, time, "March");
    EXPECT_EQ(std::string(name.c_str()), "log_14.05_March-07-2023.dmp");
}

TEST(CrashDumpTextTest, CalendarTimeOfSeconds) {
    struct Case {
        std::int64_t seconds;
        LocalTime time;
    };
    // Seconds count from the start of 1970. -1 must step back into 1969 instead of rounding toward
    // zero, and 1709164800 + 3599 falls in the first hour of a leap day.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59}},
        {1678197900, {2023, 3, 7, 14, 5, 0}},
        {1709164800 + 3599, {2024, 2, 29, 0, 59, 59}},
        {4102444800, {2100, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        LocalTime t = CalendarTime(c.seconds);
        EXPECT_EQ(t.year, c.time.year) << c.seconds;
        EXPECT_EQ(t.month, c.time.month) << c.seconds;
        EXPECT_EQ(t.day, c.time.day) << c.seconds;
        EXPECT_EQ(t.hour, c.time.hour) << c.seconds;
        EXPECT_EQ(t.minute, c.time.minute) << c.seconds;
        EXPECT_EQ(t.second, c.time.second) << c.seconds;
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Only the pointer to name is kept, so the name must outlive the object. The old value is
    // copied, because setenv may overwrite the text that getenv returned.
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    ~ScopedEnvironment() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// The inner block ends the life of zone, which restores TZ, before the last tzset makes the C
// library read it again.
TEST(CrashDumpTextTest, LocalTimeTableFollowsDaylightSavingChanges) {
    {
        // Central European time by rule, so no time-zone database is needed.
        ScopedEnvironment zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        ::tzset();
        const std::time_t from = 1672531200;  // 2023-01-01 00:00 UTC
        LocalTimeTable table;
        // Built once from the start, the table must agree with localtime_r for the whole two years
        // sampled below.
        table.Build(from);
        // Both sides of the spring change (2023-03-26 01:00 UTC), then every 7 hours for two years.
        for (std::time_t moment : {std::time_t{1679792399}, std::time_t{1679792400}}) {
            // The first moment is 01:59:59 at one hour ahead of UTC; one second later the clock
            // shows 03:00:00.
            std::tm expected{};
            ::localtime_r(&moment, &expected);
            EXPECT_EQ(table.ToLocal(moment).hour, expected.tm_hour) << moment;
        }
        // The extra 13 seconds keep the samples from all falling on full hours.
        for (std::time_t moment = from; moment < from + 2 * 365 * 86400; moment += 7 * 3600 + 13) {
            std::tm expected{};
            ::localtime_r(&moment, &expected);
            LocalTime local = table.ToLocal(moment);
            ASSERT_EQ(local.hour, expected.tm_hour) << moment;
            ASSERT_EQ(local.day, expected.tm_mday) << moment;
            ASSERT_EQ(local.minute, expected.tm_min) << moment;
        }
    }
    ::tzset();
}

TEST(CrashDumpTextTest, MonthNamesFollowTheUserLocale) {
    MonthNames english;
    EXPECT_STREQ(english.Name(3), "March");  // before Build
    // A month out of range gives an empty text, not a null pointer.
    EXPECT_STREQ(english.Name(13), "");

    ScopedEnvironment language("LC_ALL", "de_DE.UTF-8");
    // The handle only probes whether the locale is installed; nothing below uses it.
    locale_t german = ::newlocale(LC_TIME_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (german == static_cast<locale_t>(0)) GTEST_SKIP() << "no German locale installed";
    ::freelocale(german);
    MonthNames names;
    names.Build();
    EXPECT_STREQ(names.Name(3), "M\xC3\xA4rz");
    EXPECT_STREQ(names.Name(12), "Dezember");
}

TEST(CrashDumpTextTest, SignalNames) {
    EXPECT_STREQ(SignalName(SIGSEGV), "SIGSEGV");
    EXPECT_EQ(SignalName(SIGUSR1), nullptr);
    // The code is looked up together with its signal, and an unknown code gives null.
    EXPECT_STREQ(SignalCodeName(SIGABRT, SI_TKILL), "SI_TKILL");
    EXPECT_EQ(SignalCodeName(SIGABRT, 12345), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform::crash
