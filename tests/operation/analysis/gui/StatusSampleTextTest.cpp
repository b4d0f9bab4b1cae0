// A port's sample file in the status views' sample place: the whole path when it fits, else
// shortened in its middle to fit, the file's name kept; never cut off at the place's edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "core/gui/QtText.h"
#include "operation/analysis/gui/StatusSampleText.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(StatusSampleText, AWholePathThatFitsStandsWhole)
{
    const QFontMetrics metrics(QApplication::font());
    const CStr path(u"/lab/data/Kr glass.SMP");
    EXPECT_EQ(FittedSamplePath(metrics, metrics.horizontalAdvance(ToQString(path)) + 1, path).ToUtf8(),
              "/lab/data/Kr glass.SMP");
}

TEST(StatusSampleText, ALongPathIsShortenedInItsMiddleToFitWithItsFileName)
{
    const QFontMetrics metrics(QApplication::font());
    const CStr path(u"/home/operator/laboratory/projects/2026/december/silica batch 12/data/Kr glass.SMP");
    for (const char* lead : {"/home/operator/laboratory/projects/2026/december/", "/home/operator/", "/home/"}) {
        // A place as wide as the lead and the file's name.
        const int width = metrics.horizontalAdvance(QString::fromUtf8(lead) + "…/Kr glass.SMP") + 2;
        const std::string fitted = FittedSamplePath(metrics, width, path).ToUtf8();
        SCOPED_TRACE(lead);
        EXPECT_LT(metrics.horizontalAdvance(QString::fromStdString(fitted)), width) << fitted;
        EXPECT_NE(fitted, path.ToUtf8());
        EXPECT_EQ(fitted.substr(fitted.size() - 13), "/Kr glass.SMP") << fitted;
        EXPECT_EQ(fitted.rfind("/home", 0), 0u) << fitted;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
