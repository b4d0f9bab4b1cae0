/*
 * Checks WriteUserNumber against what a wide stream writes in the same locale, and the ParseUser
 * functions against texts a person might type. Punctuation comes from the thread's locale unless
 * the caller hands over an SNumberPunctuation, as the grouping test does. The parsers drop group
 * separators, accept a text only when all of it is a number that fits, and leave the output alone
 * when they refuse. The end index counts characters of the text as typed, separators included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>

#include "core/quantities/NumberText.h"
#include "core/text/Str.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

// What a wide string stream imbued with the locale writes: the reference the
// texts shown to a person must match.
std::wstring StreamText(const std::locale& locale, double value, ENumberNotation notation, int width, int precision)
{
    std::wostringstream out;
    out.imbue(locale);
    // General needs no manipulator: a fresh stream has neither flag set, which is general
    // notation.
    if (notation == ENumberNotation::Fixed)
        out << std::fixed;
    else if (notation == ENumberNotation::Scientific)
        out << std::scientific;
    // The stream forgets setw after one output, so it must stand directly before the value.
    out << std::setw(width) << std::setprecision(precision) << value;
    return out.str();
}

}  // namespace

TEST(NumberTextTest, WritesAsTheLocaleStreamDoes)
{
    // Chosen for the edges: both zeros, a value near a rounding step (999.9995), the smallest and
    // largest doubles, infinity and NaN. In fixed notation the largest has 309 whole digits, all
    // of them to be grouped.
    const double values[] = {0.0, -0.0, 0.5, 1.0, 2.5, 12.5, 999.9995, 1234.56, -1234.56, 1e6, -123456789.125,
                             1e-5, 0.0123456, 7.5e-9, 1e21, 5e-324, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(), std::nan("")};
    const ENumberNotation notations[] = {ENumberNotation::Fixed, ENumberNotation::Scientific, ENumberNotation::General};
    for (const char* name : {"C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
        USE_THREAD_LOCALE(locale, name);
        // The writer reads the thread's locale and the stream its own, so both are made from the
        // same name.
        const std::locale streamLocale(name);
        for (const double value : values)
            for (const ENumberNotation notation : notations)
                for (const int precision : {-1, 0, 1, 3, 9})
                    for (const int width : {0, 9, 16}) {
                        const CStr text = WriteUserNumber(value, notation, width, precision);
                        // Each locale runs 19 x 3 x 5 x 3 = 855 combinations; the assertion ends
                        // the test at the first mismatch instead of flooding the log.
                        ASSERT_EQ(text.ToWide(), StreamText(streamLocale, value, notation, width, precision))
                            << name << " value " << value << " notation " << static_cast<int>(notation)
                            << " precision " << precision << " width " << width;
                    }
    }
}

TEST(NumberTextTest, PunctuationFollowsTheThreadLocale)
{
    {
        // The German locale must end with this block, because the check after it relies on the
        // earlier locale being back.
        USE_THREAD_LOCALE(german, "de_DE.UTF-8");
        const SNumberPunctuation punctuation = GetUserNumberPunctuation();
        EXPECT_EQ(punctuation.decimalPoint, u',');
        EXPECT_EQ(punctuation.thousandsSeparator, u'.');
        EXPECT_EQ(WriteUserNumber(1234567.891, ENumberNotation::Fixed, 0, 2).Text(), u"1.234.567,89");
    }
    // Back in the test's own locale nothing is grouped.
    EXPECT_EQ(WriteUserNumber(1234567.891, ENumberNotation::Fixed, 0, 2).Text(), u"1234567.89");
}

TEST(NumberTextTest, GroupingOfUnusualLocales)
{
    // A grouping of 3 then 2 (as some locales use) and one that stops after the first group.
    SNumberPunctuation indian{u'.', u',', "\3\2"};
    // Each byte of the grouping is a group size counted from the right, and the last one repeats:
    // 789, then 56, 34 and 12.
    EXPECT_EQ(WriteUserNumber(123456789.0, ENumberNotation::Fixed, 0, 1, indian).Text(), u"12,34,56,789.0");
    // The byte 0x7f ends the grouping: 789 is split off and 123456 stays whole. The sign is not
    // counted as a digit.
    SNumberPunctuation once{u'.', u' ', std::string("\3\x7f", 2)};
    EXPECT_EQ(WriteUserNumber(-123456789.0, ENumberNotation::Fixed, 0, 0, once).Text(), u"-123456 789");
    // Without a separator character nothing is grouped, even though the grouping asks for threes.
    SNumberPunctuation none{u',', 0, "\3"};
    EXPECT_EQ(WriteUserNumber(123456.5, ENumberNotation::Fixed, 0, 1, none).Text(), u"123456,5");
}

// One typed text with its expected outcome under a locale; the value is compared only when ok is
// true.
struct ParseCase {
    const char* locale;
    const wchar_t* text;
    bool ok;
    double value;  // when ok
    int end;       // where reading stopped
};

class ParseUserDoubleTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUserDoubleTest, ReadsWhatAPersonTypes)
{
    const ParseCase& c = GetParam();
    USE_THREAD_LOCALE(locale, c.locale);
    // A value that no case expects, so any write by a refused parse is noticed.
    double value = -777.0;
    int end = -1;
    EXPECT_EQ(ParseUserDouble(CStr(c.text), value, &end), c.ok);
    EXPECT_EQ(end, c.end);
    if (c.ok)
        EXPECT_DOUBLE_EQ(value, c.value);
    else
        EXPECT_EQ(value, -777.0) << "a refused text must leave the value alone";
    // This holds for refusals too: 1e999 must not leave an infinity behind.
    EXPECT_TRUE(std::isfinite(value));
}

// Leading blanks are skipped but trailing ones stop the reading, so "12 " is refused at index 2.
// The same "1,5" is 15 in English, where the comma only groups, and 1.5 in German.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseUserDoubleTest,
    ::testing::Values(
        ParseCase{"en_US.UTF-8", L"1,234.5", true, 1234.5, 7},
        ParseCase{"en_US.UTF-8", L"  42", true, 42.0, 4},
        ParseCase{"en_US.UTF-8", L"-0.25", true, -0.25, 5},
        ParseCase{"en_US.UTF-8", L"1.5e3", true, 1500.0, 5},
        ParseCase{"en_US.UTF-8", L"1,2,3", true, 123.0, 5},  // separators go wherever they stand
        ParseCase{"en_US.UTF-8", L"", true, 0.0, 0},         // empty reads as 0
        ParseCase{"en_US.UTF-8", L"1e-400", true, 0.0, 6},   // underflow: as near as a double gets
        ParseCase{"en_US.UTF-8", L"12a", false, 0, 2},
        ParseCase{"en_US.UTF-8", L"1,234x", false, 0, 5},    // the index counts the removed separator
        ParseCase{"en_US.UTF-8", L"12 ", false, 0, 2},
        ParseCase{"en_US.UTF-8", L"   ", false, 0, 0},
        ParseCase{"en_US.UTF-8", L",", false, 0, 1},          // nothing but separators is not 0
        ParseCase{"en_US.UTF-8", L"- 1", false, 0, 0},
        ParseCase{"en_US.UTF-8", L"nan", false, 0, 0},
        ParseCase{"en_US.UTF-8", L"-inf", false, 0, 1},
        ParseCase{"en_US.UTF-8", L"infinity", false, 0, 0},
        ParseCase{"en_US.UTF-8", L"1e999", false, 0, 5},    // read whole, but too large
        ParseCase{"en_US.UTF-8", L"-1e999", false, 0, 6},
        ParseCase{"en_US.UTF-8", L"0x1A", false, 0, 0},
        ParseCase{"en_US.UTF-8", L"1,5", true, 15.0, 3},
        ParseCase{"de_DE.UTF-8", L"1.234,5", true, 1234.5, 7},
        ParseCase{"de_DE.UTF-8", L"1,5", true, 1.5, 3},
        ParseCase{"de_DE.UTF-8", L"1.5", true, 15.0, 3},     // the point groups digits in German
        ParseCase{"de_DE.UTF-8", L"12,5e-1", true, 1.25, 7},
        ParseCase{"de_DE.UTF-8", L"1.234x", false, 0, 5},
        ParseCase{"de_DE.UTF-8", L".", false, 0, 1},
        ParseCase{"de_DE.UTF-8", L"7,\U0001F600", false, 0, 2}));

TEST(NumberTextTest, IntegerParsing)
{
    USE_THREAD_LOCALE(locale, "en_US.UTF-8");
    long number = 5;
    EXPECT_TRUE(ParseUserLong(CStr(L"-32,768"), number));
    EXPECT_EQ(number, -32768);
    EXPECT_TRUE(ParseUserLong(CStr(L"+7"), number));
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(ParseUserLong(CStr(L"7.0"), number));
    EXPECT_FALSE(ParseUserLong(CStr(L"99999999999999999999999"), number));
    // Still the 7 from "+7": neither the decimal point nor the overflow wrote anything.
    EXPECT_EQ(number, 7);

    unsigned long count = 5;
    int end = -1;
    EXPECT_FALSE(ParseUserUnsignedLong(CStr(L"-1"), count, &end));  // would wrap round to a huge number
    EXPECT_EQ(count, 5u);
    // A minus sign alone is no reason to refuse; minus zero is still 0, which fits.
    EXPECT_TRUE(ParseUserUnsignedLong(CStr(L"-0"), count));
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(ParseUserUnsignedLong(CStr(L"65,535"), count, &end));
    EXPECT_EQ(count, 65535u);
    // Six, not five, because the comma is counted.
    EXPECT_EQ(end, 6);
    EXPECT_FALSE(ParseUserUnsignedLong(CStr(L"0x10"), count));
    EXPECT_FALSE(ParseUserUnsignedLong(CStr(L"99999999999999999999999"), count));
}

}  // namespace VESTRA_TEST_FILE
