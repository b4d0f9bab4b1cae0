/*
 * Checks how a report font is turned into the forms used for drawing and for rich text, and how a
 * font chosen by the user is turned back. A font either carries its own values or takes them from
 * a style table shared by the whole program, which can be loaded from a file in the program
 * folder. Because that table outlives a single test, tests that depend on it set it to the
 * defaults first, and the one that writes the file also cleans up.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ProgramFolder.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportFontForms.h"
#include "reports/model/items/ReportFontStyleFile.h"

namespace VESTRA_TEST_FILE {

namespace {

// With useDefaultStyle at 0 the font's own height counts; otherwise the style table would supply
// it and the size given here would have no effect.
SReportFont OwnFont(std::int32_t size)
{
    SReportFont font;
    font.useDefaultStyle = 0;
    font.height = size;
    return font;
}

TEST(ReportFontForms, SizeAndHeightConvertBothWays)
{
    struct Case {
        std::int32_t size;
        std::int32_t dpi;
        std::int32_t height;
    };
    // Going to a height drops the fraction, and the way back goes up to the whole size: 12 x 100 /
    // 96 = 12.5 gives 13, and 15 x 100 / 96 = 15.6 gives 16.
    const Case cases[] = {
        {13, 96, -12},   // 96 x 13 / 100 = 12.48
        {13, 120, -15},  // 120 x 13 / 100 = 15.6
        {16, 96, -15},
        {0, 96, 0},
    };
    for (const Case& c : cases) {
        // Puts both inputs into one number: 13096 is size 13 at 96 dpi.
        SCOPED_TRACE(c.size * 1000 + c.dpi);
        EXPECT_EQ(OwnFont(c.size).ToLogFont(c.dpi).height, c.height);
        EXPECT_EQ(ReportFontSizeFromHeight(c.height, c.dpi), c.size);
    }
    // A resolution of 0 gives size 0 and is not divided by.
    EXPECT_EQ(ReportFontSizeFromHeight(-12, 0), 0);
}

TEST(ReportFontForms, DefaultStyleFiveDrawsBoldSixteenHundredths)
{
    GetReportFontStyles() = DefaultReportFontStyles();
    SReportFont font;
    font.styleIndex = 5;
    font.rotation = 900;
    const SLogFont log = font.ToLogFont(96);
    // Style 5 is 16 high: 96 x 16 / 100 = 15.36, cut to 15 and negative.
    EXPECT_EQ(log.height, -15);
    EXPECT_EQ(log.weight, 700);
    EXPECT_EQ(log.escapement, 900);
    EXPECT_EQ(log.orientation, 900);
    EXPECT_FALSE(log.italic);
    EXPECT_EQ(log.face, CStr(u"Microsoft Sans Serif"));
}

TEST(ReportFontForms, CharFormatCarriesEffectsHeightAndColour)
{
    GetReportFontStyles() = DefaultReportFontStyles();
    SReportFont bold;
    bold.styleIndex = 2;  // bold, automatic colour
    const SCharFormat fromStyle = bold.ToCharFormat();
    EXPECT_EQ(fromStyle.size, 92u);
    // The bit 0x40000000 shows where the colour comes from. With automatic colour it is set in the
    // effects and missing from the mask; with a colour of the font's own, below, it is the other
    // way round.
    EXPECT_EQ(fromStyle.mask, 0xA000001Fu);
    EXPECT_EQ(fromStyle.effects, 0x40000001u);
    EXPECT_EQ(fromStyle.heightTwips, 187);  // 13 x 1440 / 100 = 187.2

    SReportFont own = OwnFont(20);
    own.effects = kFontItalic | kFontUnderline;
    own.red = 255;
    own.green = 128;
    own.face = CStr(std::u16string(40, u'x'));
    const SCharFormat format = own.ToCharFormat();
    EXPECT_EQ(format.mask, 0xE000001Fu);
    EXPECT_EQ(format.effects, 0x06u);
    // Red is the lowest byte and green the next.
    EXPECT_EQ(format.textColor, 255u + 128u * 256u);
    EXPECT_EQ(format.heightTwips, 288);
    // A face of 40 characters is cut to 32.
    EXPECT_EQ(format.face, CStr(std::u16string(32, u'x')));
}

TEST(ReportFontForms, ChosenWeightSixHundredIsNotBold)
{
    SLogFont chosen;
    chosen.height = -15;
    chosen.italic = true;
    chosen.strikeOut = true;
    chosen.face = CStr(u"Verdana");
    // Bold starts above 600, and 700 has it; the other bits must not change with the weight.
    for (const auto& [weight, bits] : {std::pair{600, kFontItalic | kFontStrikeOut},
                                       std::pair{700, kFontBold | kFontItalic | kFontStrikeOut}}) {
        chosen.weight = weight;
        const SChosenFont result = FromChosenFont(chosen, 120);
        EXPECT_EQ(result.styleBits, bits);
        EXPECT_EQ(result.size, 13);
        EXPECT_EQ(result.face, CStr(u"Verdana"));
    }
}

TEST(ReportFontForms, StyleFileIsReadOncePerRunAndAgainWhenAsked)
{
    const std::filesystem::path file = platform::ProgramFolder() / "font.dta";
    // A file left by an earlier run would hide the case without one.
    std::filesystem::remove(file);
    GetReportFontStyles() = DefaultReportFontStyles();
    RetryFontStylesOnNextUse();
    SReportFont font;
    font.styleIndex = 1;
    EXPECT_EQ(ResolveReportFont(font).height, 13);  // no file: the built-in table

    ReportFontStyleTable saved = DefaultReportFontStyles();
    saved[1].height = 20;
    ASSERT_TRUE(SaveFontStyles(file, saved));
    EXPECT_EQ(ResolveReportFont(font).height, 13);  // not tried again for every text

    // Saving alone does not refresh the table in use; this request makes the next lookup read the
    // file.
    RetryFontStylesOnNextUse();
    EXPECT_EQ(ResolveReportFont(font).height, 20);

    // Both the file and the table would otherwise reach later tests.
    std::filesystem::remove(file);
    GetReportFontStyles() = DefaultReportFontStyles();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
