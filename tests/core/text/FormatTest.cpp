/*
 * Checks the building of messages from a format text and arguments added with %. The result
 * becomes a CStr on assignment, and missing, surplus or malformed parts must not throw on the way.
 * Texts can also come from a numeric id, and QuotedText prepares an argument for display.
 */
#include <gtest/gtest.h>

#include "core/text/Format.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

TEST(FormatTest, FormatsIntoStr)
{
    const CStr path(L"/data/s\u00e9rie.smp");
    const CStr text = MakeFormat(CStr(L"File %1%, error %2%: %3%")) % path % 2 % CStr(L"\U0001F600");
    EXPECT_EQ(text.Text(), u"File /data/s\u00e9rie.smp, error 2: \U0001F600");

    CStr appended(L">");
    appended += MakeFormat(CStr(L"%s-%d")) % L"a" % 7;
    EXPECT_EQ(appended.Text(), u">a-7");
    appended = MakeFormat(CStr(L"%2% %1%")) % 1 % 2;
    EXPECT_EQ(appended.Text(), u"2 1");
}

TEST(FormatTest, MissingAndSurplusArgumentsDoNotThrow)
{
    CStr text;
    // The assignment is inside the macro because the format becomes text there, so a late
    // exception would be seen as well. Unfilled places print as nothing.
    EXPECT_NO_THROW(text = MakeFormat(CStr(L"[%1%|%2%|%3%]")) % 1);
    EXPECT_EQ(text.Text(), u"[1||]");
    EXPECT_NO_THROW(text = MakeFormat(CStr(L"[%1%]")) % 1 % 2 % 3);
    EXPECT_EQ(text.Text(), u"[1]");
    EXPECT_NO_THROW(text = MakeFormat(CStr(L"none")));
    EXPECT_EQ(text.Text(), u"none");
}

TEST(FormatTest, MalformedTextDoesNotThrow)
{
    // Only the absence of an exception is checked, not the text that comes out.
    for (const wchar_t* bad : {L"100%", L"%", L"%1", L"50% of %1%", L"%9999999999999%"}) {
        CStr text;
        EXPECT_NO_THROW(text = MakeFormat(CStr(bad)) % 1) << CStr(bad);
    }
}

TEST(FormatTest, DirectiveWithNumbersTooLongToMeanAnythingPrintsAsText)
{
    // Parsed, these numbers would overflow the format's int.
    EXPECT_EQ((MakeFormat(CStr(L"a %9999999999999d b")) % 1).str(), L"a %9999999999999d b");
    // The directive is kept as text, so 1.0 has no place and is dropped as a surplus argument.
    EXPECT_EQ((MakeFormat(CStr(L"%.12345678f")) % 1.0).str(), L"%.12345678f");
    // Ordinary directives and a literal percent are unchanged.
    EXPECT_EQ((MakeFormat(CStr(L"%1% of %2$5d %%")) % L"x" % 42).str(), L"x of    42 %");
}

TEST(FormatTest, LoadFormatOfIdWithoutTextIsEmpty)
{
    CStr text;
    EXPECT_NO_THROW(text = LoadFormat(0xFFFFFFF0u) % 1 % L"x");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(FormatTest, QuotedText)
{
    const wchar_t* none = nullptr;
    struct Case { CStr text; const char16_t* expected; };
    // Inside the added quotes an & is doubled and a quote mark gets an & before it; an empty text,
    // like the null pointer below, gives just the two quotes.
    const Case cases[] = {
        {CStr(L"C:\\a&b"), u"see \"C:\\a&&b\""},
        {CStr(L"say \"hi\""), u"see \"say &\"hi&\"\""},
        {CStr(), u"see \"\""},
    };
    for (const Case& c : cases) {
        const CStr text = MakeFormat(CStr(L"see %1%")) % QuotedText(c.text);
        EXPECT_EQ(text.Text(), c.expected);
    }
    EXPECT_EQ(CStr(MakeFormat(CStr(L"%1%")) % QuotedText(L"x&y")).Text(), u"\"x&&y\"");
    EXPECT_EQ(CStr(MakeFormat(CStr(L"%1%")) % QuotedText(none)).Text(), u"\"\"");
}

TEST(FormatTest, LoadFormatFillsTextOfId)
{
    // 1392 is the file error message with three places: path, number, text.
    const CStr path(L"/data/a&b.smp");
    const CStr message = LoadFormat(1392) % path % 2;
    EXPECT_FALSE(message.IsEmpty());
    EXPECT_GE(message.Find(path), 0);
    // The third place got no argument, which has to give the same text as an empty one.
    EXPECT_EQ(message.Text(), CStr(MakeFormat(CStr(1392u)) % path % 2 % L"").Text());
}

}  // namespace VESTRA_TEST_FILE
