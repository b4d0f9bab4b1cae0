// Default curve colours and symbols, and the number form of graph XML.
#include <gtest/gtest.h>

#include <limits>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphNumberText.h"

namespace VESTRA_TEST_FILE {

TEST(CurveDefaults, ColoursRepeatEverySixteen)
{
    const std::uint32_t expected[16][3] = {{224, 0, 0},   {0, 128, 0},   {0, 0, 225},     {0, 128, 128},
                                           {128, 0, 128}, {128, 128, 0}, {0, 0, 0},       {128, 128, 128},
                                           {0, 255, 255}, {255, 0, 255}, {0, 255, 255},   {255, 255, 0},
                                           {0, 128, 128}, {128, 0, 128}, {0, 255, 0},     {0, 0, 128}};
    for (std::uint32_t n = 0; n < 40; ++n) {
        const auto& rgb = expected[n % 16];
        EXPECT_EQ(CurveColorFromIndex(n), rgb[0] + 256 * rgb[1] + 65536 * rgb[2]) << n;
    }
    EXPECT_EQ(CurveColorFromIndex(17), ColorWord(0, 128, 0));
}

TEST(CurveDefaults, SaturationMovesEachChannelAboutTheTruncatedMean)
{
    struct Case {
        std::uint32_t color;
        double factor;
        std::uint32_t scaled;
    };
    // The mean of (0, 128, 128) is 85 (85.33 truncated); of (224, 0, 0) it is 74.
    const Case cases[] = {
        {CurveColorFromIndex(3), 0.4, ColorWord(51, 102, 102)},   // the light shades of the palette
        {CurveColorFromIndex(5), 0.4, ColorWord(102, 102, 51)},
        {CurveColorFromIndex(4), 0.4, ColorWord(102, 51, 102)},
        {ColorWord(0, 128, 128), 0.25, ColorWord(64, 96, 96)},    // 63.75 and 95.75 rounded
        {ColorWord(0, 128, 128), 0.0, ColorWord(85, 85, 85)},
        {ColorWord(224, 0, 0), 1.0, ColorWord(224, 0, 0)},
        {ColorWord(224, 0, 0), 2.0, ColorWord(255, 0, 0)},        // 374 and -74 kept within
        {ColorWord(255, 0, 0), 0.5, ColorWord(170, 43, 43)},      // mean 85: 42.5 rounds up
        // Mean 25: 25 - 25 x 0.54 is 11.5 exactly, but 0.54 in single precision is a little
        // more, so the green and blue channels come to 11.49999 and round down.
        {ColorWord(75, 0, 0), 0.54, ColorWord(52, 11, 11)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleColorSaturation(c.color, c.factor), c.scaled) << c.color << " " << c.factor;
}

TEST(CurveDefaults, SymbolsRepeatEveryNine)
{
    EXPECT_EQ(CurveSymbolFromIndex(0), 0);
    EXPECT_EQ(CurveSymbolFromIndex(8), 8);
    EXPECT_EQ(CurveSymbolFromIndex(10), 1);
    EXPECT_EQ(CurveSymbolFromIndex(65535), 65535 % 9);
}

TEST(GraphNumberText, SixSignificantDigitsGeneralForm)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{-2.5, "-2.5"}, Case{0.1, "0.1"}, Case{123456, "123456"},
                          Case{1234567, "1.23457e+06"}, Case{999999.7, "1e+06"}, Case{3.14159265, "3.14159"},
                          Case{0.0001, "0.0001"}, Case{0.0000123456, "0.0000123456"}, Case{0.00000123456, "1.23456e-06"},
                          Case{1e-7, "1e-07"}, Case{100, "100"}}) {
        EXPECT_EQ(GraphNumberText(c.value), c.text) << c.value;
    }
    EXPECT_EQ(GraphNumberText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

}  // namespace VESTRA_TEST_FILE
