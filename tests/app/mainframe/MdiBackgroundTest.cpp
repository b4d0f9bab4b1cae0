// The MDI background: the dark shadow colour or the stretched picture, and the emblem
// centred at a faint alpha; an SVG or PNG emblem stands in for the Windows metafile.
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <fstream>
#include <vector>

#include "app/mainframe/MdiBackground.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(MdiBackgroundTest, WithoutPicturesTheBackgroundIsTheDarkShadowColour)
{
    // With neither picture in the folder both results are 1, and composing still gives a fully
    // painted image, checked at a corner and at the centre.
    TempFolder folder;
    const SMdiPictures pictures = LoadMdiPictures(folder.Path());
    EXPECT_EQ(pictures.backgroundResult, 1);
    EXPECT_EQ(pictures.emblemResult, 1);
    const QImage image = ComposeMdiBackground(pictures, QSize(40, 30));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(64, 64, 64));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(64, 64, 64));
}

TEST(MdiBackgroundTest, PictureIsStretchedAndEmblemCentredFaintly)
{
    TempFolder folder;
    // QImage::save picks the format from the file suffix, and a failed save stops the test here
    // rather than as a puzzling colour mismatch later.
    ASSERT_TRUE(Filled(QSize(4, 4), Qt::blue).save(QString::fromStdString((folder / "Bkgnd.png").string())));
    ASSERT_TRUE(Filled(QSize(10, 6), Qt::white).save(QString::fromStdString((folder / "OrxCenterIcon.png").string())));
    const SMdiPictures pictures = LoadMdiPictures(folder.Path());
    ASSERT_EQ(pictures.backgroundResult, 0);
    ASSERT_EQ(pictures.emblemResult, 0);

    const QImage image = ComposeMdiBackground(pictures, QSize(101, 51));
    // The picture is only 4 by 4, so blue in the far corner (100, 50) shows that it was stretched
    // over the whole area.
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::blue));
    // x = 101 / 2 - 10 / 2 = 45, y = 51 / 2 - 6 / 2 = 22.
    EXPECT_EQ(image.pixelColor(44, 25), QColor(Qt::blue));
    // The emblem is 10 wide and starts at 45, so it covers columns 45 to 54; 44 and 55 are the
    // first columns outside it.
    EXPECT_EQ(image.pixelColor(55, 25), QColor(Qt::blue));
    const QColor blended = image.pixelColor(45, 22);
    // White over blue raises red from 0 to about 37 of 255, an alpha near 0.145, while blue is 255
    // in both layers and stays there.
    EXPECT_NEAR(blended.red(), 37, 2);
    EXPECT_NEAR(blended.blue(), 255, 1);
    // The last emblem pixel is (54, 27), since rows 22 to 27 are covered; row 28 below is
    // background again.
    EXPECT_EQ(image.pixelColor(54, 27), blended);
    EXPECT_EQ(image.pixelColor(45, 28), QColor(Qt::blue));
}

TEST(MdiBackgroundTest, SvgEmblemStandsInForTheMetafile)
{
    TempFolder folder;
    // The temporary stream is destroyed at the end of the statement, so the file is complete
    // before the pictures are loaded.
    std::ofstream(folder / "OrxCenterIcon.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
    std::ofstream(folder / "OrxCenterIcon.emf") << "not readable here";
    const SMdiPictures pictures = LoadMdiPictures(folder.Path());
    EXPECT_EQ(pictures.emblemResult, 0);
    EXPECT_EQ(pictures.emblem.size(), QSize(8, 8));
}

}  // namespace

// Closing a window gives the workspace back to the window the user was in before it, not
// to the one opened first.
TEST(MdiClientAreaTest, ClosingAWindowActivatesTheOneUsedBeforeIt)
{
    CMdiClientArea area(nullptr);
    area.resize(800, 600);
    area.show();
    std::vector<QMdiSubWindow*> windows;
    for (const char* name : {"status", "instrument", "sample"}) {
        auto* content = new QWidget;
        content->setWindowTitle(QString::fromLatin1(name));
        QMdiSubWindow* sub = area.addSubWindow(content);
        sub->show();
        windows.push_back(sub);
    }
    // The middle window is made the last one used, so the expected result differs from both the
    // first and the last window opened.
    area.setActiveSubWindow(windows[1]);
    QApplication::processEvents();
    auto* wizardContent = new QWidget;
    wizardContent->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* wizard = area.addSubWindow(wizardContent);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    area.setActiveSubWindow(wizard);
    QApplication::processEvents();
    wizard->close();
    // Runs the deferred deletion that WA_DeleteOnClose posts, so the active window is read after
    // the closed one is gone.
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), windows[1]);
}

}  // namespace VESTRA_TEST_FILE
