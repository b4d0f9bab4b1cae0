// The picture window on the offscreen platform: bitmaps stretched from the item's bytes,
// SVG and PNG pictures shared through the metafile cache, an enhanced metafile drawing
// nothing, another picture chosen from the menu, printing on the segment's page.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/output/gui/header/ReportHeaderWin.h"
#include "reports/output/gui/image/MetafileCache.h"
#include "reports/output/gui/image/PictureChoice.h"
#include "reports/output/gui/image/ReportImageWin.h"
#include "reports/output/gui/pages/ItemViewFactory.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/reports/output/gui/image/PictureTestFiles.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;

namespace {

// The tests ask the metafile cache with the same text they pass to LoadFile, so both must come
// from this one conversion to match.
CStr PathText(const fs::path& path)
{
    return CStr::FromUtf8(path.string());
}

// Owns the items and windows of a test and hands out raw pointers to them. The pointers survive
// growth of the vectors, since each object sits behind its own unique_ptr.
struct PictureWindows : ::testing::Test {
    fs::path folder;
    std::vector<std::unique_ptr<CReportImageData>> items;
    std::vector<std::unique_ptr<CReportImageWin>> windows;

    void SetUp() override
    {
        // The process id keeps test processes that run at the same time apart. Tests of one
        // process reuse the name, which works because TearDown removes the folder.
        folder = fs::temp_directory_path() / ("vestra-picture-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // Windows go before the items they were initialised with, as they hold on to an item by
        // raw pointer. This also gives up their shares in the metafile cache, so no count carries
        // over into the next test.
        windows.clear();
        items.clear();
        // The chooser is shared by the whole process, and tests put lambdas in it that capture
        // their locals by reference. Resetting it keeps such a lambda from being called after its
        // test has returned.
        PictureChooserSeam() = {};
        fs::remove_all(folder);
    }
    // Right and bottom are inclusive, so the default rectangle is 100 by 100 pixels.
    CReportImageData* Item(const SReportRect& rect = {0, 0, 99, 99})
    {
        items.push_back(std::make_unique<CReportImageData>());
        items.back()->SetRect(rect, false);
        return items.back().get();
    }
    CReportImageWin* Window(CReportImageData* item)
    {
        windows.push_back(std::make_unique<CReportImageWin>());
        CReportImageWin* window = windows.back().get();
        window->Init(item, nullptr);
        window->CreateItemWindow(item, nullptr);
        return window;
    }
    // Paints straight through DrawImage, without a paint event. The canvas starts white, so
    // whatever the window leaves undrawn can be told from the red, blue and green of the test
    // pictures.
    QImage Drawn(CReportImageWin* window, int w = 4, int h = 2)
    {
        QImage canvas = Canvas(w, h);
        QPainter painter(&canvas);
        window->DrawImage(painter, 0, 0, w, h);
        return canvas;
    }
};

TEST_F(PictureWindows, TheFactoryMakesPictureAndHeaderWindows)
{
    std::unique_ptr<CReportDataItemViewBase> picture(CreateItemView(3, CStr(u"logo")));
    std::unique_ptr<CReportDataItemViewBase> header(CreateItemView(4, CStr(u"head")));
    EXPECT_NE(dynamic_cast<CReportImageWin*>(picture.get()), nullptr);
    EXPECT_NE(dynamic_cast<CReportHeaderWin*>(header.get()), nullptr);
    EXPECT_EQ(picture->GetName(), CStr(u"logo"));
}

TEST_F(PictureWindows, HeldBitmapBytesAreStretchedIntoTheRectangle)
{
    CReportImageData* item = Item();
    item->SetBitmapData(TwoPixelBitmap());
    const QImage drawn = Drawn(Window(item));
    // Each source pixel covers two columns of the 4 by 2 canvas.
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(255, 0, 0));
    // Column 1 is the last one of the red half and row 1 exists only through stretching, as the
    // bitmap has a single row. Together with column 3 this checks both directions.
    EXPECT_EQ(drawn.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(drawn.pixelColor(3, 0), QColor(0, 0, 255));
}

TEST_F(PictureWindows, DamagedOrMissingPicturesDrawNothing)
{
    struct Case {
        const char* what;
        std::function<void(CReportImageData&)> fill;
    };
    std::vector<std::uint8_t> pastTheEnd = TwoPixelBitmap();
    // Byte 10 is the low byte of the bits offset. The row needs 8 bytes, so from offset 60 it
    // would run to 68 in a file of 62.
    pastTheEnd[10] = 60;  // the bits would start 2 bytes before the end
    const fs::path emf = folder / "logo.emf";
    WriteBytes(emf, MetafileStart());
    const Case cases[] = {
        {"no picture", [](CReportImageData&) {}},
        {"bits past the end", [&](CReportImageData& item) { item.SetBitmapData(pastTheEnd); }},
        {"enhanced metafile", [&](CReportImageData& item) { ASSERT_TRUE(item.LoadFile(PathText(emf))); }},
    };
    for (const Case& c : cases) {
        CReportImageData* item = Item();
        c.fill(*item);
        const QImage drawn = Drawn(Window(item));
        // Compares the whole canvas, so a single stray pixel fails the case.
        EXPECT_EQ(drawn, Canvas(4, 2)) << c.what;
    }
    // Loading the metafile succeeded and its window is still alive, yet the cache holds no picture
    // for a file that could not be drawn.
    EXPECT_EQ(CMetafileCache::Instance().Find(PathText(emf)), nullptr);
}

TEST_F(PictureWindows, TwoWindowsShareOneSvgPictureUntilBothHaveGone)
{
    const fs::path svg = folder / "logo.svg";
    WriteBytes(svg, kGreenSvg);
    const CStr path = PathText(svg);
    CReportImageData* item = Item();
    ASSERT_TRUE(item->LoadFile(path));
    EXPECT_EQ(item->GetImageKind(), kImageMetafile);
    CReportImageWin* first = Window(item);
    CReportImageWin* second = Window(item);
    // Each window takes its share when it paints, so both have to draw before the count can be 2.
    Drawn(first);
    Drawn(second);
    EXPECT_EQ(CMetafileCache::Instance().CountOf(path), 2);
    const CLoadedPicture* shared = CMetafileCache::Instance().Find(path);
    ASSERT_NE(shared, nullptr);

    // Destroys the first window, and its pointer must not be used from here on. The count drops
    // from 2 to 1, which also shows that Find above added no holder.
    windows.erase(windows.begin());
    EXPECT_EQ(CMetafileCache::Instance().CountOf(path), 1);
    EXPECT_EQ(Drawn(second).pixelColor(2, 1), QColor(0, 255, 0));
    windows.clear();
    EXPECT_EQ(CMetafileCache::Instance().CountOf(path), 0);
}

TEST_F(PictureWindows, AnUpdatedPathIsReadOnTheNextPaint)
{
    const fs::path svg = folder / "a.svg";
    const fs::path png = folder / "b.png";
    WriteBytes(svg, kGreenSvg);
    WriteBluePng(png);
    CReportImageData* item = Item();
    ASSERT_TRUE(item->LoadFile(PathText(svg)));
    CReportImageWin* window = Window(item);
    EXPECT_EQ(Drawn(window).pixelColor(1, 1), QColor(0, 255, 0));
    ASSERT_TRUE(item->LoadFile(PathText(png)));  // tells the window
    // The window lets go of the old picture as soon as the path changes, taking the count of the
    // SVG to 0. The new file is read by the next Drawn, which turns the pixel from green to blue.
    EXPECT_FALSE(window->HoldsMetafile());
    EXPECT_EQ(CMetafileCache::Instance().CountOf(PathText(svg)), 0);
    EXPECT_EQ(Drawn(window).pixelColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(CMetafileCache::Instance().CountOf(PathText(png)), 1);
}

TEST_F(PictureWindows, ChoosingAPictureLoadsItOrWarnsWithThePathAndKeepsTheOld)
{
    auto record = std::make_shared<LogUIRecord>();
    // Puts a fresh logger in place for this test and keeps the old one, which the last line puts
    // back. The record is shared with the fake UI, so the test can read the warnings after they
    // were shown.
    const auto saved = CLogger::Replace();
    CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, record));

