/*
 * Checks the conversion between RTF text and a document made of paragraphs, runs and character
 * formats. The reading tests give ReadRtf handwritten input, from well-formed to cut off in
 * mid-word, and compare the text or the runs. The writing tests compare WriteRtf's output
 * character by character and then read it back. The tests share no state beyond the helper that
 * builds a format.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/RtfSubset.h"

namespace VESTRA_TEST_FILE {

namespace {

using platform::ReadRtf;
using platform::RtfAlignment;
using platform::RtfCharFormat;
using platform::RtfDocument;
using platform::RtfParagraph;
using platform::RtfRun;
using platform::WriteRtf;

// The remaining fields keep their defaults, so a test sets just what differs. Sizes count half
// points: 24 is 12 points.
RtfCharFormat Format(std::u16string face, int halfPoints)
{
    RtfCharFormat format;
    format.face = std::move(face);
    format.halfPoints = halfPoints;
    return format;
}

TEST(RtfSubsetRead, TakesFormatsFontsColoursAndAlignment)
{
    // The colour table opens with an empty entry, the automatic colour, so \cf1 is the red and
    // \cf2 the dark blue. The blank that ends a control word is not text.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\n"
        "\\pard\\qc\\f1\\fs28\\b Bold \\b0\\i it\\cf2 blue\\par\n"
        "\\pard\\qr\\plain\\ul u\\ulnone\\strike s\\strike0 caf\\'e9 \\u8364?x\\line y\\tab z\\par}";
    const RtfDocument document = ReadRtf(rtf);
    // \par ends a paragraph; the last one, right before the closing brace, must not open a third.
    ASSERT_EQ(document.paragraphs.size(), 2u);

    const RtfParagraph& first = document.paragraphs[0];
    EXPECT_EQ(first.alignment, RtfAlignment::Center);
    // \b0 and \i follow each other with no text between them, so they cause one change of run, not
    // two.
    ASSERT_EQ(first.runs.size(), 3u);
    RtfCharFormat bold = Format(u"Times New Roman", 28);
    bold.bold = true;
    EXPECT_EQ(first.runs[0], (RtfRun{u"Bold ", bold}));
    RtfCharFormat italic = Format(u"Times New Roman", 28);
    italic.italic = true;
    EXPECT_EQ(first.runs[1], (RtfRun{u"it", italic}));
    // Nothing ended \i before \cf2, so the blue run is italic too.
    RtfCharFormat blue = italic;
    blue.autoColor = false;
    blue.color = 128u * 65536u;  // red + 256 green + 65536 blue
    EXPECT_EQ(first.runs[2], (RtfRun{u"blue", blue}));

    // \plain goes back to the default font (\deff0) at 12 points.
    const RtfParagraph& second = document.paragraphs[1];
    EXPECT_EQ(second.alignment, RtfAlignment::Right);
    ASSERT_EQ(second.runs.size(), 3u);
    RtfCharFormat underline = Format(u"Arial", 24);
    underline.underline = true;
    RtfCharFormat strike = Format(u"Arial", 24);
    strike.strikeOut = true;
    EXPECT_EQ(second.runs[0], (RtfRun{u"u", underline}));
    EXPECT_EQ(second.runs[1], (RtfRun{u"s", strike}));
    // \'e9 is é in Windows-1252; \u8364 is the euro sign and its fallback '?' is dropped.
    EXPECT_EQ(second.runs[2], (RtfRun{u"caf\u00e9 \u20acx\u2028y\tz", Format(u"Arial", 24)}));
}

TEST(RtfSubsetRead, SkipsUnknownWordsAndDestinations)
{
    struct Case {
        const char* rtf;
        const char16_t* text;
    };
    // An unknown word is dropped alone and the text after it stays, while an unknown group marked
    // \* goes with all its contents, nested groups included. For the negative value, 65536 - 3913
    // = 61623, which is U+F0B7.
    const Case cases[] = {
        {"{\\rtf1{\\*\\generator Riched20 10.0;}{\\info{\\author Someone}}a\\unknownword12 b}", u"ab"},
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\*\\anything {nested} text}x}", u"x"},
        {"{\\rtf1{\\pict\\wmetafile8 0123456789abcdef}y}", u"y"},
        {"{\\rtf1\\uc2\\u20320??z}", u"\u4f60z"},        // two fallback characters skipped
        {"{\\rtf1\\u-3913?}", u"\uf0b7"},                // negative values count from 65536
        {"{\\rtf1 a\\{b\\}c\\\\d}", u"a{b}c\\d"},
        {"{\\rtf1 in}after the end", u"in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfDocument document = ReadRtf(c.rtf);
        // None of the inputs has a \par; text left open at the end still makes a paragraph.
        ASSERT_EQ(document.paragraphs.size(), 1u);
        std::u16string text;
        for (const RtfRun& run : document.paragraphs[0].runs)
            text += run.text;
        EXPECT_EQ(text, c.text);
    }
}

TEST(RtfSubsetRead, DamagedInputGivesWhatItCan)
{
    // Cut off inside a group, an escape, a hex pair or a number, plus a number too large for an
    // integer. The results are not compared: the calls just have to return.
    const char* inputs[] = {"", "{", "}}}}", "{\\", "{\\rtf1\\'", "{\\rtf1\\'4", "{\\rtf1\\u", "{\\b-",
                            "{\\fs99999999999999999999 x", "plain text"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        (void)ReadRtf(input);
    }
    // Text without any RTF header is taken as it is. at() throws when a paragraph or run is
    // missing, which fails the test instead of reading out of range.
    EXPECT_EQ(ReadRtf("plain text").paragraphs.at(0).runs.at(0).text, u"plain text");
    // Nesting far deeper than any rich-edit control writes neither recurses nor stops the text.
    std::string deep(100000, '{');
    deep += 'x';
    deep.append(100000, '}');
    EXPECT_EQ(ReadRtf(deep).paragraphs.at(0).runs.at(0).text, u"x");
    EXPECT_TRUE(ReadRtf("{\\rtf1}").paragraphs.empty());
}

TEST(RtfSubsetWrite, WritesTheTablesAndRuns)
{
    RtfDocument document;
    RtfCharFormat red = Format(u"Arial", 26);
    red.bold = true;
    red.autoColor = false;
    // Red is the lowest byte, so this becomes \red255\green0\blue0.
    red.color = 0x0000FF;
    RtfCharFormat plain = Format(u"Verdana", 20);
    plain.italic = true;
    plain.underline = true;
    plain.strikeOut = true;
    document.paragraphs.push_back({RtfAlignment::Center, {{u"A{b}\\", red}, {u"\u00e9\u20ac\tz", plain}}});
    document.paragraphs.push_back({RtfAlignment::Left, {}});
    // Fonts are numbered by first use. Each run starts with \plain, so nothing has to be switched
    // off from the run before. Both é and the euro sign exist in Windows-1252 and go out as \'e9
    // and \'80, and an empty paragraph is just \pard\par.
    EXPECT_EQ(WriteRtf(document),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Verdana;}}"
              "{\\colortbl ;\\red255\\green0\\blue0;}\n\\uc1"
              "\\pard\\qc\\plain\\f0\\fs26\\b\\cf1 A\\{b\\}\\\\"
              "\\plain\\f1\\fs20\\i\\ul\\strike \\'e9\\'80\\tab z\\par\n"
              "\\pard\\par\n}");
}

TEST(RtfSubsetWrite, ReadsBackAsTheSameDocument)
{
    RtfDocument document;
    RtfCharFormat format = Format(u"Arial", 24);
    format.autoColor = false;
    // Three different bytes, so swapped colour parts would show.
    format.color = 0x102030;
    document.paragraphs.push_back({RtfAlignment::Right, {{u"x\u2028\u4f60", format}}});
    // An empty last paragraph must survive together with its alignment.
    document.paragraphs.push_back({RtfAlignment::Justify, {}});
    EXPECT_EQ(ReadRtf(WriteRtf(document)), document);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
