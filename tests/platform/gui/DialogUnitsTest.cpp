/*
 * Checks the arithmetic between dialog units and pixels, from integer rounding up to the base
 * units measured from a font. MulDiv and the rectangle conversion are tested with fixed numbers
 * and need no font. The fixture's tests install the dialog fonts first, and two of them skip
 * themselves when Qt resolves to another face than the one they measure, since their expected
 * numbers belong to that face.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/gui/DialogUnits.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using platform::DialogBaseUnits;
using platform::MulDiv;

TEST(MulDivTest, RoundsHalvesAwayFromZeroLikeWindows) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {7, 6, 4, 11},    // 10.5
        {5, 6, 4, 8},     // 7.5
        {3, 13, 8, 5},    // 4.875
        {1, 13, 8, 2},    // 1.625
        {4, 13, 8, 7},    // 6.5
        {-7, 6, 4, -11},  // -10.5
        {7, -6, 4, -11},
        {7, 6, -4, -11},
        {0, 6, 4, 0},
        {7, 6, 0, -1},    // no denominator
        {1 << 30, 6, 4, 1610612736},  // no overflow in between
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
}

TEST(DialogBaseUnitsTest, RectanglesConvertCornerByCorner) {
    const DialogBaseUnits units{6, 13};
    // The standard 50 x 14 button at 7, 7 is the familiar 75 x 23 pixels.
    EXPECT_EQ(units.ToPixels(res::Rect{7, 7, 50, 14}), QRect(11, 11, 75, 23));
    // Neighbours stay neighbours although each coordinate is rounded on its own.
    const QRect left = units.ToPixels(res::Rect{7, 3, 51, 9});
    // The left rectangle ends at 58 units, where this one starts. 7 units are 10.5, so 11 pixels,
    // and 58 are 87, so the left width must come out as 76. Rounding its 51 units alone would give
    // 77 and an overlap of one pixel.
    const QRect right = units.ToPixels(res::Rect{58, 12, 51, 9});
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(left.y() + left.height(), right.y());
    EXPECT_EQ(units.ToPixelsX(4), 6);
    EXPECT_EQ(units.ToPixelsY(8), 13);
    EXPECT_EQ(units.ToDialogUnitsX(75), 50);
    EXPECT_EQ(units.ToDialogUnitsY(23), 14);
}

class DialogFontUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { testgui::EnsureDialogFonts(); }
};

TEST_F(DialogFontUnitsTest, TheDialogFontHasWindowsBaseUnits) {
    const QFont font = platform::TemplateFont(res::DialogFont{u"MS Shell Dlg 2", 8, 400, false, 1}, 96);
    if (QFontInfo(font).family() != QStringLiteral("Tahoma")) GTEST_SKIP() << "the Tahoma-compatible face is not installed";
    EXPECT_EQ(QFontInfo(font).pixelSize(), 11);
    const DialogBaseUnits units = DialogBaseUnits::OfFont(font);
    // MS Shell Dlg 2 at 8 points gives 6 x 13 on Windows at 96 dpi.
    EXPECT_EQ(units.x, 6);
    EXPECT_EQ(units.y, 13);
}

TEST_F(DialogFontUnitsTest, HeightComesFromTheFacesWindowsMetricsAndWidthFromTheLetters) {
    // Liberation Sans: Windows ascent 1854 and descent 434 of 2048 units per em.
    QFont font(QStringLiteral("Liberation Sans"));
    if (QFontInfo(font).family() != QStringLiteral("Liberation Sans")) GTEST_SKIP() << "Liberation Sans is not installed";
    // Ascent and descent are rounded separately before they are added. At 16 pixels 14.48 and 3.39
    // give 14 + 3 = 17, while rounding their sum of 17.875 would give 18.
    const struct {
        int pixels, height;
    } cases[] = {{11, 10 + 2}, {16, 14 + 3}, {32, 29 + 7}};
    for (const auto& c : cases) {
        font.setPixelSize(c.pixels);
        const DialogBaseUnits units = DialogBaseUnits::OfFont(font);
        EXPECT_EQ(units.y, c.height) << c.pixels << " px";
        const int letters = QFontMetrics(font).horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // Twice the average letter width is cut to a whole number, then halved rounding up: a sum
        // of 340 gives 13, then 14 / 2 = 7.
        EXPECT_EQ(units.x, (letters / 26 + 1) / 2) << c.pixels << " px";
    }
}

TEST_F(DialogFontUnitsTest, TemplateFontsFollowTheTemplate) {
    const QFont plain = platform::TemplateFont(res::DialogFont{}, 96);
    // family() returns the name asked for, not the face found, so this holds whatever fonts are
    // installed.
    EXPECT_EQ(plain.family(), QStringLiteral("MS Shell Dlg 2"));
    EXPECT_EQ(plain.pixelSize(), 11);

    const QFont large = platform::TemplateFont(res::DialogFont{u"Tahoma", 10, 700, true, 0}, 120);
    EXPECT_EQ(large.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(large.pixelSize(), 17);  // 10 points at 120 dpi, rounded
    EXPECT_EQ(large.weight(), QFont::Bold);
    EXPECT_TRUE(large.italic());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
