// The shared dialog font and the per-resolution cache.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/gui/DialogFonts.h"
#include "ui/frames/DialogFonts.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(DialogFonts, OneSharedEightPointDialogFontUntilFreed) {
    platform::InstallDialogFonts();
    const QFont& font = GetDialogFont();
    EXPECT_EQ(font.family(), QStringLiteral("MS Shell Dlg 2"));
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(&GetDialogFont(), &font);
    EXPECT_GT(GetDialogTextMetrics().height, 0);
    EXPECT_GT(GetDialogTextMetrics().averageCharWidth, 0);
    // The substitution resolves it to a real face.
    EXPECT_NE(QFontInfo(font).family(), QStringLiteral("MS Shell Dlg 2"));
    FreeDialogFonts();
    FreeDialogFonts();  // twice does no harm
    EXPECT_EQ(GetDialogFont().pointSize(), 8);
}

TEST(DialogFonts, PerResolutionFontsScaleFromNinetySixDpi) {
    FreeDialogFonts();
    struct Case {
        int dpi;
        double points;
    };
    // 80 tenths * 96 / dpi, the division an integer one, then rounded by truncation.
    for (const Case& c : {Case{96, 8.0}, Case{192, 4.0}, Case{120, 6.4}, Case{144, 5.3}, Case{72, 10.6}}) {
        const QFont& font = GetDialogFontForDpi(c.dpi);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points) << c.dpi;
        EXPECT_EQ(font.weight(), static_cast<QFont::Weight>(900)) << c.dpi;
        EXPECT_EQ(&GetDialogFontForDpi(c.dpi), &font) << "cached " << c.dpi;
    }
    // No resolution divides by zero: 0 and below stand for 96.
    EXPECT_DOUBLE_EQ(GetDialogFontForDpi(0).pointSizeF(), 8.0);
    EXPECT_DOUBLE_EQ(GetDialogFontForDpi(-5).pointSizeF(), 8.0);
    EXPECT_GT(GetScreenDpi(), 0);
    EXPECT_GT(GetCurrentDialogFontInfo().height, 0);
    EXPECT_EQ(&GetCurrentDialogFont(), &GetDialogFontForDpi(GetScreenDpi()));
    FreeDialogFonts();
}

// The status views draw with the heavy face: a "/" there is as narrow as in any face, well
// narrower than a letter, not a gap after it ("cm³/g STP", "p/p°", a sample's path). Measured
// large, where the face's spacing and not the rounding of small sizes shows.
TEST(DialogFonts, EveryFaceSetsASlashNarrowerThanALetter) {
    platform::InstallDialogFonts();
    FreeDialogFonts();
    for (QFont font : {GetDialogFont(), GetDialogFontForDpi(96)}) {
        font.setPointSize(40);
        const QFontMetrics metrics(font);
        EXPECT_LT(metrics.horizontalAdvance(QLatin1Char('/')), 0.85 * metrics.horizontalAdvance(QLatin1Char('a')))
            << font.weight();
    }
    FreeDialogFonts();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
