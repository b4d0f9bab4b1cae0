/*
 * Checks the conversion between a single-byte code page and UTF-16 in both directions, over chosen
 * pairs, all 256 byte values, and characters that the page lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/AnsiCodePage.h"

TEST(AnsiCodePageTest, ConvertsBothWays)
{
    struct Case { char byte; char16_t unit; };
    const Case cases[] = {
        {'A', u'A'}, {'\x80', u'\u20AC'}, {'\x8A', u'\u0160'}, {'\x93', u'\u201C'}, {'\x99', u'\u2122'},
        {'\x9F', u'\u0178'}, {'\xA0', u'\u00A0'}, {'\xE9', u'\u00E9'}, {'\xFF', u'\u00FF'},
        {'\x81', u'\u0081'}, {'\x9D', u'\u009D'},  // undefined in the page: kept as C1 controls
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiToUtf16(std::string(1, c.byte)), std::u16string(1, c.unit)) << int(c.unit);
        EXPECT_EQ(Utf16ToAnsi(std::u16string(1, c.unit)), std::string(1, c.byte)) << int(c.unit);
    }
}

TEST(AnsiCodePageTest, EveryByteSurvivesRoundTrip)
{
    std::string all;
    // An int counter, as no 8-bit type could reach 256 and end the loop.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(all)), all);
}

TEST(AnsiCodePageTest, CharactersOutsideThePageBecomeQuestionMarks)
{
    // U+0080 fails too, since byte 0x80 stands for the euro sign.
    EXPECT_EQ(Utf16ToAnsi(u"\u0100\u0080\u4e2d"), "???");
    EXPECT_EQ(Utf16ToAnsi(u"a\U0001F600b"), "a?b");  // one per character, not per unit
    // A lone surrogate counts as one character.
    EXPECT_EQ(Utf16ToAnsi(std::u16string{u'a', char16_t(0xDC00), u'b'}), "a?b");
}
