/*
 * Turns fuzz input into a report picture, either from a stored record or from a file on disk, and
 * draws it through a picture window onto a small canvas. The first input byte picks the route and
 * the rest is the content. After drawing, the frame around the picture must be untouched, and once
 * the item is destroyed the two picture caches must no longer count the file. The seeds cover both
 * routes with bitmap, SVG, PNG and metafile data.
 */
#include "tests/fuzz/PictureFuzzTarget.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "reports/model/header/BitmapFileCache.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/output/gui/image/MetafileCache.h"
#include "reports/output/gui/image/ReportImageWin.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratchFolder.h"

namespace {

constexpr int kCanvas = 24;

// Windows need an application; the fuzzers have none of their own.
void EnsureApplication()
{
    // Qt allows one application object per process, so one made by the host program is used as it
    // is.
    if (QApplication::instance() != nullptr)
        return;
    // The platform plugin is chosen while the application is constructed, so the variable has to
    // be set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv for its whole life, so they are static like
    // the application itself.
    static int argc = 1;
    static char name[] = "fuzz_report_picture";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

const CFuzzScratchFolder& Scratch()
{
    static const CFuzzScratchFolder folder("report-picture-");
    return folder;
}

CStr Spill(const std::uint8_t* data, std::size_t size)
{
    // Every input goes to the same path, and truncation drops the tail of a longer earlier one.
    // The stream closes on return, so the bytes are in the file before the caller loads it.
    const std::filesystem::path path = Scratch().Path() / "picture";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return CStr::FromUtf8(path.string());
}

void Draw(CReportImageData& item)
{
    // A frame of one colour round the drawing area shows any drawing outside it.
    QImage canvas(kCanvas + 2, kCanvas + 2, QImage::Format_RGB32);
    canvas.fill(QColor(1, 2, 3));
    {
        // The window holds a pointer to the item. This scope ends the painter and the window
        // before the pixels are read and before the caller lets the item go.
        CReportImageWin window;
        window.Init(&item, nullptr);
        QPainter painter(&canvas);
        painter.setClipRect(1, 1, kCanvas, kCanvas);
        window.DrawImage(painter, 1, 1, 1 + kCanvas, 1 + kCanvas);
    }
    // The canvas is 26 pixels square: the picture has rows and columns 1 to 24, and the frame
    // tested here is rows and columns 0 and 25.
    for (int i = 0; i < kCanvas + 2; ++i) {
        Check(canvas.pixelColor(i, 0) == QColor(1, 2, 3) && canvas.pixelColor(0, i) == QColor(1, 2, 3) &&
                  canvas.pixelColor(i, kCanvas + 1) == QColor(1, 2, 3) && canvas.pixelColor(kCanvas + 1, i) == QColor(1, 2, 3),
              "nothing is drawn outside the rectangle");
    }
}

std::string Record(const CReportImageData& item)
{
    std::ostringstream out;
    item.Write(out);
    return out.str();
}

std::string TwoPixelBitmap()
{
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early. It adds up to 14 bytes of file header, 40 of bitmap header and one row of 2 x 3 bytes
    // padded to 8, in all 62.
    return std::string("BM\x3E\0\0\0\0\0\0\0\x36\0\0\0"
                       "\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0"
                       "\0\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                       "\0\0\xFF\xFF\0\0\0\0",
                       62);
}

}  // namespace

int FuzzReportPicture(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    EnsureApplication();
    CStr path;
    {
        // The item is confined to this block so that its destructor has run before the caches are
        // asked about the file.
        CReportImageData item;
        if (data[0] % 2 == 0) {
            std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
            if (!item.Read(in)) {
                Check(item.GetImageKind() == kImageNone && item.GetData().empty(), "a refused record leaves no picture");
                return 0;
            }
            // A stored path may name any file of the machine: only held bytes are drawn.
            if (item.GetImageKind() != kImageBitmapData)
                return 0;
        } else {
            path = Spill(data + 1, size - 1);
            Check(item.LoadFile(path), "a written picture file opens");
        }
        Draw(item);
    }
    // The path is set only on the file route; a held bitmap has no file to look up.
    if (!path.IsEmpty()) {
        Check(CMetafileCache::Instance().CountOf(path) == 0, "the metafile cache lets the file go");
        Check(CBitmapFileCache::Instance().CountOf(path) == 0, "the bitmap cache lets the file go");
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeReportPictureSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    CReportImageData held;
    held.SetRect({0, 0, 99, 49}, false);
    std::string bitmap = TwoPixelBitmap();
    held.SetBitmapData(std::vector<std::uint8_t>(bitmap.begin(), bitmap.end()));
    // The form byte is built as a one-character string, since a "\0" literal would convert to an
    // empty string.
    seeds.emplace_back("seed-held-bitmap", std::string(1, '\0') + Record(held));
    std::string damaged = bitmap;
    damaged[10] = '\x3C';  // bits 2 bytes before the end
    held.SetBitmapData(std::vector<std::uint8_t>(damaged.begin(), damaged.end()));
    seeds.emplace_back("seed-held-damaged", std::string(1, '\0') + Record(held));
    seeds.emplace_back("seed-file-bitmap", "\x01" + bitmap);
    seeds.emplace_back("seed-file-svg",
                       "\x01<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                       "<rect width=\"10\" height=\"5\" fill=\"#00ff00\"/><circle cx=\"5\" cy=\"5\" r=\"4\"/></svg>");
    EnsureApplication();
    QImage png(3, 2, QImage::Format_RGB32);
    png.fill(Qt::blue);
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    seeds.emplace_back("seed-file-png", "\x01" + pngBytes.toStdString());
    // The first character is the form byte. The size field 0x6C is 108, so the string is grown to
    // 109 characters: the form byte and a header of the size it declares.
    std::string emf("\x01\x01\0\0\0\x6C\0\0\0", 9);
    emf.resize(109, '\0');
    seeds.emplace_back("seed-file-emf", emf);
    return seeds;
}