    const fs::path png = folder / "b.png";
    WriteBluePng(png);
    CReportImageData* item = Item();
    item->SetBitmapData(TwoPixelBitmap());
    CReportImageWin* window = Window(item);

    const CStr missing = PathText(folder / "gone.png");
    PictureChooserSeam() = [&](QWidget*) { return CFileSpec(missing); };
    window->ChoosePicture();
    // A failed load leaves the item as it was: still bitmap data, still drawn with red on the
    // left, and one warning naming the missing file.
    EXPECT_EQ(item->GetImageKind(), kImageBitmapData);
    EXPECT_EQ(Drawn(window).pixelColor(0, 0), QColor(255, 0, 0));
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_NE(record->shown[0].text.find(missing.ToUtf8()), std::string::npos) << record->shown[0].text;

    PictureChooserSeam() = [&](QWidget*) { return CFileSpec(PathText(png)); };
    // The keyboard way to the same chooser. The changed path shows that the whole route ran, not
    // just the direct call used above.
    QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(item->GetImageKind(), kImageMetafile);
    EXPECT_EQ(item->GetPath(), PathText(png));

    PictureChooserSeam() = [&](QWidget*) { return CFileSpec(); };  // cancelled
    // An empty file spec stands for a cancelled choice: the path stays, and the number of warnings
    // is still the 1 from the missing file.
    QTest::mouseClick(window, Qt::RightButton);
    EXPECT_EQ(item->GetPath(), PathText(png));
    EXPECT_EQ(record->shown.size(), 1u);
    CLogger::Replace(saved);
}

TEST_F(PictureWindows, PrintingDrawsOnTheSegmentsPageOnly)
{
    CReportImageData* item = Item({0, 0, 99, 49});
    item->SetBitmapData(TwoPixelBitmap());
    CReportImageWin* window = Window(item);
    QImage device = Canvas(200, 200);
    // Gives the device 100 dots per inch: 100 / 0.0254 rounds to 3937 dots per metre. At that
    // density the item's 100 by 50 pixels come out as 100 by 50 device pixels.
    device.setDotsPerMeterX(qRound(100 / 0.0254));
    device.setDotsPerMeterY(qRound(100 / 0.0254));
    QPainter dc(&device);
    // Places the item first and gets page 0 back. DrawPage for page 1 then leaves the output
    // rectangle at its default, and for page 0 fills it.
    EXPECT_EQ(window->PlaceOnPage(dc, {0, 0, 200, 200}, {0, 0, 200, 200}), 0);
    SPixelRect out;
    window->DrawPage(out, dc, 1);
    EXPECT_EQ(out, SPixelRect{});
    window->DrawPage(out, dc, 0);
    EXPECT_EQ(out, (SPixelRect{0, 0, 99, 49}));  // right and bottom inclusive, as the item's
    // Painting has to end before the device's pixels are read. Red covers columns 0 to 49 and blue
    // 50 to 99, so columns 10 and 90 lie well inside each half, and 150 lies off the item.
    dc.end();
    EXPECT_EQ(device.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(device.pixelColor(90, 40), QColor(0, 0, 255));
    EXPECT_EQ(device.pixelColor(150, 150), QColor(Qt::white));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
