/*
 * Checks the conversions between UTF-16 text and UTF-8, wide strings and Windows-1252, plus a
 * comparison that ignores case. UTF-8 is decoded in two ways: the strict decoder returns no value
 * for ill-formed input, while the lenient one puts in U+FFFD and goes on. The encoders do not fail
 * either: what they cannot express becomes U+FFFD, or a question mark in Windows-1252.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

TEST(TextCodec, Utf8RoundTripsEveryPlane) {
    // The characters sit on both sides of the limits where the encoding changes: 07FF and 0800
    // take two and three bytes, FFFF and 10000 three and four. D7FF and E000 enclose the
    // surrogates, and 10FFFF is the last code point.
    const std::u16string text = u"A\u00E9\u07FF\u0800\u20AC\uD7FF\uE000\uFFFF\U00010000\U0001F600\U0010FFFF";
    const std::string bytes = EncodeUtf8(text);
    EXPECT_EQ(DecodeUtf8(bytes), text);
    EXPECT_EQ(DecodeUtf8Lenient(bytes), text);
    EXPECT_EQ(EncodeUtf8(u"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
    // The explicit lengths keep the embedded zero, which must not end the text.
    EXPECT_EQ(DecodeUtf8(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
    EXPECT_EQ(DecodeUtf8(""), u"");
}

// The strict decoder refuses each of these; the lenient one puts one U+FFFD for each
// longest well-formed beginning.
TEST(TextCodec, IllFormedUtf8) {
    struct Case { std::string bytes; std::u16string lenient; };
    // E2 82 is a valid start of a three-byte sequence and gives one replacement. In E0 80 AF the
    // 80 may not follow E0, so E0 stands alone and the two bytes after it are strays: three
    // replacements.
    const Case cases[] = {
        {"a\x80z", u"a\uFFFDz"},                            // stray continuation byte
        {"a\xC3", u"a\uFFFD"},                              // cut at the end
        {"\xC3z", u"\uFFFDz"},                              // cut before an ASCII byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong two-byte
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte
        {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong four-byte
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xF5\x80", u"\uFFFD\uFFFD"},                      // lead byte beyond the range
        {"\xE2\x82", u"\uFFFD"},                            // one beginning, one replacement
        {"\xF0\x9F\x98z", u"\uFFFDz"},
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), std::nullopt) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(DecodeUtf8Lenient(c.bytes), c.lenient) << ::testing::PrintToString(c.bytes);
    }
}

TEST(TextCodec, NextUtf8CodePointStopsAfterTheSequence) {
    const std::string bytes = "\xE2\x82\xAC\xE2\x82z";
    std::size_t pos = 0;
    EXPECT_EQ(NextUtf8CodePoint(bytes, pos), U'\u20AC');
    EXPECT_EQ(pos, 3u);
    // E2 82 lacks its third byte. The position moves past the bad bytes on failure too, from 3 to
    // 5, so a loop over damaged text still advances.
    EXPECT_EQ(NextUtf8CodePoint(bytes, pos), std::nullopt);
    EXPECT_EQ(pos, 5u);  // the 'z' that cut the sequence short is the next character
    EXPECT_EQ(NextUtf8CodePoint(bytes, pos), U'z');
    EXPECT_EQ(pos, bytes.size());
}

TEST(TextCodec, WideTextIsUtf32) {
    const std::u16string text = u"A\u00E9\uFFFF\U00010000\U0010FFFF";
    // U+10000 and U+10FFFF are surrogate pairs in UTF-16 but single wide characters here, so the
    // lengths differ: seven units against five.
    EXPECT_EQ(Utf16ToWide(text), L"A\u00E9\uFFFF\U00010000\U0010FFFF");
    EXPECT_EQ(WideToUtf16(Utf16ToWide(text)), text);

    std::wstring invalid = L"x";
    // Three values that are no characters: one past the last code point, a surrogate and one with
    // all bits set. Each becomes its own U+FFFD.
    invalid += static_cast<wchar_t>(0x110000);
    invalid += static_cast<wchar_t>(0xD800);
    invalid += static_cast<wchar_t>(-1);
    EXPECT_EQ(WideToUtf16(invalid), u"x\uFFFD\uFFFD\uFFFD");
}

TEST(TextCodec, UnpairedSurrogatesAreReplacedInEveryEncoding) {
    // Built from numbers because a literal may not name a surrogate by an escape.
    const std::u16string lone{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    // The literal is split because 'b' is a hexadecimal digit and would otherwise be read as part
    // of the escape \xBD.
    EXPECT_EQ(EncodeUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToWide(lone), L"a\uFFFDb\uFFFD");
    EXPECT_EQ(EncodeWindows1252(lone), "a?b?");
    std::u16string out;
    AppendUtf16(out, 0xDABC);
    AppendUtf16(out, 0x110000);
    EXPECT_EQ(out, u"\uFFFD\uFFFD");
}

TEST(TextCodec, Windows1252BothWays) {
    struct Case { char byte; char16_t unit; };
    const Case cases[] = {
        {'A', u'A'}, {'\x80', u'\u20AC'}, {'\x8A', u'\u0160'}, {'\x93', u'\u201C'}, {'\x99', u'\u2122'},
        {'\x9F', u'\u0178'}, {'\xA0', u'\u00A0'}, {'\xE9', u'\u00E9'}, {'\xFF', u'\u00FF'},
        {'\x81', u'\u0081'}, {'\x8D', u'\u008D'}, {'\x8F', u'\u008F'}, {'\x90', u'\u0090'},
        {'\x9D', u'\u009D'},  // undefined in the page: kept as C1 controls
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeWindows1252(std::string(1, c.byte)), std::u16string(1, c.unit)) << int(c.unit);
        EXPECT_EQ(EncodeWindows1252(std::u16string(1, c.unit)), std::string(1, c.byte)) << int(c.unit);
    }

    // All 256 bytes survive decoding and encoding, including the five the code page leaves
    // undefined.
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(every)), every);
}

TEST(TextCodec, CharactersOutsideWindows1252BecomeQuestionMarks) {
    // U+0080 has no byte of its own, because byte 80 already stands for the euro sign.
    EXPECT_EQ(EncodeWindows1252(u"\u0100\u0080\u4E2D"), "???");
    EXPECT_EQ(EncodeWindows1252(u"a\U0001F600b"), "a?b");  // one per character, not per unit
}

TEST(TextCodec, EqualNoCaseFoldsAsciiAndLatinLetters) {
    EXPECT_TRUE(EqualNoCase(u"Unit 1", u"UNIT 1"));
    EXPECT_TRUE(EqualNoCase(u"\u00C4rger", u"\u00E4RGER"));
    // The two signs lie 0x20 apart, as the Latin letter pairs around them do, so folding by that
    // distance alone would make them equal.
    EXPECT_FALSE(EqualNoCase(u"\u00D7", u"\u00F7"));  // multiplication and division signs
    EXPECT_FALSE(EqualNoCase(u"Unit", u"Unit 1"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
