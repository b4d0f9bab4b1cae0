#pragma once
// Small picture files for the picture and header window tests: a 2 by 1 bitmap (red,
// blue), an SVG all green, a PNG all blue, the start of an enhanced metafile.

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A 24-bit bottom-up bitmap file of 2 by 1 pixels: red, then blue (BGR bytes, one row
// padded to 8 bytes); bits at offset 54.
inline std::vector<std::uint8_t> TwoPixelBitmap()
{
    std::vector<std::uint8_t> file = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header: size 62, bits at 54
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,  // 40-byte header, 2 x 1, 24 bits
        0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // uncompressed, 8 bytes of bits
        0, 0, 0, 0, 0, 0, 0, 0,                            // colours used, important
        0, 0, 255, 255, 0, 0, 0, 0,                        // red (B G R), blue, padding
    };
    return file;
}

inline constexpr const char* kGreenSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#00ff00\"/></svg>";

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline void WriteBluePng(const std::filesystem::path& path)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    image.save(QString::fromStdString(path.string()), "PNG");
}

// The record type and size of an enhanced metafile's header (type 1, 108 bytes), padded.
inline std::string MetafileStart()
{
    std::string bytes("\x01\x00\x00\x00\x6C\x00\x00\x00", 8);
    bytes.resize(108, '\0');
    return bytes;
}

// A white canvas of w by h pixels.
inline QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
