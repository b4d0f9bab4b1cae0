/*
 * Checks the conversions between UTF-8, UTF-16 and wide text. Valid text comes back unchanged, and
 * invalid input never fails the call: each bad piece turns into U+FFFD and conversion goes on
 * behind it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/Utf.h"

TEST(UtfTest, RoundTripsEveryPlane)
{
    const std::u16string text = u"A\u00e9\u20AC\uFFFF\U00010000\U0001F600\U0010FFFF";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(WideToUtf16(Utf16ToWide(text)), text);
    EXPECT_EQ(Utf16ToWide(text), L"A\u00e9\u20AC\uFFFF\U00010000\U0001F600\U0010FFFF");
    EXPECT_EQ(Utf16ToUtf8(u"\u00e9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(UtfTest, InvalidUtf8BecomesReplacementCharacters)
{
    struct Case { std::string bytes; std::u16string text; };
    // A sequence that starts well and is cut short gives one replacement, as E2 82 does. Where the
    // second byte cannot follow the first, as 80 after E0, the first byte is replaced alone and
    // each byte left over gets its own.
    const Case cases[] = {
        {"a\x80z", u"a\uFFFDz"},                      // lone continuation byte
        {"a\xC3", u"a\uFFFD"},                         // cut at the end
        {"\xC3z", u"\uFFFDz"},                         // cut before an ASCII byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                 // overlong
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},       // overlong three-byte
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},       // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xE2\x82", u"\uFFFD"},                       // one maximal prefix, one replacement
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

TEST(UtfTest, UnpairedSurrogatesAndInvalidWideValuesBecomeReplacementCharacters)
{
    const std::u16string lone{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToWide(lone), L"a\uFFFDb\uFFFD");

    std::wstring wide = L"x";
    // These values need a wchar_t wider than 16 bits: one past U+10FFFF, a surrogate and -1 each
    // become a single replacement.
    wide.push_back(static_cast<wchar_t>(0x110000));
    wide.push_back(static_cast<wchar_t>(0xD800));
    wide.push_back(static_cast<wchar_t>(-1));
    EXPECT_EQ(WideToUtf16(wide), u"x\uFFFD\uFFFD\uFFFD");
}
