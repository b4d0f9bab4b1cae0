// Pictures of dialog templates. With VESTRA_DIALOG_PNG_DIR set, every template of the
// resource module is written there as "<id>.png" for a person to look over.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <set>

#include "platform/gui/DialogSnapshot.h"
#include "platform/gui/DialogUnits.h"
#include "resources/ResourceTables.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;

TEST(DialogSnapshotTest, RendersATemplateToAPng) {
    testgui::EnsureDialogFonts();
    testgui::TestTemplate t(160, 60, u"Picture");
    t.Add("Static", -1, u"&Name:", {7, 9, 40, 8}, SS_LEFT)
        .Add("Edit", 100, u"Vestra", {50, 7, 100, 14}, WS_BORDER | WS_TABSTOP)
        .Add("Button", 1, u"OK", {50, 38, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Add("Button", 2, u"Cancel", {103, 38, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    TempFolder folder;
    // The picture goes into a temporary folder under an ASCII name and is read back from disk
    // below, so the test covers the saved file as well as the return value.
    const QString path = QString::fromStdString((folder / "dialog.png").string());
    QString error;
    ASSERT_TRUE(platform::SaveDialogTemplatePng(t.dialog, path, &error)) << error.toStdString();

    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    const platform::DialogBaseUnits units = platform::DialogBaseUnits::OfFont(platform::TemplateFont(t.dialog.font));
    // The expected size is worked out separately from the template's own font: 160 by 60 dialog
    // units turned into pixels, with nothing added for a title bar or frame.
    EXPECT_EQ(image.size(), QSize(units.ToPixelsX(160), units.ToPixelsY(60)));
    // Sampling every second pixel in both directions is enough to tell drawn controls from a blank
    // picture, and the set counts each colour once.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the controls are drawn, not only the background";

    // A path in a folder that does not exist has to come back as false.
    EXPECT_FALSE(platform::SaveDialogTemplatePng(t.dialog, QStringLiteral("/nonexistent-folder/x.png"), &error));
}

TEST(DialogSnapshotTest, WritesEveryResourceTemplateWhenAskedTo) {
    const char* folder = std::getenv("VESTRA_DIALOG_PNG_DIR");
    // An unset variable and an empty one both skip the test.
    if (!folder || !*folder) GTEST_SKIP() << "set VESTRA_DIALOG_PNG_DIR to write the pictures";
    testgui::EnsureDialogFonts();
    QDir().mkpath(QString::fromLocal8Bit(folder));
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        const QString path = QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("%1.png").arg(dialog.id));
        QString error;
        // EXPECT lets the loop go on after a failure, so one bad template does not keep the others
        // from being written.
        EXPECT_TRUE(platform::SaveDialogTemplatePng(dialog, path, &error)) << dialog.id << ": " << error.toStdString();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
